// The daily-task list: its three displays, its buttons and its own commands.
#include "tasks/WKRenwuList.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKPanelPage.h"
#include "framework/WKSubView.h"
#include "framework/plainIds.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKGoldConfirmManager.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/layoutNodes.h"

#include "engine/actions/CallFuncO.h"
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

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Draws the player's daily tasks in one of three displays, picked from the page data on each
// reload, and turns button taps into server commands. A reload drops the old panel and builds a
// new one, so the buttons are connected afresh and the offer buttons carry their task or its id
// with them. Choosing and raising leave as an event through the page, while completions and the
// secretary's chore are sent with the list itself as reply target. The chosen task stays in the
// list's data value, where the gold price and the reward texts are read later.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kAllDonePicture = "ui/ccbResources/renwu/renwu_pic_renwuwancheng.png";
// Equal to the secretary button's tag without a clash: this one is looked up in an offer cell, the
// other in the button bar or the chosen cell.
constexpr int kUpgradeButtonTag = 100;
constexpr int kHighlightTag = 1000;
constexpr int kGoldDoneButtonTag = 999;
constexpr int kDoneButtonTag = 1001;
constexpr int kSecretaryButtonTag = 100;
const engine::Size kPanelSize(607, 450);
const engine::Size kChooseButtonSize(150, 250);
const engine::Color3B kWhite(255, 255, 255);

bool hasText(const char* text)
{
    return text && *text;
}

bool tagged(const char* tag, const char* expected)
{
    // A null tag matches nothing and never reaches strcmp, which must not be given a null pointer.
    return tag && std::strcmp(tag, expected) == 0;
}

void playClick()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
}

// Fade in 0.2 s, pause 0.1 s, fade out 0.2 s, pause 0.1 s.
engine::FiniteTimeAction* blinkOnce()
{
    // One pass takes 0.6 s and ends faded out, so a highlight is invisible again after any number
    // of passes.
    return engine::Sequence::create(engine::FadeIn::create(0.2f), engine::DelayTime::create(0.1f),
                                    engine::FadeOut::create(0.2f), engine::DelayTime::create(0.1f), nullptr);
}

WKSubView* cellFrom(const char* layout)
{
    // Null both when the layout yields no node and when its root is not a WKSubView; the callers
    // test the result before using it.
    return dynamic_cast<WKSubView*>(nodeFromCcb(layout));
}

// The task id as a plain integer; null (logged) for anything else.
engine::String* taskIdOf(engine::String* id)
{
    // On a null result blickDone and updateAccept stop before anything is sent.
    return plainIdText(id, "daily task id");
}

}  // namespace

WKRenwuList* WKRenwuList::create()
{
    return engine::createAutoreleased<WKRenwuList>(engine::Rect());
}

WKRenwuList::WKRenwuList() = default;

WKRenwuList::~WKRenwuList()
{
    // Completions and the secretary's chore name this list as their target, so a reply still
    // pending must not reach it once it is destroyed.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKRenwuList::getClassName() const
{
    return "WKRenwuList";
}

bool WKRenwuList::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    setFrameSize(rect.size);
    // Zero stands for "no quality known", so the first offers shown do not blink.
    for (int& quality : lastQualities_) quality = 0;
    return true;
}

WKSubView* WKRenwuList::getPanel() const
{
    return panel_;
}

void WKRenwuList::setPanel(WKSubView* panel)
{
    panel_ = panel;
}

// --- The displays ---

void WKRenwuList::reloadData(engine::Dictionary* data)
{
    WKControlConfig::reloadData(data);
    if (panel_) {
        // The old display goes before the data is looked at, so null data leaves the list empty.
        // panel_ owns the panel and keeps it alive while it is taken off the list; clearing it
        // afterwards means a display that cannot be built leaves no stale panel behind.
        panel_->removeAllChildren();
        panel_->removeFromParent();
        setPanel(nullptr);
    }
    if (!data) return;
    // With nothing remaining the amounts below are not read, and comboReward_ and upgradeCost_
    // keep their earlier values.
    if (data->valueForKey("remainnum")->intValue() == 0) {
        showAllDone();
        return;
    }
    comboReward_ = data->valueForKey("comboreward")->intValue();
    upgradeCost_ = data->valueForKey("upgradetaskgold")->intValue();
    engine::Array* tasks = arrayForKey(data, getKey());
    // Exactly four entries count as an offer. A missing array, or one of three or five entries,
    // leads to the chosen display, which reads "task" instead.
    if (tasks && tasks->count() == 4) {
        showOffers(data, tasks);
    } else {
        showChosen(data);
    }
}

