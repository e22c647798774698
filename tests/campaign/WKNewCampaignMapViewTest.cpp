/*
 * Drives the campaign map on the running main scene and checks what it draws, which queries it
 * sends and which panels it opens. The usual path is to script an XML reply, show the map or tap
 * something on it, hand the reply over with deliverNext(), and then read blocks by tag, labels,
 * queries or alerts. Order matters: a reply is scripted before the action that sends its request,
 * and blocks are looked up again after a new reply. Some tests start a campaign through startWar,
 * others resume one through getCampaignNewInfo.
 */
#include "campaign/WKNewCampaignMapView.h"

#include "campaign/WKNewCampaignBigResult.h"
#include "campaign/WKNewCampaignBlock.h"
#include "campaign/WKNewCampaignFormationPanel.h"
#include "campaign/WKNewCampaignSmallResult.h"
#include "campaign/stageFixture.h"
#include "city/WKCityScene.h"
#include "framework/WKTabPanel.h"
#include "support/failureForms.h"

#include "engine/base/Array.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using campaigntest::StageFixture;

// compare() clamps its length to the text, so a text shorter than `start` gives false rather than
// an error; an empty `start` matches anything.
bool startsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

// The widths of the soldier pictures tell them apart (see the fixtures' generator).
int soldierWidth(WKNewCampaignBlock* block)
{
    // Soldier 0 stands for the whole block. Something other than a sprite gives width 0, which
    // equals none of the expected widths (10 to 13), so the comparison fails instead of crashing.
    auto* soldier = dynamic_cast<engine::Sprite*>(block->getSoldierArray()->objectAtIndex(0));
    return soldier ? static_cast<int>(soldier->getContentSize().width) : 0;
}

class WKNewCampaignMapViewTest : public StageFixture {};

TEST_F(WKNewCampaignMapViewTest, ANewCampaignStartsAndDrawsTheArmyToFightWithTheOwnBlockFacingIt)
{
    WKNewCampaignMapView* view = openMap();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(queries().empty());
    // The closing "&" pins the id: campaignId=10 would not match. queries() has already cut the
    // trailing digits, the time, off the URL.
    EXPECT_TRUE(startsWith(queries()[0], "campaign!startWar.action?campaignId=1&")) << queries()[0];
    EXPECT_TRUE(view->getSwallowsTouches());

    WKNewCampaignBlock* enemy = block(view, WKNewCampaignMapView::kEnemyBlockTag);
    WKNewCampaignBlock* own = block(view, WKNewCampaignMapView::kOwnBlockTag);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(own, nullptr);
    // The first army, "left" at (100, 200) of campaign 1.
    EXPECT_EQ(enemy->getPosition(), engine::Point(132, 225));
    EXPECT_EQ(own->getPosition(), engine::Point(87, 203));
    EXPECT_EQ(enemy->getSoldierArray()->count(), 9u);
    EXPECT_EQ(own->getSoldierArray()->count(), 9u);
    EXPECT_EQ(soldierWidth(enemy), 10);  // blue, up
    EXPECT_EQ(soldierWidth(own), 13);    // red, down
    auto* army = enemy->getArmyDict();
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->valueForKey("name")->getString(), "黄巾前军");
}

// One row of the block suite. `name` becomes part of the test's name, so it must be unique within
// the suite and hold only letters, digits or underscores.
struct BlockCase {
    const char* name;
    const char* reply;
    engine::Point enemyAt;
    engine::Point ownAt;
    int enemyPicture;
    int ownPicture;
};

class WKNewCampaignMapViewBlockTest : public StageFixture, public testing::WithParamInterface<BlockCase> {};

TEST_P(WKNewCampaignMapViewBlockTest, BlocksStandByTheArmysPlaceAndDirection)
{
    // A campaign under way resumes with the campaign's state.
    WKNewCampaignMapView* view = openMap(GetParam().reply, "1", "1");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(startsWith(queries()[0], "campaign!getCampaignNewInfo.action?")) << queries()[0];
    WKNewCampaignBlock* enemy = block(view, WKNewCampaignMapView::kEnemyBlockTag);
    WKNewCampaignBlock* own = block(view, WKNewCampaignMapView::kOwnBlockTag);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(enemy->getPosition(), GetParam().enemyAt);
    EXPECT_EQ(own->getPosition(), GetParam().ownAt);
    EXPECT_EQ(soldierWidth(enemy), GetParam().enemyPicture);
    EXPECT_EQ(soldierWidth(own), GetParam().ownPicture);
}

