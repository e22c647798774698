// The campaign view's fixed display: title, time rating, action countdown, troop strength, chest
// count, the retreat, resupply and time-reduction buttons, and the short messages.
#include "campaign/WKCampaignBattleView.h"

#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleSelfInfo.h"
#include "campaign/WKCampaignBattleSoliderInfo.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaign/WKCampaignBlock.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"
#include "core/numbers.h"
#include "core/screenScale.h"
#include "core/textHelpers.h"
#include "prompts/WKAlertPanel.h"
#include "widgets/WKBattleTimerLabel.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/scene/Scale9Sprite.h"

#include <cstdio>

namespace {

// Builds the fixed display over the battle map once and then keeps its figures in step with the
// server's campaign record. `loadUI` must run first: it splits the record's time thresholds into
// `limitTime_`, fixes `beginTime_` and creates the labels and timers that `updateUI` later
// changes. The rating follows one path: remaining time gives `elapsedSeconds`, that gives
// `gradeOf`, and the grade gives both the title text and the seconds left. Times in the record are
// milliseconds, while thresholds and timers count seconds. Button handlers only ask for
// confirmation or send a command, and the effect comes back through `__requestDidFinish`.
engine::Sprite* frameSprite(const char* frame)
{
    return WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame);
}

// Null when the frame has no background sprite, so callers check the button before they place it.
engine::ControlButton* frameButton(const char* frame, engine::Size size)
{
    engine::Scale9Sprite* background = WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(frame);
    return background ? createButton(background, size) : nullptr;
}

// Without a player record the level counts as 0, which keeps the time-reduction button and its tip
// hidden.
int vipLevel()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player ? player->getVip() : 0;
}

// `getMinustime` is in milliseconds, so 60000 reads as 60 seconds here. The caller must hold a
// valid self info, as nothing is checked.
std::string timeAddText(WKCampaignBattleSelfInfo* self)
{
    char text[160];
    std::snprintf(text, sizeof text, "花费%d金币，减少已用时间%d秒，剩余%d次。", self->getMinuscost(),
                  self->getMinustime() / 1000, self->getMinustimes());
    return text;
}

}  // namespace

// Grade 0 is the best rating and 4 the lowest; a grade outside that range gives an empty text
// instead of reading past the table.
std::string WKCampaignBattleView::getEstimateStr(int grade)
{
    static const char* const kGrades[] = {"天降神兵", "孙武再世", "勇冠三军", "能征惯战", "初涉沙场"};
    return grade >= 0 && grade <= 4 ? kGrades[grade] : "";
}

engine::String* WKCampaignBattleView::getCampaignName() const
{
    // The position in the table is the campaign number, so 13 gives 骆城之战. The blank entries keep
    // later names at their numbers and must stay in place.
    static const char* const kNames[] = {"",         "江夏战役", "涪水关战役", "西凉战役", "潼关战役", "七擒孟获",
                                         "蛮边战役", "官渡战役", "虎牢关战役", "乌巢战役", "濮阳战役", "湖口大捷",
                                         "",         "骆城之战", "",           "三河大捷", "",         "萨尔浒战役",
                                         "襄阳之战"};
    // The count is taken from the table itself, so a name appended at the end is covered by the
    // range check without another change.
    const int count = static_cast<int>(sizeof kNames / sizeof kNames[0]);
    return engine::String::create(campaign_ >= 0 && campaign_ < count ? kNames[campaign_] : "");
}

// With a `beginTime_` of 598000 and 500000 left, 98000 ms have gone, which is 98 seconds. When the
// record's remaining time rises, the result falls again, so a grade can also improve. Without a
// record it is 0.
int WKCampaignBattleView::elapsedSeconds() const
{
    WKCampaignBattleXmlInfo* state = record();
    // The subtraction runs in 64 bits, so extreme server values cannot overflow before the result
    // is clamped to an int.
    return state ? clampToInt((int64_t(beginTime_) - state->getRemaintime()) / 1000) : 0;
}