void WKRenwuList::showAllDone()
{
    WKSubView* panel = WKSubView::create(engine::Rect(0, 0, kPanelSize.width, kPanelSize.height));
    if (!panel) return;
    setPanel(panel);
    addChild(panel);
    if (engine::Sprite* done = engine::Sprite::create(kAllDonePicture)) {
        done->setAnchorPoint(engine::Point(0.5f, 0.5f));
        done->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
        panel->addChild(done, 0, 0);
    }
}

void WKRenwuList::showOffers(engine::Dictionary* data, engine::Array* tasks)
{
    WKSubView* panel = WKSubView::create(engine::Rect(0, 0, kPanelSize.width, kPanelSize.height));
    if (!panel) return;
    setPanel(panel);
    addChild(panel);
    for (int i = 0; i < 4; ++i) {
        auto* task = dynamic_cast<engine::Dictionary*>(tasks->objectAtIndex(static_cast<unsigned>(i)));
        WKSubView* cell = cellFrom("meirirenwu_neirong2");
        // A slot without a layout or a task is skipped: its place stays empty, the others keep
        // their positions, and its remembered quality is left alone.
        if (!cell || !task) continue;
        // The slot number is the tag of the cell here and of its choose button below;
        // getChildByIndex relies on both being the same.
        panel->addChild(cell, 0, i);
        cell->setAnchorPoint(engine::Point(0, 0));
        // The cells start 152 apart, at x 0, 152, 304 and 456.
        cell->setPosition(engine::Point(152.0f * static_cast<float>(i), 126));
        cell->reloadData(task);

        WKButton* choose = WKButton::create();
        if (choose) {
            choose->setPreferredSize(kChooseButtonSize);
            choose->setContentSize(kChooseButtonSize);
            choose->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKRenwuList::detailTapped),
                engine::kControlEventTouchUpInside);
            choose->setAnchorPoint(engine::Point(0, 0));
            choose->setPosition(engine::Point(-5, 70));
            // The task travels with the button, because blickDone gets nothing but the button to
            // find the id.
            choose->setDictValue(task);
            cell->addChild(choose, 1, i);
        }
        if (auto* upgrade = dynamic_cast<WKButton*>(cell->getChildByTag(kUpgradeButtonTag))) {
            // The raise needs just the id, which updateTapped takes from this string value.
            upgrade->setStringValue(task->valueForKey("id"));
            upgrade->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKRenwuList::updateTapped),
                engine::kControlEventTouchUpInside);
        }
        const int read = task->valueForKey("quality")->intValue();
        // Negative qualities are stored as 0, the mark for an unknown one.
        const int quality = read > 0 ? read : 0;
        engine::Node* highlight = cell->getChildByTag(kHighlightTag);
        // Blinks when the slot had a known quality and it changed: from 2 to 3 gives three passes,
        // 1.8 s in all, while 0 to 3 or 3 to 3 gives none. The comparison must come before the new
        // quality is stored.
        if (highlight && lastQualities_[i] > 0 && lastQualities_[i] != quality) {
            highlight->runAction(engine::Repeat::create(blinkOnce(), 3));
        }
        lastQualities_[i] = quality;
    }
    if (WKSubView* bar = cellFrom("meirirenwu_anniukongjian")) {
        panel->addChild(bar, 0, 0);
        bar->setAnchorPoint(engine::Point(0, 0));
        bar->setPosition(engine::Point(242, 0));
        bar->reloadData(data);
        if (auto* secretary = dynamic_cast<WKButton*>(bar->getChildByTag(kSecretaryButtonTag))) {
            secretary->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKRenwuList::autobtnTapped),
                engine::kControlEventTouchUpInside);
        }
    }
}

