/*
 * Feeds the gem and jade sale panel made-up or fixture replies and checks the stock it remembers
 * against the messages it floats. The panel keeps the last count of each group, and a buy reply is
 * compared with that memory: a group that falls from above zero to zero is announced as sold out.
 * Most tests therefore open with one set of counts, buy with another and look at the difference.
 * open and buy number their deliveries through a shared counter, while tests that tap for
 * themselves give the number outright.
 */
#include "events/WKYushiQingxiaoActivity.h"

#include "giftPanelsFixture.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A sale reply of that kind with one group per count ("good" written once per group).
std::string saleReply(int goodType, const std::vector<int>& counts)
{
    // For kind 2 and counts {0, 4} the list holds two good elements, with numleft 0 and then 4. A
    // single count gives a lone element, which the panel has to treat as a list of one.
    std::string xml = "<results><state>1</state><goodtype>" + std::to_string(goodType) + "</goodtype><goodlist>";
    for (int count : counts) xml += "<good><numleft>" + std::to_string(count) + "</numleft></good>";
    return xml + "</goodlist></results>";
}

class WKYushiQingxiaoActivityTest : public eventstest::GiftPanelTest {
protected:
    WKYushiQingxiaoActivityTest() : GiftPanelTest("yushi", {"yushiqingcang"}) {}

    // The panel shown with its goods answered by the XML.
    WKYushiQingxiaoActivity* open(const std::string& detailXml)
    {
        answerWith("getDetail", detailXml);
        WKYushiQingxiaoActivity* panel = WKYushiQingxiaoActivity::create("ui/yushiqingcang", nullptr);
        if (!panel) return nullptr;
        panel->show();
        // Incremented first, so the opening reply is number 1 and that of the first buy number 2.
        deliver(++answered_);
        harness_.stepFrame(0.3f);
        return panel;
    }

    void buy(WKYushiQingxiaoActivity* panel, const std::string& xml)
    {
        // Without this step floating() could still return the messages of the reply before.
        harness_.stepFrame(0.2f);  // the messages of an earlier reply are drawn
        answerWith("buy", xml);
        tap(panel->getChildByName("buy0", -1));
        deliver(++answered_);
    }

    // The panel's memory of the stock as text, in group order.
    static std::vector<std::string> remembered(WKYushiQingxiaoActivity* panel)
    {
        std::vector<std::string> counts;
        for (engine::Object* object : *panel->getgoodNumleftArray()) {
            counts.push_back(static_cast<engine::String*>(object)->getString());
        }
        return counts;
    }

    // Text of a label in the content view; "?" when the tag has no text label, so a missing one
    // fails the comparison and does not crash.
    static std::string label(WKYushiQingxiaoActivity* panel, int tag)
    {
        auto* text = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->getChildByTag(tag));
        return text ? text->getString() : "?";
    }

    // Number of replies delivered through open and buy. A direct deliver in a test does not
    // advance it, so such a test must not call buy afterwards.
    size_t answered_ = 0;
};

TEST_F(WKYushiQingxiaoActivityTest, OpensItsOwnGoodsAndStaysUnderOtherPanels)
{
    answer("getDetail", "detail.xml");
    WKYushiQingxiaoActivity* panel = WKYushiQingxiaoActivity::create("ui/yushiqingcang", nullptr);
    ASSERT_NE(panel, nullptr);
    // Before any reply the memory holds four zeros, so a group that is empty in the first reply
    // shows no fall.
    EXPECT_THAT(remembered(panel), ElementsAre("0", "0", "0", "0"));
    EXPECT_FALSE(panel->getIsMutex());
    panel->show();
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("dumpEvent!getDetail?#getDetail"));
    EXPECT_EQ(panel->getGoodType(), 2);
    EXPECT_EQ(label(panel, 1), "5");
    EXPECT_EQ(label(panel, 2), "100");
    EXPECT_THAT(remembered(panel), ElementsAre("5", "0", "3", "0"));
    EXPECT_THAT(floating(), IsEmpty());  // groups empty from the start are not announced
}

TEST_F(WKYushiQingxiaoActivityTest, BuyAnnouncesTheGroupThatSoldOut)
{
    WKYushiQingxiaoActivity* panel = open(fixtureText("replies/detail.xml"));
    ASSERT_NE(panel, nullptr);
    answer("buy", "bought.xml");
    tap(panel->getChildByName("buy0", -1));
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("dumpEvent!getDetail?#getDetail", "dumpEvent!buy?#buy"));
    // The memory goes from 5, 0, 3, 0 to 5, 0, 0, 0. Just the third group falls to zero; the
    // second and fourth were there already, hence one message and not three.
    EXPECT_THAT(floating(), ElementsAre("|购买成功！", "|此组玉石已经售完！"));
    EXPECT_THAT(remembered(panel), ElementsAre("5", "0", "0", "0"));
}

struct KindCase {
    const char* name;
    int goodType;
    const char* soldOut;
};

// Kind 2 is announced as 玉石, kinds 1 and 3 as 宝石. The leading bar is part of the floating text.
const KindCase kKindCases[] = {
    {"GemsOfKindOne", 1, "|此组宝石已经售完！"},
    {"Jade", 2, "|此组玉石已经售完！"},
    {"GemsOfKindThree", 3, "|此组宝石已经售完！"},
};

