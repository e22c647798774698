// The daily-task page form: score ladder, cells and announcements.
#include "tasks/WKMeiriPage.h"

#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "framework/WKDetailPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "widgets/layoutNodes.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <cstring>
#include <string>

namespace {

// Rebuilds the daily-task display from each page data reply and announces finished tasks and
// claimed rewards. analyseDict() first writes the score ladder's values into the reply, then binds
// it to the page, then builds the cells in a fresh panel: four to choose from, one for a single
// task, or a picture when none remain. The reward text and the two point values found on the way
// are kept, because the later announcements read them from the page. Control names with "cell" in
// them are looked up in that panel.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kAllDonePicture = "ui/ccbResources/renwu/renwu_pic_renwuwancheng.png";
constexpr int kChoiceButtonTag = 201;
constexpr int kChoiceLabelTag = 202;
// Hidden together when the ladder is finished, while the child with kLadderFinishedTag is shown.
const int kLadderTags[] = {1100, 100, 1101, 1102};
constexpr int kLadderFinishedTag = 1103;
const engine::Color3B kWhite(255, 255, 255);

bool hasText(const char* text)
{
    return text && *text;
}

bool tagged(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

// The piece at `index` of a list, "" past its end.
std::string pieceAt(engine::Array* pieces, unsigned index)
{
    auto* piece = pieces && index < pieces->count() ? dynamic_cast<engine::String*>(pieces->objectAtIndex(index)) : nullptr;
    return piece ? piece->getString() : std::string();
}

engine::Array* listOf(engine::Dictionary* data, const char* key, const char* separator)
{
    return componentsOfString(data->valueForKey(key)->getCString(), separator);
}

// Replaces the value already under the key. The replies double as binding data, so derived texts
// are written back into them.
void put(engine::Dictionary* data, const std::string& value, const char* key)
{
    data->setObject(engine::String::create(value), key);
}

int readInt(const std::string& text)
{
    return engine::textIntValue(text.c_str());
}

// The type of the first combo entry not done yet; 0 when every entry is done.
int nextComboType(engine::Dictionary* data)
{
    // Entries are "type:done" pairs. For "3:1,5:0,2:0" the first is done, the second has 0 and 5
    // is returned.
    engine::Array* entries = listOf(data, "combo", ",");
    for (unsigned i = 0; entries && i < entries->count(); ++i) {
        engine::Array* parts = componentsOfString(pieceAt(entries, i).c_str(), ":");
        if (readInt(pieceAt(parts, 1)) == 0) return readInt(pieceAt(parts, 0));
    }
    return 0;
}

// The first milestone whose claim flag is not 1, the last when all are; 0 without flags.
unsigned nextMilestone(engine::Dictionary* data)
{
    if (!data->objectForKey("scorerewardlist")) return 0;
    engine::Array* flags = listOf(data, "scorerewardlist", ":");
    if (!flags || flags->count() == 0) return 0;
    // The index is zero-based: "1:1:0:0" gives 2, and with "1:1:1" the loop finds nothing and the
    // last index, also 2, is returned.
    for (unsigned i = 0; i < flags->count(); ++i) {
        if (readInt(pieceAt(flags, i)) != 1) return i;
    }
    // The empty list has already returned above; otherwise this unsigned subtraction would wrap
    // round.
    return flags->count() - 1;
}

}  // namespace

WKMeiriPage* WKMeiriPage::create()
{
    return engine::createAutoreleased<WKMeiriPage>();
}

WKMeiriPage::WKMeiriPage() = default;

WKMeiriPage::~WKMeiriPage() = default;

const char* WKMeiriPage::getClassName() const
{
    return "WKMeiriPage";
}

WKSubView* WKMeiriPage::getPanel() const
{
    return panel_;
}

void WKMeiriPage::setPanel(WKSubView* panel)
{
    panel_ = panel;
}

engine::String* WKMeiriPage::getReward() const
{
    return reward_;
}

void WKMeiriPage::setReward(engine::String* reward)
{
    reward_ = reward;
}

// --- Replies ---

void WKMeiriPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (hasText(error)) {
        // The base handling shows the text (or starts the shortage guide): once.
        WKPanelPage::__requestDidFinish(tag, data, error);
        return;
    }
    if (tagged(tag, kPageDataTag)) {
        if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kAllRewardsButtonTag))) {
            const auto action = engine::selector<engine::ControlSelector>(&WKMeiriPage::showAllAwardForEvents);
            // Removed before it is added, so repeated page data leaves one connection and a tap
            // opens one panel.
            button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
            button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        }
        if (auto* highlight = dynamic_cast<engine::Sprite*>(getChildByTag(kMilestoneHighlightTag))) {
            // Hidden before analyseDict(), which makes it blink again if the new data has a reward
            // to claim.
            highlight->setOpacity(0);
        }
        analyseDict(data);
        return;
    }
    if (tagged(tag, "getPerdayTaskReward")) {
        // Announced before the base handling, while reward_ still names the milestone that was on
        // show; new page data replaces it in analyseZhengji().
        announceClaim();
        WKPanelPage::__requestDidFinish(tag, data, error);
        setCurrentControlEnabled(true);
        return;
    }
    if (tagged(tag, "donePerdayTask") || tagged(tag, "goldDonePerdayTask")) {
        // Runs before the base handling because it adds "ewai", "zhengji" and "combo" to the reply
        // that is then passed on.
        announceCompletion(data);
        WKPanelPage::__requestDidFinish(tag, data, error);
        return;
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
    setCurrentControlEnabled(true);
}

