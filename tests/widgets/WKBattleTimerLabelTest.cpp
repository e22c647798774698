/*
 * Runs a battle countdown label on the harness's frame clock and checks its text, colour,
 * remaining time and ending. Tables give the expected drawing and ending for a type string, and
 * the colour taken from inspiration records; the other tests cover restarts, object lifetimes and
 * a changed clock speed. Records reach the label through the shared WKPlayerDataManager, so a test
 * stores them before it makes the label. Counting starts with beginTime, takes one off per second,
 * and ends one step after the time has reached zero.
 */
#include "widgets/WKBattleTimerLabel.h"

#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Scene.h"
#include "campaign/WKCampaignBattleSelfInfo.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleResstatedtoInfo.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleXmlInfo.h"
#include "support/Harness.h"
#include "support/shellHooks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Color3B;

const Color3B kWhite(255, 255, 255);
const Color3B kGreen(0, 255, 0);
const Color3B kRed(255, 0, 0);

// The target of a label's end action.
class EndProbe : public engine::Object {
public:
    // The probe is autoreleased, so a test that needs it past the next drain holds it in a Ref.
    static EndProbe* create()
    {
        auto* probe = new EndProbe();
        probe->autorelease();
        return probe;
    }
    void ended() { ++calls; }
    int calls = 0;
};

engine::CallFuncSelector endedAction()
{
    return engine::selector<engine::CallFuncSelector>(&EndProbe::ended);
}

// Returns the stored record, so a test can see which of the two cooldowns the end of a count
// resets. The pointer is not retained here: tests read it after frames have run and rely on the
// stored battle to keep it alive.
WKSilverBattleSelfInfo* storeSilverBattle(int actioncd, int miningcd)
{
    WKSilverBattleXmlInfo* battle = WKSilverBattleXmlInfo::create();
    WKSilverBattleSelfInfo* self = WKSilverBattleSelfInfo::create();
    self->setActioncd(actioncd);
    self->setMiningcd(miningcd);
    battle->setSelfInfo(self);
    WKPlayerDataManager::sharedInstance()->setSilverBattleXmlInfo(battle);
    return self;
}

// The flag has to be in the store before the label draws, because nextAction picks its colour
// then: 30 seconds is red with flag 0 and white with flag 1.
void storeCampaignUnit(int canmove)
{
    WKCampaignBattleXmlInfo* battle = WKCampaignBattleXmlInfo::create();
    WKCampaignBattleSelfInfo* self = WKCampaignBattleSelfInfo::create();
    self->setCanmove(canmove);
    battle->setSelfInfo(self);
    WKPlayerDataManager::sharedInstance()->setCampaignBattleXmlInfo(battle);
}

// --- What each type draws for a time -----------------------------------------------------

