/*
 * Covers the training ground, a grid of nine tiles that is filled, highlighted and tapped. Its
 * `reloadData` takes two kinds of data: a page reply rebuilds counts, tiles and prices, while a
 * single general's row marks the open positions he can be sent to. What a tap does depends on that
 * state: it trains the chosen general, publishes the one already training, asks to buy the next
 * position or only selects the tile. The request mark shows which request was last started: 0 for
 * none, 1 for training and 3 for buying. Tiles are counted from 0 and position ids from 1, so tile
 * 2 is position 3.
 */
#include "generals/WKUpgradeTrainView.h"

#include "trainGroundFixture.h"

#include "framework/WKButton.h"
#include "generals/WKGroupItem.h"
#include "core/keyPaths.h"
#include "generals/WKGroupItemList.h"
#include "framework/WKDetailPanel.h"

#include "engine/base/Array.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"

#include <gtest/gtest.h>

namespace {

using generalstest::TrainGroundFixture;

// Adds nothing to the shared fixture; it gives these tests their suite name and a base for the two
// parameterised suites.
class WKUpgradeTrainViewTest : public TrainGroundFixture {};

// --- Building ---

TEST_F(WKUpgradeTrainViewTest, NineTilesOfTheLockedPictureStandInThreeRowsTopRowFirst)
{
    openGround();
    ASSERT_EQ(grid_->getItemArr()->count(), 9u);
    // The locked picture is 120 x 100: centres in columns 124 apart from 72, rows 122 apart from 54.
    EXPECT_EQ(grid_->getContentSize(), engine::Size(370, 310));
    // The y axis points up, so the top row has the largest y. Tile 5 is in column 5 % 3 = 2 and
    // row 5 / 3 = 1, which puts it at (320, 176).
    const float xs[] = {72, 196, 320};
    const float ys[] = {298, 176, 54};
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        WKTrainViewItem* one = tile(index);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->getParent(), grid_);
        EXPECT_EQ(one->getPosition(), engine::Point(xs[index % 3], ys[index / 3]));
        EXPECT_EQ(one->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_EQ(one->getContentSize(), engine::Size(120, 100));
        // Each tile reports its touches to the grid, so the grid decides what a tap means.
        EXPECT_EQ(one->getTarget(), grid_);
    }
}

TEST_F(WKUpgradeTrainViewTest, TheLoaderMakesTheGridAndTheTutorialFindsTilesAndButtonsByIndex)
{
    engine::Ref<WKUpgradeTrainView> fresh(WKUpgradeTrainView::create());
    // Until the first reload the lookup is kept for later.
    EXPECT_EQ(fresh->getChildByIndex(4), nullptr);
    openGround();
    EXPECT_EQ(grid_->getChildByIndex(4), tile(4));
    // Indexes from 1000 on stand for upgrade buttons: 1002 is the button of tile 2, while a plain
    // 4 is tile 4 itself.
    EXPECT_EQ(grid_->getChildByIndex(1002), tile(2)->getUpgradeBtn());
    // One past the last tile gives null and not a neighbour.
    EXPECT_EQ(grid_->getChildByIndex(9), nullptr);
}

// --- Full reload ---

TEST_F(WKUpgradeTrainViewTest, APageReplyTakesTheCountsAndTheEntries)
{
    openGround();
    // Three open positions make tile 3 the next one for sale, at the price of 50 read below.
    EXPECT_EQ(grid_->getUnlockCount(), 3);
    EXPECT_EQ(grid_->getBuyPosCost(), 50);
    EXPECT_EQ(grid_->getTuFeiCDMark(), 120);
    EXPECT_EQ(grid_->getCDFlag(), 1);
    EXPECT_EQ(grid_->getTuFeiNum(), 4);
    ASSERT_NE(grid_->getItems(), nullptr);
    EXPECT_EQ(grid_->getItems()->count(), 9u);
    ASSERT_NE(grid_->getGoldGuide(), nullptr);
    EXPECT_EQ(grid_->getGoldGuide()->getString(), "1");
    EXPECT_EQ(grid_->getRequestMark(), 0);
    EXPECT_TRUE(harness_.logged("trainposLevel : 5"));
}