// The last threshold reached decides, which relies on the list being in ascending order. With 120,
// 240, 360 and 480, an elapsed time of 250 passes the first two and gives grade 2; below 120 it is
// grade 0, and from 480 on it is 4.
int WKCampaignBattleView::gradeOf(int elapsed) const
{
    int grade = 0;
    for (unsigned i = 0; i < limitTime_->count(); ++i) {
        if (elapsed >= static_cast<engine::String*>(limitTime_->objectAtIndex(i))->intValue()) {
            grade = static_cast<int>(i) + 1;
        }
    }
    return grade;
}

// The seconds left in a grade; a grade past the last threshold has none left.
static int secondsLeftIn(engine::Array* thresholds, int grade, int elapsed)
{
    if (grade < 0 || grade >= static_cast<int>(thresholds->count())) return 0;
    return clampToInt(
        int64_t(static_cast<engine::String*>(thresholds->objectAtIndex(static_cast<unsigned>(grade)))->intValue()) -
        elapsed);
}

// Runs once, when the first team info has been stored, because it reads everything through
// `record()`. A missing picture costs only itself: later items fall back to a zero size or a
// default position.
void WKCampaignBattleView::loadUI()
{
    WKCampaignBattleXmlInfo* state = record();
    if (!state) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float w = win.width;
    const float h = win.height;
    const float s = getMaxWinScaleSize();
    const float m = getMinWinScaleSize();

    // Must come before `gradeOf` and `secondsLeftIn` are used below, since both read this list.
    // `init` left it empty.
    setLimitTime(componentsOfString(state->getSlice()->getCString(), ","));

    if (engine::Sprite* title = frameSprite("campaignbattle_pic_biaotikuang.png")) {
        title->setScale(s);
        title->setAnchorPoint(engine::Point(0, 1));
        title->setPosition(engine::Point(0, h));
        addChild(title, 2);
        engine::LabelTTF* name = createLabel(title->getContentSize(), 20, engine::TextAlignment::Center);
        name->setAnchorPoint(engine::Point(0, 0));
        name->setPosition(engine::Point(0, 0));
        name->setString(getCampaignName()->getString());
        title->addChild(name);
    }
    engine::Sprite* strength = frameSprite("campaignbattle_pic_bing.png");
    // A missing sprite counts as height 0, so the countdown placed below these two moves up
    // instead of leaving a gap.
    const float strengthHeight = strength ? strength->getContentSize().height : 0;
    if (strength) {
        strength->setAnchorPoint(engine::Point(1, 1));
        strength->setScale(s);
        strength->setPosition(engine::Point(w - 4 * s, h - strengthHeight * s));
        addChild(strength, 2);
    }
    engine::Sprite* rating = frameSprite("campaignbattle_pic_tianjiang.png");
    const engine::Size ratingSize = rating ? rating->getContentSize() : engine::Size();
    if (rating) {
        rating->setAnchorPoint(engine::Point(1, 1));
        rating->setScale(s);
        rating->setPosition(engine::Point(w - 4 * s, h));
        addChild(rating, 2);
    }

    const engine::Array* thresholds = limitTime_;
    const int last = thresholds->count() > 0
                         ? static_cast<engine::String*>(thresholds->lastObject())->intValue()
                         : 0;
    // The budget is held to an int's range: a threshold of seconds past INT_MAX / 1000 is a long wait, not a wrap.
    int64_t budget = int64_t(last) * 1000 - 2000;
    // With a last threshold of 600 seconds the budget is 598000 ms; campaign 2 gets 583000.
    if (campaign_ == 2) budget -= 15000;
    beginTime_ = clampToInt(budget);
    // A remaining time less than three seconds below the budget, or above it, becomes the starting
    // point itself, so the elapsed time begins at 0. With a budget of 598000, a remainder of
    // 596000 is taken over, while 500000 leaves the budget alone and counts 98 seconds as already
    // used.
    if (int64_t(beginTime_) - state->getRemaintime() <= 2999) beginTime_ = state->getRemaintime();
    const int elapsed = elapsedSeconds();
    const int grade = gradeOf(elapsed);

    engine::LabelTTF* estimate = createLabel(engine::Size(150, 60), 20, engine::TextAlignment::Right);
    estimate->setPosition(engine::Point(-10, 60));
    estimate->setString(getEstimateStr(grade));
    if (rating) rating->addChild(estimate);
    // Kept even when the rating picture is missing, because `updateUI` takes a set estimate label
    // as the sign that this method has run.
    setEstimate(estimate);
    // `updateUI` compares the next grade with this one, so the first update already has a valid
    // predecessor.
    limitTimeStep_ = grade;
    if (WKBattleTimerLabel* timer =
            WKBattleTimerLabel::create(engine::Size(68, 60), secondsLeftIn(limitTime_, grade, elapsed), "titleTime")) {
        timer->setFontSize(20);
        timer->setHorizontalAlignment(engine::TextAlignment::Left);
        timer->setAnchorPoint(engine::Point(0, 1));
        timer->setPosition(engine::Point(140, 60));
        if (rating) rating->addChild(timer);
        timer->beginTime();
        setEstimateTimer(timer);
    }

    if (engine::Sprite* action = frameSprite("campaignbattle_pic_shijian.png")) {
        action->setAnchorPoint(engine::Point(1, 1));
        action->setScale(s);
        // Hangs below the rating and the strength panel, whose unscaled heights are added first
        // and then scaled together.
        action->setPosition(engine::Point(w - 4 * s, h - (strengthHeight + ratingSize.height) * s));
        addChild(action, 2);
        if (WKBattleTimerLabel* timer = WKBattleTimerLabel::create(
                action->getContentSize(), state->getSelfInfo()->getNextactiontime() / 1000, "nextAction")) {
            timer->setFontSize(20);
            timer->setAnchorPoint(engine::Point(0, 0));
            timer->setPosition(engine::Point(10, 0));
            action->addChild(timer);
            timer->beginTime();
            setActionTimer(timer);
        }
    }

    // Ends up as the last button the loop could create: the resupply button, or the retreat button
    // if that frame is missing. Only its height on the screen is used, and both stand at the same
    // height.
    engine::ControlButton* resupply = nullptr;
    const struct {
        const char* frame;
        float x;
        engine::ControlSelector action;
    } buttons[] = {
        {"campaignbattle_btn_chejun.png", w - 16 * s,
         engine::selector<engine::ControlSelector>(&WKCampaignBattleView::giveUpPress)},
        {"campaignbattle_btn_buji.png", w - 116 * s,
         engine::selector<engine::ControlSelector>(&WKCampaignBattleView::draughtPress)},
    };
    for (const auto& each : buttons) {
        engine::ControlButton* button = frameButton(each.frame, engine::Size(96, 78));
        if (!button) continue;
        button->setScale(s);
        button->setAnchorPoint(engine::Point(1, 0));
        button->setPosition(engine::Point(each.x, 10 * s));
        button->addTargetWithActionForControlEvents(this, each.action, engine::kControlEventTouchUpInside);
        addChild(button, 2);
        resupply = button;
    }
    // The boards are stacked upwards from here. At scale 1 the buttons stand at 10 and are 78
    // high, so a board at 10 + 82 = 92 clears their top at 88 by 4.
    const float resupplyY = resupply ? resupply->getPosition().y : 10 * s;

    if (engine::Sprite* board = frameSprite("campaignbattle_pic_lingpaixinxi.png")) {
        board->setAnchorPoint(engine::Point(1, 0));
        board->setScale(m);
        board->setPosition(engine::Point(w - 10 * s, resupplyY + 82 * s));
        // Both boards are created hidden and only registered here, so an empty frame does not show
        // before there is something to list.
        board->setVisible(false);
        addChild(board, 2);
        setTokenBoard(board);
    }
    if (engine::Sprite* board = frameSprite("campaignbattle_pic_xinxikuang.png")) {
        board->setAnchorPoint(engine::Point(1, 0));
        board->setScale(m);
        // Stands 100 scaled units above the token board, or above the place that board would have
        // had.
        const float below = tokenBoard_ ? tokenBoard_->getPosition().y : resupplyY + 82 * s;
        board->setPosition(engine::Point(w - 10 * s, below + 100 * m));
        board->setVisible(false);
        addChild(board, 2);
        setMagicBoard(board);
    }

    if (engine::ControlButton* button = frameButton("campaignbattle_btn_huafei.png", engine::Size(50, 50))) {
        if (engine::Scale9Sprite* gray =
                WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames("campaignbattle_btn_huafei_gray.png")) {
            // The grey picture appears whenever `updateUI` disables the button, so no separate
            // picture switch is needed there.
            button->setBackgroundSpriteForState(gray, engine::kControlStateDisabled);
        }
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKCampaignBattleView::timeAddBtnPress),
            engine::kControlEventTouchUpInside);
        button->setAnchorPoint(engine::Point(1, 1));
        button->setScale(s);
        button->setPosition(engine::Point(w - (ratingSize.width + 10) * s, h - 10 * s));
        addChild(button, 2);
        setTimeAddBtn(button);
    }
    engine::LabelTTF* tip = createLabel(engine::Size(300, 50), 20, engine::TextAlignment::Right);
    tip->setAnchorPoint(engine::Point(1, 1));
    tip->setScale(s);
    tip->setPosition(engine::Point(timeAddBtn_ ? timeAddBtn_->getPosition().x : w, h));
    tip->setString(timeAddText(state->getSelfInfo()));
    addChild(tip, 2);
    setTimeAddTip(tip);

    // The button and the tip are created for everyone and only hidden below level 3, so their
    // members are set in either case. `updateUI` uses the same limit before it refreshes them.
    if (vipLevel() < 3) {
        if (timeAddBtn_) timeAddBtn_->setVisible(false);
        timeAddTip_->setVisible(false);
    }
}

