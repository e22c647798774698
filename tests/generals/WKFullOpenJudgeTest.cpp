/*
 * Binds replies to the training page and reads back what the page wrote into them, through the
 * reply's dictionary and through the labels filled from it. A test opens the page first, which
 * binds train-info.xml at player level 45; several tests then bind a second, hand-written reply
 * directly, so no further request is sent for it. The page and its general strip write into the
 * same trainers dictionary, so the expected JSON holds keys from both. The refusal tests take
 * another path: a pane button sends a command, the server refuses it, and the failure is followed
 * to the alert and back to the button.
 */
#include "generals/WKFullOpenJudge.h"

#include "generals/WKFullOpenJudgeFixture.h"
#include "support/failureForms.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "framework/WKButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKFullOpenJudgeTest : public generalstest::TrainPageFixture {
protected:
    // The page's data bound directly with a reply of `body` beside its state.
    engine::Dictionary* reloadWith(const std::string& body)
    {
        // A tag that repeats inside its parent is converted to a list, while a lone one stays a
        // dictionary. The lone-tier and lone-general tests depend on that difference.
        engine::Dictionary* data = citytest::dictFromXml("<results><state>1</state>" + body + "</results>");
        EXPECT_NE(data, nullptr);
        // The page gets the same dictionary that is returned, so the caller can look in it for the
        // keys added by the binding.
        if (page_ && data) page_->reloadControls(data);
        return data;
    }
};