struct OpenCase {
    const char* name;
    // The tile's index counts from 0 while the id sent to the server counts from 1, so the two
    // differ by one in each row of the table.
    int index;
    int positionId;
    float buttonPictureWidth;  // the level's button picture is 40 + level wide
    bool enabled;
};

// Levels 2, 5 and 1; the highest level cannot be raised.
const OpenCase kOpenCases[] = {
    {"LevelTwo", 0, 1, 42, true},
    {"LevelFive", 1, 2, 45, false},
    {"LevelOne", 2, 3, 41, true},
};

class WKUpgradeTrainViewOpenTest : public WKUpgradeTrainViewTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(WKUpgradeTrainViewOpenTest, AnOpenPositionShowsItsLevelOnTheButton)
{
    openGround();
    WKTrainViewItem* one = tile(GetParam().index);
    EXPECT_EQ(pictureOf(one), "wujiang_pic_yijiesuo.png");
    EXPECT_EQ(one->getUnlock(), 1);
    EXPECT_EQ(one->getTrainPosId(), GetParam().positionId);
    WKButton* button = one->getUpgradeBtn();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->isEnabled(), GetParam().enabled);
    // A button has a separate picture for each state. The level-five button is disabled, so a
    // level set on the normal picture alone would not show there.
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled}) {
        SCOPED_TRACE(state);
        engine::Scale9Sprite* background = button->getBackgroundSpriteForState(state);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getOriginalSize().width, GetParam().buttonPictureWidth);
    }
    EXPECT_EQ(one->getChildByTag(WKTrainViewItem::kPriceTag), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Positions, WKUpgradeTrainViewOpenTest, testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKUpgradeTrainViewTest, TrainingGeneralsShowTheirPortraitAndTheRebirthMarkFromItsLevel)
{
    openGround();
    // 关羽 on position 2: a 128 x 130 portrait drawn 64 wide, two rows short; level 60 of 60.
    WKTrainViewItem* guanyu = tile(1);
    ASSERT_NE(guanyu->getGeneralInfo(), nullptr);
    EXPECT_EQ(guanyu->getGeneralInfo()->valueForKey("generalname")->getString(), "关羽");
    EXPECT_EQ(guanyu->getIsTrainingId(), 2);
    EXPECT_EQ(pictureOf(guanyu->getGeneralTitle()), "guanyu.png");
    // The height of 130 is cut to 128 to make the part shown square, and the scale is 64 / 128 =
    // 0.5. 张飞's portrait below is expected at scale 1.
    EXPECT_EQ(guanyu->getGeneralTitle()->getTextureRect(), engine::Rect(0, 0, 128, 128));
    EXPECT_FLOAT_EQ(guanyu->getGeneralTitle()->getScale(), 0.5f);
    // The mark shows from the rebirth level itself, so 60 of 60 is enough.
    EXPECT_TRUE(guanyu->getShift()->isVisible());
    // 张飞 on position 1 is below his rebirth level.
    WKTrainViewItem* zhangfei = tile(0);
    EXPECT_EQ(pictureOf(zhangfei->getGeneralTitle()), "zhangfei.png");
    EXPECT_FLOAT_EQ(zhangfei->getGeneralTitle()->getScale(), 1.0f);
    EXPECT_FALSE(zhangfei->getShift()->isVisible());
    // Position 3 is open and empty.
    EXPECT_EQ(tile(2)->getGeneralInfo(), nullptr);
    EXPECT_EQ(pictureOf(tile(2)->getGeneralTitle()), "wujiang_pic_wenhao.png");
    EXPECT_TRUE(harness_.logged("flag : zhaoyun"));
}

