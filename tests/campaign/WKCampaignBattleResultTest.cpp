/*
 * Builds campaign result layers and checks the rows, chest count, prices and buttons they show,
 * then what tripling, opening and going back do. A layer made with a battle view as delegate reads
 * the stored record's result text: a verdict line, a time line, a rating line and a line of
 * numbers parted by "|". A layer made without a delegate takes its chests and triple price from
 * the player instead. Answers are queued before the call that sends the request, and deliver()
 * then hands them to the layer.
 */
#include "campaign/WKCampaignBattleResult.h"

#include "campaign/WKCampaignBattleView.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaign/campaignFixture.h"
#include "core/WKPlayerBattleInfo.h"
#include "support/failureForms.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The verdict line decides the outcome: the cases that start with this text count as lost, those
// that start with 胜利 as won.
const char kLost[] = "您在规定时间内没有赢得胜利！";

// Looks at direct children only and keeps their order, which lets a test take the first text as
// the verdict.
std::vector<std::string> labelTexts(engine::Node* node)
{
    std::vector<std::string> texts;
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) texts.push_back(label->getString());
    }
    return texts;
}

// A sprite can have no display frame, so that is checked before its name is read.
bool showsFrame(engine::Node* node, const std::string& name)
{
    for (engine::Node* child : node->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->displayFrame() && sprite->displayFrame()->getName() == name) return true;
    }
    return false;
}

// Hidden buttons are left out, so back() gives the last one the player can see: the open button on
// a won layer with chests, the way back on a lost one.
std::vector<engine::ControlButton*> buttons(engine::Node* node)
{
    std::vector<engine::ControlButton*> found;
    for (engine::Node* child : node->getChildren()) {
        auto* button = dynamic_cast<engine::ControlButton*>(child);
        if (button && button->isVisible()) found.push_back(button);
    }
    return found;
}

class WKCampaignBattleResultTest : public campaigntest::CampaignFixture {
protected:
    // A layer made by a campaign view over the stored record with that result text.
    WKCampaignBattleResult* resultOf(const std::string& text, int bxnum = 0, int vip = 9)
    {
        campaigntest::namedPlayer(vip);
        // The view made for the delegate asks "ready" once; that request is not the layer's.
        answerWithFixture("campaign!ready", "ready-12000.xml");
        WKCampaignBattleView* delegate = WKCampaignBattleView::create(1);
        delegates_->addObject(delegate);
        EXPECT_TRUE(harness_.http().waitForAnswers(startRequests_ + 1));
        // Moves the base past the delegate's request, so that deliver(1) and startRequests_ + 1
        // mean the layer's first request, even when a test builds several layers.
        ++startRequests_;
        WKCampaignBattleXmlInfo* state = WKCampaignBattleXmlInfo::create();
        state->setCampaignresult(engine::String::create(text));
        state->setBxnum(bxnum);
        WKPlayerDataManager::sharedInstance()->setCampaignBattleXmlInfo(state);
        WKCampaignBattleResult* layer = WKCampaignBattleResult::create(delegate);
        main_->getTopLayer()->addChild(layer);
        return layer;
    }

    // Without a delegate the layer needs no record and no request: the chest count and the price
    // of the triple come from the two player fields set here.
    WKCampaignBattleResult* cityResult(int bxnum, int price, int vip)
    {
        WKPlayerInfo* player = campaigntest::namedPlayer(vip);
        player->setBxnum(bxnum);
        player->setBx3gold(price);
        WKCampaignBattleResult* layer = WKCampaignBattleResult::create(nullptr);
        main_->getTopLayer()->addChild(layer);
        return layer;
    }

    // The count label is found by its tag 111; "-" stands for a layer that shows no chest row.
    std::string countText(WKCampaignBattleResult* layer)
    {
        auto* label = dynamic_cast<engine::LabelTTF*>(layer->getChildByTag(111));
        return label ? label->getString() : "-";
    }

    // The delegate views are not added to a scene; this array holds them beside the layers that
    // point to them.
    engine::Ref<engine::Array> delegates_{engine::Array::create()};
};

struct TextCase {
    const char* name;
    std::string text;
    bool won;
    bool timeRow;
    int boxes;      // -1: no chest row
    int thirdGold;  // 0: no triple group
    // Empty where the rating picture is not checked.
    const char* ratingFrame;
};

class WKCampaignBattleResultTextTest : public WKCampaignBattleResultTest,
                                       public testing::WithParamInterface<TextCase> {};

