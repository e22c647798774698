// The automatic research run: choosing each step's technology, the requests, the tips and the
// result view.
#include "city/WKAutoTechPanel.h"

#include "city/WKTechPage.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "framework/WKTabPanel.h"
#include "framework/plainIds.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKValueLabel.h"
#include "widgets/layoutNodes.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <cstring>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kProgressLayout = "kejimokuai_tanchu1";
constexpr const char* kResultLayout = "kejimokuai_tanchu2";
constexpr const char* kGuideCommand = "waitAllTechUpdateOver";
constexpr int kTechBuilding = 5;
constexpr float kFirstStepDelay = 0.1f;
constexpr float kNextStepDelay = 1.0f;
constexpr float kTipsInterval = 6.0f;
// The rectangle is what init hands to the base panel; both views are later centred in the panel's
// own content size, not placed by fixed coordinates.
const engine::Rect kPanelRect(0, 0, 653, 506);

const char* const kTips[] = {
    "升级科技有助于提高您的整体战斗水平，不要忘记升级哦！",
    "升级 冲锋 科技，可以增加部队战法攻击力。",
    "升级 铠甲 科技，可以增加部队防御力。",
    "升级好的阵型科技要设为默认阵型，才会有效果哦！",
    "升级 锋矢阵 科技，可以增加该阵型的部队战法攻击力。",
};
// Taken from the array itself, so adding or removing a tip needs no other change. changeTips uses
// it to wrap round.
constexpr int kTipCount = sizeof(kTips) / sizeof(kTips[0]);

constexpr const char* kInterruptedReason =
    "自动升级被中断了，部分科技可能还没有完成升级。主公要常回来升级科技哟！";
constexpr const char* kShortOfMeritReason = "主公，您的军功不够升级所有科技，请加油征战哟！";
constexpr const char* kFinishedReason =
    "主公，所有科技都升级完成了，如果军机处等级更高，我们可以升科技的等级也越高！";

// Gives 0 while no player record exists; a technology with any price above 0 then counts as too
// expensive and is passed over.
int playerMerit()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player ? player->getJyungong() : 0;
}

engine::String* text(int value)
{
    return engine::String::createWithFormat("%d", value);
}

}  // namespace

// The data is handed over only after the panel has been created and initialised, so init must not
// rely on it. Null data is accepted: the technology list stays null and the first step ends the
// run at once.
WKAutoTechPanel* WKAutoTechPanel::create(engine::Dictionary* data)
{
    WKAutoTechPanel* panel = engine::createAutoreleased<WKAutoTechPanel>();
    if (!panel) return nullptr;
    panel->setTechDict(data);
    // A "technology" entry of another type also ends up as null, which startUpgrade treats as an
    // empty list.
    panel->setTechArray(data ? dynamic_cast<engine::Array*>(data->objectForKey("technology")) : nullptr);
    return panel;
}

WKAutoTechPanel::WKAutoTechPanel() = default;
WKAutoTechPanel::~WKAutoTechPanel() = default;

const char* WKAutoTechPanel::getClassName() const
{
    return "WKAutoTechPanel";
}

WKSubView* WKAutoTechPanel::getView() const { return View_; }
// Only swaps the reference. Adding the view to the panel, centring it and binding its button is
// the work of showView.
void WKAutoTechPanel::setView(WKSubView* view) { View_ = view; }
engine::Dictionary* WKAutoTechPanel::getTechDict() const { return TechDict_; }
void WKAutoTechPanel::setTechDict(engine::Dictionary* data) { TechDict_ = data; }
engine::Array* WKAutoTechPanel::getTechArray() const { return TechArray_; }
void WKAutoTechPanel::setTechArray(engine::Array* records) { TechArray_ = records; }
engine::Dictionary* WKAutoTechPanel::getOneDict() const { return OneDict_; }
void WKAutoTechPanel::setOneDict(engine::Dictionary* record) { OneDict_ = record; }

