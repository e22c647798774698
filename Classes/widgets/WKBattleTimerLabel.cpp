/*
 * Turns a stored number of seconds into text and colour chosen by the label's type string, and
 * steps it down once a second through the engine's scheduler. beginTime schedules runTime, which
 * lowers the count through setNumberOfTime until it is below one and then hands over to endTime.
 * Labels whose count runs stand in one shared list, so that a change of the time scale can
 * reschedule them together. A redraw reads the type and arguments as they are at that moment, so
 * they must be set before it.
 */
#include "widgets/WKBattleTimerLabel.h"

#include "engine/base/String.h"
#include "widgets/countdownText.h"
#include "widgets/widgetRecords.h"

#include "engine/runtime/Scheduler.h"

#include <algorithm>
#include <vector>

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

const char kMayMove[] = "可以移动或攻击";
const char kMayMine[] = "当前可以挖矿";

// Minutes and seconds, and the hours too from one hour on.
std::string battleTime(int seconds)
{
    return countdownText(seconds, CountdownHours::FromOneHour);
}

// The common time text: the time between two spaces.
std::string paddedTime(int seconds)
{
    return " " + battleTime(seconds) + " ";
}

// True while either inspire record is set; applyInspireColor then draws the text red.
bool inspirationCoolsDown()
{
    return checkWidgetRecord(widgetRecords::kLegionInspireCooling) ||
           checkWidgetRecord(widgetRecords::kSilverInspireCooling);
}

// The labels whose count runs; each leaves the list when it ends or is destroyed.
std::vector<WKBattleTimerLabel*>& runningLabels()
{
    static std::vector<WKBattleTimerLabel*> labels;
    return labels;
}

// Does nothing for a label that is not listed, so the destructor and a first beginTime can call it
// without checking.
void forget(WKBattleTimerLabel* label)
{
    std::vector<WKBattleTimerLabel*>& labels = runningLabels();
    labels.erase(std::remove(labels.begin(), labels.end(), label), labels.end());
}

// A second of the clock in scheduler time: the scheduler runs `scale` times as fast.
float oneSecondAt(float scale)
{
    // At scale 2 two scheduler seconds pass in one clock second, so the interval has to be 2. A
    // scale of zero or below gives no usable interval and counts as 1.
    return scale > 0 ? scale : 1.0f;
}

// Starting, rescheduling and stopping must name the same selector to reach the same scheduled
// step, so it is built in one place.
engine::ScheduleSelector stepSelector()
{
    return engine::selector<engine::ScheduleSelector>(&WKBattleTimerLabel::runTime);
}

}  // namespace