TEST_P(WKCampaignBattleResultTextTest, ResultTextLaysOutItsRows)
{
    const TextCase& row = GetParam();
    WKCampaignBattleResult* layer = resultOf(row.text, 1);
    EXPECT_EQ(layer->getIsWin(), row.won);
    EXPECT_EQ(showsFrame(layer, "campaignbattle_pic_huashijian.png"), row.timeRow);
    // WonInFull has the numbers 0|2|3|1|0|300, counted from field 0: 3 - 1 + 1 = 3 chests, shown
    // as "X 3". ShortLineReadsMissingFieldsAsZero has only 0|3|4, so field 3 counts as 0 and 4 - 0
    // + 1 gives 5.
    EXPECT_EQ(countText(layer), row.boxes < 0 ? "-" : "X " + std::to_string(row.boxes));
    // The price of the triple is field 5: 300 in WonInFull, and 0 where the field is 0 or missing,
    // which also leaves out the button.
    EXPECT_EQ(layer->getThirdGold(), row.thirdGold);
    EXPECT_EQ(layer->getthirdBtn() != nullptr, row.thirdGold > 0);
    // In these cases the picture's number is 6 less field 1: a 2 shows campaign_result4.png and a
    // 5 shows campaign_result1.png.
    if (*row.ratingFrame) { EXPECT_TRUE(showsFrame(layer, row.ratingFrame)); }
    EXPECT_EQ(showsFrame(layer, "campaign_result_shibai.png"), !row.won);
}