TEST_F(WKUpgradeTrainViewTest, TheNextPositionShowsTheLockAndItsPriceAndTheRestOnlyTheirBackground)
{
    openGround();
    // With three positions open, index 3 is the first locked one and the only tile that offers a
    // price.
    WKTrainViewItem* next = tile(3);
    EXPECT_EQ(next->getMarkId(), 3);
    EXPECT_EQ(next->getUnlock(), 0);
    EXPECT_FALSE(next->getUpgradeBtn()->isVisible());
    EXPECT_TRUE(next->getGeneralTitleBg()->isVisible());
    EXPECT_EQ(pictureOf(next->getGeneralTitle()), "wujiang_pic_suo.png");
    EXPECT_EQ(pictureOf(next), "wujiang_pic_weijiesuo.png");
    auto* price = dynamic_cast<engine::LabelTTF*>(next->getChildByTag(WKTrainViewItem::kPriceTag));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "50金币解锁");
    EXPECT_EQ(price->getFontSize(), 16);
    EXPECT_EQ(price->getColor(), engine::Color3B(244, 204, 119));
    // Half the tile's width of 120, so with its centred anchor the price stays in the middle
    // whatever its length.
    EXPECT_EQ(price->getPosition(), engine::Point(60, 13));
    EXPECT_EQ(price->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_FALSE(next->getVipConfine());
    // Tiles 4 to 8 are locked behind the next one: they keep their background but show no frame,
    // portrait, button or price.
    for (int index = 4; index < 9; ++index) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(tile(index)->getUpgradeBtn()->isVisible());
        EXPECT_FALSE(tile(index)->getGeneralTitleBg()->isVisible());
        EXPECT_FALSE(tile(index)->getGeneralTitle()->isVisible());
        EXPECT_EQ(tile(index)->getChildByTag(WKTrainViewItem::kPriceTag), nullptr);
        EXPECT_EQ(tile(index)->getUnlock(), 0);
    }
}

TEST_F(WKUpgradeTrainViewTest, AllNinePositionsOpenLeaveNothingToBuy)
{
    openGround("trainInfoFull.xml");
    // With nine open positions the next index would be 9, which has no tile, so the reload must
    // not look for one to price.
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tile(index)->getUnlock(), 1);
        EXPECT_TRUE(tile(index)->getUpgradeBtn()->isEnabled());
        EXPECT_EQ(tile(index)->getChildByTag(WKTrainViewItem::kPriceTag), nullptr);
    }
}

TEST_F(WKUpgradeTrainViewTest, TheLowestVipLevelInAReplyNamesItselfWithoutOverflow)
{
    openGround();
    engine::Dictionary* page = reply("trainInfoBought.xml");
    ASSERT_NE(page, nullptr);
    auto* positions = dynamic_cast<engine::Array*>(page->objectForKey("trainpos"));
    ASSERT_NE(positions, nullptr);
    // This reply has four open positions, so entry 4 is the next one and the one whose VIP level
    // ends up in the text.
    static_cast<engine::Dictionary*>(positions->objectAtIndex(4))
        ->setObject(engine::String::create("-2147483648"), "nextvip");
    grid_->reloadData(page);
    auto* price = dynamic_cast<engine::LabelTTF*>(tile(4)->getChildByTag(WKTrainViewItem::kPriceTag));
    ASSERT_NE(price, nullptr);
    // The text normally names the level below the one required, so 5 gives 4. Taking one from the
    // smallest 32-bit integer would overflow, so here the level is named unchanged.
    EXPECT_EQ(price->getString(), "VIP-2147483648以上可解锁");
}

