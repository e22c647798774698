/*
 * Parses small XML replies and checks how battleReportLists sorts their reports into the lists
 * wei, shu and wu. A reply repeats its elements, and the n-th name, level, id and nation together
 * make one report. rows() flattens a list to strings, so order and missing entries show in one
 * comparison. A separate test follows countUpStep until it reaches its target.
 */
#include "battle/battleReportLists.h"

#include "core/XmlParser.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BattleReportListsTest : public testing::Test {
protected:
    engine::Dictionary* listsOf(const std::string& xml)
    {
        XmlParser parser;
        // An ASSERT macro returns without a value, which this function cannot do, so a bad reply
        // is only noted here.
        EXPECT_TRUE(parser.parse("<results>" + xml + "</results>"));
        return battleReportLists(parser.getDictionary());
    }

    // "name/level/id" of each row of a list, "-" for a missing entry.
    static std::vector<std::string> rows(engine::Dictionary* lists, const char* nation)
    {
        std::vector<std::string> found;
        auto* list = dynamic_cast<engine::Array*>(lists->objectForKey(nation));
        // A missing list reads the same as an empty one; the null reply test therefore checks the
        // count of lists as well.
        if (!list) return found;
        for (engine::Object* object : *list) {
            auto* row = static_cast<engine::Dictionary*>(object);
            std::string text;
            for (const char* key : {"playername", "playerlv", "reportid"}) {
                auto* value = dynamic_cast<engine::String*>(row->objectForKey(key));
                text += (text.empty() ? "" : "/") + std::string(value ? value->getCString() : "-");
            }
            found.push_back(text);
        }
        return found;
    }

    support::Harness harness_;
};

TEST_F(BattleReportListsTest, SingleReportIsListed)
{
    engine::Dictionary* lists =
        listsOf("<playername>张三</playername><playerlevel>30</playerlevel><reportid>7</reportid><nation>2</nation>");
    EXPECT_TRUE(rows(lists, "wei").empty());
    EXPECT_EQ(rows(lists, "shu"), std::vector<std::string>{"张三/30/7"});
    EXPECT_TRUE(rows(lists, "wu").empty());
}

TEST_F(BattleReportListsTest, UnknownNationsGoRoundTheThreeLists)
{
    // Nation 1 puts a in wei. The unknown nations 5, 7 and 9 then go to wei, shu and wu in turn,
    // so b joins a.
    engine::Dictionary* lists = listsOf(
        "<playername>a</playername><playername>b</playername><playername>c</playername><playername>d</playername>"
        "<playerlevel>1</playerlevel><playerlevel>2</playerlevel><playerlevel>3</playerlevel><playerlevel>4</playerlevel>"
        "<reportid>11</reportid><reportid>12</reportid><reportid>13</reportid><reportid>14</reportid>"
        "<nation>1</nation><nation>5</nation><nation>7</nation><nation>9</nation>");
    EXPECT_EQ(rows(lists, "wei"), (std::vector<std::string>{"a/1/11", "b/2/12"}));
    EXPECT_EQ(rows(lists, "shu"), std::vector<std::string>{"c/3/13"});
    EXPECT_EQ(rows(lists, "wu"), std::vector<std::string>{"d/4/14"});
}

TEST_F(BattleReportListsTest, ReportWithoutNationIsLeftOutAndMissingLevelIsNoKey)
{
    // Three names and ids, but one level and two nations: b has no second level and shows "-", and
    // c has no third nation and appears in no list.
    engine::Dictionary* lists = listsOf(
        "<playername>a</playername><playername>b</playername><playername>c</playername>"
        "<playerlevel>1</playerlevel><reportid>11</reportid><reportid>12</reportid><reportid>13</reportid>"
        "<nation>3</nation><nation>3</nation>");
    EXPECT_EQ(rows(lists, "wu"), (std::vector<std::string>{"a/1/11", "b/-/12"}));
    EXPECT_TRUE(rows(lists, "wei").empty());
    EXPECT_TRUE(rows(lists, "shu").empty());
}

TEST_F(BattleReportListsTest, NullReplyGivesThreeEmptyLists)
{
    engine::Dictionary* lists = battleReportLists(nullptr);
    EXPECT_EQ(lists->count(), 3u);
    EXPECT_TRUE(rows(lists, "wei").empty());
}

TEST(CountUpStepTest, CountsUpInShrinkingSteps)
{
    std::vector<int> shown;
    // Feeds each result back in until it equals 23, so the last step has to land on the target
    // exactly.
    for (int value = 0; value != 23 || shown.empty();) {
        value = countUpStep(value, 23);
        shown.push_back(value);
    }
    // Gaps of 23, 19, 16, 13 and 11 close by a fifth, rounded down: 4, 3, 3, 2, 2. Gaps of 9, 6, 4
    // and 3 close by a third: 3, 2, 1, 1. The last gap of 2 closes at once.
    EXPECT_EQ(shown, (std::vector<int>{4, 7, 10, 12, 14, 17, 19, 20, 21, 23}));
    EXPECT_EQ(countUpStep(23, 23), 23);
    // Counting down works alike: a gap of 50 gives a step of 10.
    EXPECT_EQ(countUpStep(50, 0), 40);
}

}  // namespace
