// The returning player's redemption run: gift codes, site records, the mail and the tutorial.
#include "events/WKOldPlayerRewardPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/urlParameters.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/plainIds.h"
#include "login/activitySiteAddress.h"
#include "prompts/WKFloatingMessageManager.h"
#include "tutorial/WKGuideManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <cstring>
#include <string>

namespace {

// Works through the awards with one cursor, awardIndex_, over recordDict_, which files each award
// under its position as text ("0", "1" and so on). create() fills the records, controlAction()
// starts a run, and from then on each redemption reply in requestDidFinish() moves the cursor and
// either queues the next code or finishes. running_ covers the whole run, pauses included, and
// decides whether taps and replies count. The isGotAward entry of each award carries the outcome
// from successRecord() to mailText().
constexpr const char* kGiftTag = "gift";
constexpr const char* kRecordTag = "oldPlayerInfo";
constexpr const char* kOkName = "ok";
constexpr const char* kMailTitle = "英雄回归，老玩家有礼！";
constexpr const char* kLineBreak = "\r\n";
const engine::Color3B kWhite(255, 255, 255);

// Shown once in the life of the program, for the first award claimed.
bool successShown = false;

// A null dictionary reads as empty text, so callers can pass the result of award() without
// checking it first.
std::string text(engine::Dictionary* dictionary, const char* key)
{
    return dictionary ? dictionary->valueForKey(key)->getString() : std::string();
}

// The site's record id goes into its URL only as it came: one to eighteen decimal digits.
bool isPlainId(const std::string& id) { return isDecimalDigits(id, 18); }

// Fills one placeholder by plain text replacement, so percent signs inside the value are never
// read as a format. With the value "50", "获得%s金币。" becomes "获得50金币。"; a pattern without %s comes
// back unchanged.
std::string replaceFirst(std::string pattern, const std::string& value)
{
    const size_t at = pattern.find("%s");
    return at == std::string::npos ? pattern : pattern.replace(at, 2, value);
}

}  // namespace

// The records are built from getInfo(), so initRecordDict() runs only after init has accepted the
// awards. On failure the reference taken by new is released at once; on success the autorelease
// pool takes it over.
WKOldPlayerRewardPanel* WKOldPlayerRewardPanel::create(const std::string& layout, engine::Dictionary* awards)
{
    auto* panel = new WKOldPlayerRewardPanel();
    if (!panel->WKInfoPanel::init(layout, awards, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    panel->initRecordDict();
    return panel;
}

WKOldPlayerRewardPanel::WKOldPlayerRewardPanel() = default;
WKOldPlayerRewardPanel::~WKOldPlayerRewardPanel() = default;

const char* WKOldPlayerRewardPanel::getClassName() const
{
    return "WKOldPlayerRewardPanel";
}

engine::Dictionary* WKOldPlayerRewardPanel::getrecordDict() const { return recordDict_; }
void WKOldPlayerRewardPanel::setrecordDict(engine::Dictionary* records) { recordDict_ = records; }

void WKOldPlayerRewardPanel::show()
{
    WKPanel::show(nullptr);
}

// Null for an index outside the list and for an entry that initRecordDict() skipped, so each
// caller has to allow for it.
engine::Dictionary* WKOldPlayerRewardPanel::award(int index) const
{
    if (!recordDict_) return nullptr;
    return dynamic_cast<engine::Dictionary*>(recordDict_->objectForKey(std::to_string(index)));
}

void WKOldPlayerRewardPanel::initRecordDict()
{
    if (!recordDict_) setrecordDict(engine::Dictionary::create());
    engine::Dictionary* info = getInfo();
    auto* awards = info ? dynamic_cast<engine::Array*>(info->objectForKey("award_infos")) : nullptr;
    if (!awards) return;
    // Counts the elements of the list, not the records stored below. With three elements of which
    // the second is no dictionary, the sum is 3 and the keys are "0" and "2", so an index keeps
    // meaning the position in the site's list.
    awardSum_ = static_cast<int>(awards->count());
    for (unsigned i = 0; i < awards->count(); ++i) {
        auto* entry = dynamic_cast<engine::Dictionary*>(awards->objectAtIndex(i));
        if (!entry) continue;
        // Written into the site's own entry, not a copy. "0" stands until successRecord() puts "1"
        // there, and mailText() reads it at the end.
        entry->setObject(engine::String::create("0"), "isGotAward");
        recordDict_->setObject(entry, std::to_string(i));
    }
}

void WKOldPlayerRewardPanel::enableOk(bool enabled)
{
    if (auto* ok = dynamic_cast<WKButton*>(getChildByName(kOkName, -1))) ok->setEnabled(enabled);
}

void WKOldPlayerRewardPanel::controlAction(engine::Object* control)
{
    // The tutorial hears of every control, before the filter below, so taps this panel ignores
    // still reach it.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(control));
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config || config->getName() != kOkName || running_) return;
    // Set before the request goes out, because requestDidFinish() drops whatever arrives while no
    // run is under way.
    running_ = true;
    enableOk(false);
    if (!postCode()) {
        // Nothing to redeem: the same award may be tried again.
        running_ = false;
        enableOk(true);
    }
}

// True means only that the request was sent; the outcome arrives in requestDidFinish(). running_
// and the button are left to the two callers, which both undo them on false.
bool WKOldPlayerRewardPanel::postCode()
{
    engine::Dictionary* current = award(awardIndex_);
    const std::string code = text(current, "code");
    if (code.empty()) return false;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(code), "key");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", "gift", parameters, kGiftTag, true);
    return true;
}