TEST_F(WKUpgradeTrainViewTest, AfterABuyTheNewPositionOpensWithoutItsPriceAndTheNextNeedsVip)
{
    openGround();
    // Starts the purchase first, so the reload meets a grid whose request mark is 3, as it would
    // after a real buy.
    touchDown(tile(3));
    EXPECT_EQ(grid_->getRequestMark(), 3);
    engine::Dictionary* page = reply("trainInfoBought.xml");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->objectForKey("state"), nullptr);
    grid_->reloadData(page);
    WKTrainViewItem* bought = tile(3);
    EXPECT_EQ(bought->getUnlock(), 1);
    EXPECT_TRUE(bought->getUpgradeBtn()->isVisible());
    EXPECT_TRUE(bought->getGeneralTitleBg()->isVisible());
    EXPECT_EQ(bought->getGeneralTitleBg()->getPosition(), engine::Point(55, 71));
    EXPECT_EQ(pictureOf(bought->getGeneralTitle()), "wujiang_pic_wenhao.png");
    // The price label was added while the tile was locked, so opening the tile has to remove it
    // again.
    EXPECT_EQ(bought->getChildByTag(WKTrainViewItem::kPriceTag), nullptr);
    // The fifth position needs VIP 5: the text names the level below it.
    WKTrainViewItem* next = tile(4);
    EXPECT_TRUE(next->getVipConfine());
    auto* price = dynamic_cast<engine::LabelTTF*>(next->getChildByTag(WKTrainViewItem::kPriceTag));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "VIP4以上可解锁");
    // The reload that the page data brings again finds no general on the open positions.
    EXPECT_EQ(tile(0)->getGeneralInfo(), nullptr);
}

// --- Highlight reload ---

TEST_F(WKUpgradeTrainViewTest, AChosenGeneralHighlightsEveryOpenPositionButTheOneHeTrainsOn)
{
    openGround();
    grid_->reloadData(generalRow("12"));
    EXPECT_EQ(grid_->getMarkTrainerId(), 12);
    ASSERT_NE(grid_->getGeneralDic(), nullptr);
    EXPECT_EQ(grid_->getGeneralDic()->valueForKey("generalid")->getString(), "12");
    // All three open tiles count as highlighted, even the one where the chosen general trains. On
    // that tile the glow exists but is hidden, and the selection frame is shown in its place.
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        WKTrainViewItem* one = tile(index);
        EXPECT_EQ(one->getIsHighLight(), 1);
        engine::Node* glow = one->getGeneralTitleBg()->getChildByTag(WKTrainViewItem::kHighlightTag);
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->getPosition(), one->getGeneralTitle()->getPosition());
        EXPECT_EQ(glow->getZOrder(), 1);
        // The glow is animated, so an action has to be running on it from the start.
        EXPECT_GT(glow->getNumberOfRunningActions(), 0u);
        // Position 2 is where 关羽 trains already: its frame marks him instead.
        EXPECT_EQ(glow->isVisible(), index != 1);
        EXPECT_EQ(one->getSelectFrame()->isVisible(), index == 1);
    }
    for (int index = 3; index < 9; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tile(index)->getIsHighLight(), 0);
        EXPECT_EQ(tile(index)->getGeneralTitleBg()->getChildByTag(WKTrainViewItem::kHighlightTag), nullptr);
    }
}

TEST_F(WKUpgradeTrainViewTest, ACancelledChoiceHidesTheFramesAndKeepsTheLastGeneral)
{
    openGround();
    grid_->reloadData(generalRow("12"));
    // Holds the dictionary so that the later pointer comparison cannot match a new object at the
    // same address.
    engine::Ref<engine::Dictionary> chosen(grid_->getGeneralDic());
    // A row with id "0" means that the choice was cancelled. It hides the frames but leaves the
    // stored general, unlike `cancelSelection`, which clears it.
    grid_->reloadData(generalRow("0"));
    EXPECT_FALSE(tile(1)->getSelectFrame()->isVisible());
    EXPECT_EQ(grid_->getGeneralDic(), chosen.get());
    EXPECT_EQ(grid_->getMarkTrainerId(), 12);
}

TEST_F(WKUpgradeTrainViewTest, CancellingTheSelectionTakesEveryHighlightAway)
{
    openGround();
    // General 9 trains on none of the open positions, so the glow is due on all three and the
    // cancelling has something to remove from each.
    grid_->reloadData(generalRow("9"));
    grid_->cancelSelection();
    EXPECT_EQ(grid_->getGeneralDic(), nullptr);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tile(index)->getIsHighLight(), 0);
        // Clearing the flag is not enough: the glow node has to leave the frame as well.
        EXPECT_EQ(tile(index)->getGeneralTitleBg()->getChildByTag(WKTrainViewItem::kHighlightTag), nullptr);
    }
}

