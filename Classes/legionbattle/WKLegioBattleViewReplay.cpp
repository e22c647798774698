// The replay of `WKLegioBattleView`: the lanes of the stored report on one shared tick, the
// board of detail texts and win streaks, and the end of the replay.
#include "legionbattle/WKLegioBattleView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "core/textHelpers.h"
#include "legionbattle/WKLegioBattleEndView.h"
#include "legionbattle/WKLegioBattleFieldReport.h"
#include "legionbattle/WKLegioBattleFront.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Fields of the report past the fifth get no lane and are not counted.
constexpr int kMaxLanes = 5;
// The same shift delays a lane's first round and its steps, so a lane keeps its distance to the
// others: lane 4 runs 4 × 0.3 = 1.2 s behind lane 0.
constexpr float kLaneShift = 0.3f;
constexpr float kTick = 0.04f;
constexpr size_t kBoardLines = 3;

// Streaks are stored as text, so they are parsed back for sorting and display. A missing or
// non-string value counts as 0, as does text that does not start with a number.
int streakOf(engine::Dictionary* entry)
{
    auto* streak = dynamic_cast<engine::String*>(entry->objectForKey("streak"));
    return streak ? static_cast<int>(std::strtol(streak->getCString(), nullptr, 10)) : 0;
}

}  // namespace

// Has to run before texts or streaks are pushed: both push methods return early while their list
// is unset. The button and the board sit at z 2, below the end view.
void WKLegioBattleView::buildReplayBoard()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    engine::Scale9Sprite* background =
        WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames("zhandou_btn_jieguo.png");
    if (engine::ControlButton* button = background ? createButton(background, engine::Size(188, 73)) : nullptr) {
        button->setScale(s);
        button->setAnchorPoint(engine::Point(1, 0));
        button->setPosition(engine::Point(window.width, 0));
        button->addTargetWithActionForControlEvents(
            this, static_cast<engine::ControlSelector>(&WKLegioBattleView::endResult),
            engine::kControlEventTouchUpInside);
        button->setVisible(false);
        addChild(button, 2);
        setResultBtn(button);
    }
    if (engine::Sprite* board = engine::Sprite::create("battle/legiobattle/jtz_pic_duizhanbang.png")) {
        board->setScale(s);
        board->setAnchorPoint(engine::Point(0, 1));
        board->setPosition(engine::Point(0, window.height));
        addChild(board, 2);
        setBattleBoard(board);
    }
    setMsgList(engine::Array::create());
    setStreakLabels(engine::Array::create());
    setStreakList(engine::Array::create());
}

// The lane array must have been set beforehand, as the loop adds to it without a test. The front
// count is raised from its current value, not reset here.
void WKLegioBattleView::runLegioBattle()
{
    if (engine::ControlButton* button = getResultBtn()) button->setVisible(true);
    WKLegioBattleXmlInfo* report = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
    engine::Array* fields = report ? report->getFieldReports() : nullptr;
    if (!fields || fields->count() == 0) {
        endResult(nullptr, 0);
        return;
    }
    const engine::Size design = getDesignSize();
    for (unsigned i = 0; i < static_cast<unsigned>(kMaxLanes) && i < fields->count(); ++i) {
        auto* field = dynamic_cast<WKLegioBattleFieldReport*>(fields->objectAtIndex(i));
        // A field without actions still gets a lane with its troops but is not counted: five
        // fields of which two have no actions give five lanes and a front count of 3.
        if (field && field->getActions() && field->getActions()->count() > 0) setFrontCount(getFrontCount() + 1);
        WKLegioBattleFront* lane = WKLegioBattleFront::create();
        if (!lane) continue;
        lane->ignoreAnchorPointForPosition(false);
        lane->setContentSize(design);
        lane->setPosition(engine::Point(design.width / 2, design.height / 2));
        lane->setLegioView(this);
        addScalableChild(lane);
        getBattleFronts()->addObject(lane);
        lane->setIndex(static_cast<int>(i));
        lane->loadTroops();
        // The delay runs on this view rather than on the lane, so `stopAllActions` in `endResult`
        // also cancels the rounds that have not begun yet.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kLaneShift * static_cast<float>(i)),
            engine::CallFuncO::create(this, static_cast<engine::CallFuncOSelector>(&WKLegioBattleView::roundLane), lane),
            nullptr));
    }
    if (getFrontCount() == 0)
        endResult(nullptr, 0);
    else
        schedule(static_cast<engine::ScheduleSelector>(&WKLegioBattleView::mainLine), kTick);
}