// Runs with each poll through `update` and also after the reply to a time reduction. It does
// nothing before `loadUI` has made the estimate label.
void WKCampaignBattleView::updateUI()
{
    WKCampaignBattleXmlInfo* state = record();
    if (!state || !estimate_) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float s = getMaxWinScaleSize();
    char count[32];
    std::snprintf(count, sizeof count, "x %d", state->getBxnum());
    if (state->getBxnum() > 0) {
        // One of the two is enough to count as created. Otherwise a missing chest picture would
        // add another number label on every poll.
        if (selfChestPic_ || selfChestNum_) {
            if (selfChestNum_) selfChestNum_->setString(count);
        } else {
            if (engine::Sprite* chest = frameSprite("j1image262.png")) {
                chest->setScale(s);
                chest->setAnchorPoint(engine::Point(0.5f, 1));
                chest->setPosition(engine::Point(win.width / 2, win.height - 16 * getWinScaleY()));
                addChild(chest, 2);
                setSelfChestPic(chest);
            }
            engine::LabelTTF* number = createLabel(engine::Size(100, 30), 24, engine::TextAlignment::Left);
            number->setScale(s);
            number->setAnchorPoint(engine::Point(0, 0));
            number->setPosition(
                engine::Point(win.width / 2 + 55 * getWinScaleX(), win.height - 86 * getWinScaleY()));
            number->setString(count);
            addChild(number, 2);
            setSelfChestNum(number);
        }
    }
    if (actionTimer_) {
        // The timer counts down by itself between polls; setting it from the record each time
        // removes any drift.
        actionTimer_->setNumberOfTime(state->getSelfInfo()->getNextactiontime() / 1000);
        actionTimer_->beginTime();
    }

    const int elapsed = elapsedSeconds();
    const int grade = gradeOf(elapsed);
    // Only five ratings exist. Should a fifth threshold be passed, the last rating, its timer and
    // the button stay as they were.
    if (grade > 4) return;
    estimate_->setString(getEstimateStr(grade));
    // Read before it is overwritten, because the timer rule below needs both the old and the new
    // grade.
    const int old = limitTimeStep_;
    limitTimeStep_ = grade;
    const int left = secondsLeftIn(limitTime_, grade, elapsed);
    if (estimateTimer_) {
        // While the rating stays in the last grade, the countdown may only be corrected downwards.
        // If it shows 50 and the record gives 52, it keeps 50; a 48 is taken over. In other
        // grades, and on entering the last one, the new value is set directly.
        if (!(grade == 4 && old == 4) || estimateTimer_->getNumberOfTime() >= left) {
            estimateTimer_->setNumberOfTime(left);
        }
        estimateTimer_->beginTime();
    }
    if (vipLevel() >= 3) {
        // Disabled only in the best grade with 40 seconds or more in hand. With a first threshold
        // of 120, it is grey at 70 seconds (50 left) and active at 85 (35 left), and in every
        // later grade.
        if (timeAddBtn_) timeAddBtn_->setEnabled(grade != 0 || left < 40);
        if (timeAddTip_) timeAddTip_->setString(timeAddText(state->getSelfInfo()));
    }
}