struct TextCase {
    const char* name;
    const char* type;
    // Given both to create and to setNumberOfTime. A negative value is still kept as the label's
    // time, though nothing is drawn for it.
    int seconds;
    const char* arg1;  // null: not set
    // skillcd names the skill only when both arguments are set; with one missing it falls back to
    // the plain time.
    const char* arg2;
    int canmove;  // the campaign unit's flag; -1: no campaign battle
    const char* text;
    Color3B color;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

// Hours appear only once there is one: 3725 = 3600 + 2 * 60 + 5 gives 01:02:05, while 75 gives
// 01:15. startLabel shows only what is left over from whole minutes, 75 - 60 = 15. titleTime takes
// two seconds off and stops at zero, so 62 gives 01:00 and 1 gives 00:00. The spaces around plain
// times are part of the compared text.
const TextCase kTextCases[] = {
    {"ActionRunningIsRed", "actionLabel", 3, nullptr, nullptr, -1, " 00:03 ", kRed},
    {"ActionAtZeroMayMove", "actionLabel", 0, nullptr, nullptr, -1, "可以移动或攻击", kGreen},
    {"ActionOfAnHourShowsItsHours", "actionLabel", 3725, nullptr, nullptr, -1, " 01:02:05 ", kRed},
    {"MiningRunningIsRed", "miningLabel", 75, nullptr, nullptr, -1, " 01:15 ", kRed},
    {"MiningAtZeroMayMine", "miningLabel", 0, nullptr, nullptr, -1, "当前可以挖矿", kGreen},
    {"LegionBattleStartsIn", "LegionBattle", 65, nullptr, nullptr, -1, "01:05 后开始", kWhite},
    {"LegionBattleOfHoursShowsThem", "LegionBattle", 7265, nullptr, nullptr, -1, "02:01:05 后开始", kWhite},
    {"StartInSeconds", "startLabel", 9, nullptr, nullptr, -1, "战役将在 9 秒后开始", kWhite},
    {"StartPastAMinuteShowsOnlyItsSeconds", "startLabel", 75, nullptr, nullptr, -1, "战役将在 15 秒后开始", kWhite},
    {"TitleTimeRunsTwoSecondsAhead", "titleTime", 62, nullptr, nullptr, -1, " 01:00 ", kWhite},
    {"TitleTimeNeverGoesBelowZero", "titleTime", 1, nullptr, nullptr, -1, " 00:00 ", kWhite},
    {"NextActionSoonIsWhite", "nextAction", 4, nullptr, nullptr, 0, " 00:04 ", kWhite},
    {"NextActionFarIsRed", "nextAction", 30, nullptr, nullptr, 0, " 00:30 ", kRed},
    {"NextActionFarWithoutCampaignIsRed", "nextAction", 30, nullptr, nullptr, -1, " 00:30 ", kRed},
    {"NextActionFarWhenTheUnitMayMoveIsWhite", "nextAction", 30, nullptr, nullptr, 1, " 00:30 ", kWhite},
    {"SkillNamesWhoAndWhat", "skillcd", 65, "张飞", "咆哮", -1, "01:05后张飞发动技能咆哮", kWhite},
    {"SkillWithoutBothNamesIsPlainTime", "skillcd", 65, "张飞", nullptr, -1, " 01:05 ", kWhite},
    {"InspireWithoutRecordsIsWhite", "inspireLabel", 30, nullptr, nullptr, -1, " 00:30 ", kWhite},
    {"UnknownTypeIsPlainTime", "bossLabel", 125, nullptr, nullptr, -1, " 02:05 ", kWhite},
    {"NegativeTimeDrawsNothing", "actionLabel", -5, nullptr, nullptr, -1, "", kWhite},
};

class WKBattleTimerLabelTextTest : public testing::TestWithParam<TextCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;  // the registries the shell fills
};