class WKYushiQingxiaoActivityKindTest : public WKYushiQingxiaoActivityTest,
                                        public testing::WithParamInterface<KindCase> {};

TEST_P(WKYushiQingxiaoActivityKindTest, SoldOutTextFollowsTheSaleKind)
{
    WKYushiQingxiaoActivity* panel = open(saleReply(GetParam().goodType, {2}));
    ASSERT_NE(panel, nullptr);
    buy(panel, saleReply(GetParam().goodType, {0}));
    EXPECT_THAT(floating(), ElementsAre("|购买成功！", GetParam().soldOut));
}

INSTANTIATE_TEST_SUITE_P(Kinds, WKYushiQingxiaoActivityKindTest, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKYushiQingxiaoActivityTest, GroupRefilledAndEmptiedAgainIsAnnouncedAgain)
{
    WKYushiQingxiaoActivity* panel = open(saleReply(2, {0, 0, 0, 0}));
    ASSERT_NE(panel, nullptr);
    // The second group rises from 0 to 4, which floats no sold-out text but must be remembered:
    // the next buy is announced only because it finds 4 and not 0.
    buy(panel, saleReply(2, {0, 4, 0, 0}));
    EXPECT_THAT(floating(), ElementsAre("|购买成功！"));
    auto* button = dynamic_cast<engine::Control*>(panel->getChildByName("buy0", -1));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());  // back on for the next buy
    buy(panel, saleReply(2, {0, 0, 0, 0}));
    EXPECT_THAT(floating(), ElementsAre("|购买成功！", "|此组玉石已经售完！"));
}

TEST_F(WKYushiQingxiaoActivityTest, LoneGroupCountsAsAListOfOne)
{
    WKYushiQingxiaoActivity* panel = open(saleReply(1, {3}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, 1), "3");
    buy(panel, saleReply(1, {0}));
    EXPECT_THAT(floating(), ElementsAre("|购买成功！", "|此组宝石已经售完！"));
    EXPECT_EQ(label(panel, 1), "0");
}

TEST_F(WKYushiQingxiaoActivityTest, EveryListedGroupIsRememberedBeyondTheFourth)
{
    WKYushiQingxiaoActivity* panel = open(saleReply(2, {1, 1, 1, 1, 6}));
    ASSERT_NE(panel, nullptr);
    // The memory grows past its four starting entries, so a fall in the fifth group, 6 to 0, is
    // noticed as well.
    EXPECT_THAT(remembered(panel), ElementsAre("1", "1", "1", "1", "6"));
    buy(panel, saleReply(2, {1, 1, 1, 1, 0}));
    EXPECT_THAT(floating(), ElementsAre("|购买成功！", "|此组玉石已经售完！"));
    EXPECT_THAT(remembered(panel), ElementsAre("1", "1", "1", "1", "0"));
}

TEST_F(WKYushiQingxiaoActivityTest, ReplyWithoutSaleKindOnlyReloads)
{
    WKYushiQingxiaoActivity* panel = open(saleReply(2, {5}));
    ASSERT_NE(panel, nullptr);
    // Kind 0 with a count of 0: the memory keeps its 5, so neither a sold-out message nor a new
    // count follows.
    buy(panel, saleReply(0, {0}));
    EXPECT_THAT(floating(), ElementsAre("|购买成功！"));
    EXPECT_THAT(remembered(panel), ElementsAre("5", "0", "0", "0"));
}

using WKYushiQingxiaoActivityFailureTest = support::EachFailureForm<WKYushiQingxiaoActivityTest>;

TEST_P(WKYushiQingxiaoActivityFailureTest, FailedBuyIsShownAndTheCountsStay)
{
    WKYushiQingxiaoActivity* panel = open(saleReply(2, {5, 1}));
    ASSERT_NE(panel, nullptr);
    failWith("buy", form(), "玉石不足");
    tap(panel->getChildByName("buy0", -1));
    // open took number 1, so the failed buy is request 2.
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("玉石不足")));
    // The two groups of the opening reply fill the first two entries; the others keep their
    // starting zeros.
    EXPECT_THAT(remembered(panel), ElementsAre("5", "1", "0", "0"));
    EXPECT_EQ(label(panel, 1), "5");
}

TEST_P(WKYushiQingxiaoActivityFailureTest, FailedOpeningIsShownAndLeavesThePageEmpty)
{
    failWith("getDetail", form(), "活动已结束");
    WKYushiQingxiaoActivity* panel = WKYushiQingxiaoActivity::create("ui/yushiqingcang", nullptr);
    ASSERT_NE(panel, nullptr);
    panel->show();
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("活动已结束")));
    // With no goods read, the memory and the sale kind keep their starting values, yet the panel
    // itself stays open.
    EXPECT_THAT(remembered(panel), ElementsAre("0", "0", "0", "0"));
    EXPECT_EQ(panel->getGoodType(), 0);
    EXPECT_TRUE(onPanelLayer(panel));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKYushiQingxiaoActivityFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
