// The popups of the new world map: the nation's chest, the applications, the siege tasks with
// their history, the alliance banner and the clouds.
#include "worldmap/WKNewWorldNationTaskPanel.h"
#include "worldmap/WKNewWorldPiZhunPanel.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKNewWorldTreasurePanel.h"
#include "worldmap/WKFloatCloudsView.h"
#include "worldmap/WKNewWorldCity.h"
#include "worldmap/WKWorldLeagueView.h"
#include "framework/WKLabel.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Tests of the chest panel opened on its own, without the new world map behind it. Showing it
// sends no request, so the first press or reload in a test is request 1.
class WKNewWorldTreasurePanelTest : public worldtest::WorldMapTest {
protected:
    WKNewWorldTreasurePanelTest()
    {
        panel_ = WKNewWorldTreasurePanel::create("ui/guojiabaoxiang", nullptr);
        EXPECT_NE(panel_, nullptr);
        panel_->show();
        harness_.stepFrames(8);
    }
    // The texts of the queued messages in queue order. The cast is unchecked, so the array must
    // hold nothing but WKFloatingMessageInfo objects.
    std::vector<std::string> banners() const
    {
        std::vector<std::string> texts;
        for (engine::Object* object : *main_->getMessageArr())
            texts.push_back(static_cast<WKFloatingMessageInfo*>(object)->getMessage()->getCString());
        return texts;
    }
    engine::Ref<WKNewWorldTreasurePanel> panel_;
};

// Two requests run in sequence: the press sends the draw, and the draw's reply makes the panel ask
// for the chest's state. Both answers are set before the press, because the second request goes
// out while the first reply is handled.
TEST_F(WKNewWorldTreasurePanelTest, OneDrawAnnouncesTheRewardAndTheTreasureThenAsksForTheChest)
{
    answer("drawNewAreaTreasure", "draw.xml");
    answer("getNewAreaTreasureInfo", "treasureInfo.xml");
    press(panel_.get(), "kaiqi_btn");
    deliver(1);
    // Checked before the second reply is delivered, so both texts come from the draw reply alone:
    // first amount, space and reward name, then the treasure line.
    EXPECT_THAT(floatingTexts(), ElementsAre("获得300 银币", "恭喜您获得宝物"));
    deliver(2);
    // The text after # tells requests to the same action apart. The numbers given to deliver and
    // commands run on through a test, so 2 covers the draw as well as the reload.
    EXPECT_THAT(commands(2), ElementsAre("world!drawNewAreaTreasure.action?#drawNewAreaTreasure",
                                         "world!getNewAreaTreasureInfo.action?#getNewAreaTreasureInfo"));
    EXPECT_EQ(text(panel_->getInfo(), "nationofficeridstr"), "候");
}

// A reward whose name is not known still shows its amount. The text keeps the space that would
// stand before the name, so 7 gives "获得7 " with nothing after it, and no treasure line follows.
TEST_F(WKNewWorldTreasurePanelTest, FiveDrawsWithOneUnknownRewardShowItWithoutNameOrTreasure)
{
    answer("draw5NewAreaTreasure", "draw5One.xml");
    answer("getNewAreaTreasureInfo", "treasureInfo.xml");
    press(panel_.get(), "kaiqi5_btn");
    deliver(1);
    EXPECT_THAT(floatingTexts(), ElementsAre("获得7 "));
    EXPECT_EQ(commands(2).back(), "world!getNewAreaTreasureInfo.action?#getNewAreaTreasureInfo");
}

TEST_F(WKNewWorldTreasurePanelTest, FiveDrawsWithoutRewardsShowNothingAndDoNotReload)
{
    answer("draw5NewAreaTreasure", "ok.xml");
    press(panel_.get(), "kaiqi5_btn");
    deliver(1);
    EXPECT_TRUE(floatingTexts().empty());
    // The single request is the draw itself. The reload hangs on a reward being in the reply, not
    // on the draw having succeeded.
    EXPECT_EQ(sentCount(), 1u);
}

