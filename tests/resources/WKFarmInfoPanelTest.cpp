// The farm information panel: the attack with the farm's own id text, rush, abandon as resource
// type 1, the cooldown countdown, and the fight an attack starts.
#include "resources/WKFarmInfoPanel.h"

#include "sitesTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class WKFarmInfoPanelTest : public sitestest::SitePanelTest<WKFarmInfoPanel> {
protected:
    // The default farm belongs to the local power with player id "0". The leading zeros in "007"
    // show whether a command sends the id as text or as a number.
    WKFarmInfoPanel* open(const char* farmId = "007", const char* holder = "地方势力", const char* holderId = "0")
    {
        return openOn("ui/diqu_nongtian",
                      sitestest::record({{"resourceid", farmId}, {"playername", holder}, {"playerid", holderId}}));
    }
};

TEST_F(WKFarmInfoPanelTest, AttackSendsTheFarmIdAsItsRecordWritesIt)
{
    ASSERT_NE(open(), nullptr);
    answer("attackResource", "attackCity.xml");
    press("zhanling");
    // The id goes out as 007, exactly as the record writes it, and a farm held by the local power
    // is attacked with player id -1.
    EXPECT_THAT(queriesFrom(opened_, 1), ElementsAre(StartsWith("area!attackResource.action?id=-1&resourceId=007&")));
    deliver(++answered_);
    EXPECT_NE(fightShown(), nullptr);
    EXPECT_EQ(battleType(), "singleBattle_f");
}

TEST_F(WKFarmInfoPanelTest, AFarmIdThatIsNoPlainIntegerSendsNothing)
{
    // Placed in the query as it stands, this text would add a second resourceId. The panel sends
    // nothing at all, where the farm list page sends the leading number.
    ASSERT_NE(open("7&resourceId=9"), nullptr);
    press("zhanling");
    EXPECT_TRUE(noRequestBeyond(opened_));
}

TEST_F(WKFarmInfoPanelTest, RushSendsTheFarmAsANumber)
{
    ASSERT_NE(open(), nullptr);
    press("qiangshou");
    // Unlike the attack, this command turns the id into a number, so 007 becomes 7.
    EXPECT_THAT(queriesFrom(opened_, 1), ElementsAre(StartsWith("area!rushResource.action?resourceId=7&")));
}

TEST_F(WKFarmInfoPanelTest, AbandonAsksFirstAndSendsResourceTypeOne)
{
    ASSERT_NE(open(), nullptr);
    press("fangqi");
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要放弃该农田吗？"));
    // Accepting the question is what sends the command; farms go out as resource type 1.
    answerAlert("1");
    EXPECT_THAT(queriesFrom(opened_, 1),
                ElementsAre(StartsWith("area!abandonResource.action?resourceId=7&resourceType=1&")));
}

TEST_F(WKFarmInfoPanelTest, CooldownEndBecomesTheRemainingMilliseconds)
{
    const long long end = harness_.clock().now().seconds + 90;
    // The record is built by hand because open() takes no cooldown end. The panel writes "newcd"
    // into this same dictionary.
    record_ = sitestest::record({{"resourceid", "7"}, {"endcd", std::to_string(end).c_str()}});
    panel_ = WKFarmInfoPanel::create("ui/diqu_nongtian", record_);
    ASSERT_NE(panel_, nullptr);
    EXPECT_EQ(sitestest::text(record_, "newcd"), "90000");
    // The clock moves well past the end, 90 seconds ahead, so the remainder would be negative and
    // must stop at 0. setInfo() works it out anew from "endcd" and replaces the old 90000.
    harness_.clock().advance(200);
    panel_->setInfo(record_);
    EXPECT_EQ(sitestest::text(record_, "newcd"), "0");
}

}  // namespace