TEST_F(WKUpgradeTrainViewTest, ATouchBeginningOutsideTheGridCancelsTheSelection)
{
    openGround();
    grid_->reloadData(generalRow("9"));
    // Edges count as inside.
    engine::Ref<engine::Touch> touch(engine::Touch::create());
    { const engine::Point at = grid_->convertToWorldSpace(engine::Point(370, 310)); touch->setTouchInfo(1, at, at); }
    // The point (370, 310) is the far corner of the grid's content size and still counts as
    // inside.
    grid_->hitTest(touch, nullptr);
    EXPECT_NE(grid_->getGeneralDic(), nullptr);
    { const engine::Point at = grid_->convertToWorldSpace(engine::Point(371, 10)); touch->setTouchInfo(1, at, at); }
    // The same point, one unit beyond the right edge, is tried in two phases. A finger that moves
    // outside keeps the choice, and only a touch that begins there drops it.
    touch->setPhase(engine::Touch::kPhaseMoved);
    grid_->hitTest(touch, nullptr);
    EXPECT_NE(grid_->getGeneralDic(), nullptr);
    touch->setPhase(engine::Touch::kPhaseBegan);
    grid_->hitTest(touch, nullptr);
    EXPECT_EQ(grid_->getGeneralDic(), nullptr);
    EXPECT_EQ(tile(0)->getIsHighLight(), 0);
}

// --- Publishing a training general ---

TEST_F(WKUpgradeTrainViewTest, TappingATrainingGeneralPublishesHisRowWithTheRapidTrainingState)
{
    openGround();
    // Counted from here because opening the page may already have notified the listener; the tests
    // compare with this number and not with zero.
    const int before = listener_->count;
    tap(tile(1));
    EXPECT_EQ(listener_->count, before + 1);
    engine::Dictionary* value = grid_->getDictValue();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->valueForKey("generalid")->getString(), "12");
    // The row of a general has these four values added from the page's counts: cooldown 120, flag
    // 1, number 4 and guide 1, the same as the grid took from the reply.
    EXPECT_EQ(value->valueForKey("cd")->getString(), "120");
    EXPECT_EQ(value->valueForKey("cdflag")->getString(), "1");
    EXPECT_EQ(value->valueForKey("tfnum")->getString(), "4");
    EXPECT_EQ(value->valueForKey("goldguide")->getString(), "1");
    // Notifying the listener with an empty module and submodule publishes the row without starting
    // a request.
    EXPECT_EQ(grid_->getCommandModule(), "");
    EXPECT_EQ(grid_->getCommandSubmodule(), "");
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tile(index)->getSelectFrame()->isVisible(), index == 1);
    }
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKUpgradeTrainViewTest, TappingATrainingGeneralSelectsHimInTheGeneralListQuietly)
{
    openGround();
    auto* list = dynamic_cast<WKGroupItemList*>(page_->getChildByTag(99));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getItemArray(), nullptr);
    ASSERT_EQ(list->getItemArray()->count(), 3u) << "关羽, 赵云 and 张飞, largest id first";
    // The list drops its pick a moment after a reload: the tap comes after that, as a player's would.
    harness_.stepFrames(3);
    ASSERT_EQ(list->getSelectItem(), nullptr);

    tap(tile(0));  // 张飞 trains on position 1
    harness_.stepFrames(3);

    WKGroupItem* picked = list->getSelectItem();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->getItemInfo()->valueForKey("generalid")->getString(), "7");
    // The list is ordered by id from the largest, here 12, 9 and 7, so 张飞 with id 7 stands at
    // index 2.
    EXPECT_EQ(list->getMarkIndex(), 2);
    EXPECT_TRUE(picked->getSelectPic()->isVisible());
    ASSERT_NE(list->getDictValue(), nullptr);
    EXPECT_EQ(list->getDictValue()->valueForKey("generalid")->getString(), "7");
    EXPECT_TRUE(noRequestBeyond(1)) << "the list asks for no detail of a general picked on the ground";
}