void WKMeiriPage::announceClaim()
{
    // Null until the first page data has been read, and then nothing is announced.
    if (!reward_) return;
    const std::string text = "获得" + reward_->getString();
    // An empty result means there is no icon for this text, and the message is shown as text only.
    const std::string icon = WKFloatingMessageManager::convertStringToIcon(text.c_str());
    WKFloatingMessageManager* messages = WKFloatingMessageManager::sharedInstance();
    if (icon.empty()) {
        messages->showFloatingMessagesWithString(text.c_str(), kWhite);
    } else {
        messages->showFloatingMessagesWithIcon(icon.c_str(), text.c_str(), kWhite);
    }
}

void WKMeiriPage::announceCompletion(engine::Dictionary* reply)
{
    if (!reply) return;
    const std::string extra = reply->valueForKey("extrareward")->getString();
    // The points come from the single task last shown, not from this reply: with taskReward_ at 20
    // the text ends in "+20".
    const std::string result = "任务完成 政绩+" + std::to_string(taskReward_);
    const bool combo = reply->valueForKey("combodone")->getString() == "true";
    // The keys are written even when there is nothing to tell, with an empty text, so whatever
    // reads them finds no older value.
    put(reply, extra.empty() ? "" : "额外获得 " + extra, "ewai");
    put(reply, result, "zhengji");
    put(reply, combo ? "笼络民心 获得" + std::to_string(comboReward_) + "政绩奖励" : "", "combo");
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(result.c_str(), kWhite);
}

// --- The display ---

void WKMeiriPage::analyseDict(engine::Dictionary* data)
{
    if (!data) return;
    // Must come before the binding below, which needs the milestone's picture, text and number in
    // the data.
    analyseZhengji(data);
    if (panel_) {
        // The old panel goes before a new one is made, so cells do not pile up over repeated
        // replies. Clearing the member also stops controlByName() from finding the old cells.
        panel_->removeAllChildren();
        panel_->removeFromParent();
        setPanel(nullptr);
    }
    WKPanelPage::reloadControls(data);
    analyseRenwu(data);
}

void WKMeiriPage::setChildVisible(int tag, bool visible)
{
    if (engine::Node* child = getChildByTag(tag)) child->setVisible(visible);
}