// Boxes: field 2 − field 3 + the record's chest count (1).
INSTANTIATE_TEST_SUITE_P(
    Texts, WKCampaignBattleResultTextTest,
    testing::Values(TextCase{"WonInFull", "胜利\n共用时间：02:10\n评价\n0|2|3|1|0|300", true, true, 3, 300,
                             "campaign_result4.png"},
                    TextCase{"LostWithChests", std::string(kLost) + "\n共用时间：05:00\n\n0|5|1|0|0|200", false, true,
                             2, 200, "campaign_result1.png"},
                    TextCase{"NoTripleForZeroGold", "胜利\n共用时间：02:10\n评价\n0|1|2|1|0|0", true, true, 2, 0,
                             "campaign_result5.png"},
                    TextCase{"ShortLineReadsMissingFieldsAsZero", "胜利\n共用时间：02:10\n评价\n0|3|4", true, true, 5,
                             0, "campaign_result3.png"},
                    TextCase{"NoColonNoTimeRow", "胜利\n用时02:10", true, false, -1, 0, ""},
                    TextCase{"OneLineWon", "胜利", true, false, -1, 0, ""},
                    TextCase{"LostAlone", kLost, false, false, -1, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The chests of fields at and past the int range: field 2 − field 3 + the record's 1 is worked out
// wide and held to an int ("9999999999" reads as its low 32 bits, 1410065407); three times it is
// shown exact.
struct ChestLimitCase {
    const char* name;
    const char* fields;
    const char* count;
    const char* tripled;
};

// First row: 2147483647 + 2147483648 + 1 = 4294967296, held at 2147483647, and three times that is
// 6442450941. Second row: 1410065407 + 1 + 1 = 1410065409 still fits an int, but its triple
// 4230196227 does not, so the tripled count needs a wider type.
const ChestLimitCase kChestLimits[] = {
    {"HeldAtTheLargestInt", "0|-2147483648|2147483647|-2147483648|0|300", "X 2147483647", "X 6442450941"},
    {"PastTheRangeReadsItsLow32Bits", "0|-1|9999999999|-1|0|300", "X 1410065409", "X 4230196227"},
};

class WKCampaignBattleResultChestLimitTest : public WKCampaignBattleResultTest,
                                             public testing::WithParamInterface<ChestLimitCase> {};

TEST_P(WKCampaignBattleResultChestLimitTest, TheChestCountNeitherWrapsNorOverflows)
{
    WKCampaignBattleResult* layer = resultOf(std::string("胜利\n共用时间：02:10\n评价\n") + GetParam().fields, 1);
    EXPECT_EQ(countText(layer), GetParam().count);
    layer->thirdBtnPress(layer->getthirdBtn());
    // The press only raises the question; the count triples when the alert is accepted.
    ASSERT_NE(lastAlert(), nullptr);
    lastAlert()->acceptButtonTapped(nullptr);
    EXPECT_EQ(countText(layer), GetParam().tripled);
}

INSTANTIATE_TEST_SUITE_P(Limits, WKCampaignBattleResultChestLimitTest, testing::ValuesIn(kChestLimits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCampaignBattleResultTest, LostLayerOffersOnlyTheWayBack)
{
    WKCampaignBattleResult* layer = resultOf(std::string(kLost) + "\n共用时间：05:00\n\n0|5|1|0|0|200", 0);
    const auto shown = buttons(layer);
    // A lost layer with chests has no open button. The price of 200 brings the triple button, and
    // the way back comes last in child order.
    ASSERT_EQ(shown.size(), 2u);  // the triple chest and back
    EXPECT_EQ(shown.back()->getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_EQ(shown.back()->getPosition(), engine::Point(350, 610.0f / 3));
    EXPECT_EQ(labelTexts(layer).front(), kLost);
}

TEST_F(WKCampaignBattleResultTest, TripleChestWantsVipNine)
{
    // The two levels on either side of the limit. Below nine the button is still there but
    // disabled, and its label gives the reason in place of the price.
    for (int vip : {8, 9}) {
        SCOPED_TRACE(vip);
        WKCampaignBattleResult* layer = resultOf("胜利\n共用时间：02:10\n评价\n0|2|3|1|0|300", 0, vip);
        ASSERT_NE(layer->getthirdBtn(), nullptr);
        EXPECT_EQ(layer->getthirdBtn()->isEnabled(), vip == 9);
        const auto texts = labelTexts(layer);
        EXPECT_NE(std::find(texts.begin(), texts.end(), vip == 9 ? "300金币" : "VIP等级不足"), texts.end());
        layer->removeFromParent();
    }
}

TEST_F(WKCampaignBattleResultTest, TripleChestAfterItsConfirmationOpensWithModeTwo)
{
    WKCampaignBattleResult* layer = resultOf("胜利\n共用时间：02:10\n评价\n0|2|3|1|0|300", 0);
    layer->thirdBtnPress(layer->getthirdBtn());
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{"您确定要花费300金币获得三倍宝箱吗？"}));
    EXPECT_EQ(layer->getopenType(), 0);  // nothing chosen before the answer
    lastAlert()->acceptButtonTapped(nullptr);
    // The accepted triple is remembered as open type 2, which open() later sends as the mode of
    // its request.
    EXPECT_EQ(layer->getopenType(), 2);
    EXPECT_FALSE(layer->getthirdBtn()->isEnabled());
    // The record adds no chests here: 3 - 1 + 0 = 2, tripled to 6.
    EXPECT_EQ(countText(layer), "X 6");
    EXPECT_EQ(effects("music/qian.mp3"), 1);

    answerWithFixture("campaign!openBx", "openBx.xml");
    layer->open(buttons(layer).back());
    // Only the query matters here, so the test waits for the request and does not deliver its
    // answer.
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 1));
    EXPECT_EQ(queries().back(), "campaign!openBx.action?mode=2&");
}

TEST_F(WKCampaignBattleResultTest, OpenedChestsListTheGains)
{
    WKCampaignBattleResult* layer = resultOf("胜利\n共用时间：02:10\n评价\n0|2|3|1|0|0", 0);
    answerWithFixture("campaign!openBx", "openBx.xml");
    engine::ControlButton* open = buttons(layer).back();
    layer->open(open);
    // The button hides as soon as it is pressed, before the answer comes, so a second press cannot
    // send another opening.
    EXPECT_FALSE(open->isVisible());
    deliver(1);
    EXPECT_EQ(queries().back(), "campaign!openBx.action?mode=0&");
    // The answer empties the chest widgets and takes the count label away, which makes room for
    // the list of gains.
    EXPECT_EQ(layer->getUis()->count(), 0u);
    EXPECT_EQ(countText(layer), "-");
    std::vector<std::pair<std::string, float>> lines;
    for (engine::Node* child : layer->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label) lines.emplace_back(label->getString(), label->getPosition().y);
    }
    // Text and height are compared together: the gain stands 30 below its heading.
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, float>>{{"恭喜您获得：", 406}, {"120军功", 376}}));
    // The back button stands where the open button was.
    EXPECT_EQ(buttons(layer).size(), 1u);
}