TEST_F(WKUpgradeTrainViewTest, TappingAHiddenLockedPositionOnlySelectsIt)
{
    openGround();
    const int before = listener_->count;
    // Tile 7 is locked and is not the next one for sale, so the tap reaches neither the buying nor
    // the training path.
    tap(tile(7));
    EXPECT_EQ(grid_->getSelectItem(), tile(7));
    EXPECT_EQ(listener_->count, before);
    EXPECT_EQ(grid_->getRequestMark(), 0);
    EXPECT_TRUE(noRequestBeyond(1));
}

// --- Training and buying ---

TEST_F(WKUpgradeTrainViewTest, TappingAHighlightedPositionTrainsTheChosenGeneralThere)
{
    openGround();
    grid_->reloadData(generalRow("9"));
    tap(tile(2));
    EXPECT_EQ(grid_->getRequestMark(), 1);
    const std::vector<std::string> sent = queriesAfter(2);
    ASSERT_EQ(sent.size(), 2u);
    // The tile tapped is index 2, and the query names position 3. The id 9 comes from the row the
    // grid was last reloaded with.
    EXPECT_EQ(sent[1], "general!trainGeneral.action?generalId=9&trainPosId=3&");
    engine::Dictionary* posts = grid_->getOtherPosts();
    ASSERT_NE(posts, nullptr);
    EXPECT_EQ(posts->valueForKey("trainPosId")->getString(), "3");
    // Both stay empty after training, so the command that buying sets is not left on the grid for
    // the next event.
    EXPECT_EQ(grid_->getCommandModule(), "");
    EXPECT_EQ(grid_->getCommandSubmodule(), "");
    // The choice is used up by the request: a second tap on an open tile must not send the same
    // general again.
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tile(index)->getIsHighLight(), 0);
        EXPECT_EQ(tile(index)->getGeneralTitleBg()->getChildByTag(WKTrainViewItem::kHighlightTag), nullptr);
    }
}

TEST_F(WKUpgradeTrainViewTest, AGeneralIsNotSentToThePositionHeTrainsOnButTheHighlightsGo)
{
    openGround();
    grid_->reloadData(generalRow("7"));
    // General 7 trains on position 1, which is tile 0, so a request would change nothing. The tap
    // still ends the choice, and the highlights on the other tiles go.
    tap(tile(0));
    EXPECT_EQ(grid_->getRequestMark(), 0);
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_EQ(tile(2)->getIsHighLight(), 0);
    EXPECT_EQ(tile(2)->getGeneralTitleBg()->getChildByTag(WKTrainViewItem::kHighlightTag), nullptr);
}

TEST_F(WKUpgradeTrainViewTest, TouchingTheNextPositionAsksToBuyItForGold)
{
    openGround();
    const int before = listener_->count;
    const int sounds = support::buttonSounds();
    // The purchase starts when the touch begins, so the expectations below hold before the finger
    // is lifted.
    touchDown(tile(3));
    EXPECT_EQ(listener_->count, before + 1);
    EXPECT_EQ(support::buttonSounds(), sounds + 1);
    EXPECT_EQ(grid_->getSelectItem(), tile(3));
    EXPECT_EQ(grid_->getCommandModule(), "general");
    EXPECT_EQ(grid_->getCommandSubmodule(), "buyTrainPosition");
    EXPECT_EQ(grid_->getFloatingMessageScheme(), 21);
    // The 50 is the price from the reply; the same text with 80 appears when the next position
    // costs more.
    EXPECT_EQ(grid_->getGoldAlertText(), "确定要花50金币购买吗？");
    touchUp(tile(3));
}