// In the first row the own block stands 45 left of the enemy and 22 below it. The second mirrors
// this sideways only: 332 + 45 = 377, but 275 - 22 = 253. The four widths all differ, so a swapped
// side or direction gives a wrong number.
INSTANTIATE_TEST_SUITE_P(Armies, WKNewCampaignMapViewBlockTest,
                         testing::Values(BlockCase{"leftOfTheFirst", "startWar.xml", {132, 225}, {87, 203}, 10, 13},
                                         BlockCase{"rightOfTheSecond", "info-second.xml", {332, 275}, {377, 253}, 11, 12}),
                         [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(WKNewCampaignMapViewTest, SoldierPlacesFormADiamondAroundTheBase)
{
    // A step within a group of three adds (10, 5), and a step to the next group adds (-10, 5),
    // starting from (34, 16). Index 5 is group 1, step 2: x = 34 + 20 - 10 = 44 and y = 16 + 10 +
    // 5 = 31.
    const engine::Point expected[] = {{34, 16}, {44, 21}, {54, 26}, {24, 21}, {34, 26},
                                      {44, 31}, {14, 26}, {24, 31}, {34, 36}};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(WKNewCampaignBlock::getSoldierPos(i), expected[i]) << i;
    // Indexes just outside 0 to 8 fall back to the middle of the diamond, the same point as index
    // 4.
    EXPECT_EQ(WKNewCampaignBlock::getSoldierPos(-1), engine::Point(34, 26));
    EXPECT_EQ(WKNewCampaignBlock::getSoldierPos(9), engine::Point(34, 26));
}

TEST_F(WKNewCampaignMapViewTest, ARatioBelowOneShowsFewerSoldiers)
{
    WKNewCampaignBlock* made = WKNewCampaignBlock::create(engine::Scale9Sprite::create("ui/ccbResources/tongyong/touming_btn.png"));
    ASSERT_NE(made, nullptr);
    // Soldier i is shown while 0.1 * i is within the ratio. 0.35 lies between two steps, so the
    // count of four does not hang on how 0.3 rounds in float.
    made->loadSoldiers("left", true, 0.35f, nullptr);
    EXPECT_EQ(made->getSoldierArray()->count(), 4u);  // 0, 0.1, 0.2 and 0.3
}

TEST_F(WKNewCampaignMapViewTest, LabelsShowTheRewardAndTheTroops)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Set before the map opens, since the label is read right after opening with no later refresh.
    player->setForces(800);
    player->setMaxForces(1000);
    WKNewCampaignMapView* view = openMap();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLabelYinbi()->getString(), "100");
    EXPECT_EQ(view->getLabelYushi()->getString(), "10");
    EXPECT_EQ(view->getLabelTufeiling()->getString(), "2");
    EXPECT_EQ(view->getLabelBing()->getString(), "800/1000");
}

struct PictureCase {
    const char* id;
    const char* picture;
};

class WKNewCampaignMapViewPictureTest : public StageFixture, public testing::WithParamInterface<PictureCase> {};

TEST_P(WKNewCampaignMapViewPictureTest, ThreeCampaignsShareAStagePicture)
{
    answerStage("campaign!startWar", "startWar.xml");
    // The picture is examined before deliverNext(), so it has to come from the campaign and cannot
    // depend on the reply.
    main_->showNewWarMap(campaign(GetParam().id));
    WKNewCampaignMapView* view = map();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getBgSprite(), nullptr);
    const std::string path = view->getBgSprite()->getTexture()->getPath();
    EXPECT_NE(path.find(GetParam().picture), std::string::npos) << path;
    deliverNext();
}