// Without an own army in the record the last figures stay on the screen. The label is created on
// the first call that has figures to show.
void WKCampaignBattleView::updateForces()
{
    WKCampaignBattleBlockInfo* own = selfRecord();
    if (!own || !own->getSolider()) return;
    if (!selfForces_) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        const float s = getMaxWinScaleSize();
        engine::LabelTTF* label = createLabel(engine::Size(228, 60), 20, engine::TextAlignment::Center);
        label->setScale(s);
        label->setAnchorPoint(engine::Point(1, 1));
        label->setPosition(engine::Point(win.width + 10 * s, win.height - 60 * s));
        addChild(label, 2);
        setSelfForces(label);
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", own->getSolider()->getCurrforcesnum(),
                  own->getSolider()->getMaxforcesnum());
    selfForces_->setString(text);
}

// Only asks; the quit command is sent by `giveUp_cmd` when the player accepts.
void WKCampaignBattleView::giveUpPress(engine::Object*, unsigned)
{
    if (WKAlertPanel* alert = WKAlertPanel::create("您确定要退出该战役吗？", true, this,
                         engine::selector<engine::ControlSelector>(&WKCampaignBattleView::giveUp_cmd), false)) alert->show();
}

// Has no check of `ended_`, unlike the other commands here: the quit is the one reply still
// handled after the end, and it is what removes the view.
void WKCampaignBattleView::giveUp_cmd(engine::Object*, unsigned)
{
    sendCampaign("quitCampaign", nullptr, "quitCampaign", true);
}