// Works out the milestone to show next. With thresholds "20,50,90" and claim flags "1:0:0" the
// index is 1, so "zhengji" becomes "50" and "rewardid" "2". The three lists run parallel, and one
// that is too short gives an empty text.
void WKMeiriPage::analyseZhengji(engine::Dictionary* data)
{
    if (!data) return;
    engine::Array* thresholds = listOf(data, "scorelist", ",");
    engine::Array* pictures = listOf(data, "scorelistpic", ",");
    engine::Array* rewards = listOf(data, "scorerewardstrlist", ",");
    const unsigned next = nextMilestone(data);

    const std::string threshold = pieceAt(thresholds, next);
    put(data, threshold, "zhengji");
    put(data, pieceAt(pictures, next), "award_pic");
    put(data, pieceAt(rewards, next), "award_str");
    // Reward numbers start at 1 while the list index starts at 0.
    put(data, std::to_string(next + 1), "rewardid");
    // Kept for announceClaim(), which runs on a later reply.
    setReward(engine::String::create(pieceAt(rewards, next)));

    const int needed = readInt(threshold);
    // The test for at least 1 keeps a missing threshold, which reads as 0, from counting as
    // reached. With 50 needed, a score of 60 starts the blinking and sets "have_award".
    if (needed >= 1 && data->valueForKey("score")->intValue() >= needed) {
        if (auto* highlight = dynamic_cast<engine::Sprite*>(getChildByTag(kMilestoneHighlightTag))) {
            blinkPic(highlight, 3);
        }
        put(data, "1", "have_award");
    }
    if (needed == 0) {
        for (int tag : kLadderTags) setChildVisible(tag, false);
        setChildVisible(kLadderFinishedTag, true);
    }
}

// Ends with the sprite visible, since the last step is a fade-in without a fade-out. For 3 times
// the full cycle of 0.8 seconds runs twice and the last fade adds 0.3, which makes 1.9 seconds.
void WKMeiriPage::blinkPic(engine::Sprite* sprite, int times)
{
    if (!sprite) return;
    sprite->setOpacity(0);
    engine::FiniteTimeAction* last = engine::FadeIn::create(0.3f);
    // One blink is just the closing fade-in; this also keeps the repeat count below from reaching
    // zero.
    if (times <= 1) {
        sprite->runAction(last);
        return;
    }
    engine::FiniteTimeAction* once =
        engine::Sequence::create(engine::FadeIn::create(0.3f), engine::DelayTime::create(0.2f),
                                 engine::FadeOut::create(0.2f), engine::DelayTime::create(0.1f), nullptr);
    sprite->runAction(engine::Sequence::createWithTwoActions(engine::Repeat::create(once, times - 1), last));
}

void WKMeiriPage::analyseRenwu(engine::Dictionary* data)
{
    WKSubView* panel = WKSubView::create();
    if (!panel || !data) return;
    panel->setAnchorPoint(engine::Point(0, 0));
    setPanel(panel);
    addChild(panel, 0, -1);

    // With no task left the picture takes the place of the cells and the choice controls are
    // hidden. The return skips both task layouts.
    if (data->valueForKey("remainnum")->intValue() == 0) {
        if (engine::Sprite* done = engine::Sprite::create(kAllDonePicture)) {
            done->setAnchorPoint(engine::Point(0.5f, 0.5f));
            const engine::Size size = getContentSize();
            done->setPosition(engine::Point(size.width / 2, size.height / 2));
            panel->addChild(done, 0, 0);
        }
        setChildVisible(kChoiceButtonTag, false);
        setChildVisible(kChoiceLabelTag, false);
        return;
    }

    const std::string best = std::to_string(nextComboType(data));
    engine::Array* tasks = arrayForKey(data, "task");
    // The key "task" holds either an array to choose from or one dictionary. Exactly four entries
    // select the row of small cells; anything else goes on to the single-task layout.
    if (tasks && tasks->count() == 4) {
        panel->setContentSize(engine::Size(840, 240));
        panel->setPosition(engine::Point(35, 170));
        // controlByName() finds the cells through this table, so it must exist before they are
        // registered.
        if (!panel->getControls()) panel->setControls(engine::Dictionary::create());
        for (unsigned j = 0; j < 4; ++j) {
            auto* task = dynamic_cast<engine::Dictionary*>(tasks->objectAtIndex(j));
            if (!task) continue;
            // Each cell is given only its own task, so values shared by the whole reply are copied
            // into it first.
            task->setObject(data->valueForKey("upgradetaskgold"), "upgradetaskgold");
            put(task, best, "best_type");
            auto* cell = dynamic_cast<WKSubView*>(nodeFromCcb("meirirenwu_neirong1"));
            if (!cell) continue;
            // The name must contain "cell", since controlByName() goes by that to search this
            // panel.
            const std::string name = "cell" + std::to_string(j);
            panel->addChild(cell, 0, static_cast<int>(j));
            panel->getControls()->setObject(cell, name);
            cell->setAnchorPoint(engine::Point(0, 0));
            // The cells stand 185 apart, at 0, 185, 370 and 555 within the panel's width of 840.
            cell->setPosition(engine::Point(185.0f * static_cast<float>(j), 0));
            cell->reloadData(task);
            cell->setName(name);
        }
        setChildVisible(kChoiceButtonTag, true);
        setChildVisible(kChoiceLabelTag, true);
        return;
    }

    panel->setContentSize(engine::Size(850, 360));
    panel->setPosition(engine::Point(20, 100));
    if (auto* task = dynamic_cast<engine::Dictionary*>(data->objectForKey("task"))) {
        // Both values are kept because announceCompletion() needs them once the task is done. They
        // are set only in this single-task layout.
        comboReward_ = data->valueForKey("comboreward")->intValue();
        taskReward_ = task->valueForKey("reward")->intValue();
        task->setObject(data->valueForKey("donegold"), "donegold");
        put(task, best, "best_type");
        if (auto* cell = dynamic_cast<WKSubView*>(nodeFromCcb("meirirenwu_neirong2"))) {
            panel->addChild(cell, 0, 0);
            cell->setAnchorPoint(engine::Point(0, 0));
            cell->setPosition(engine::Point(0, 0));
            cell->reloadData(task);
        }
    }
    setChildVisible(kChoiceButtonTag, false);
    setChildVisible(kChoiceLabelTag, false);
}