void WKOldPlayerRewardPanel::postCodeFromAction()
{
    if (postCode()) return;
    // An award without a code ends the run here; the panel stays for another try.
    running_ = false;
    enableOk(true);
}

void WKOldPlayerRewardPanel::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    // Errors may come without a tag; the only command the panel waits for is the redemption.
    if (!running_ || (tag && std::strcmp(tag, kGiftTag) != 0)) return;
    if (error) {
        failRecord(awardIndex_);
    } else {
        successRecord(awardIndex_);
    }
    // Moves on after a failure as well, so a refused code is not sent again in this run. With
    // three awards, the replies for 0 and 1 each queue another request, and the reply for 2 makes
    // the index 3 and falls through to the ending.
    ++awardIndex_;
    if (awardSum_ > 0 && awardIndex_ < awardSum_) {
        // running_ stays true during the pause, so a tap on the button cannot start a second run
        // beside this one.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kPauseSeconds),
            engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(
                                               &WKOldPlayerRewardPanel::postCodeFromAction)),
            nullptr));
        return;
    }
    engine::Ref<WKOldPlayerRewardPanel> keep = this;  // the layer may hold the only count
    // Cleared before the mail is sent: this panel is also named as the receiver of the mail's
    // reply, and the running_ check then keeps that reply from counting as a redemption.
    running_ = false;
    writeMailToSelf();
    toGuide();
    close();
}

void WKOldPlayerRewardPanel::requestDidFinishWithString(const char*, const std::string&, const char*) {}

void WKOldPlayerRewardPanel::successRecord(int index)
{
    engine::Dictionary* current = award(index);
    if (!current) return;
    // Marked before the site is contacted, so the mail reports the gold as received even when the
    // id is unusable or no site address is set.
    current->setObject(engine::String::create("1"), "isGotAward");
    const std::string id = text(current, "dbid");
    if (isPlainId(id)) {
        const std::string site = activitySiteBase();
        if (!site.empty()) {
            WKWebServiceClient::sharedInstance()->sendRequest(site + "velun/getaward.php?dbid=" + percentEncode(id),
                                                              this, false, kRecordTag);
        }
    } else {
        engine::log("returning player: award record id is not a plain integer (%s)", id.c_str());
    }
    // Later awards of the same run, and later panels, skip the message until
    // forgetSuccessMessage() resets the flag.
    if (!successShown) {
        successShown = true;
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("领取成功，请稍后查看邮件", kWhite);
    }
}

// Nothing to store: the award keeps its "0", which makes mailText() list its code for a later try.
void WKOldPlayerRewardPanel::failRecord(int) {}

void WKOldPlayerRewardPanel::forgetSuccessMessage()
{
    successShown = false;
}

// Builds a greeting line and then one line per stored award in list order. An award marked "1"
// states its amount; any other mark gives the code instead, so the player still has it after the
// panel closes.
std::string WKOldPlayerRewardPanel::mailText() const
{
    std::string mail = std::string("滚滚东逝水，金币赠英雄！欢迎老玩家回归。") + kLineBreak;
    for (int i = 0; i < awardSum_; ++i) {
        engine::Dictionary* current = award(i);
        if (!current) continue;
        mail += replaceFirst("玩家参加%s活动，", text(current, "msg"));
        if (text(current, "isGotAward") == "1") {
            mail += replaceFirst("获得%s金币。", text(current, "getnum"));
        } else {
            mail += replaceFirst("领取金币异常，兑换码：%s，请稍后重试。", text(current, "code"));
        }
        mail += kLineBreak;
    }
    return mail;
}

void WKOldPlayerRewardPanel::writeMailToSelf()
{
    // Without awards the mail would hold nothing but the greeting.
    if (awardSum_ < 1) return;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    engine::String* name = player ? player->getPlayername() : nullptr;
    // The mail goes to the player alone; without the player's name it goes nowhere.
    if (!name || name->getString().empty()) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(kMailTitle), "title");
    parameters->setObject(engine::String::create(mailText()), "content");
    parameters->setObject(engine::String::create(name->getString()), "toUser");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "mail", "write", parameters, "writeMail", true);
}

void WKOldPlayerRewardPanel::toGuide()
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // The script runs only if it loaded; otherwise the run still ends normally and the panel
    // closes.
    if (guide->loadGuideFile("1101")) guide->runCurGuide();
}