// Ids 1 and 3 are the ends of the first group of three, and 4 begins the next. This fits (id - 1)
// / 3 + 1 in whole numbers: 3 gives 1, 4 gives 2.
INSTANTIATE_TEST_SUITE_P(Ids, WKNewCampaignMapViewPictureTest,
                         testing::Values(PictureCase{"1", "nzhanyi1.jpg"}, PictureCase{"3", "nzhanyi1.jpg"},
                                         PictureCase{"4", "nzhanyi2.jpg"}),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             return std::string("campaign") + info.param.id;
                         });

// Put into the query as it stands, this id would add a second parameter, mode=1. The map still
// opens but no request goes out, so no reply is scripted and pending() is read straight away.
TEST_F(WKNewCampaignMapViewTest, ACampaignIdThatIsNotAPlainIntegerSendsNothing)
{
    main_->showNewWarMap(campaign("1&mode=1"));
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(pending(), 0u);
}

// Recoveries run once for each form in which the request can fail.
using WKNewCampaignMapViewTestFailureForms = support::EachFailureForm<WKNewCampaignMapViewTest>;

// The failure is queued before the map asks. map() is looked up after the delivery, because the
// failed start removes the map and an earlier pointer could no longer be used.
TEST_P(WKNewCampaignMapViewTestFailureForms, AFailedStartShowsTheErrorAndClosesTheMap)
{
    support::queueFailure(harness_.http(), "campaign!startWar", form(), "战役未开放");
    main_->showNewWarMap(campaign("1"));
    deliverNext();
    EXPECT_EQ(map(), nullptr);
    ASSERT_FALSE(alertTexts().empty());
    EXPECT_EQ(alertTexts().back(), failureText("战役未开放"));
}

TEST_F(WKNewCampaignMapViewTest, OnlyTheFirstArmyOfStatusOneIsDrawnAndNoneWithoutOne)
{
    WKNewCampaignMapView* view = openMap("finished-0.xml", "1", "1");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(block(view, WKNewCampaignMapView::kEnemyBlockTag), nullptr);
    EXPECT_EQ(block(view, WKNewCampaignMapView::kOwnBlockTag), nullptr);
}

TEST_F(WKNewCampaignMapViewTest, ALoneArmyCountsAsAListOfOneAndAnArmyWithoutAPlaceDrawsNothing)
{
    answerWith("campaign!startWar",
               "<results><state>1</state><army><name>孤军</name><status>1</status><dir>left</dir></army></results>");
    main_->showNewWarMap(campaign("1"));
    deliverNext();
    ASSERT_NE(map(), nullptr);
    EXPECT_NE(block(map(), WKNewCampaignMapView::kEnemyBlockTag), nullptr);

    // Campaign 1 has three places; the fourth army has none.
    std::string armies;
    // Armies 0 to 2 get status 2 and army 3 gets status 1, so the one to fight has index 3 while
    // the campaign's places end at index 2.
    for (int i = 0; i < 4; ++i)
        armies += "<army><name>a</name><status>" + std::to_string(i == 3 ? 1 : 2) + "</status><dir>left</dir></army>";
    answerWith("campaign!getCampaignNewInfo", "<results><state>1</state>" + armies + "</results>");
    // Makes the map read the campaign again, here without the panel ever having been opened. The
    // enemy block drawn in the first half must be gone afterwards, so a redraw has to clear old
    // blocks even when it draws no new ones.
    map()->formationPanelClose();
    deliverNext();
    EXPECT_EQ(block(map(), WKNewCampaignMapView::kEnemyBlockTag), nullptr);
    EXPECT_EQ(block(map(), WKNewCampaignMapView::kOwnBlockTag), nullptr);
}