void WKLegioBattleView::roundLane(engine::Object* lane)
{
    if (auto* front = dynamic_cast<WKLegioBattleFront*>(lane)) front->round();
}

void WKLegioBattleView::mainLine(float)
{
    update();
}

void WKLegioBattleView::update()
{
    engine::Array* lanes = getBattleFronts();
    if (!lanes) return;
    for (unsigned i = 0; i < lanes->count(); ++i) {
        auto* lane = dynamic_cast<WKLegioBattleFront*>(lanes->objectAtIndex(i));
        if (!lane) continue;
        // These delays run on the lanes, so stopping the view's own actions does not cancel them.
        // With a tick of 0.04 s, lane 4 has about 1.2 / 0.04 = 30 steps waiting at a time, which
        // can still run after the replay has ended.
        lane->runAction(engine::Sequence::create(
            engine::DelayTime::create(kLaneShift * static_cast<float>(i)),
            engine::CallFunc::create(lane, static_cast<engine::CallFuncSelector>(&WKLegioBattleFront::update)),
            nullptr));
    }
}

// --- The board ---

void WKLegioBattleView::pushDetailReport(const char* text)
{
    std::vector<std::string> pieces;
    split(text ? text : "", "<", pieces);
    if (pieces.empty()) return;
    engine::Sprite* board = getBattleBoard();
    engine::Array* lines = getMsgList();
    if (!board || !lines) return;
    engine::LabelTTF* label = createLabel(engine::Size(250, 30), 16, engine::TextAlignment::Center);
    if (!label) return;
    label->setString(pieces[0]);
    if (lines->count() < kBoardLines) {
        // The first three lines fill the board from the top, at y 90, 60 and 30.
        label->setPosition(engine::Point(18, 90.0f - 30.0f * static_cast<float>(lines->count())));
        board->addChild(label);
        lines->addObject(label);
        return;
    }
    auto* oldest = static_cast<engine::Node*>(lines->objectAtIndex(0));
    oldest->removeFromParent();
    lines->removeObjectAtIndex(0);
    // The two lines left wait 0.5 s and then rise by one row, from 60 to 90 and from 30 to 60,
    // which frees the bottom row for the new one.
    for (engine::Object* object : *lines) {
        static_cast<engine::Node*>(object)->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f), engine::MoveBy::create(0.5f, engine::Point(0, 30)), nullptr));
    }
    label->setPosition(engine::Point(18, 30));
    // The label joins the list at once, so the count is back at three for the next push, but it
    // reaches the board only when the lines above start to move. The delayed call belongs to the
    // view, so the end of the replay cancels it.
    lines->addObject(label);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f),
        engine::CallFuncO::create(this, static_cast<engine::CallFuncOSelector>(&WKLegioBattleView::addDetailReportLabel),
                                  label),
        nullptr));
}

void WKLegioBattleView::addDetailReportLabel(engine::Object* label)
{
    auto* node = dynamic_cast<engine::Node*>(label);
    engine::Sprite* board = getBattleBoard();
    // The parent test keeps a label that is already placed from being added a second time.
    if (node && board && !node->getParent()) board->addChild(node);
}

