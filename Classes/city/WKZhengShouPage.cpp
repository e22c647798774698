// The tax page's cooldown offer and its collection announcement.
#include "city/WKZhengShouPage.h"

#include "core/keyPaths.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstdio>
#include <cstring>

namespace {

// Drives the chain of replies behind a tax collection. A refusal containing the cooldown phrase
// leads to a price request, the price to a confirmation panel, acceptance to the paid skip, and
// the skip's reply to a second collection. A flag set just before that second collection and
// cleared by its reply keeps the chain from starting over by itself.
constexpr const char* kCoolingError = "征收CD中";
constexpr const char* kOfferText = "收税时间还未冷却，您是否要花费%d金币继续？";
constexpr WKFloatingMessageScheme kTaxScheme = 2;

// A null tag matches nothing, which also keeps null away from strcmp.
bool isTag(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

}  // namespace

WKZhengShouPage* WKZhengShouPage::create()
{
    return engine::createAutoreleased<WKZhengShouPage>();
}

WKZhengShouPage::WKZhengShouPage() = default;
WKZhengShouPage::~WKZhengShouPage() = default;

const char* WKZhengShouPage::getClassName() const
{
    return "WKZhengShouPage";
}

void WKZhengShouPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Read before the next line clears the flag: it counts for this one reply, and a later tap
    // gets a fresh offer.
    const bool repeated = isTag(tag, "impose") && collectionRepeated_;
    if (isTag(tag, "impose")) collectionRepeated_ = false;
    if (error && *error) {
        // The price request itself refused for the cooldown would only ask again, without end,
        // and so would the collection sent after a paid skip: those refusals are shown like any
        // other.
        if (std::strstr(error, kCoolingError) && !isTag(tag, "preFastRecover") && !repeated) {
            // This path does not go through the base handler, so the control is enabled here.
            setCurrentControlEnabled(true);
            startRequest("preFastRecover", "mainCity", "preFastRecover", nullptr);
        } else {
            WKPanelPage::__requestDidFinish(tag, data, error);
        }
        return;
    }

    if (isTag(tag, "preFastRecover")) {
        engine::String* cost = data ? valueForKeyPath(data, "cost") : nullptr;
        // A reply without a price makes no offer and falls through to the base handler at the end.
        if (cost && !cost->getString().empty()) {
            char text[256];
            std::snprintf(text, sizeof text, kOfferText, cost->intValue());
            WKAlertPanel* offer = WKAlertPanel::create(
                text, true, this, engine::selector<engine::ControlSelector>(&WKZhengShouPage::cleanCDForEvents), false);
            if (offer) offer->show();
            return;
        }
    } else if (isTag(tag, "fastRecover")) {
        // Set before the request goes out, so that its reply already finds the flag.
        collectionRepeated_ = true;
        startRequest("impose", "mainCity", "impose", nullptr);
        return;
    } else if (isTag(tag, "impose")) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithDict(data, kTaxScheme,
                                                                                 engine::Color3B(255, 255, 255));
        loadPageData();
        return;
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
}

void WKZhengShouPage::cleanCD()
{
    startRequest("fastRecover", "mainCity", "fastRecover", nullptr);
}

void WKZhengShouPage::cleanCDForEvents(engine::Object*, unsigned)
{
    cleanCD();
}