TEST_F(WKNewCampaignMapViewTest, TheMapCentresOnTheEnemyUnlessAnEdgeWouldShow)
{
    WKNewCampaignMapView* view = openMap();
    ASSERT_NE(view, nullptr);
    harness_.stepFrames(10);
    engine::ScrollView* content = view->getScaledContentView();
    const float z = content->getZoomScale();
    const engine::Size window = view->getContentSize();
    // (132, 225) lies within half a view of the lower left corner.
    ASSERT_LT(132 * z, window.width / 2);
    EXPECT_FLOAT_EQ(content->getContentOffset().x, 0);

    // The third army of campaign 1 stands at (532, 325).
    answerWith("campaign!getCampaignNewInfo",
               "<results><state>1</state><army><status>2</status></army><army><status>2</status></army>"
               "<army><name>c</name><status>1</status><dir>left</dir></army></results>");
    view->formationPanelClose();
    deliverNext();
    harness_.stepFrames(10);
    // Expected offset on one axis for a point p: 0 near the low edge, the view's side minus the
    // zoomed design near the high edge, otherwise whatever puts p in the middle. With z = 1 and a
    // view 480 wide, p = 532 of 1000 gives -(532 - 240) = -292; p = 900 has only 100 beyond it,
    // less than 240, so the offset stops at 480 - 1000 = -520.
    auto along = [z](float p, float viewSide, float designSide) {
        if (p * z < viewSide / 2) return 0.0f;
        if (viewSide / 2 > (designSide - p) * z) return viewSide - designSide * z;
        return -(p * z - viewSide / 2);
    };
    EXPECT_NEAR(content->getContentOffset().x, along(532, window.width, 1000), 0.5f);
    EXPECT_NEAR(content->getContentOffset().y, along(325, window.height, 600), 0.5f);
}

TEST_F(WKNewCampaignMapViewTest, TappingABlockAsksForTheFormationAndOpensThePanel)
{
    WKNewCampaignMapView* view = openMap();
    ASSERT_NE(view, nullptr);
    answerStage("general!formation", "formation.xml");
    tapCentre(block(view, WKNewCampaignMapView::kOwnBlockTag));
    expectNextQuery("general!formation.action?");
    EXPECT_EQ(effects("music/anniu.mp3"), 1);
    deliverNext();
    auto* formation = panel<WKNewCampaignFormationPanel>();
    ASSERT_NE(formation, nullptr);
    // With the close button hidden, the way out used below is the page's own back button (tag
    // 200), which makes the map read the campaign again.
    EXPECT_FALSE(formation->getCloseButton()->isVisible());
    // The map's state rides along.
    EXPECT_NE(formation->getInfo()->objectForKey("startwar"), nullptr);

    // Going back from the panel reads the campaign again.
    answerStage("campaign!getCampaignNewInfo", "info-second.xml");
    auto* back = dynamic_cast<engine::Control*>(formation->getContentView()->getChildByTag(200));
    ASSERT_NE(back, nullptr);
    tapCentre(back);
    EXPECT_EQ(panel<WKNewCampaignFormationPanel>(), nullptr);
    expectNextQuery("campaign!getCampaignNewInfo.action?");
    deliverNext();
    EXPECT_EQ(block(view, WKNewCampaignMapView::kEnemyBlockTag)->getPosition(), engine::Point(332, 275));
}

TEST_F(WKNewCampaignMapViewTest, RecruitingOpensTheConscriptionPageAndItsCloseReadsTheCampaignAgain)
{
    WKNewCampaignMapView* view = openMap();
    ASSERT_NE(view, nullptr);
    tapCentre(view->getChildByTag(WKNewCampaignMapView::kRecruitTag));
    WKTabPanel* recruit = panel<WKTabPanel>();
    ASSERT_NE(recruit, nullptr);
    // Closing the panel is reported to this target, which is how the map comes to read the
    // campaign again.
    EXPECT_EQ(recruit->getPanelCloseTarget(), view);
    answerStage("campaign!getCampaignNewInfo", "info-second.xml");
    recruit->close();
    harness_.stepFrame();
    expectNextQuery("campaign!getCampaignNewInfo.action?");
    deliverNext();
    settle();
    EXPECT_EQ(block(view, WKNewCampaignMapView::kEnemyBlockTag)->getPosition(), engine::Point(332, 275));
}