void WKRenwuList::showChosen(engine::Dictionary* data)
{
    WKSubView* cell = cellFrom("meirirenwu_neirong1");
    if (!cell) return;
    // The cell itself serves as the panel here, with no container around it, so the next reload
    // removes it in the same way.
    setPanel(cell);
    addChild(cell);
    cell->setAnchorPoint(engine::Point(0, 0));
    cell->setPosition(engine::Point(-251, 0));

    // Without a chosen task the cell stays empty: the data offers nothing to show.
    auto* task = dynamic_cast<engine::Dictionary*>(data->objectForKey("task"));
    if (task) {
        // Both values lie beside the task in the page data, but the cell is loaded from the task
        // alone, so they are copied in before its reload. This changes the task dictionary inside
        // the page data; golddoneTapped later reads the price from it.
        task->setObject(data->valueForKey("secretarytime"), "secretarytime");
        task->setObject(data->valueForKey("donegold"), "donegold");
        cell->reloadData(task);
    }

    struct Connection { int tag; void (WKRenwuList::*action)(engine::Object*, unsigned); };
    const Connection connections[] = {{kGoldDoneButtonTag, &WKRenwuList::golddoneTapped},
                                      {kDoneButtonTag, &WKRenwuList::doneTapped},
                                      {kSecretaryButtonTag, &WKRenwuList::autobtnTapped}};
    for (const Connection& connection : connections) {
        // A layout may lack some of these buttons: the cast of a null child gives null and the
        // entry is passed over.
        if (auto* button = dynamic_cast<WKButton*>(cell->getChildByTag(connection.tag))) {
            button->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(connection.action), engine::kControlEventTouchUpInside);
        }
    }
    // Kept for the gold confirmation and the completion texts. A null task replaces the previous
    // one too, so no old price or reward lingers.
    setDictValue(task);
    // Forgets the offers, so the next four are not compared with those shown before this task was
    // chosen.
    for (int& quality : lastQualities_) quality = 0;
    if (engine::Node* highlight = cell->getChildByTag(kHighlightTag)) {
        highlight->runAction(engine::Sequence::createWithTwoActions(blinkOnce(), blinkOnce()));
    }
}

engine::Node* WKRenwuList::getChildByIndex(int index)
{
    // Goes down two levels with the same number: index 2 finds the cell tagged 2, then the choose
    // button tagged 2 inside it. Null while no panel is shown.
    engine::Node* cell = panel_ ? panel_->getChildByTag(index) : nullptr;
    return cell ? cell->getChildByTag(index) : nullptr;
}

// --- Buttons ---

void WKRenwuList::detailTapped(engine::Object* sender, unsigned)
{
    playClick();
    auto* button = dynamic_cast<WKButton*>(sender);
    // The highlight is a sibling of the button, so it is reached through the cell they share.
    engine::Node* highlight = button && button->getParent() ? button->getParent()->getChildByTag(kHighlightTag) : nullptr;
    if (highlight) {
        // The command waits for the blink, about 0.6 s, and blickDone then receives the button as
        // its sender.
        highlight->runAction(engine::Sequence::createWithTwoActions(
            blinkOnce(),
            engine::CallFuncO::create(this, engine::selector<engine::CallFuncOSelector>(&WKRenwuList::blickDone), button)));
    } else {
        // Without a highlight the choice goes out at once; a null button is passed on too and ends
        // in blickDone without a command.
        blickDone(button);
    }
    // The guide is told at the tap itself and does not wait for the blink.
    WKGuideManager::sharedInstance()->processNode(button);
}

void WKRenwuList::blickDone(engine::Object* sender)
{
    auto* button = dynamic_cast<WKButton*>(sender);
    engine::Dictionary* task = button ? button->getDictValue() : nullptr;
    engine::String* id = task ? taskIdOf(task->valueForKey("id")) : nullptr;
    if (!id) return;
    engine::Dictionary* posts = engine::Dictionary::create();
    posts->setObject(id, "taskId");
    sendThroughPage("choosePerdayTask", posts);
}

void WKRenwuList::updateTapped(engine::Object* sender, unsigned)
{
    playClick();
    auto* button = dynamic_cast<WKButton*>(sender);
    if (!button) return;
    // The alert calls updateAccept with a sender that is not used there, so the id is parked in
    // the list's own string value until the player accepts.
    setStringValue(button->getStringValue());
    // The fixed text takes 33 bytes in UTF-8 and an int at most 11 characters, so 64 bytes hold
    // the longest result with its terminator.
    char text[64];
    std::snprintf(text, sizeof text, "花费%d金币提升任务等级。", upgradeCost_);
    WKAlertPanel* alert =
        WKAlertPanel::create(WKAlertPanelStyleOther, text, true, this,
                             engine::selector<engine::ControlSelector>(&WKRenwuList::updateAccept));
    if (alert) alert->show();
}

void WKRenwuList::updateAccept(engine::Object*, unsigned)
{
    engine::String* id = taskIdOf(getStringValue());
    if (!id) return;
    engine::Dictionary* posts = engine::Dictionary::create();
    posts->setObject(id, "taskId");
    sendThroughPage("upgradePerdayTask", posts);
}

