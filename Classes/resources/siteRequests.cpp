// Site records, sent ids, alerts and countdowns of the site screens.
#include "resources/siteRequests.h"

#include "core/WKWebServiceClient.h"
#include "core/numbers.h"
#include "core/textHelpers.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Clock.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace sites {

const char kLocalPower[] = "地方势力";

namespace {
// Matched against the error text of a reply, so it must stay the server's exact wording; otherwise
// a refusal ends up as a plain alert and the paid clearing is never offered.
const char kCooldownText[] = "军令还没有冷却";
const char kClearingTemplate[] = "征战时间还未冷却，您是否要花费&金币继续？";
}  // namespace

// The cast gives null both for a missing value and for an object of another type, so a number
// stored as anything but a string object reads as "".
std::string textOf(engine::Object* value)
{
    auto* text = dynamic_cast<engine::String*>(value);
    return text ? text->getString() : std::string();
}

std::string textAt(engine::Dictionary* record, const char* key)
{
    return record ? textOf(record->objectForKey(key)) : std::string();
}

// For example "3000000000" gives 2147483647.
int intAt(engine::Dictionary* record, const char* key)
{
    // Outside text: a number beyond the int range is held at its end, never overflowed.
    return clampToInt(std::strtoll(textAt(record, key).c_str(), nullptr, 10));
}

engine::String* decimal(long long value)
{
    return engine::String::createWithFormat("%lld", value);
}

// Going through intAt normalises the text: "007" comes out as "7", and a missing key as "0".
engine::String* decimalAt(engine::Dictionary* record, const char* key)
{
    return decimal(intAt(record, key));
}

bool isPlainInteger(const std::string& text)
{
    const size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    const size_t digits = text.size() - start;
    // Eighteen digits always fit a 64-bit integer. A lone "-" has a digit count of 0 and is
    // refused like the empty text.
    if (digits < 1 || digits > 18) return false;
    // The cast to unsigned char is needed because isdigit is undefined for negative values, which
    // the bytes of non-ASCII text can be.
    return std::all_of(text.begin() + static_cast<long>(start), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string holderId(engine::Dictionary* record)
{
    // The name is tested first, so a site of the local power gives "-1" whatever its "playerid"
    // holds, even if that is missing.
    if (textAt(record, "playername") == kLocalPower) return "-1";
    const std::string id = textAt(record, "playerid");
    if (!isPlainInteger(id)) {
        engine::log("sites: the holder id is not a plain integer (%s); nothing sent", id.c_str());
        return std::string();
    }
    return id;
}

void send(ClientProtocol* target, const char* module, const char* command, engine::Dictionary* parameters)
{
    // The command is passed a second time as the tag, which is how handlePanelReply recognises
    // replies such as "cdRecover".
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(
        target, module, command, parameters ? parameters : engine::Dictionary::create(), command, true);
}

void showAlert(const std::string& text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}

bool isCooldownRefusal(const char* error)
{
    return error && std::string(error).find(kCooldownText) != std::string::npos;
}

std::string clearingQuestion(const std::string& cost)
{
    std::string text = kClearingTemplate;
    return replaceNextFormat(text, cost);
}

int64_t nowSeconds()
{
    return engine::Clock::current()->now().seconds;
}

int64_t endFromRemaining(long long remainingMs)
{
    // The division drops part seconds, so 1999 ms counts as 1 second; the saturating sum keeps a
    // huge remaining time from wrapping into the past.
    return saturatingAdd(nowSeconds(), remainingMs / 1000);
}

std::string remainingText(long long endSeconds)
{
    // With an end of 100 and a clock of 130 the difference is -30, which becomes 0; with a clock
    // of 40 the result is "60000".
    const int64_t left = std::max<int64_t>(0, saturatingSubtract(endSeconds, nowSeconds()));
    return std::to_string(saturatingMultiply(left, 1000));
}

}  // namespace sites
