// The secretary page, its log panel and the plain secretary page.
#include "tasks/WKSecretaryAddPage.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKControlConfig.h"
#include "framework/plainIds.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "tasks/WKSecretaryAddUnit.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <cstring>
#include <string>

namespace {

const engine::Color3B kWhite(255, 255, 255);

// The null test comes first because strcmp must not be given a null pointer, and a reply may come
// without a tag.
bool tagged(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

// The command name is passed twice. requestDidFinish chooses its handler by tags spelled like
// these commands, so a command renamed here must be renamed there too.
void send(ClientProtocol* target, const char* module, const char* command, engine::Dictionary* posts)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(target, module, command, posts, command, true);
}

// A reply number read in 64 bits, so differences of two of them cannot overflow.
long long numberOf(engine::Dictionary* reply, const char* key)
{
    engine::String* value = reply->valueForKey(key);
    return value ? static_cast<long long>(value->intValue()) : 0;
}

// Values computed on the page are stored as text, the same form in which the reply's own numbers
// are read.
engine::String* decimal(long long value)
{
    return engine::String::create(std::to_string(value));
}

}  // namespace

// The range loop in init binds a reference to this array, which before C++17 requires a definition
// outside the class; later standards accept it as a repeated declaration.
constexpr int WKSecretaryAddPage::kTaskIds[];

// Each step has its own player level: 30 for the first, then 40, 50 and 60. A player at 45 is
// offered an upgrade while the secretary is at level 0 or 1, but not at 2. From level 4 on there
// is no offer.
bool secretaryUpgradeOffered(int secretaryLevel, int playerLevel)
{
    if (secretaryLevel >= 4) return false;
    if (playerLevel >= 60) return secretaryLevel <= 3;
    if (playerLevel >= 50) return secretaryLevel <= 2;
    if (playerLevel >= 40) return secretaryLevel <= 1;
    if (playerLevel >= 30) return secretaryLevel <= 0;
    return false;
}

WKSecretaryAddPage* WKSecretaryAddPage::create()
{
    WKSecretaryAddPage* page = engine::createAutoreleased<WKSecretaryAddPage>();
    // Asked for only after init has succeeded, so the slots are already in place when the reply is
    // handled.
    if (page) page->updateInfo();
    return page;
}

WKSecretaryAddPage::WKSecretaryAddPage() = default;

WKSecretaryAddPage::~WKSecretaryAddPage() = default;

const char* WKSecretaryAddPage::getClassName() const
{
    return "WKSecretaryAddPage";
}

bool WKSecretaryAddPage::init()
{
    if (!WKView::init(engine::Rect())) return false;
    // The dictionary must exist before the loop, which stores every slot in it.
    setAddUnitDict(engine::Dictionary::create());
    for (int id : kTaskIds) {
        WKSecretaryAddUnit* slot = WKSecretaryAddUnit::create(id);
        if (!slot) continue;
        slot->setPosition(engine::Point(100, 100));
        // All slots are made up front but stay hidden at a placeholder position; secretaryArrived
        // shows and places those that the reply lists.
        slot->setVisible(false);
        slot->setDelegateView(this);
        addChild(slot, 2);
        // Keyed by the id as decimal text, because the reply's "fun" and "tid" are looked up as
        // text without being converted.
        addUnitDict_->setObject(slot, std::to_string(id));
    }
    return true;
}

engine::Dictionary* WKSecretaryAddPage::getAddUnitDict() const
{
    return addUnitDict_;
}

void WKSecretaryAddPage::setAddUnitDict(engine::Dictionary* slots)
{
    addUnitDict_ = slots;
}

// Gives null for an id without a slot, including one whose slot could not be created.
WKSecretaryAddUnit* WKSecretaryAddPage::slotOf(int taskId) const
{
    if (!addUnitDict_) return nullptr;
    return dynamic_cast<WKSecretaryAddUnit*>(addUnitDict_->objectForKey(std::to_string(taskId)));
}

void WKSecretaryAddPage::updateInfo()
{
    send(this, "", "secretary", nullptr);
}