TEST_F(WKUpgradeTrainViewTest, BuyingAfterATrainRequestPostsThePositionBought)
{
    openGround();
    // Leaves a general id and position 3 in the grid's posts, which the purchase has to replace.
    grid_->sendRequest(engine::String::create("9"), 3);
    grid_->sendBuyTrainPos();
    engine::Dictionary* posts = grid_->getOtherPosts();
    ASSERT_NE(posts, nullptr);
    // Comparing the whole dictionary shows that no general id is left over. Three positions are
    // open, so the one bought is 3 + 1 = 4.
    EXPECT_EQ(support::compactJson(posts), "{\"trainPosId\":\"4\"}");
    EXPECT_EQ(grid_->getCommandSubmodule(), "buyTrainPosition");
}

TEST_F(WKUpgradeTrainViewTest, AReloadWithoutTheVipLimitLetsThePositionBeBought)
{
    openGround("trainInfoBought.xml");
    // The limit has to be set first, or the later false would not show that a reload clears it.
    ASSERT_TRUE(tile(4)->getVipConfine());
    grid_->reloadData(reply("trainInfoBoughtVipReached.xml"));
    EXPECT_FALSE(tile(4)->getVipConfine());
    const int before = listener_->count;
    touchDown(tile(4));
    touchUp(tile(4));
    EXPECT_EQ(listener_->count, before + 1);
    // With the limit gone the touch takes the buying path, and the mark of 3 confirms it.
    EXPECT_EQ(grid_->getRequestMark(), 3);
    // The page asks for the gold, not for a higher VIP level.
    EXPECT_EQ(coretest::alertTexts(main_), std::vector<std::string>{"确定要花80金币购买吗？"});
}

TEST_F(WKUpgradeTrainViewTest, AGeneralIdThatIsNoPlainIntegerIsNotSent)
{
    openGround();
    // The id becomes part of the query text, where this value would add a second trainPosId. The
    // grid refuses to send anything but a plain integer and logs why.
    grid_->reloadData(generalRow("9&trainPosId=1"));
    tap(tile(2));
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_TRUE(harness_.logged("ids: general id is not a plain integer"));
}

TEST_F(WKUpgradeTrainViewTest, APortraitNameThatIsNoPlainNameShowsTheQuestionMark)
{
    openGround();
    engine::Dictionary* page = reply("trainInfo.xml");
    engine::Array* generals = arrayForKey(page, "general");
    ASSERT_NE(generals, nullptr);
    auto* guanyu = dynamic_cast<engine::Dictionary*>(generals->objectAtIndex(0));
    // The name is used to find a picture, so one with path parts is not looked up; the tile falls
    // back to the question mark that an empty position shows.
    guanyu->setObject(engine::String::create("../../guanyu"), "pic");
    // The log is emptied after the page has opened, so the line checked below must come from this
    // reload.
    harness_.clearLog();
    grid_->reloadData(page);
    EXPECT_EQ(pictureOf(tile(1)->getGeneralTitle()), "wujiang_pic_wenhao.png");
    EXPECT_TRUE(harness_.logged("training ground: not a plain picture name (../../guanyu)"));
}

TEST_F(WKUpgradeTrainViewTest, APositionBehindAHigherVipLevelShowsAnAlertInsteadOfBuying)
{
    openGround("trainInfoBought.xml");
    const int before = listener_->count;
    touchDown(tile(4));
    touchUp(tile(4));
    // The VIP check comes before the purchase: no event is sent and the mark stays 0, so the alert
    // is the touch's only answer.
    EXPECT_EQ(listener_->count, before);
    EXPECT_EQ(grid_->getRequestMark(), 0);
    const std::vector<std::string> texts = coretest::alertTexts(main_);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "主公，您的VIP等级不够，暂时不能解锁该训练位。");
}

// --- Upgrading a position ---

struct UpgradeCase {
    // Each row gives a position's present level and the two texts the panel needs for the level
    // after it.
    const char* name;
    int level;
    const char* next;
    const char* effect;
};

