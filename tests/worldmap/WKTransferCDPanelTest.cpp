// The migration cooldown panel: its snapshot of the record, the hours its tokens can clear,
// the VIP rule of the carriage and its two commands.
#include "worldmap/WKTransferCDPanel.h"

#include "widgets/WKControlSlider.h"
#include "framework/WKLabel.h"
#include "worldmap/worldMapTestSupport.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Checks the cooldown panel on two levels: the static hours rule from a plain table, and the panel
// itself opened over a prepared player record. The panel takes its values when it opens, so record
// and clock are set before open(). No world scene is loaded, so the first command a test sends is
// request number one. A successful clearing shows a message and closes the panel, while a refusal
// leaves it in place.
struct HoursCase {
    const char* name;
    long long remainingMs;
    int tokens;
    int hours;
};

// The result is the cooldown rounded up to whole hours, then capped by the tokens: 7200001 ms is
// just over two hours and gives 3 with nine tokens, while 10800000 ms is three hours but one token
// allows 1.
const HoursCase kHoursCases[] = {
    {"ExactlyTwoHours", 7200000, 9, 2},
    {"TwoHoursAndAMillisecond", 7200001, 9, 3},
    {"OneMillisecond", 1, 9, 1},
    {"ThreeHoursWithOneToken", 10800000, 1, 1},
    {"NoCooldown", 0, 9, 0},
    {"NoTokens", 7200000, 0, 0},
};

class WKTransferCDPanelHoursTest : public testing::TestWithParam<HoursCase> {};

TEST_P(WKTransferCDPanelHoursTest, AStartedHourCountsAndTokensLimitTheHours)
{
    EXPECT_EQ(WKTransferCDPanel::clearableHours(GetParam().remainingMs, GetParam().tokens), GetParam().hours);
}