// --- Setting up and showing ---

bool WKAutoTechPanel::init()
{
    // Called for its side effect, the panel scale; the returned layer is not needed yet.
    parentToShow();
    if (!WKPanel::init(kPanelRect)) return false;
    // The panel is left through the button of the view it shows, so the base's close button goes.
    // The field is cleared too, so that nobody is handed the removed button.
    if (WKButton* closeButton = getCloseButton()) {
        closeButton->removeFromParent();
        setCloseButton(nullptr);
    }
    auto* progress = dynamic_cast<WKSubView*>(nodeFromCcb(kProgressLayout));
    // Initialisation still succeeds without the layout. The tips timer is then not started, but
    // show can start a run all the same, because updateOne also works without a view.
    if (!progress) return true;
    showView(progress, engine::selector<engine::ControlSelector>(&WKAutoTechPanel::stopTapped));
    stepJungong_ = playerMerit();
    // Must follow showView, since the label is looked up in View_. The call puts up the first tip
    // at once; the timer below first fires after a full interval.
    changeTips();
    schedule(engine::selector<engine::ScheduleSelector>(&WKAutoTechPanel::changeTipsTick), kTipsInterval);
    return true;
}

// Does not take an earlier view away: stop removes the progress view itself before it brings in
// the result view.
void WKAutoTechPanel::showView(WKSubView* view, engine::ControlSelector action)
{
    const engine::Size own = getContentSize();
    const engine::Size size = view->getContentSize();
    // Half of the spare room goes on each side. In a 653 x 506 panel a 600 x 400 view would go to
    // (26.5, 53).
    view->setPosition(engine::Point((own.width - size.width) / 2, (own.height - size.height) / 2));
    addChild(view);
    View_ = view;
    if (auto* button = dynamic_cast<engine::Control*>(view->getChildByTag(kButtonTag))) {
        // Removing the same target and action first keeps the button from firing twice if the pair
        // was already bound.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
}

engine::Node* WKAutoTechPanel::parentToShow()
{
    // Sets the scale on each call, even when no main scene exists and null is returned.
    setScale(getPanelWinScaleSize());
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getTopLayer() : nullptr;
}

void WKAutoTechPanel::show()
{
    engine::Node* parent = parentToShow();
    // Without a layer nothing is scheduled and running_ stays false, so no request goes out.
    if (!parent) {
        engine::log("auto tech: no top layer to show the panel on");
        return;
    }
    if (auto* layer = dynamic_cast<WKPanelLayer*>(parent)) layer->addPanel(this);
    const engine::Size area = parent->getContentSize();
    const engine::Size own = getContentSize();
    setPosition(engine::Point((area.width - own.width) / 2, (area.height - own.height) / 2));
    parent->addChild(this, 1);
    // Must be true before the first reply arrives, because __requestDidFinish drops replies while
    // it is false.
    running_ = true;
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKAutoTechPanel::startUpgradeTick), kFirstStepDelay);
}

engine::Node* WKAutoTechPanel::getChildByName(const std::string& name, int)
{
    engine::Dictionary* controls = View_ ? View_->getControls() : nullptr;
    return controls ? dynamic_cast<engine::Node*>(controls->objectForKey(name)) : nullptr;
}

// --- The run ---