// The next level is the present one plus one: from 2 the panel shows 3 with an effect of 250. The
// last row starts from the highest level, where the button is disabled, by calling the upgrade
// directly, and expects 6 with an effect of 100.
const UpgradeCase kUpgradeCases[] = {
    {"FromZero", 0, "1", "150"}, {"FromOne", 1, "2", "200"},  {"FromTwo", 2, "3", "250"},
    {"FromThree", 3, "4", "300"}, {"FromFour", 4, "5", "400"}, {"FromFive", 5, "6", "100"},
};

class WKUpgradeTrainViewUpgradeTest : public WKUpgradeTrainViewTest,
                                      public testing::WithParamInterface<UpgradeCase> {};

TEST_P(WKUpgradeTrainViewUpgradeTest, TheUpgradePanelShowsTheNextLevelsEffect)
{
    openGround();
    // Entry 2 belongs to position 3, the id passed to `sendUpgrade`. Changing the level in the
    // grid's own entry lets one reply serve all the rows.
    engine::Dictionary* entry = dynamic_cast<engine::Dictionary*>(grid_->getItems()->objectAtIndex(2));
    entry->setObject(engine::String::createWithFormat("%d", GetParam().level), "trainposlevel");
    grid_->sendUpgrade(3);
    EXPECT_EQ(entry->valueForKey("next_trainposlevel")->getString(), GetParam().next);
    EXPECT_EQ(entry->valueForKey("next_traineffect")->getString(), GetParam().effect);
    ASSERT_NE(grid_->getPosPanel(), nullptr);
    // The panel holds the very entry that the next values were written into, not a copy, so it can
    // show them.
    EXPECT_EQ(grid_->getPosPanel()->getInfo(), entry);
}

INSTANTIATE_TEST_SUITE_P(Levels, WKUpgradeTrainViewUpgradeTest, testing::ValuesIn(kUpgradeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKUpgradeTrainViewTest, TheUpgradeButtonOpensOnePanelThatIsKeptForTheNextPosition)
{
    openGround();
    grid_->reloadData(generalRow("9"));
    const int sounds = support::buttonSounds();
    tile(2)->getUpgradeBtn()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(support::buttonSounds(), sounds + 2);
    EXPECT_EQ(grid_->getUpgradeItem(), tile(2));
    // Opening the panel ends the choice of a general, so a later tap on a tile cannot train him by
    // surprise.
    EXPECT_EQ(grid_->getGeneralDic(), nullptr);
    EXPECT_EQ(tile(0)->getIsHighLight(), 0);
    WKDetailPanel* panel = grid_->getPosPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->getParent(), nullptr);
    EXPECT_EQ(panel->getInfo()->valueForKey("trainposid")->getString(), "3");
    EXPECT_EQ(panel->getTarget(), grid_);
    tile(0)->getUpgradeBtn()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // The second button reuses the first panel and only exchanges its entry. Position 1 is at
    // level 2, so the effect shown is that of level 3, which is 250.
    EXPECT_EQ(grid_->getPosPanel(), panel);
    EXPECT_EQ(panel->getInfo()->valueForKey("trainposid")->getString(), "1");
    EXPECT_EQ(panel->getInfo()->valueForKey("next_traineffect")->getString(), "250");
}

TEST_F(WKUpgradeTrainViewTest, AFinishedUpgradeClosesThePanelAndLoadsThePageAgain)
{
    openGround();
    grid_->sendUpgrade(1);
    WKDetailPanel* panel = grid_->getPosPanel();
    ASSERT_NE(panel, nullptr);
    // The answer has to be ready before the upgrade is reported as done, because that report asks
    // for the page data at once.
    answer("getTrainInfo", "trainInfoBought.xml");
    grid_->updatePosOK(nullptr);
    const std::vector<std::string> sent = queriesAfter(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], "general!getTrainInfo.action?");
    deliver(2);
    // The open count rises from 3 to 4 only if the new page data has reached the grid.
    EXPECT_EQ(grid_->getUnlockCount(), 4);
}

}  // namespace
