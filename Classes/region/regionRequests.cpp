// Reply values, sent ids, alerts and fights of the region map's screens.
#include "region/regionRequests.h"

#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/numbers.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"

#include <cctype>
#include <cstdlib>

namespace region {

namespace {
// Compared with the server's error text in isCooldownRefusal, so it must match the server's
// wording character for character.
const char kCooldownText[] = "军令还没有冷却";
const char kRecoveryTemplate[] = "征战时间还未冷却，您是否要花费&金币继续？";
}  // namespace

std::string textOf(engine::Object* value)
{
    // The cast gives null for a null value as well as for an object of another type, so callers
    // can pass the result of a lookup unchecked.
    auto* text = dynamic_cast<engine::String*>(value);
    return text ? text->getString() : std::string();
}

std::string textAt(engine::Dictionary* dictionary, const char* key)
{
    return dictionary ? textOf(dictionary->objectForKey(key)) : std::string();
}

int intAt(engine::Dictionary* dictionary, const char* key)
{
    // A number past the int range is held at its end.
    return clampToInt(std::strtoll(textAt(dictionary, key).c_str(), nullptr, 10));
}

bool readPlainInteger(const std::string& text, int* value)
{
    // A lone "-" leaves no digits and is refused, as are "+5" and " 5". Nine digits reach at most
    // 999999999, which fits an int, so atoi cannot overflow below. On false *value is left
    // untouched, and callers must not rely on it.
    size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    const size_t digits = text.size() - start;
    if (digits < 1 || digits > 9) return false;
    for (size_t i = start; i < text.size(); ++i) {
        // The cast matters for bytes of Chinese text: where char is signed they are negative, and
        // isdigit is undefined for such values.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    if (value) *value = std::atoi(text.c_str());
    return true;
}

bool isPlainName(const std::string& text)
{
    if (text.empty() || text.size() > 64) return false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    }
    return true;
}

engine::String* decimal(int value)
{
    return engine::String::createWithFormat("%d", value);
}

void send(ClientProtocol* target, const char* module, const char* command, engine::Dictionary* parameters,
          const char* tag)
{
    // The reply comes back under this tag, which is what requestDidFinish compares; without a tag
    // of its own, "investArea" is both the command and the tag.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(target, module, command, parameters,
                                                                 tag ? tag : command, true);
}

void showAlert(const std::string& text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}

bool playFight(engine::Dictionary* reply, const char* battleType)
{
    // False also covers a record that cannot be created, a missing top layer and a view that
    // cannot be created, not only a reply without a report.
    if (!reply || !reply->objectForKey("battlereport")) return false;
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(reply);
    if (!record) return false;
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (engine::Dictionary* temp = store->getTempInfo()) temp->setObject(engine::String::create(battleType), "battleType");
    // The battle type and record are stored before the top layer is looked up. A false from a
    // missing layer or view therefore still leaves the earlier stored record replaced.
    store->setSingleBattleXmlInfo(record);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    if (!top) {
        engine::log("region: no top layer to play the fight on");
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    WKSingleBattleView* view = WKSingleBattleView::create(window, engine::Size(1024, 768));
    if (!view) return false;
    top->addChild(view);
    return true;
}

bool isCooldownRefusal(const char* error)
{
    // The refusal may stand anywhere in the error, so text around it does no harm. A null error is
    // no refusal.
    return error && std::string(error).find(kCooldownText) != std::string::npos;
}

std::string recoveryQuestion(const std::string& cost)
{
    std::string text = kRecoveryTemplate;
    const size_t mark = text.find('&');
    // Only the first "&" is replaced: a cost of "20" gives "花费20金币". The bound mark keeps a
    // template without "&" unchanged instead of making replace throw.
    if (mark != std::string::npos) text.replace(mark, 1, cost);
    return text;
}

}  // namespace region