TEST_P(WKBattleTimerLabelTextTest, TimeIsDrawnAsTheTypeSays)
{
    const TextCase& c = GetParam();
    if (c.canmove >= 0) storeCampaignUnit(c.canmove);
    WKBattleTimerLabel* label = WKBattleTimerLabel::create(engine::Size(120, 20), c.seconds, c.type);
    ASSERT_NE(label, nullptr);
    if (c.arg1) label->setArg1(engine::String::create(c.arg1));
    if (c.arg2) label->setArg2(engine::String::create(c.arg2));
    // create was already given this time, but the names came after it; setting the time again
    // draws the text with them in place.
    label->setNumberOfTime(c.seconds);
    EXPECT_EQ(label->getString(), c.text);
    EXPECT_EQ(label->getColor(), c.color);
    EXPECT_EQ(label->getNumberOfTime(), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Types, WKBattleTimerLabelTextTest, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The end of each type --------------------------------------------------------------------

struct EndCase {
    const char* name;
    const char* type;
    const char* text;  // after the end
    Color3B color;
    bool leavesParent;
    // Leaving the parent and reporting are separate: startLabel leaves without calling the action,
    // while LegionBattle and an unknown type do both.
    int endActionCalls;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

// After the end, titleTime, skillcd, LegionBattle and an unknown type still show the zero time;
// the other types show a closing text or, for inspireLabel, nothing.
const EndCase kEndCases[] = {
    {"ActionMayMove", "actionLabel", "可以移动或攻击", kGreen, false, 0},
    {"MiningMayMine", "miningLabel", "当前可以挖矿", kGreen, false, 0},
    {"InspireEmpties", "inspireLabel", "", kWhite, false, 0},
    {"StartSaysStartAndLeaves", "startLabel", "开始", kWhite, true, 0},
    {"TitleTimeKeepsItsText", "titleTime", " 00:00 ", kWhite, false, 0},
    {"NextActionMayAct", "nextAction", "可行动", kGreen, false, 0},
    {"SkillKeepsItsText", "skillcd", " 00:00 ", kWhite, false, 0},
    {"LegionBattleLeavesAndReports", "LegionBattle", "00:00 后开始", kWhite, true, 1},
    {"UnknownTypeLeavesAndReports", "bossLabel", " 00:00 ", kWhite, true, 1},
};

class WKBattleTimerLabelEndTest : public testing::TestWithParam<EndCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;  // the registries the shell fills
};

// A count of one second takes two steps: the first brings the time to 0 with the label still
// running on the scene, the second finds 0 and ends it. The Ref keeps the label readable after it
// has left its parent.
TEST_P(WKBattleTimerLabelEndTest, TheZeroTextShowsForASecondThenTheEnd)
{
    const EndCase& c = GetParam();
    engine::Ref<EndProbe> target(EndProbe::create());
    engine::Ref<WKBattleTimerLabel> label(WKBattleTimerLabel::create(engine::Size(120, 20), 1, c.type));
    label->setTarget(target);
    label->setEndTimeAction(endedAction());
    harness_.scene()->addChild(label);
    label->beginTime();
    EXPECT_TRUE(label->getIsRunTimer());

    harness_.stepFrame(1.0f);
    EXPECT_EQ(label->getNumberOfTime(), 0);
    EXPECT_TRUE(label->getIsRunTimer());
    EXPECT_EQ(label->getParent(), harness_.scene());

    harness_.stepFrame(1.0f);
    EXPECT_FALSE(label->getIsRunTimer());
    EXPECT_EQ(label->getString(), c.text);
    EXPECT_EQ(label->getColor(), c.color);
    EXPECT_EQ(label->getParent() == nullptr, c.leavesParent);
    EXPECT_EQ(target->calls, c.endActionCalls);

    harness_.stepFrame(3.0f);  // the schedule has ended
    EXPECT_EQ(target->calls, c.endActionCalls);
}

INSTANTIATE_TEST_SUITE_P(Types, WKBattleTimerLabelEndTest, testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Counting ----------------------------------------------------------------------------------

class WKBattleTimerLabelTest : public testing::Test {
protected:
    // A label that only the running scene holds, as battle screens leave it.
    WKBattleTimerLabel* onScene(int seconds, const char* type)
    {
        WKBattleTimerLabel* label = WKBattleTimerLabel::create(engine::Size(120, 20), seconds, type);
        harness_.scene()->addChild(label);
        // Drops the autorelease count left by create. From here on, taking the label off the scene
        // frees it unless the test holds a Ref.
        harness_.drain();
        return label;
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;  // the registries the shell fills
};

TEST_F(WKBattleTimerLabelTest, NewLabelIsCentredWhiteSize13AndStopped)
{
    WKBattleTimerLabel* label = WKBattleTimerLabel::create(engine::Size(120, 20), 42, "actionLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getInitTime(), 42);
    EXPECT_EQ(label->getType()->getString(), "actionLabel");
    EXPECT_EQ(label->getFontSize(), 13);
    EXPECT_EQ(label->getDimensions(), engine::Size(120, 20));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextAlignment::Center);
    EXPECT_EQ(label->getVerticalAlignment(), engine::VerticalTextAlignment::Center);
    EXPECT_FALSE(label->getIsRunTimer());
}

// The loop checks a text and then steps, so the closing text is already there at 0 and the fourth
// step ends the count. Only that step may clear the stored 3; the mining cooldown of 7 must come
// through unchanged.
TEST_F(WKBattleTimerLabelTest, ActionCountdownEndsByFreeingTheUnitToMove)
{
    WKSilverBattleSelfInfo* self = storeSilverBattle(3, 7);
    WKBattleTimerLabel* label = onScene(3, "actionLabel");
    label->beginTime();
    const char* shown[] = {" 00:03 ", " 00:02 ", " 00:01 ", "可以移动或攻击"};
    for (const char* text : shown) {
        SCOPED_TRACE(text);
        EXPECT_EQ(label->getString(), text);
        EXPECT_EQ(self->getActioncd(), 3);  // the cooldown waits for the end
        harness_.stepFrame(1.0f);
    }
    EXPECT_FALSE(label->getIsRunTimer());
    EXPECT_EQ(self->getActioncd(), 0);
    EXPECT_EQ(self->getMiningcd(), 7);
}

// The mirror of the action test: a count begun at 0 needs a single step to end, and clears the
// stored 1 while the action's 5 stays.
TEST_F(WKBattleTimerLabelTest, MiningCountdownEndResetsTheMiningCooldownOnly)
{
    WKSilverBattleSelfInfo* self = storeSilverBattle(5, 1);
    WKBattleTimerLabel* label = onScene(0, "miningLabel");
    label->beginTime();
    harness_.stepFrame(1.0f);
    EXPECT_EQ(self->getMiningcd(), 0);
    EXPECT_EQ(self->getActioncd(), 5);
}

TEST_F(WKBattleTimerLabelTest, EndWithoutASilverBattleStillShowsTheEnd)
{
    WKBattleTimerLabel* label = onScene(0, "actionLabel");
    label->endTime();
    EXPECT_EQ(label->getString(), "可以移动或攻击");
}

// The second beginTime discards the half second already gone, so the next count is due a full
// second later: 0.6 leaves 3, and 0.6 + 0.4 gives 2. A timer left over from the first call would
// have fired within the 0.6.
TEST_F(WKBattleTimerLabelTest, BeginningAgainRestartsTheRhythmAndKeepsTheTime)
{
    WKBattleTimerLabel* label = onScene(3, "bossLabel");
    label->beginTime();
    harness_.stepFrame(0.5f);
    label->beginTime();
    harness_.stepFrame(0.6f);  // 1.1 s since the first start, 0.6 s since the second
    EXPECT_EQ(label->getNumberOfTime(), 3);
    harness_.stepFrame(0.4f);
    EXPECT_EQ(label->getNumberOfTime(), 2);
}

// The negative time is stored but leaves the old text standing. The next step takes it as over and
// ends the count with one report instead of counting further down.
TEST_F(WKBattleTimerLabelTest, ANegativeTimeEndsTheCountOnTheNextStep)
{
    engine::Ref<EndProbe> target(EndProbe::create());
    engine::Ref<WKBattleTimerLabel> label(onScene(5, "bossLabel"));
    label->setTarget(target);
    label->setEndTimeAction(endedAction());
    label->beginTime();
    label->setNumberOfTime(-1);
    EXPECT_EQ(label->getString(), " 00:05 ");  // nothing drawn for the negative time
    harness_.stepFrame(1.0f);
    EXPECT_FALSE(label->getIsRunTimer());
    EXPECT_EQ(target->calls, 1);
}

TEST_F(WKBattleTimerLabelTest, ALabelOnlyItsParentHeldLivesThroughItsEndAction)
{
    engine::Ref<EndProbe> target(EndProbe::create());
    // A WeakRef does not keep the label alive, so the scene is its only holder. Leaving the scene
    // would free the label while its own end is still running, unless something holds it until the
    // action has been called.
    engine::WeakRef<WKBattleTimerLabel> label(onScene(1, "LegionBattle"));
    label->setTarget(target);
    label->setEndTimeAction(endedAction());
    label->beginTime();
    harness_.stepFrames(2, 1.0f);
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(label.get(), nullptr);  // gone once its end was over
}

TEST_F(WKBattleTimerLabelTest, AnEndTargetThatIsGoneIsNotCalled)
{
    WKBattleTimerLabel* label = onScene(0, "LegionBattle");
    engine::Ref<WKBattleTimerLabel> keep(label);
    {
        engine::Ref<EndProbe> target(EndProbe::create());
        label->setTarget(target);
        label->setEndTimeAction(endedAction());
        // The probe is freed only when both counts are gone: this drain ends the autorelease one,
        // the closing brace the Ref's.
        harness_.drain();
    }
    // The label does not own its target and reads null once it is gone. The end then skips the
    // action but still takes the label off the scene.
    EXPECT_EQ(label->getTarget(), nullptr);
    label->endTime();
    EXPECT_EQ(label->getParent(), nullptr);
}

// While a battle plays faster, the engine's timers run faster with it (its time scale).
class WKBattleTimerLabelTimeScaleTest : public WKBattleTimerLabelTest {
protected:
    // followTimeScale is static, so a speed left behind could reach labels in later tests. This
    // body runs before the base class destroys its harness, while the scheduler can still be set.
    ~WKBattleTimerLabelTimeScaleTest() override { setTimeScale(1); }

    // What the battle view does when it changes the speed.
    static void setTimeScale(float factor)
    {
        // The scheduler hands its timers scaled time, so at factor 2 a one-second interval passes
        // in half a second. The label needs the same factor to go on counting unscaled seconds.
        engine::Director::getInstance()->getScheduler()->setTimeScale(factor);
        WKBattleTimerLabel::followTimeScale(factor);
    }
};

// At factor 2, 0.6 seconds of frames make 1.2 scaled seconds, enough for an unadjusted timer to
// count. The label must still show 5 and reach 4 only at 1.0.
TEST_F(WKBattleTimerLabelTimeScaleTest, CountBegunUnderAFasterClockCountsSecondsOfTheClock)
{
    setTimeScale(2);
    WKBattleTimerLabel* label = onScene(5, "bossLabel");
    label->beginTime();
    harness_.stepFrame(0.6f);
    EXPECT_EQ(label->getNumberOfTime(), 5);
    harness_.stepFrame(0.4f);
    EXPECT_EQ(label->getNumberOfTime(), 4);
    harness_.stepFrame(1.0f);
    EXPECT_EQ(label->getNumberOfTime(), 3);
}

TEST_F(WKBattleTimerLabelTimeScaleTest, RunningCountFollowsTheClockWhenTheSpeedChanges)
{
    WKBattleTimerLabel* label = onScene(5, "bossLabel");
    label->beginTime();
    harness_.stepFrame(1.0f);
    ASSERT_EQ(label->getNumberOfTime(), 4);

    setTimeScale(1.75f);
    harness_.stepFrame(0.9f);
    EXPECT_EQ(label->getNumberOfTime(), 4);
    harness_.stepFrame(0.1f);
    EXPECT_EQ(label->getNumberOfTime(), 3);

    setTimeScale(1);
    harness_.stepFrame(0.9f);
    EXPECT_EQ(label->getNumberOfTime(), 3);
    harness_.stepFrame(0.1f);
    EXPECT_EQ(label->getNumberOfTime(), 2);
}

// A speed change may adjust running labels only. titleTime stays on the scene after its end, so
// the test can still ask the scheduler whether runTime was put back.
TEST_F(WKBattleTimerLabelTimeScaleTest, EndedCountIsNotStartedAgainBySpeedChanges)
{
    WKBattleTimerLabel* label = onScene(0, "titleTime");
    label->beginTime();
    harness_.stepFrame(1.0f);
    ASSERT_FALSE(label->getIsRunTimer());
    setTimeScale(2);
    harness_.stepFrame(3.0f);
    EXPECT_FALSE(label->getScheduler()->isScheduled(
        engine::selector<engine::ScheduleSelector>(&WKBattleTimerLabel::runTime), label));
}

struct InspireCase {
    const char* name;
    // A value of 0 or more becomes the record's cdflag: 1 turns the label red, 0 leaves it white.
    int legionFlag;  // -1: no legion record; -2: a record without its resource state
    int silverFlag;  // -1: no silver record; -2: a record without its inspiration part
    Color3B color;
};

void PrintTo(const InspireCase& c, std::ostream* os)
{
    *os << c.name;
}

// Either record can turn the label red, and a ready legion does not hide a silver battle that is
// still cooling down. A record without its part counts like no record at all.
const InspireCase kInspireCases[] = {
    {"NoRecordsIsWhite", -1, -1, kWhite},
    {"LegionCoolingDownIsRed", 1, -1, kRed},
    {"SilverCoolingDownIsRed", -1, 1, kRed},
    {"LegionReadyThenSilverCoolingDownIsRed", 0, 1, kRed},
    {"BothReadyIsWhite", 0, 0, kWhite},
    {"RecordsWithoutTheirPartsAreWhite", -2, -2, kWhite},
};

class WKBattleTimerLabelInspireTest : public testing::TestWithParam<InspireCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;  // the registries the shell fills
};

TEST_P(WKBattleTimerLabelInspireTest, BeginningTakesTheInspirationColour)
{
    const InspireCase& c = GetParam();
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (c.legionFlag != -1) {
        WKLegioBattleTeamXmlInfo* team = WKLegioBattleTeamXmlInfo::create();
        if (c.legionFlag >= 0) {
            WKLegioBattleResstatedtoInfo* state = WKLegioBattleResstatedtoInfo::create();
            state->setCdflag(c.legionFlag);
            team->setResstatedto(state);
        }
        store->setLegioBattleTeamXmlInfo(team);
    }
    if (c.silverFlag != -1) {
        WKSilverBattleXmlInfo* battle = WKSilverBattleXmlInfo::create();
        if (c.silverFlag >= 0) {
            WKSilverBattleInspireInfo* inspire = WKSilverBattleInspireInfo::create();
            inspire->setCdflag(c.silverFlag);
            battle->setInspireInfo(inspire);
        }
        store->setSilverBattleXmlInfo(battle);
    }
    // No frame is stepped: the colour has to be right as soon as beginTime returns.
    WKBattleTimerLabel* label = WKBattleTimerLabel::create(engine::Size(120, 20), 0, "inspireLabel");
    label->beginTime();
    EXPECT_EQ(label->getColor(), c.color);
}

INSTANTIATE_TEST_SUITE_P(Records, WKBattleTimerLabelInspireTest, testing::ValuesIn(kInspireCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