void WKLegioBattleView::pushWinStreakMsg(const char* name, int streak)
{
    engine::Sprite* board = getBattleBoard();
    engine::Array* labels = getStreakLabels();
    engine::Array* entries = getStreakList();
    if (!labels || !entries) return;
    // The labels are rebuilt from nothing on each call, since one changed streak can move all
    // three rows.
    for (engine::Object* object : *labels) static_cast<engine::Node*>(object)->removeFromParent();
    labels->removeAllObjects();

    const std::string who = name ? name : "";
    char number[16];
    std::snprintf(number, sizeof number, "%d", streak);
    engine::Dictionary* found = nullptr;
    for (engine::Object* object : *entries) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        auto* entryName = entry ? dynamic_cast<engine::String*>(entry->objectForKey("name")) : nullptr;
        // Entries are matched by name, so a player has one entry however often a streak is
        // reported. The stored value is then replaced, not raised: 5 followed by 2 leaves 2, and
        // the player may drop out of the top three.
        if (entryName && entry->objectForKey("streak") && who == entryName->getCString()) found = entry;
    }
    if (!found) {
        found = engine::Dictionary::create();
        found->setObject(engine::String::create(who), "name");
        entries->addObject(found);
    }
    found->setObject(engine::String::create(number), "streak");

    // These are borrowed pointers: the entries have to stay alive through another reference until
    // they are back in the list.
    std::vector<engine::Dictionary*> sorted;
    for (engine::Object* object : *entries)
        if (auto* entry = dynamic_cast<engine::Dictionary*>(object)) sorted.push_back(entry);
    // Longest first. The sort is stable, so on a tie the entry that stood higher stays there: with
    // A at 3 and B rising from 2 to 3, A remains above B.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](engine::Dictionary* a, engine::Dictionary* b) { return streakOf(a) > streakOf(b); });
    // Held while the list is refilled in its new order.
    engine::Ref<engine::Array> keep(engine::Array::create());
    for (engine::Object* object : *entries) keep->addObject(object);
    entries->removeAllObjects();
    for (engine::Dictionary* entry : sorted) entries->addObject(entry);

    for (size_t k = 0; k < sorted.size() && k < 3; ++k) {
        auto* entryName = dynamic_cast<engine::String*>(sorted[k]->objectForKey("name"));
        if (!entryName) continue;
        // Rows 0, 1 and 2 lie at y 190, 160 and 130, above the detail lines.
        const float y = 190.0f - 30.0f * static_cast<float>(k);
        engine::LabelTTF* nameLabel = createLabel(engine::Size(150, 30), 18, engine::TextAlignment::Center);
        engine::LabelTTF* streakLabel = createLabel(engine::Size(80, 30), 18, engine::TextAlignment::Left);
        // Without a board nothing is drawn, but the streak has been recorded and sorted by now.
        if (!board || !nameLabel || !streakLabel) continue;
        nameLabel->setString(entryName->getCString());
        nameLabel->setPosition(engine::Point(55, y));
        char text[32];
        std::snprintf(text, sizeof text, "%d连胜", streakOf(sorted[k]));
        streakLabel->setString(text);
        streakLabel->setPosition(engine::Point(205, y));
        board->addChild(nameLabel);
        board->addChild(streakLabel);
        labels->addObject(nameLabel);
        labels->addObject(streakLabel);
    }
}

// --- The end ---

void WKLegioBattleView::endResult(engine::Object* sender, unsigned byButton)
{
    // Lanes may still finish after the end (their queued steps run out): one end view only.
    if (replayEnded_) return;
    // Set before anything else happens, so a later call from a lane or from the button returns at
    // the top.
    replayEnded_ = true;
    if (byButton) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    }
    // Stops what this view itself has queued, the late rounds and detail labels, and then the main
    // line. The lanes' own actions are not touched.
    stopAllActions();
    unscheduleAllSelectors();
    if (WKLegioBattleEndView* endView = WKLegioBattleEndView::create(this)) addChild(endView, 3);
}