void WKAutoTechPanel::startUpgrade()
{
    // Read afresh at each step, since the previous upgrade may have spent some. It is both the
    // budget for this step and the "before" figure that __requestDidFinish subtracts from.
    stepJungong_ = playerMerit();
    const int buildingLevel = WKPlayerDataManager::sharedInstance()->levelOfBuilding(kTechBuilding);
    const int count = TechArray_ ? static_cast<int>(TechArray_->count()) : 0;
    engine::Dictionary* chosen = nullptr;
    // Starts at techIndex_, so technologies already passed over or failed are not looked at again
    // in this run.
    for (int i = techIndex_; i < count; ++i) {
        auto* record = dynamic_cast<engine::Dictionary*>(TechArray_->objectAtIndex(static_cast<unsigned>(i)));
        if (!record) continue;
        // Merit is tested first and the building only when merit suffices, so at most one of the
        // two flags is "1". With 500 merit, a price of 800 gives "1" and "0" whatever the building
        // level.
        const bool shortOfMerit = stepJungong_ < integerForKey(record, "jyungong");
        const bool buildingTooLow = !shortOfMerit && buildingLevel < integerForKey(record, "upgradelevel");
        record->setObject(engine::String::create(shortOfMerit ? "1" : "0"), "jungongbugou");
        record->setObject(engine::String::create(buildingTooLow ? "1" : "0"), "dengjibugou");
        // A technology at its maximum level is passed over as well, and the level test itself sets
        // neither flag.
        if (shortOfMerit || buildingTooLow ||
            integerForKey(record, "techlevel") == integerForKey(record, "maxtechlevel")) {
            if (shortOfMerit) shortOfJungong_ = true;
            ++techIndex_;
            continue;
        }
        // The index follows the record actually chosen, so an entry that is not a record
        // before it cannot make a failed technology come round again.
        techIndex_ = i;
        // The index is not moved past the chosen record, so a technology is upgraded again and
        // again until its maximum, its price or the building level stops it.
        chosen = record;
        break;
    }
    if (!chosen) {
        // Must be cleared before stop, which reads it for the reason text and the tutorial. It
        // starts as true, so a stop from the button counts as an interruption.
        interrupted_ = false;
        stop();
        return;
    }
    // Counts technologies, not upgrades: steps at index 0, 0 and 2 give counts of 1, 1 and 2. The
    // start value -1 makes the first technology count.
    if (lastTechIndex_ != techIndex_) {
        lastTechIndex_ = techIndex_;
        ++techCount_;
    }
    chosen->setObject(text(stepJungong_), "jungong");
    updateOne(chosen);
}

// Shows the step first, then sends it. The reply comes back to __requestDidFinish, which schedules
// the next step; this chain keeps it to one request at a time.
void WKAutoTechPanel::updateOne(engine::Dictionary* record)
{
    if (!record) return;
    if (View_) {
        // The reload below would otherwise blank the tip on screen.
        if (auto* tips = dynamic_cast<WKValueLabel*>(View_->getChildByTag(kTipsLabelTag))) {
            record->setObject(engine::String::create(tips->getString()), "tips");
        }
        // The number of technologies taken up before this one: "0" during the first, "1" during
        // the second.
        record->setObject(text(techCount_ - 1), "technum");
        View_->reloadData(record);
    } else {
        record->setObject(text(techCount_ - 1), "technum");
    }
    engine::String* techId = plainIdText(record->valueForKey("techid"), "technology id");
    if (!techId) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(techId, "techId");
    startRequest(kUpgradeTag, "tech", "upgradeTech", parameters);
}

void WKAutoTechPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Tags are compared by their text, not by pointer.
    if (!running_ || !tag || std::strcmp(tag, kUpgradeTag) != 0) return;
    if (error && *error) {
        // Moves past the failed technology; otherwise the next step would choose it again. Neither
        // the merit spent nor the upgrade count changes.
        ++techIndex_;
    } else {
        // A reply without the merit after the upgrade counts what the player record holds now.
        engine::Object* merit = valueForKeyPathA(data, "playerupdateinfo.jyungong");
        auto* meritText = dynamic_cast<engine::String*>(merit);
        const int after = meritText ? meritText->intValue() : playerMerit();
        // The cost is measured, not taken from the price: 1000 before and 850 after adds 150.
        jungongUsed_ += stepJungong_ - after;
        // Without a fresh list the run goes on with the one it has.
        if (auto* records = data ? dynamic_cast<engine::Array*>(data->objectForKey("technology")) : nullptr) {
            // techIndex_ is kept while the list is replaced, so the run relies on the new list
            // having the same order.
            TechArray_ = records;
        }
        ++upgradeCount_;
    }
    // Reached after an error as well as after a success; this call is what keeps the run going.
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKAutoTechPanel::startUpgradeTick), kNextStepDelay);
}