TEST_F(WKFullOpenJudgeTest, PageDataGetsTheTierKeysAndTheLabelsShowThem)
{
    openPage(fixture("train-info.xml"));
    ASSERT_NE(page_, nullptr);
    // Opening the page costs exactly one request, sent without parameters.
    EXPECT_THAT(queries(), ElementsAre("general!getTrainGeneralInfo.action?"));
    engine::Dictionary* data = page_->getRootDict();
    ASSERT_NE(data, nullptr);
    // The number in a key is the tier's place in the list, counted from 1: the third tier has
    // lvlimit 40 and times 3, which gives lvlimit3 and trainTimes3. The mark is 0 because level 45
    // is below the limits 50 and 60.
    for (const auto& [key, value] :
         {std::pair<const char*, const char*>{"lvlimit1", "20"}, {"lvlimit2", "30"}, {"lvlimit3", "40"},
          {"lvlimit4", "50"}, {"lvlimit5", "60"}, {"trainTimes1", "1"}, {"trainTimes3", "3"},
          {"trainTimes5", "5"}, {"mark", "0"}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(data->valueForKey(key)->getString(), value);
    }
    // The general strip, reloaded after the page, stamps the trainers' gold on each tier and the
    // page's mark on the trainers.
    EXPECT_EQ(support::compactJson(data->objectForKey("trainers")),
              R"({"trainer":[{"lvlimit":"20","times":"1","desc":"经验增加","playerlevel":"45","gold":""},)"
              R"({"lvlimit":"30","times":"2","desc":"经验暴击","playerlevel":"45","gold":""},)"
              R"({"lvlimit":"40","times":"3","desc":"暴击倍数","playerlevel":"45","gold":""},)"
              R"({"lvlimit":"50","times":"4","desc":"返突飞令","playerlevel":"45","gold":""},)"
              R"({"lvlimit":"60","times":"5","desc":"两次突飞","playerlevel":"45","gold":""}],"mark":"0"})");
    // These labels show keys that the binding itself adds, so the keys must be in the dictionary
    // before the labels are filled.
    EXPECT_EQ(text(page_, "mark"), "0");
    EXPECT_EQ(text(page_, "lvlimit3"), "40");
    EXPECT_TRUE(harness_.logged("lvlimit : 60"));
}

// One reply and player level with the mark they must give; `trainers` is the XML placed inside the
// trainers element.
struct TierCase {
    const char* name;
    int level;
    const char* trainers;
    const char* mark;
};

// googletest finds this overload by the argument's type and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const TierCase& row, std::ostream* out) { *out << row.name; }

// A limit is inclusive: level 60 opens the tier with limit 60 and level 59 does not. The last row
// has a trainers element without any trainer in it, so there is no closed tier and even level 1
// gets the mark 1.
const TierCase kTierCases[] = {
    {"LevelAtTheHighestLimitOpensAll", 60,
     "<trainer><lvlimit>20</lvlimit></trainer><trainer><lvlimit>60</lvlimit></trainer>", "1"},
    {"LevelOneBelowTheHighestLimit", 59,
     "<trainer><lvlimit>20</lvlimit></trainer><trainer><lvlimit>60</lvlimit></trainer>", "0"},
    {"LoneTierCountsAsAList", 20, "<trainer><lvlimit>20</lvlimit><times>4</times></trainer>", "1"},
    {"TrainersWithoutATierListAreAllOpen", 1, "<count>0</count><kind>1</kind>", "1"},
};

class WKFullOpenJudgeTierTest : public WKFullOpenJudgeTest, public testing::WithParamInterface<TierCase> {};

TEST_P(WKFullOpenJudgeTierTest, MarkIsSetOnlyWhenEveryListedTierIsOpen)
{
    openPage(fixture("train-info.xml"));
    ASSERT_NE(page_, nullptr);
    // The mark is worked out while a reply is bound, so the level has to change before reloadWith.
    // The opening bound its reply at level 45.
    player()->setPlayerlevel(GetParam().level);
    engine::Dictionary* data =
        reloadWith(std::string("<trainers>") + GetParam().trainers + "</trainers>");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->valueForKey("mark")->getString(), GetParam().mark);
    // The label showed 0 after the opening, so the cases expecting 1 also prove that a second
    // binding refreshes it.
    EXPECT_EQ(text(page_, "mark"), GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(Tiers, WKFullOpenJudgeTierTest, testing::ValuesIn(kTierCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With a single trainer the page finds a dictionary where it otherwise finds a list, and must
// treat it as the first tier. Level 45 is above its limit 20, so the mark is 1.
TEST_F(WKFullOpenJudgeTest, LoneTierGetsTheFirstKeysAndText)
{
    openPage(fixture("train-info.xml"));
    ASSERT_NE(page_, nullptr);
    engine::Dictionary* data =
        reloadWith("<trainers><trainer><lvlimit>20</lvlimit><times>4</times></trainer></trainers>");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->valueForKey("lvlimit1")->getString(), "20");
    EXPECT_EQ(data->valueForKey("trainTimes1")->getString(), "4");
    // The opening reply had a second tier; its key must not carry over into the new reply.
    EXPECT_EQ(data->objectForKey("lvlimit2"), nullptr);
    EXPECT_EQ(support::compactJson(data->objectForKey("trainers")),
              R"({"trainer":{"lvlimit":"20","times":"4","desc":"经验增加","playerlevel":"45","gold":""},"mark":"1"})")
        << "the strip's gold and mark joined by the page's";
}

TEST_F(WKFullOpenJudgeTest, TierAfterTheFifthCountsButGetsNoKeys)
{
    openPage(fixture("train-info.xml"));
    ASSERT_NE(page_, nullptr);
    // Level 70 opens the limits 10 to 50 but not 80. If the mark looked at no more than the five
    // tiers that get keys, it would come out as 1 here.
    player()->setPlayerlevel(70);
    std::string tiers;
    for (int limit : {10, 20, 30, 40, 50, 80}) {
        tiers += "<trainer><lvlimit>" + std::to_string(limit) + "</lvlimit><times>1</times></trainer>";
    }
    engine::Dictionary* data = reloadWith("<trainers>" + tiers + "</trainers>");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->valueForKey("lvlimit5")->getString(), "50");
    EXPECT_EQ(data->objectForKey("lvlimit6"), nullptr);
    EXPECT_EQ(data->objectForKey("trainTimes6"), nullptr);
    EXPECT_EQ(data->valueForKey("mark")->getString(), "0") << "the sixth tier is still closed";
    engine::Array* list = arrayForKey(dictForKey(data, "trainers"), "trainer");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 6u);
    // The sixth tier still gets playerlevel and gold, but no desc, unlike the five tiers of the
    // opening reply.
    EXPECT_EQ(support::compactJson(list->objectAtIndex(5)), R"({"lvlimit":"80","times":"1","playerlevel":"70","gold":""})");
}

// Differs from the tier case without a trainer list: there the trainers element exists and the
// mark becomes 1, here the element itself is absent and no mark is written.
TEST_F(WKFullOpenJudgeTest, WithoutTrainersThereAreNoTierKeysAndNoMark)
{
    openPage(fixture("train-info.xml"));
    ASSERT_NE(page_, nullptr);
    engine::Dictionary* data = reloadWith("<tfnum>3</tfnum>");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->objectForKey("mark"), nullptr);
    EXPECT_EQ(data->objectForKey("lvlimit1"), nullptr);
}

// The harness clock stands at 1,400,000,000 s: x 1000 + 90000 wraps in 32 bits to -159248496.
TEST_F(WKFullOpenJudgeTest, GeneralRowsGetTheRapidTrainingValuesAndTheCooldownEnd)
{
    openPage(fixture("train-info.xml"));
    ASSERT_NE(page_, nullptr);
    for (unsigned index : {0u, 1u, 2u}) {
        SCOPED_TRACE(index);
        engine::Dictionary* general = row(index);
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(general->valueForKey("tfnum")->getString(), "7") << "the leading zero goes";
        EXPECT_EQ(general->valueForKey("cd")->getString(), "90000");
        EXPECT_EQ(general->valueForKey("cdflag")->getString(), "1");
        // 1,400,000,090,000 less 326 times 2^32 gives -159,248,496, so an end that lies ahead of
        // the clock is stored as a negative number.
        EXPECT_EQ(general->valueForKey("endcd")->getString(), "-159248496");
    }
}