// --- Look-ups and buttons ---

engine::Node* WKMeiriPage::controlByName(const std::string& name, int index)
{
    // Names without "cell" are left to the base class. Of the others, "cell2" gives the cell
    // itself, and "cell2.name" gives the control "name" inside it.
    if (name.find("cell") == std::string::npos) return WKPanelPage::controlByName(name, index);
    // Before the first page data there are no cells to search.
    if (!panel_ || !panel_->getControls()) return nullptr;
    const size_t dot = name.find('.');
    // Without a dot the substring is the whole name, so one look-up serves both forms.
    auto* found = dynamic_cast<engine::Node*>(panel_->getControls()->objectForKey(name.substr(0, dot)));
    if (dot == std::string::npos || !found) return found;
    auto* cell = dynamic_cast<WKSubView*>(found);
    if (!cell || !cell->getControls()) return nullptr;
    return dynamic_cast<engine::Node*>(cell->getControls()->objectForKey(name.substr(dot + 1)));
}

void WKMeiriPage::showAllAwardForEvents(engine::Object* button, unsigned)
{
    showAllAward(button);
}

void WKMeiriPage::showAllAward(engine::Object*)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // Reads the data the page was last bound to, so nothing is requested; before any data the tap
    // only plays the sound.
    engine::Dictionary* data = getRootDict();
    if (!data) return;
    engine::Array* thresholds = listOf(data, "scorelist", ",");
    engine::Array* pictures = listOf(data, "scorelistpic", ",");
    engine::Array* rewards = listOf(data, "scorerewardstrlist", ",");
    engine::Dictionary* all = engine::Dictionary::create();
    // Spreads the lists over numbered keys starting at 1, so that each milestone has its own:
    // "20,50,90" becomes "score1" to "score3". The thresholds set the count, and a missing picture
    // or reward becomes an empty text.
    for (unsigned n = 1; thresholds && n <= thresholds->count(); ++n) {
        put(all, pieceAt(thresholds, n - 1), ("score" + std::to_string(n)).c_str());
        put(all, pieceAt(pictures, n - 1), ("pic" + std::to_string(n)).c_str());
        put(all, pieceAt(rewards, n - 1), ("str" + std::to_string(n)).c_str());
    }
    if (WKDetailPanel* panel = WKDetailPanel::create("ui/meirirenwu_jiangli", all)) panel->show(nullptr);
}