TEST_F(WKCampaignBattleResultTest, AnOpeningWithoutGainsOnlyClearsTheChests)
{
    WKCampaignBattleResult* layer = resultOf("胜利\n共用时间：02:10\n评价\n0|2|3|1|0|0", 0);
    answerWithFixture("campaign!openBx", "done.xml");
    layer->open(buttons(layer).back());
    deliver(1);
    EXPECT_EQ(layer->getUis()->count(), 0u);
    // With nothing gained even the heading of the list is left out.
    EXPECT_TRUE(labelTexts(layer).empty());
}

TEST_F(WKCampaignBattleResultTest, CityFormShowsChestsOnlyWithATriplePrice)
{
    // The player owns two chests, yet a price of 0 hides the whole chest row; a layer without a
    // delegate also counts as won.
    WKCampaignBattleResult* plain = cityResult(2, 0, 9);
    EXPECT_TRUE(plain->getIsWin());
    EXPECT_EQ(countText(plain), "-");
    EXPECT_TRUE(showsFrame(plain, "zhandou_pic_shengli.png"));
    EXPECT_EQ(buttons(plain).size(), 1u);
    plain->removeFromParent();

    WKCampaignBattleResult* triple = cityResult(2, 150, 9);
    EXPECT_EQ(countText(triple), "X 2");
    ASSERT_NE(triple->getthirdBtn(), nullptr);
    triple->thirdBtnPress(triple->getthirdBtn());
    EXPECT_EQ(alertTexts().back(), "您确定要花费150金币获得三倍宝箱吗？");
}

TEST_F(WKCampaignBattleResultTest, CityBackTakesOnlyTheLayer)
{
    WKCampaignBattleResult* layer = cityResult(2, 0, 0);
    // The weak reference turns null when the layer is destroyed, which tells leaving the scene
    // apart from the end of its life.
    engine::WeakRef<engine::Node> kept(layer);
    layer->back(nullptr);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_NE(kept.get(), nullptr);  // alive to the end of the frame
    harness_.stepFrame();
    EXPECT_EQ(kept.get(), nullptr);
}

TEST_F(WKCampaignBattleResultTest, BackFromTheBattleViewCopiesTheSnapshotAndClosesTheView)
{
    answerWithFixture("campaign!ready", "ready-12000.xml");
    WKCampaignBattleView* view = WKCampaignBattleView::create(1);
    // Unlike in resultOf, the view is on the top layer here, because back() has to take it off.
    main_->getTopLayer()->addChild(view);
    WKCampaignBattleXmlInfo* state = WKCampaignBattleXmlInfo::create();
    state->setCampaignresult(engine::String::create("胜利"));
    engine::Dictionary* values = campaigntest::reply("<prestige>77</prestige><forces>500</forces><jyungong>9</jyungong>");
    state->setPlayerBattleInfo(WKPlayerBattleInfo::create(values));
    WKPlayerDataManager::sharedInstance()->setCampaignBattleXmlInfo(state);
    WKCampaignBattleResult* layer = WKCampaignBattleResult::create(view);
    view->addChild(layer, 3);
    engine::WeakRef<engine::Node> keptView(view);
    layer->back(nullptr);
    EXPECT_EQ(view->getParent(), nullptr);
    // The snapshot's values are in the player's record as soon as back() returns. The stored
    // campaign record is gone after the next frame, so a later copy would find nothing to read.
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    EXPECT_EQ(player->getPrestige(), 77);
    EXPECT_EQ(player->getForces(), 500);
    EXPECT_EQ(player->getJyungong(), 9);
    harness_.stepFrame();
    EXPECT_EQ(keptView.get(), nullptr);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo(), nullptr);
}

// Recoveries run once for each form in which the request can fail.
using WKCampaignBattleResultTestFailureForms = support::EachFailureForm<WKCampaignBattleResultTest>;

TEST_P(WKCampaignBattleResultTestFailureForms, ARefusedOpeningKeepsTheChestsAndTheWayBack)
{
    WKCampaignBattleResult* layer = resultOf("胜利\n共用时间：02:10\n评价\n0|2|3|1|0|0", 0);
    support::queueFailure(harness_.http(), "campaign!openBx", form(), "宝箱已开启");
    layer->open(buttons(layer).back());
    deliver(1);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{failureText("宝箱已开启")}));
    // Field 2 less field 3 is 3 - 1 = 2, the count from before the refused opening.
    EXPECT_EQ(countText(layer), "X 2");
    // open() hid the pressed button, so one visible button shows that the refusal does not leave
    // the player stuck.
    EXPECT_EQ(buttons(layer).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKCampaignBattleResultTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