// The reply triggers a `refresh`, so the new troop strength arrives with the next team info and
// not with this answer.
void WKCampaignBattleView::draughtPress(engine::Object*, unsigned)
{
    if (ended_) return;
    sendCampaign("repopulation", nullptr, "repopulation", true);
}

void WKCampaignBattleView::timeAddBtnPress(engine::Object*, unsigned)
{
    WKCampaignBattleXmlInfo* state = record();
    if (!state) return;
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    char text[160];
    // Price and seconds come from the record as last fetched; the milliseconds are turned into
    // seconds as in the tip.
    std::snprintf(text, sizeof text, "您确定要花费%d金币延长战役时间%d秒吗？", state->getSelfInfo()->getMinuscost(),
                  state->getSelfInfo()->getMinustime() / 1000);
    // The gold goes only once the player has accepted.
    if (WKAlertPanel* alert = WKAlertPanel::create(text, true, this,
                         engine::selector<engine::ControlSelector>(&WKCampaignBattleView::timeAdd_cmd), false)) alert->show();
}

void WKCampaignBattleView::timeAdd_cmd(engine::Object*, unsigned)
{
    // The campaign can end while the question is still open, so the state is checked again on
    // acceptance.
    if (ended_) return;
    sendCampaign("minusCD", nullptr, "minusCD", true);
}

// For short notices that need no answer. Colours other than "red" and "green" leave the label's
// default colour.
void WKCampaignBattleView::showMessage(const std::string& colour, const std::string& text)
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::LabelTTF* label = createLabel(engine::Size(300, 30), 18, engine::TextAlignment::Center);
    if (colour == "red") label->setColor(engine::Color3B(255, 0, 0));
    if (colour == "green") label->setColor(engine::Color3B(0, 255, 0));
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(engine::Point(win.width / 2, win.height / 2));
    label->setScale(getMaxWinScaleSize());
    label->setString(text);
    addChild(label, 2);
    // The label removes itself after the three-second fade, so nobody has to keep track of it.
    // Messages in quick succession overlap at the centre.
    label->runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(3.0f), engine::RemoveSelf::create()));
}