void WKRenwuList::doneTapped(engine::Object*, unsigned)
{
    playClick();
    sendCompletion("donePerdayTask");
}

void WKRenwuList::golddoneTapped(engine::Object*, unsigned)
{
    playClick();
    // When the manager asks for no confirmation under this id, the gold command is sent straight
    // away.
    if (!WKGoldConfirmManager::sharedInstance()->needsConfirm(kGoldDoneConfirmId)) {
        sendCompletion("goldDonePerdayTask");
        return;
    }
    // The chosen task carries the price its page data named.
    engine::Dictionary* fill = engine::Dictionary::create();
    // The key must stay the one named after the comma in the text below. Without a chosen task the
    // dictionary remains empty.
    if (engine::Dictionary* task = getDictValue()) fill->setObject(task->valueForKey("donegold"), "donegold");
    WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
        "花费&金币立即完成任务。,donegold", this,
        engine::selector<engine::ControlSelector>(&WKRenwuList::goldDoneAccepted), nullptr, fill, kGoldDoneConfirmId);
    if (confirm) confirm->show();
}

void WKRenwuList::goldDoneAccepted(engine::Object*, unsigned)
{
    sendCompletion("goldDonePerdayTask");
}

void WKRenwuList::autobtnTapped(engine::Object*, unsigned)
{
    playClick();
    engine::Dictionary* posts = engine::Dictionary::create();
    // The id goes out as the text "13". The reply comes back under the tag "addTask", which
    // requestDidFinish answers with a delayed new request.
    posts->setObject(engine::String::createWithFormat("%d", kSecretaryDailyTaskId), "tid");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "secretary", "addTask", posts, "addTask", true);
}

void WKRenwuList::sendCompletion(const char* command)
{
    // The command doubles as the reply tag, so the names compared in requestDidFinish must match
    // those passed here.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "task", command, nullptr, command, true);
}

void WKRenwuList::sendThroughPage(const char* command, engine::Dictionary* posts)
{
    // Module, command and posts have to be in the configuration before the event fires, since the
    // page takes the command from there.
    setCommandModule("task");
    setCommandSubmodule(command);
    if (posts) setOtherPosts(posts);
    sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}

void WKRenwuList::autoSchedule()
{
    sendThroughPage("getPerdayTask", nullptr);
}

// Gives autoSchedule the float parameter that the scheduler's selector type requires.
void WKRenwuList::autoScheduleTick(float)
{
    autoSchedule();
}

// --- Replies ---

void WKRenwuList::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (hasText(error)) {
        // A refused completion or chore is shown; the display stays as it is.
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (tagged(tag, "goldDonePerdayTask") || tagged(tag, "donePerdayTask")) {
        // Must precede the page's reload: the texts come from the task just completed and the
        // current combo reward, and rebuilding this list replaces both.
        announceCompletion(data);
        // Takes effect only when the list lies directly on a WKPanelPage; under another parent the
        // completion is announced without a reload.
        if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->reloadControls(data);
    } else if (tagged(tag, "addTask")) {
        // Asks for the tasks again 0.3 s after the chore is accepted, so the display follows the
        // hand-over.
        scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKRenwuList::autoScheduleTick), kAutoRequestDelay);
    }
}

void WKRenwuList::announceCompletion(engine::Dictionary* reply)
{
    engine::Array* texts = engine::Array::create();
    texts->addObject(engine::String::create("任务完成"));
    if (engine::Dictionary* task = getDictValue()) {
        texts->addObject(engine::String::create("获得" + task->valueForKey("reward")->getString() + "政绩"));
        std::string extra = task->valueForKey("extrareward")->getString();
        std::string lowered = extra;
        // The cast to unsigned char matters: bytes of Chinese text can be negative as plain char,
        // and tolower is undefined for such values.
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // An extra reward spelled "null" in any letter case means there is none. The lowered copy
        // serves the comparison alone; the message shows the original spelling.
        if (lowered != "null") texts->addObject(engine::String::create("额外获得" + extra));
        // The combo line needs a reply whose "combodone" is exactly "true", and it names the
        // amount from the last reload that read one.
        if (reply && reply->valueForKey("combodone")->getString() == "true") {
            texts->addObject(engine::String::createWithFormat("完成COMBO获得%d政绩奖励", comboReward_));
        }
    }
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithStringArray(texts, kWhite);
}