TEST_F(WKNewCampaignMapViewTest, BackToTheCityClearsThePanelLayerAndKeepsTheCampaignPending)
{
    WKNewCampaignMapView* view = openMap();
    ASSERT_NE(view, nullptr);
    auto* back = dynamic_cast<engine::Node*>(view->getChildByTag(WKNewCampaignMapView::kBackTag));
    ASSERT_NE(back, nullptr);
    tapCentre(back);
    EXPECT_EQ(map(), nullptr);
    EXPECT_EQ(main_->getPanelLayer()->getChildrenCount(), 0u);
    EXPECT_NE(dynamic_cast<WKCityScene*>(main_->getCurrentScene()), nullptr);
    // The value 1 marks the campaign as still pending; claiming through a retreat sets it to 0.
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getCampaignnewreward(), 1);
}

TEST_F(WKNewCampaignMapViewTest, RetreatAsksFirstThenClaimsPlainlyAndLeaves)
{
    WKNewCampaignMapView* view = openMap();
    ASSERT_NE(view, nullptr);
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setCampaignnewreward(1);
    tapCentre(view->getChildByTag(WKNewCampaignMapView::kRetreatTag));
    WKAlertPanel* confirm = lastAlert();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(alertTexts().back(), "如撤军您不能获得通关奖励，是否撤军？");
    EXPECT_EQ(pending(), 0u) << "nothing before the answer";

    answerStage("campaign!getCampaignNewReward", "reward.xml");
    auto* accept = dynamic_cast<engine::Control*>(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    ASSERT_NE(accept, nullptr);
    accept->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    harness_.stepFrame();
    expectNextQuery("campaign!getCampaignNewReward.action?mode=0&");
    // Read before deliverNext(): the flag drops once the claim is sent, without waiting for the
    // reply.
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getCampaignnewreward(), 0);
    deliverNext();
    EXPECT_EQ(map(), nullptr);
}

// Both flags false means that neither result panel may open, which covers a campaign still under
// way.
struct ResultCase {
    const char* name;
    const char* reply;
    bool big;
    bool small;
};

class WKNewCampaignMapViewResultTest : public StageFixture, public testing::WithParamInterface<ResultCase> {};

TEST_P(WKNewCampaignMapViewResultTest, AFinishedCampaignOpensTheResultPanelThatSuits)
{
    WKNewCampaignMapView* view = openMap(GetParam().reply, "1", "1");
    ASSERT_NE(view, nullptr);
    auto* big = panel<WKNewCampaignBigResult>();
    auto* small = panel<WKNewCampaignSmallResult>();
    EXPECT_EQ(big != nullptr, GetParam().big);
    EXPECT_EQ(small != nullptr, GetParam().small);
    if (big) { EXPECT_FALSE(big->getCloseButton()->isVisible()); }
    if (small) { EXPECT_FALSE(small->getCloseButton()->isVisible()); }
}

INSTANTIATE_TEST_SUITE_P(States, WKNewCampaignMapViewResultTest,
                         testing::Values(ResultCase{"claimedTwice", "finished-2.xml", true, false},
                                         ResultCase{"claimedThrice", "finished-3.xml", false, true},
                                         ResultCase{"notFinished", "info-second.xml", false, false}),
                         [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(WKNewCampaignMapViewTest, GoingBackAndReopeningResumesTheSameArmy)
{
    WKNewCampaignMapView* view = openMap("info-second.xml", "1", "1");
    ASSERT_NE(view, nullptr);
    tapCentre(view->getChildByTag(WKNewCampaignMapView::kBackTag));
    ASSERT_EQ(map(), nullptr);
    // The city the player goes back to asks for its own replies first: they are handed over
    // before the map opens again, so the map's reply is never taken for one of them.
    answered_ = static_cast<int>(harness_.settleRequests() - startRequests_);
    // deliver() waits for startRequests_ plus a count of answers. Had start-up made 5 requests and
    // the city raised the total to 9, answered_ would be 4 and the map's own reply the tenth; with
    // a stale count the wait could end on one of the city's answers.
    WKNewCampaignMapView* again = openMap("info-second.xml", "1", "1");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(block(again, WKNewCampaignMapView::kEnemyBlockTag)->getPosition(), engine::Point(332, 275));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKNewCampaignMapViewTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