WKBattleTimerLabel* WKBattleTimerLabel::create(const engine::Size& size, int seconds, const std::string& type)
{
    auto* label = new WKBattleTimerLabel();
    if (!label->init(size, seconds, type)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

WKBattleTimerLabel::WKBattleTimerLabel() = default;

WKBattleTimerLabel::~WKBattleTimerLabel()
{
    // The list holds bare pointers: an entry left behind would make followTimeScale call a
    // destroyed label.
    forget(this);
}

bool WKBattleTimerLabel::init(const engine::Size& size, int seconds, const std::string& type)
{
    bool initialised = engine::LabelTTF::init();
    // The type has to be set before setNumberOfTime below, which picks the text by it. White is
    // set before that call too, since some types then choose a colour of their own.
    setType(engine::String::create(type));
    setHorizontalAlignment(engine::TextAlignment::Center);
    setVerticalAlignment(engine::VerticalTextAlignment::Center);
    setColor(kWhite);
    setFontSize(13);
    setDimensions(size);
    setNumberOfTime(seconds);
    initTime_ = seconds;
    return initialised;
}

const char* WKBattleTimerLabel::getClassName() const
{
    return "WKBattleTimerLabel";
}

int WKBattleTimerLabel::getInitTime() const
{
    return initTime_;
}

void WKBattleTimerLabel::setInitTime(int seconds)
{
    initTime_ = seconds;
}

engine::String* WKBattleTimerLabel::getType() const
{
    return type_;
}

void WKBattleTimerLabel::setType(engine::String* type)
{
    type_ = type;
}

engine::Object* WKBattleTimerLabel::getTarget() const
{
    return target_.get();
}

void WKBattleTimerLabel::setTarget(engine::Object* target)
{
    target_ = target;
}

engine::CallFuncSelector WKBattleTimerLabel::getEndTimeAction() const
{
    return endTimeAction_;
}

void WKBattleTimerLabel::setEndTimeAction(engine::CallFuncSelector action)
{
    endTimeAction_ = action;
}

engine::String* WKBattleTimerLabel::getArg1() const
{
    return arg1_;
}

void WKBattleTimerLabel::setArg1(engine::String* text)
{
    arg1_ = text;
}

engine::String* WKBattleTimerLabel::getArg2() const
{
    return arg2_;
}

void WKBattleTimerLabel::setArg2(engine::String* text)
{
    arg2_ = text;
}

bool WKBattleTimerLabel::getIsRunTimer() const
{
    return isRunTimer_;
}

void WKBattleTimerLabel::setIsRunTimer(bool running)
{
    // Changes the flag alone; beginTime and endTime are what start and stop the count.
    isRunTimer_ = running;
}

bool WKBattleTimerLabel::isType(const char* type) const
{
    // A label without a type matches nothing and so takes the default text and the default end.
    return type_ && type_->getString() == type;
}

void WKBattleTimerLabel::applyInspireColor()
{
    setColor(inspirationCoolsDown() ? kRed : kWhite);
}

void WKBattleTimerLabel::setNumberOfTime(int seconds)
{
    numberOfTime_ = seconds;
    if (seconds < 0) return;
    if (isType("actionLabel") || isType("miningLabel")) {
        // Zero already shows the ready text in green; the matching record is updated one step
        // later, in endTime.
        setString(seconds > 0 ? paddedTime(seconds) : std::string(isType("actionLabel") ? kMayMove : kMayMine));
        setColor(seconds > 0 ? kRed : kGreen);
    } else if (isType("LegionBattle")) {
        setString(battleTime(seconds) + " 后开始");
    } else if (isType("inspireLabel")) {
        // At zero the text of the last second stays until endTime clears it.
        if (seconds == 0) return;
        setString(paddedTime(seconds));
        applyInspireColor();
    } else if (isType("startLabel")) {
        // Only the seconds field: the start countdown never runs past a minute in play.
        setString("战役将在 " + std::to_string(seconds % 60) + " 秒后开始");
    } else if (isType("titleTime")) {
        // Shows two seconds less than the count: 10 is drawn as 8, while 2, 1 and 0 are all drawn
        // as zero.
        setString(paddedTime(seconds - 2 < 0 ? 0 : seconds - 2));
    } else if (isType("nextAction")) {
        if (seconds > 0) setString(paddedTime(seconds));
        // White for the last five seconds or while the record is set, otherwise red; at zero the
        // colour still changes although the text stays.
        setColor(checkWidgetRecord(widgetRecords::kCampaignUnitMayMove) || seconds <= 5 ? kWhite : kRed);
    } else if (isType("skillcd") && arg1_ && arg2_) {
        setString(battleTime(seconds) + "后" + arg1_->getString() + "发动技能" + arg2_->getString());
    } else {
        // "skillcd" lands here as well until both arguments are set, which includes its first
        // drawing in init.
        setString(paddedTime(seconds));
    }
}

int WKBattleTimerLabel::getNumberOfTime() const
{
    return numberOfTime_;
}

void WKBattleTimerLabel::beginTime()
{
    if (isType("inspireLabel")) applyInspireColor();
    // Dropping the old schedule first discards a partly counted second, so a restart begins with a
    // whole one.
    unschedule(stepSelector());
    schedule(stepSelector(), oneSecondAt(getScheduler()->getTimeScale()));
    isRunTimer_ = true;
    // Leaving the list before joining it keeps a restarted label from being listed twice.
    forget(this);
    runningLabels().push_back(this);
}

void WKBattleTimerLabel::followTimeScale(float factor)
{
    // Rescheduling keeps the time already counted, so only the second under way is off a little.
    for (WKBattleTimerLabel* label : runningLabels()) label->schedule(stepSelector(), oneSecondAt(factor));
}

void WKBattleTimerLabel::runTime(float)
{
    // Zero is drawn for a full second before the end: a count of 3 steps to 2, 1 and 0, and the
    // fourth step calls endTime.
    if (numberOfTime_ < 1) {
        endTime();
    } else {
        setNumberOfTime(numberOfTime_ - 1);
    }
}

void WKBattleTimerLabel::endTime()
{
    // Its parent may hold the last reference: the label lives until this call is over.
    engine::Ref<WKBattleTimerLabel> keepAlive(this);
    unschedule(stepSelector());
    isRunTimer_ = false;
    forget(this);
    if (isType("actionLabel")) {
        updateWidgetRecord(widgetRecords::kSilverActionReady);
        setString(kMayMove);
        setColor(kGreen);
    } else if (isType("miningLabel")) {
        updateWidgetRecord(widgetRecords::kSilverMiningReady);
        setString(kMayMine);
        setColor(kGreen);
    } else if (isType("inspireLabel")) {
        setString("");
    } else if (isType("startLabel")) {
        setString("开始");
        removeFromParent();
    } else if (isType("titleTime") || isType("skillcd")) {
        // These keep their last text.
    } else if (isType("nextAction")) {
        setString("可行动");
        setColor(kGreen);
    } else {
        // The label leaves its parent before the target is called, so the action finds it already
        // gone from the screen. The weak target is read after the removal, so one destroyed by it
        // is skipped.
        removeFromParent();
        engine::Object* target = target_.get();
        if (target && endTimeAction_) (target->*endTimeAction_)();
    }
}