INSTANTIATE_TEST_SUITE_P(Cooldowns, WKTransferCDPanelHoursTest, testing::ValuesIn(kHoursCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKTransferCDPanelTest : public worldtest::WorldMapTest {
protected:
    // Not done in the constructor, since the record must be filled first; a null result lets the
    // caller's assertion end the test.
    WKTransferCDPanel* open()
    {
        panel_ = WKTransferCDPanel::create("ui/xinshijiemache", nullptr);
        if (!panel_) return nullptr;
        panel_->show();
        harness_.stepFrames(8);
        return panel_.get();
    }
    // Valid only after open() has succeeded, because it reads through panel_.
    std::string info() const { return panel_->getValueInfoLabel()->getString(); }

    // Keeps the panel alive after it closes, so that its missing parent can still be checked.
    engine::Ref<WKTransferCDPanel> panel_;
};

TEST_F(WKTransferCDPanelTest, TheHoursFollowTheCooldownStillToRunNotTheOneLastReceived)
{
    record()->setAtttoken(9);
    // The two setters differ only in case and fill different values. The other tests set only the
    // second and still get their hours, so that is the one the hours come from.
    record()->setTransfercd(3 * 3600000);
    record()->setTransferCD(3 * 3600000);
    // The clock counts in seconds, the cooldown in milliseconds: three hours less two leave one,
    // or 3600000 ms, and nine tokens do not raise it.
    harness_.clock().advance(2 * 3600);
    ASSERT_NE(open(), nullptr);
    EXPECT_FLOAT_EQ(panel_->getBuyCityhpSlider()->getMaximumValue(), 1);
    EXPECT_EQ(info(), "使用1攻击令，消除1小时");
    EXPECT_EQ(text(panel_->getInfo(), "transfercd"), "3600000");
}

TEST_F(WKTransferCDPanelTest, SlidingBetweenTwoAndThreeShowsAndSendsTwo)
{
    record()->setAtttoken(9);
    record()->setTransferCD(5 * 3600000);
    ASSERT_NE(open(), nullptr);
    // The slider runs up to 5 here and can stop between whole numbers. The value is cut, not
    // rounded, and label and command must agree on 2.
    panel_->getBuyCityhpSlider()->setValue(2.6f);
    EXPECT_EQ(info(), "使用2攻击令，消除2小时");
    answer("recoverNewAreaTranferCD", "recoverCD.xml");
    press(panel_.get(), "qingchu_btn");
    deliver(1);
    EXPECT_THAT(commands(1), ElementsAre("world!recoverNewAreaTranferCD.action?attTokenNum=2&#recoverNewAreaTranferCD"));
    EXPECT_THAT(floatingTexts(), ElementsAre("迁移CD减少2小时"));
    harness_.stepFrames(10);
    EXPECT_EQ(panel_->getParent(), nullptr);
}

TEST_F(WKTransferCDPanelTest, WithoutCooldownNothingCanBeCleared)
{
    record()->setAtttoken(9);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(dynamic_cast<WKButton*>(panel_->getChildByName("qingchu_btn", -1))->isEnabled());
    // Calling the handler directly gets past the disabled button, so the handler itself must
    // refuse when there are no hours to clear.
    panel_->controlAction(panel_->getChildByName("qingchu_btn", -1));
    EXPECT_EQ(sentCount(), 0u);
}

struct VipCase {
    const char* name;
    int level;
    int vip;
    // Kept as text, as the panel's info dictionary holds it.
    const char* allowed;
};

// The rows pin the edges: level 0 needs VIP 4, level 3 needs VIP 9, and at level 4 even VIP 15
// does not allow another step.
const VipCase kVipCases[] = {
    {"Level0Vip4", 0, 4, "1"}, {"Level0Vip3", 0, 3, "0"}, {"Level1Vip6", 1, 6, "1"},
    {"Level3Vip8", 3, 8, "0"}, {"Level3Vip9", 3, 9, "1"}, {"Level4AnyVip", 4, 15, "0"},
};

class WKTransferCDPanelVipTest : public WKTransferCDPanelTest, public testing::WithParamInterface<VipCase> {};

TEST_P(WKTransferCDPanelVipTest, TheVipLevelDecidesTheNextCarriageLevel)
{
    record()->setTranferlevel(GetParam().level);
    record()->setVip(GetParam().vip);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(text(panel_->getInfo(), "enableUpdateLV"), GetParam().allowed);
    // The next level is filled in even where the step is refused, so level 4 reads "5" beside an
    // enableUpdateLV of "0".
    EXPECT_EQ(text(panel_->getInfo(), "nexttranferlevel"), std::to_string(GetParam().level + 1));
}

INSTANTIATE_TEST_SUITE_P(Levels, WKTransferCDPanelVipTest, testing::ValuesIn(kVipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTransferCDPanelTest, TheCarriageIsRaisedOnlyAfterItsPriceIsConfirmed)
{
    record()->setTranfercdcost(200);
    ASSERT_NE(open(), nullptr);
    press(panel_.get(), "shengji_btn");
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费200金币升级吗？"));
    // The price question is local; the command goes out only with the answer "1".
    EXPECT_EQ(sentCount(), 0u);
    answer("buyMaxTransferCD", "ok.xml");
    answerAlert("1");
    deliver(1);
    EXPECT_THAT(commands(1), ElementsAre("world!buyMaxTransferCD.action?#buyMaxTransferCD"));
    EXPECT_THAT(floatingTexts(), ElementsAre("成功升级马车！"));
}

TEST_F(WKTransferCDPanelTest, AnErrorLeavesThePanelOpen)
{
    // One hour of cooldown and two tokens leave one hour to clear, so the button is enabled and
    // the refusal really comes from the reply.
    record()->setAtttoken(2);
    record()->setTransferCD(3600000);
    ASSERT_NE(open(), nullptr);
    answer("recoverNewAreaTranferCD", "refused.xml");
    press(panel_.get(), "qingchu_btn");
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("操作失败"));
    EXPECT_NE(panel_->getParent(), nullptr);
}

}  // namespace