TEST_F(WKFullOpenJudgeTest, GeneralsInTrainingGetTheirPositionLevel)
{
    openPage(fixture("train-info.xml"));
    ASSERT_NE(page_, nullptr);
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(row(0)->valueForKey("trainposlevel")->getString(), "3");
    // Tells an absent key from a blank one: the row is in training, so the key exists, but its
    // position has no entry to take a level from.
    EXPECT_EQ(row(1)->objectForKey("trainposlevel") ? row(1)->valueForKey("trainposlevel")->getString() : "(none)",
              "")
        << "position 5 is not listed";
    EXPECT_EQ(row(2)->objectForKey("trainposlevel"), nullptr) << "not in training";
}

TEST_F(WKFullOpenJudgeTest, ReplyWithoutCooldownGivesRowsAnEndOfNow)
{
    openPage(fixture("train-info.xml"));
    ASSERT_NE(page_, nullptr);
    engine::Dictionary* data = reloadWith("<general><generalid>11</generalid><trainflag>0</trainflag></general>");
    ASSERT_NE(data, nullptr);
    // A lone general is a dictionary too, and the row values are written into it just as into the
    // rows of a list.
    engine::Dictionary* general = dictForKey(data, "general");
    ASSERT_NE(general, nullptr);
    // Without a cooldown the end is the wrapped clock itself, 90000 below the -159248496 of the
    // opening reply's rows. No cd or cdflag is added.
    EXPECT_EQ(support::compactJson(general),
              R"({"generalid":"11","trainflag":"0","tfnum":"0","endcd":"-159338496"})");
}

// The server's words in `error` and the alert text the player must see for them.
struct RefusalCase {
    const char* name;
    const char* error;
    const char* shown;
};

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

// The second row surrounds the cooldown phrase with other characters and still gets the
// replacement text, so the phrase is searched for and not compared whole. Other words are shown
// unchanged.
const RefusalCase kRefusalCases[] = {
    {"CooldownAlone", "突飞猛进的CD还没有冷却", "主公，突飞时间还未冷却，请耐心等待。"},
    {"CooldownAmongOtherWords", "您的突飞猛进的CD还没有冷却！", "主公，突飞时间还未冷却，请耐心等待。"},
    {"OtherError", "突飞令不足", "突飞令不足"},
};

// Each refusal in each form that carries the server's words.
class WKFullOpenJudgeRefusalTest : public WKFullOpenJudgeTest,
                                   public testing::WithParamInterface<std::tuple<RefusalCase, support::FailureCase>> {
protected:
    // Hides the page fixture's row(index) within this class; here a row is a refusal case, not a
    // general.
    const RefusalCase& row() const { return std::get<0>(GetParam()); }
    support::FailureForm form() const { return std::get<1>(GetParam()).form; }
};

TEST_P(WKFullOpenJudgeRefusalTest, RefusedCommandIsShownAndItsButtonEnabledAgain)
{
    openPage(fixture("train-info.xml"));
    ASSERT_NE(pane(), nullptr);
    auto* rebirth = dynamic_cast<WKButton*>(pane()->getChildByTag(WKTrainYou2View::kRebirthButtonTag));
    ASSERT_NE(rebirth, nullptr);
    rebirth->setGoldAlertText(std::string());
    rebirth->setCommandSubmodule("tufei");  // any command sent by a pane button
    // The failure is queued before the click because the click sends the command.
    support::queueFailure(harness_.http(), "general!tufei", form(), row().error);
    rebirth->sendActionsForControlEvents(engine::kControlEventValueChanged);
    // Has to be checked before deliver, since the refusal enables the button again.
    EXPECT_FALSE(rebirth->isEnabled()) << "disabled while the command is out";
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(row().shown));
    EXPECT_TRUE(rebirth->isEnabled());
    // The two requests are the page data of the opening and the refused command; a refusal must
    // cause neither a resend nor a reload.
    EXPECT_TRUE(noRequestBeyond(2));
}

INSTANTIATE_TEST_SUITE_P(Refusals, WKFullOpenJudgeRefusalTest,
                         testing::Combine(testing::ValuesIn(kRefusalCases),
                                          testing::ValuesIn(support::kMessageFailureForms)),
                         [](const auto& info) {
                             // Each refusal runs once per failure form, so its name alone would
                             // repeat; joining both parts keeps the test names unique, as
                             // googletest requires.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