// Sends the request that belongs to the tapped button, then hands every tap on to WKView,
// including those with an unknown name or no configuration.
void WKSecretaryAddPage::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(dynamic_cast<engine::Node*>(sender));
    const std::string name = config ? config->getName() : std::string();
    if (name == "lingqu_btn") {
        send(this, "secretary", "applyToken", nullptr);
    } else if (name == "shengji_btn") {
        engine::Dictionary* posts = engine::Dictionary::create();
        // Asks about the level after the current one, as known from the last "secretary" reply.
        posts->setObject(engine::String::createWithFormat("%d", secretaryLV_ + 1), "lv");
        send(this, "secretary", "getUpdateInfo", posts);
    } else if (name == "xiangqing_btn") {
        send(this, "secretary", "getLog", nullptr);
    }
    WKView::controlAction(sender);
}

void WKSecretaryAddPage::reloadControls(engine::Dictionary* data)
{
    WKView::reloadControls(data);
}

// Errors are handled before the data and the tag are looked at, so a failed request changes
// nothing on the page. Claiming and upgrading do not alter the page themselves: they show a
// message and request the full state again.
void WKSecretaryAddPage::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // A failure may come without its tag; every one is shown.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (!data) return;
    if (tagged(tag, "secretary")) {
        secretaryArrived(data);
    } else if (tagged(tag, "applyToken")) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("领取军令成功", kWhite);
        updateInfo();
    } else if (tagged(tag, "getUpdateInfo")) {
        upgradeInfoArrived(data);
    } else if (tagged(tag, "update")) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("成功升级小秘书", kWhite);
        updateInfo();
    } else if (tagged(tag, "getLog")) {
        logArrived(data);
    }
}

// Works in a fixed order: level, open slots, running tasks, then the values derived for the
// controls. The tasks come after the slots because initInfo is called on each listed slot first
// and updateWithDict then fills in its task.
void WKSecretaryAddPage::secretaryArrived(engine::Dictionary* reply)
{
    secretaryLV_ = reply->valueForKey("lv")->intValue();
    if (engine::String* fun = reply->valueForKey("fun"); fun && !fun->getString().empty()) {
        std::vector<std::string> pieces;
        split(fun->getString(), ",", pieces);
        int e = 0;
        for (const std::string& piece : pieces) {
            auto* slot = dynamic_cast<WKSecretaryAddUnit*>(addUnitDict_->objectForKey(piece));
            // Unknown ids are skipped without raising the counter, so they leave no gap in the
            // grid.
            if (!slot) continue;
            slot->initInfo();
            slot->setVisible(true);
            // Two columns 340 apart, with rows 90 apart going down. The first slot lands at (20,
            // 370), the second at (360, 370) and the third at (20, 280).
            slot->setPosition(engine::Point(static_cast<float>((e % 2) * 340 + 20), static_cast<float>(370 - (e / 2) * 90)));
            ++e;
        }
    }
    if (engine::Array* tasks = arrayForKey(reply, "task")) {
        for (engine::Object* object : *tasks) {
            auto* task = dynamic_cast<engine::Dictionary*>(object);
            if (!task) continue;
            engine::String* tid = task->valueForKey("tid");
            auto* slot = tid ? dynamic_cast<WKSecretaryAddUnit*>(addUnitDict_->objectForKey(tid->getString())) : nullptr;
            if (slot) slot->updateWithDict(task);
        }
    }
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without player information the level counts as 0, which is too low for any upgrade offer.
    const int playerLevel = player ? player->getPlayerlevel() : 0;
    reply->setObject(decimal(secretaryUpgradeOffered(secretaryLV_, playerLevel) ? 1 : 0), "isUpdate");
    // With a "maxtokennum" of 10 and a "tokennum" of 4, 6 are left; a claim is then possible if
    // "cd" is 0. A missing number counts as 0.
    const long long left = numberOf(reply, "maxtokennum") - numberOf(reply, "tokennum");
    reply->setObject(decimal(left), "lefttokennum");
    const bool canApply = left >= 1 && numberOf(reply, "cd") == 0;
    reply->setObject(decimal(canApply ? 1 : 0), "canApplyToken");
    // Must come last: the controls are filled from the reply, which by now also holds "isUpdate",
    // "lefttokennum" and "canApplyToken".
    reloadControls(reply);
}