struct OfficerCase {
    // Becomes the end of the test's name, so it has to be unique in the table and made of letters
    // and digits.
    const char* name;
    // A piece of XML put into the reply as it stands. An empty string leaves the element out
    // altogether, which is a different case from an unknown office.
    const char* reply;
    const char* title;
};

// Offices 0 and 2 have titles, while 4 and -1 lie outside them on both sides and give the
// commoner. The last row matters because 0 is the king: an absent element read as the number 0
// would crown the player.
const OfficerCase kOfficerCases[] = {
    {"King", "<nationofficerid>0</nationofficerid>", "国王"},
    {"Marquis", "<nationofficerid>2</nationofficerid>", "候"},
    {"FourIsACommoner", "<nationofficerid>4</nationofficerid>", "平民"},
    {"MinusOneIsACommoner", "<nationofficerid>-1</nationofficerid>", "平民"},
    {"NoneIsACommoner", "", "平民"},
};

class WKNewWorldTreasureOfficerTest : public WKNewWorldTreasurePanelTest, public testing::WithParamInterface<OfficerCase> {};

TEST_P(WKNewWorldTreasureOfficerTest, TheOfficerTitleComesFromTheOffice)
{
    // For the Marquis row this makes
    // <results><state>1</state><nationofficerid>2</nationofficerid></results>.
    answerWithText("getNewAreaTreasureInfo", std::string("<results><state>1</state>") + GetParam().reply + "</results>");
    panel_->reloadWebData();
    deliver(1);
    EXPECT_EQ(text(panel_->getInfo(), "nationofficeridstr"), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Offices, WKNewWorldTreasureOfficerTest, testing::ValuesIn(kOfficerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tests create the panel themselves, since showing it already sends the list request and the
// answer has to be in place by then.
class WKNewWorldPiZhunPanelTest : public worldtest::WorldMapTest {};

TEST_F(WKNewWorldPiZhunPanelTest, OneApplicationCountsAsOneAndAnApprovalGoesBackToPageOne)
{
    answer("getNewAreaApplyInfo", "applyInfoOne.xml");
    engine::Ref<WKNewWorldPiZhunPanel> panel(WKNewWorldPiZhunPanel::create("ui/xinshijiepizhun", nullptr));
    ASSERT_NE(panel, nullptr);
    panel->show();
    deliver(1);
    EXPECT_EQ(commands(1).front(), "world!getNewAreaApplyInfo.action?pageCount=1&#getNewAreaApplyInfo");
    EXPECT_EQ(text(panel->getContentView()->getRootDict(), "pinfo_num"), "1");
    // From here the list comes back without applications, so the reload can be told from the first
    // load by its count.
    answer("getNewAreaApplyInfo", "ok.xml");
    // The approval's result is handed straight to the panel, with no request sent for it. The
    // second command below is therefore the reload, and it asks for pageCount=1 again.
    panel->__requestDidFinish("passNewAreaApply", engine::Dictionary::create(), nullptr);
    deliver(2);
    EXPECT_EQ(commands(2).back(), "world!getNewAreaApplyInfo.action?pageCount=1&#getNewAreaApplyInfo");
    // A reply without a list must set the count back to 0 and not leave the earlier 1 standing.
    EXPECT_EQ(text(panel->getContentView()->getRootDict(), "pinfo_num"), "0");
}

// Reaches the task panel the way a player does, through the map's button. Four requests are used
// up before a test begins, so the first one a test causes is number 5.
class WKNewWorldNationTaskPanelTest : public worldtest::WorldMapTest {
protected:
    WKNewWorldNationTaskPanelTest()
    {
        record()->setAreaid(1);
        record()->setNation(1);
        answer("getNewArea", "getNewArea.xml");
        answer("getNewAreaTreasureInfo", "treasureInfo.xml");
        main_->showNewWorld();
        world_ = dynamic_cast<WKNewWorldScene*>(main_->getCurrentScene());
        EXPECT_NE(world_, nullptr);
        // The area list and the map's own chest request.
        deliver(2);
        answer("getNationTaskInfo", "nationTaskInfo.xml");
        answer("getNewAreaNationToken", "nationToken.xml");
        world_->gongjianzhanBtnFc(nullptr);
        // The reply to request 3 opens the panel, and request 4 then brings the nation tokens into
        // it.
        deliver(3);
        deliver(4);
        panel_ = openPanel<WKNewWorldNationTaskPanel>();
        EXPECT_NE(panel_, nullptr);
        harness_.stepFrames(8);
    }
    WKNewWorldScene* world_ = nullptr;
    // The reference keeps the panel alive after it has closed, so a test can still hold it while
    // checking that no such panel is open.
    engine::Ref<WKNewWorldNationTaskPanel> panel_;
};

struct NationTokenButtonCase {
    const char* name;
    const char* button;
    const char* hint;
};

// The two hints differ by one character, 城 against 城市, so the buttons do not share one text.
const NationTokenButtonCase kNationTokenButtonCases[] = {
    {"Attack", "attToken_btn", "可选择底色为红色的城，对其使用。"},
    {"Defence", "defToken_btn", "可选择底色为红色的城市，对其使用。"},
};

class WKNewWorldNationTokenButtonTest : public WKNewWorldNationTaskPanelTest,
                                        public testing::WithParamInterface<NationTokenButtonCase> {};

TEST_P(WKNewWorldNationTokenButtonTest, ATokenButtonHintsPutsTheMapInTokenModeAndCloses)
{
    press(panel_.get(), GetParam().button);
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().hint));
    // Closing takes some frames, so the panel is looked for after ten of them.
    harness_.stepFrames(10);
    EXPECT_EQ(openPanel<WKNewWorldNationTaskPanel>(), nullptr);
    // Area 6 belongs to nation 1, the player's, and 8 is the action tag of the nation token mode.
    EXPECT_EQ(dynamic_cast<WKNewWorldCity*>(world_->getCityDict()->objectForKey("6"))->getActionTag(), 8);
}

INSTANTIATE_TEST_SUITE_P(Tokens, WKNewWorldNationTokenButtonTest, testing::ValuesIn(kNationTokenButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Goes from the tasks to the history and back. Both ways the new panel opens when its reply
// arrives, not at the press, so a delivery stands between the press and the lookup.
TEST_F(WKNewWorldNationTaskPanelTest, TheHistoryOpensWithItsRowsAndLeadsBackToTheTasks)
{
    answer("getNationHistoryInfo", "nationHistory.xml");
    press(panel_.get(), "history_btn");
    deliver(5);
    EXPECT_EQ(commands(5).back(), "nation!getNationHistoryInfo.action?#getNationHistoryInfo");
    auto* history = openPanel<WKNewWorldNationHistoryPanel>();
    ASSERT_NE(history, nullptr);
    EXPECT_NE(history->getInfo()->objectForKey("nations1"), nullptr);
    // Going back fetches the tasks again and ends in a new panel, so the answers are set once more
    // before the press.
    answer("getNationTaskInfo", "nationTaskInfo.xml");
    answer("getNewAreaNationToken", "nationToken.xml");
    press(history, "fanhui_btn");
    deliver(6);
    auto* tasks = openPanel<WKNewWorldNationTaskPanel>();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(text(tasks->getInfo(), "attpic0"), "newworld_pic_success.png");
}

// The reply is built by hand with a plain string at index 0 and a dictionary at index 1, a mix
// that must not stop the good row from being taken.
TEST_F(WKNewWorldNationTaskPanelTest, TokenRowsThatAreNotDictionariesAreLeftOut)
{
    engine::Dictionary* reply = engine::Dictionary::create();
    engine::Array* tokens = engine::Array::create();
    tokens->addObject(engine::String::create("junk"));
    engine::Dictionary* token = engine::Dictionary::create();
    token->setObject(engine::String::create("3"), "tokenid");
    tokens->addObject(token);
    reply->setObject(tokens, "nationtoken");
    // Anything the fixture's own token reply left under this key would hide whether the junk row
    // was skipped.
    panel_->getInfo()->removeObjectForKey("nationtoken0");
    panel_->requestDidFinish("getNewAreaNationToken", reply, nullptr);
    EXPECT_EQ(panel_->getInfo()->objectForKey("nationtoken0"), nullptr);
    // The row keeps its index from the reply, so skipping index 0 does not move it down to
    // nationtoken0. The comparison is by pointer: the panel holds the reply's own dictionary.
    EXPECT_EQ(panel_->getInfo()->objectForKey("nationtoken1"), token);
}

// With the old world as the current scene there is no new world map to put into token mode, and
// the press has to cope with that and still give its hint.
TEST_F(WKNewWorldNationTaskPanelTest, TokenButtonsOverAnotherSceneOnlyHintAndClose)
{
    main_->showWorld();
    harness_.stepFrame();
    press(panel_.get(), "attToken_btn");
    EXPECT_THAT(alertTexts(), ElementsAre("可选择底色为红色的城，对其使用。"));
}

class WKWorldLeagueViewTest : public worldtest::WorldMapTest {};

TEST_F(WKWorldLeagueViewTest, TheAllianceValueChoosesOnePictureAndItsCaption)
{
    engine::Ref<WKWorldLeagueView> banner(WKWorldLeagueView::create());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getMiaoshuLabel()->getString(), "三足鼎立");
    struct Row {
        int league;
        const char* caption;
    };
    // Values 1 to 3 name the three alliances, and -1 and 4 just outside them fall back to the
    // caption without an alliance. The rows run on one banner, so the fallback also has to replace
    // an earlier alliance.
    for (const Row& row : {Row{1, "魏蜀联盟"}, Row{2, "魏吴联盟"}, Row{3, "蜀吴联盟"}, Row{-1, "三足鼎立"}, Row{4, "三足鼎立"}}) {
        SCOPED_TRACE(row.league);
        record()->setLeague(row.league);
        banner->updateInfo();
        EXPECT_EQ(banner->getMiaoshuLabel()->getString(), row.caption);
        // Counts the sprites whether visible or not. After five updates one must be left, so an
        // update may not stack its picture on the previous one.
        unsigned pictures = 0;
        for (engine::Node* child : banner->getChildren()) pictures += dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
        EXPECT_EQ(pictures, 1u);
    }
}

class WKFloatCloudsViewTest : public worldtest::WorldMapTest {};

TEST_F(WKFloatCloudsViewTest, CloudsStartLeftOfTheViewWithinItsHeightAndNeverTakeTouches)
{
    // A fixed seed gives the same heights in each run.
    engine::Random::seed(7);
    engine::Ref<WKFloatCloudsView> clouds(WKFloatCloudsView::create(engine::Size(960, 640)));
    ASSERT_NE(clouds, nullptr);
    // Returning no target for a touch is what lets the nodes below the clouds receive it.
    EXPECT_EQ(clouds->hitTest(nullptr, nullptr), nullptr);
    for (int i = 0; i < 20; ++i) clouds->addCloud();
    // The view starts with one cloud of its own, and the twenty added ones make 21.
    ASSERT_EQ(clouds->getChildren().size(), 21u);
    for (engine::Node* cloud : clouds->getChildren()) {
        EXPECT_EQ(cloud->getPositionX(), -100);
        // The margin is 40 at both edges: 640 - 40 = 600 is the upper limit.
        EXPECT_GE(cloud->getPositionY(), 40);
        EXPECT_LE(cloud->getPositionY(), 600);
    }
}

// In a view 60 high a margin of 40 would give the range 40 to 20, which is empty. The cloud then
// goes to the middle, 60 / 2 = 30, with no random height drawn.
TEST_F(WKFloatCloudsViewTest, ACloudAsTallAsTheViewIsCentred)
{
    engine::Ref<WKFloatCloudsView> clouds(WKFloatCloudsView::create(engine::Size(960, 60)));
    ASSERT_NE(clouds, nullptr);
    ASSERT_EQ(clouds->getChildren().size(), 1u);
    EXPECT_EQ(clouds->getChildren().front()->getPositionY(), 30);
}

}  // namespace