// Entered from the progress view's button or from startUpgrade when nothing is left to upgrade.
void WKAutoTechPanel::stop()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // Drops the tips timer together with a step that is still waiting.
    unscheduleAllSelectors();
    running_ = false;

    // The old view has to leave the panel before View_ is replaced, or it would stay visible under
    // the result. If the result layout fails to load, View_ stays null and the reload below is
    // skipped.
    if (View_) View_->removeFromParent();
    View_ = nullptr;
    auto* result = dynamic_cast<WKSubView*>(nodeFromCcb(kResultLayout));
    if (result) showView(result, engine::selector<engine::ControlSelector>(&WKAutoTechPanel::closeTapped));

    engine::Dictionary* summary = engine::Dictionary::create();
    summary->setObject(text(jungongUsed_), "usedJungong");
    summary->setObject(text(upgradeCount_), "alltms");
    // An interruption outranks the rest. The merit text follows if even one technology was passed
    // over for its price; the last text also covers technologies held back only by the building
    // level.
    const char* reason = interrupted_ ? kInterruptedReason : shortOfJungong_ ? kShortOfMeritReason : kFinishedReason;
    summary->setObject(engine::String::create(reason), "reason");
    if (View_) View_->reloadData(summary);

    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // The tutorial moves on only when the run ended by itself.
    if (!interrupted_ && guide->isCurRunFunc(kGuideCommand)) guide->continueGuide();
    if (!result) {
        // Without its result view the panel would have no button left to leave it by.
        engine::log("auto tech: the result view did not load (ui/%s)", kResultLayout);
        close();
    }
}

void WKAutoTechPanel::close()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // Repeated from stop, because the panel can also be closed while a run is still going.
    unscheduleAllSelectors();
    running_ = false;
    // The code after this call works on locals only and reads no member of the panel.
    WKPanel::close();

    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKPanelLayer* layer = main ? main->getPanelLayer() : nullptr;
    // The reference keeps the array alive while the pages reload.
    engine::Ref<engine::Array> panels = layer ? layer->getPanels() : nullptr;
    if (!panels) return;
    // Counts down without an unsigned underflow: 3 panels are visited as 2, 1, 0, and an empty
    // list not at all.
    for (unsigned i = panels->count(); i-- > 0;) {
        auto* tabPanel = dynamic_cast<WKTabPanel*>(panels->objectAtIndex(i));
        if (auto* page = tabPanel ? dynamic_cast<WKTechPage*>(tabPanel->getContentView()) : nullptr) {
            page->loadPageData();
        }
    }
}

void WKAutoTechPanel::changeTips()
{
    // Runs from 1 to kTipCount, with 0 meaning no tip yet. From 0 it goes to 1, and from 5 back to
    // 5 % 5 + 1 = 1; the array is therefore read at tipIndex_ - 1.
    tipIndex_ = tipIndex_ % kTipCount + 1;
    if (!View_) return;
    if (auto* tips = dynamic_cast<WKValueLabel*>(View_->getChildByTag(kTipsLabelTag))) {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(kTips[tipIndex_ - 1]), "tips");
        tips->reloadData(data);
    }
}

void WKAutoTechPanel::startUpgradeTick(float)
{
    startUpgrade();
}

void WKAutoTechPanel::changeTipsTick(float)
{
    changeTips();
}

// Leaves interrupted_ at true, which selects the interrupted text.
void WKAutoTechPanel::stopTapped(engine::Object*, unsigned)
{
    stop();
}

void WKAutoTechPanel::closeTapped(engine::Object*, unsigned)
{
    close();
}