void WKSecretaryAddPage::upgradeInfoArrived(engine::Dictionary* reply)
{
    // Without the next level's id there is nothing to confirm: no gold is asked and nothing sent.
    upgradeIdKnown_ = false;
    engine::Array* secretary = arrayForKey(reply, "secretary");
    auto* next = secretary && secretary->count() > 0 ? dynamic_cast<engine::Dictionary*>(secretary->objectAtIndex(0))
                                                     : nullptr;
    int id = 0;
    if (!next || !plainIdOf(next->valueForKey("id")->getString(), &id)) {
        engine::log("secretary: upgrade information without a plain next-level id");
        return;
    }
    // Kept in the page because the alert's callback receives no id; shengjiCall reads it from
    // here.
    updateSecretaryId_ = id;
    upgradeIdKnown_ = true;
    const std::string text = "您确定要花费" + std::to_string(reply->valueForKey("cost")->intValue()) + "金币升级小秘书吗？";
    // Only shows the price and asks; the upgrade request itself goes out from shengjiCall.
    WKAlertPanel* alert = WKAlertPanel::create(
        text, true, this, engine::selector<engine::ControlSelector>(&WKSecretaryAddPage::shengjiCall), false);
    if (alert) alert->show();
}

// Called by the alert. It sends the stored id, not the level, and the "update" reply then reloads
// the page.
void WKSecretaryAddPage::shengjiCall(engine::Object*, unsigned)
{
    if (!upgradeIdKnown_) return;
    engine::Dictionary* posts = engine::Dictionary::create();
    posts->setObject(engine::String::createWithFormat("%d", updateSecretaryId_), "secretaryId");
    send(this, "secretary", "update", posts);
}

// Shows the new log text in front of the stored one, then stores the new text alone. With "B"
// stored and "A" arriving, the panel shows "AB" and "A" is what remains stored.
void WKSecretaryAddPage::logArrived(engine::Dictionary* reply)
{
    engine::String* log = reply->valueForKey("log");
    std::string fresh = log ? log->getString() : std::string();
    // Tags are removed before the text is joined and stored, so the stored log is already plain
    // text.
    stripHTMLTags(fresh);
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    engine::String* stored = player ? player->getSecretaryLog() : nullptr;
    const std::string shown = fresh + (stored ? stored->getString() : std::string());
    // An empty reply leaves the stored log as it was, so it can be shown again next time.
    if (player && !fresh.empty()) player->setSecretaryLog(engine::String::create(fresh));
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(shown), "logstring");
    if (WKSecretaryLogPanel* panel = WKSecretaryLogPanel::create("ui/xiaomishu_xiangqing", data)) panel->show();
}

WKSecretaryLogPanel* WKSecretaryLogPanel::create(const std::string& layout, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKSecretaryLogPanel>(layout, data, static_cast<const char*>(nullptr));
}

const char* WKSecretaryLogPanel::getClassName() const
{
    return "WKSecretaryLogPanel";
}

void WKSecretaryLogPanel::show()
{
    WKPanel::show(nullptr);
}

// Deliberately does nothing: the inherited handling of control taps does not run for this panel.
void WKSecretaryLogPanel::controlAction(engine::Object*) {}

// The log text is used just as logArrived prepared it, with no reworking of the data.
void WKSecretaryLogPanel::customDict() {}

// Only failures are shown; the data of a successful reply is ignored.
void WKSecretaryLogPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
    }
}

// Unlike WKSecretaryAddPage::create, this sends no request once the page is made.
WKSecretaryListPage* WKSecretaryListPage::create()
{
    return engine::createAutoreleased<WKSecretaryListPage>();
}

const char* WKSecretaryListPage::getClassName() const
{
    return "WKSecretaryListPage";
}

void WKSecretaryListPage::reloadControls(engine::Dictionary* data)
{
    WKView::reloadControls(data);
}
