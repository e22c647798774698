/*
 * Plays a battle to its end and checks the result screen: the banner chosen, the texts shown and
 * what its buttons do. The fixture builds a main scene, settles its start-up requests, and
 * finish() moves the played battle onto the top layer and returns the screen that end() adds to
 * it. Tests then call the button handlers directly and look at the top layer, the scripted
 * requests and the shared player data. Because the screen is a child of the battle view, leaving
 * the battle takes it along, so tests that go on using it hold their own Ref. The last group
 * repeats this with a tutorial file loaded before the screen is made.
 */
#include "battle/WKSingleBattleResultView.h"

#include "battle/WKSingleBattleRoundInit.h"
#include "battleViewFixture.h"
#include "core/TarvoMainScene.h"
#include "hud/WKMainUIView.h"
#include "resources/WKBowlderScene.h"
#include "widgets/WKValueLabel.h"
#include "core/WKPlayerInfo.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "tutorial/WKGuideManager.h"
#include "support/mainSceneTestSupport.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct OutcomeCase {
    const char* name;
    int winside;
    double winp;
    const char* banner;
    // Null where outcomeOf must return no sound; the test then compares the pointer instead of the
    // text.
    const char* sound;
    const char* text;
};

const OutcomeCase kOutcomeCases[] = {
    {"NarrowWin", 1, 0, "zhandou_pic_xiansheng", "music/shengli.mp3", "打败了 "},
    {"WinAtTheLowerLimit", 1, 0.4, "zhandou_pic_shengli", "music/shengli.mp3", "打败了 "},
    {"WinJustBelowALimit", 1, 0.79, "zhandou_pic_dasheng", "music/shengli.mp3", "打败了 "},
    {"CrushingWin", 1, 0.8, "zhandou_pic_wansheng", "music/shengli.mp3", "打败了 "},
    {"NarrowLoss", 2, 0.1, "zhandou_pic_xibai", "music/shibai.mp3", "输给了"},
    {"HeavyLoss", 2, 1, "zhandou_pic_wanbai", "music/shibai.mp3", "输给了"},
    {"OtherSideCountsAsLoss", 3, 0.5, "zhandou_pic_zhanbai", "music/shibai.mp3", "输给了"},
    {"DrawWhateverTheFigure", 0, 0.9, "zhandou_pic_pingju", nullptr, "平"},
};

class WKSingleBattleResultViewOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(WKSingleBattleResultViewOutcomeTest, WinsideAndWinpChooseTheBanner)
{
    WKSingleBattleResultView::Outcome outcome = WKSingleBattleResultView::outcomeOf(GetParam().winside, GetParam().winp);
    EXPECT_STREQ(outcome.banner, GetParam().banner);
    if (GetParam().sound) {
        EXPECT_STREQ(outcome.sound, GetParam().sound);
    } else {
        EXPECT_EQ(outcome.sound, nullptr);
    }
    EXPECT_STREQ(outcome.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, WKSingleBattleResultViewOutcomeTest, testing::ValuesIn(kOutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WKSingleBattleResultViewTextTest, PrestigeIsTheNumberBetweenItsWords)
{
    // The number must stand between 获得了 and 威望, so this gives 25. With no digits between them, or
    // with another closing word, the result is 0.
    EXPECT_EQ(WKSingleBattleResultView::prestigeOf("战斗胜利，获得了25威望"), 25);
    EXPECT_EQ(WKSingleBattleResultView::prestigeOf("获得了威望"), 0);
    EXPECT_EQ(WKSingleBattleResultView::prestigeOf("获得了30铜钱"), 0);
    EXPECT_EQ(WKSingleBattleResultView::prestigeOf("获得铜钱100"), 0);
}

TEST(WKSingleBattleResultViewTextTest, DigestKeepsStreaksDestructionsAndFirstsOfTheDay)
{
    // Works line by line. The prestige line is dropped, the 首次 line is cut after its ！ so 额外奖励
    // goes, and 三连胜 gains a ！ it did not have, while 摧毁了城墙 stays as it is. Each kept line is
    // followed by six blanks, the last one included.
    EXPECT_EQ(WKSingleBattleResultView::digestOf("获得了25威望\n本日首次攻破！额外奖励\n三连胜\n摧毁了城墙"),
              "本日首次攻破！      三连胜！      摧毁了城墙      ");
    EXPECT_EQ(WKSingleBattleResultView::digestOf("本日首次胜利"), "本日首次胜利！      ");
    EXPECT_EQ(WKSingleBattleResultView::digestOf(""), "");
}

class WKSingleBattleResultViewTest : public battletest::BattleViewFixture {
protected:
    WKSingleBattleResultViewTest()
    {
        // Must come first: the lines below reach the main scene through currentMainScene().
        scene_ = TarvoMainScene::scene();
        // The main scene's own top layer, cleared of the login screens its start-up put there.
        top_ = TarvoMainScene::currentMainScene()->getTopLayer();
        // The start-up's own requests are answered and handled before the test counts its own.
        startRequests_ = harness_.settleRequests();
        top_->removeAllChildren();
    }

    ~WKSingleBattleResultViewTest() override
    {
        // May already be null, since tests that leave the battle themselves can drop the view.
        if (view_) view_->removeFromParent();
        view_ = nullptr;
        top_->removeAllChildren();
        TarvoMainScene::killInstance();
    }

    // The battle played to its result screen on the main scene's top layer.
    WKSingleBattleResultView* finish(const std::string& reply)
    {
        // A null result means the reply could not be played, or that end() added no result screen;
        // callers assert on it before using the screen.
        if (!play(reply)) return nullptr;
        // view_ holds the battle while it has no parent. It has to sit on the top layer because
        // battleOnTop() searches there for the battle that a button removes or puts in its place.
        view_->removeFromParent();
        top_->addChild(view_.get());
        view_->end(nullptr);
        for (engine::Node* child : view_->getChildren())
            if (auto* screen = dynamic_cast<WKSingleBattleResultView*>(child)) return screen;
        return nullptr;
    }

    std::vector<std::string> texts(engine::Node* node) const
    {
        // Collects label texts depth first through the whole tree, a label's own text before those
        // of its children.
        std::vector<std::string> found;
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) found.push_back(label->getString());
            for (const std::string& text : texts(child)) found.push_back(text);
        }
        return found;
    }

    bool shows(engine::Node* node, const std::string& text) const
    {
        std::vector<std::string> all = texts(node);
        // Compares whole label texts, so a phrase inside a longer label does not count as shown.
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    WKSingleBattleView* battleOnTop() const
    {
        // Looks at direct children of the top layer. Null is how the tests recognise that the
        // battle has been left.
        for (engine::Node* child : top_->getChildren())
            if (auto* view = dynamic_cast<WKSingleBattleView*>(child)) return view;
        return nullptr;
    }

    engine::Ref<engine::Scene> scene_;
    engine::Ref<engine::Layer> top_;
    // The number of requests sent before the test body runs. As requests() counts from 0, it is
    // also the index of the first request the test itself causes.
    size_t startRequests_ = 0;
};

TEST_F(WKSingleBattleResultViewTest, ScreenShowsNamesLossesAndRewards)
{
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getWinside(), 1);
    // -1 stands for no button pressed; the handlers set 1 for replay, 2 for back and 3 for fight
    // again.
    EXPECT_EQ(screen->getPressButtonIndex(), -1);
    EXPECT_TRUE(shows(screen, "刘备"));
    EXPECT_TRUE(shows(screen, "曹操"));
    EXPECT_TRUE(shows(screen, "打败了 "));
    EXPECT_TRUE(shows(screen, "我方损失120"));
    EXPECT_TRUE(shows(screen, "敌方损失300"));
    EXPECT_TRUE(shows(screen, "获得25威望"));
    EXPECT_TRUE(shows(screen, "获得1个宝箱"));
    EXPECT_TRUE(shows(screen, "本日首次攻破！      三连胜！      "));
    // No merit was set on this battle, and a zero amount must not get a line of its own.
    EXPECT_FALSE(shows(screen, "获得0军功"));
}

TEST_F(WKSingleBattleResultViewTest, MeritIsShownAfterAVictoryOnly)
{
    for (int winside : {1, 2, 0}) {
        SCOPED_TRACE(winside);
        ASSERT_NE(play(battletest::battleReply("", battletest::defaultAttackers(), battletest::defaultDefenders(),
                                               winside)),
                  nullptr);
        // The merit has to be set before end() makes the screen. finish() would call end() too
        // early, so this test plays and ends the battle itself.
        view_->setJunGong(40);
        view_->end(nullptr);
        // end() has just added the screen, so it is the last child.
        auto* screen = dynamic_cast<WKSingleBattleResultView*>(view_->getChildren().back());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(shows(screen, "获得40军功"), winside == 1);
    }
}

TEST_F(WKSingleBattleResultViewTest, BackTargetThatWentDuringTheBattleReadsNull)
{
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    {
        // The Ref ends with the inner block, and drain() follows before the second check. The
        // battle view must not keep its back target alive, and must read null once it is gone
        // rather than return a stale pointer.
        engine::Ref<engine::Node> opener = engine::Node::create();
        view_->setBattleBackTarget(opener.get());
        EXPECT_EQ(view_->getBattleBackTarget(), opener.get());
    }
    harness_.drain();
    EXPECT_EQ(view_->getBattleBackTarget(), nullptr);
}

// Records the battle view it was told about.
class BackListener : public engine::Object {
public:
    void battleLeft(engine::Object* view)
    {
        // Counts calls, so that a second press reaching the handler would show as 2.
        ++calls;
        left = view;
    }
    int calls = 0;
    engine::Object* left = nullptr;
};

TEST_F(WKSingleBattleResultViewTest, BackTellsTheBackTargetAfterTheBattleHasGone)
{
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    engine::Ref<BackListener> listener(new BackListener());
    listener->release();  // the Ref holds the only count
    // Keeps the view alive after back() removes it, so its address and parent can still be checked
    // and its child, the screen, can take a second press.
    engine::Ref<WKSingleBattleView> view = view_;
    view_->setBattleBackTarget(listener.get());
    view_->setBattleBackHandler(engine::selector<engine::MenuSelector>(&BackListener::battleLeft));
    screen->back(nullptr);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->left, view.get());
    EXPECT_EQ(view->getParent(), nullptr);
    screen->back(nullptr);
    EXPECT_EQ(listener->calls, 1) << "the first press is the only one";
}

TEST_F(WKSingleBattleResultViewTest, BackSkipsABackTargetThatHasGone)
{
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    {
        engine::Ref<BackListener> listener(new BackListener());
        // Gives up the count from new, so the listener is destroyed at the closing brace. back()
        // must then skip the handler and still register the press as 2.
        listener->release();
        view_->setBattleBackTarget(listener.get());
        view_->setBattleBackHandler(engine::selector<engine::MenuSelector>(&BackListener::battleLeft));
    }
    harness_.drain();
    screen->back(nullptr);
    EXPECT_EQ(screen->getPressButtonIndex(), 2);
}

TEST_F(WKSingleBattleResultViewTest, ReplayPlaysTheSameRecordFromTheStartWithTheSameMerit)
{
    WKSingleBattleResultView* screen = finish(battletest::battleReply("Init|21|守护|产生;战法|15|22|2|22|伤害|1;"));
    ASSERT_NE(screen, nullptr);
    // The cast is unchecked and relies on the reply's first round being the Init one.
    auto* opening = static_cast<WKSingleBattleRoundInit*>(view_->getReport()->getRounds()[0].get());
    // Marks both rounds as if they had already played. A replay uses the same report, so without a
    // reset the opening and the splash would still count as done the second time; the checks below
    // expect both flags false.
    opening->setIsInit(true);
    view_->getReport()->getRounds()[1]->setSplashShown(true);
    view_->setJunGong(12);
    view_->setArmyId(77);
    // Holds the replaced battle, so its parent can be read after replay().
    engine::Ref<WKSingleBattleView> old = view_;

    screen->replay(nullptr);
    EXPECT_EQ(screen->getPressButtonIndex(), 1);
    EXPECT_EQ(old->getParent(), nullptr);
    WKSingleBattleView* fresh = battleOnTop();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.get());
    EXPECT_EQ(fresh->getJunGong(), 12);
    EXPECT_EQ(fresh->getArmyId(), 77);
    EXPECT_FALSE(opening->getIsInit());
    EXPECT_FALSE(view_->getReport()->getRounds()[1]->getSplashShown());
    screen->replay(nullptr);
    EXPECT_EQ(top_->getChildrenCount(), 1u);  // the first press is the only one
    fresh->removeFromParent();
}

TEST_F(WKSingleBattleResultViewTest, FightAgainWithoutABattleViewLeavesTheButtonsFree)
{
    // An empty dictionary gives a screen with no battle view behind it. again() must then send
    // nothing and leave the index at -1, so that back() can still be pressed and set it to 2.
    WKSingleBattleResultView* screen = WKSingleBattleResultView::create(engine::Dictionary::create());
    ASSERT_NE(screen, nullptr);
    screen->again(nullptr);
    EXPECT_EQ(screen->getPressButtonIndex(), -1);
    EXPECT_EQ(harness_.sentRequests(), startRequests_);
    screen->back(nullptr);
    EXPECT_EQ(screen->getPressButtonIndex(), 2);
}

TEST_F(WKSingleBattleResultViewTest, RefusedFightAgainWithoutAWarMapLeavesTheBattle)
{
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    // A refusal removes the battle and with it the screen; without this Ref the checks after
    // requestDidFinish would read a destroyed object.
    engine::Ref<WKSingleBattleResultView> keep(screen);
    view_->setArmyId(77);
    screen->again(nullptr);
    EXPECT_EQ(screen->getPressButtonIndex(), 3);
    // Waits until the request has reached the scripted server before its address is read.
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 1));
    ASSERT_EQ(harness_.sentRequests(), startRequests_ + 1);
    EXPECT_NE(harness_.http().requests()[startRequests_].url.find("battle!battleArmy.action?armyId=77&"), std::string::npos);
    screen->again(nullptr);
    EXPECT_LT(harness_.sentRequests(), startRequests_ + 2);  // waiting: taps only click

    // Calls the reply handler directly, with no dictionary and a message, which is the form of a
    // refusal. It clears the pressed index from 3 back to -1 and leaves the battle, as there is no
    // war map to turn to.
    screen->requestDidFinish("battleArmy", nullptr, "军令冷却中");
    EXPECT_EQ(screen->getPressButtonIndex(), -1);
    EXPECT_EQ(battleOnTop(), nullptr);
}

TEST_F(WKSingleBattleResultViewTest, FightAgainPlaysTheNewRecordWithTheSameMerit)
{
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    engine::Ref<WKSingleBattleResultView> keep(screen);
    view_->setJunGong(9);
    view_->setArmyId(77);
    // Kept for its address alone: the new record must be a different object, not the old one
    // filled again.
    WKSingleBattleXmlInfo* before = WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo();
    screen->again(nullptr);

    XmlParser parser;
    // The new reply has exactly one round, which is how the stored report is recognised below.
    ASSERT_TRUE(parser.parse(battletest::battleReply("攻击|12|21|普通|21|伤害|5;")));
    screen->requestDidFinish("battleArmy", parser.getDictionary(), nullptr);
    EXPECT_EQ(screen->getPressButtonIndex(), -1);
    WKSingleBattleXmlInfo* after = WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->getReport()->getRounds().size(), 1u);
    WKSingleBattleView* fresh = battleOnTop();
    ASSERT_NE(fresh, nullptr);
    // view_ still points to the first battle, so the one on the top layer must differ from it
    // while carrying over its merit 9 and army 77.
    EXPECT_NE(fresh, view_.get());
    EXPECT_EQ(fresh->getJunGong(), 9);
    EXPECT_EQ(fresh->getArmyId(), 77);
    fresh->removeFromParent();
}

TEST_F(WKSingleBattleResultViewTest, HelpButtonLeavesWithItsChoiceAfterAnEarlyDefeat)
{
    // Power 3, the plain singleBattle type and a loss (winside 2) are all in place before finish()
    // makes the screen, on which the button with tag 12 is then looked up.
    WKWarMapInfo* warMap = WKWarMapInfo::create();
    warMap->getCurPower()->setPowerId(3);
    WKPlayerDataManager::sharedInstance()->setWarMapInfo(warMap);
    WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create("singleBattle"), "battleType");
    WKSingleBattleResultView* screen =
        finish(battletest::battleReply("", battletest::defaultAttackers(), battletest::defaultDefenders(), 2));
    ASSERT_NE(screen, nullptr);
    engine::Ref<WKSingleBattleResultView> keep(screen);
    engine::Node* help = screen->getChildByTag(12);
    ASSERT_NE(help, nullptr);
    // failHelp() takes its choice from the sender's tag and stores it as the string "12" under
    // failHelpIndex, then leaves the way back() does, hence index 2.
    screen->failHelp(help);
    auto* index = dynamic_cast<engine::String*>(
        WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey("failHelpIndex"));
    ASSERT_NE(index, nullptr);
    EXPECT_STREQ(index->getCString(), "12");
    EXPECT_EQ(screen->getPressButtonIndex(), 2);
    EXPECT_EQ(battleOnTop(), nullptr);
}

TEST_F(WKSingleBattleResultViewTest, RefusedFightAgainIsHandedToTheWarMap)
{
    // Held for the whole test; the existence of this scene is what sets the test apart from the
    // refusal without a war map.
    engine::Ref<WKVWarMapScene> warMap = WKVWarMapScene::create();
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    engine::Ref<WKSingleBattleResultView> keep(screen);
    screen->again(nullptr);
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 1));
    // The fight-again request is already counted here, so requests()[before] is the next one, sent
    // by the map.
    const size_t before = startRequests_ + 1;
    screen->requestDidFinish("battleArmy", nullptr, "军令冷却中");
    // The map reloads the current map (no record: the player's own) and, the refusal not being
    // the orders' cooldown, shows it.
    ASSERT_TRUE(harness_.http().waitForRequests(before + 1));
    EXPECT_THAT(harness_.http().requests()[before].url, testing::HasSubstr("/root/battle.action?"));
    std::vector<std::string> shown = coretest::alertTexts(TarvoMainScene::currentMainScene());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "军令冷却中"), shown.end());
}

TEST_F(WKSingleBattleResultViewTest, BackCopiesTheBattleValuesForFeaturesThatAskForThem)
{
    // The figures are what the player should own after back(). Each row starts with 5 copper and 7
    // prestige; only the singleBattle_f row takes over 900 and 40 from the battle, and the other
    // two keep their own.
    const struct {
        const char* name;
        const char* type;
        int copper;
        int prestige;
    } cases[] = {{"Farm", "singleBattle_f", 900, 40},
                 {"StoredReport", "singleBattle_n", 5, 7},
                 {"WarMapWithoutScene", "singleBattle", 5, 7}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setCopper(5);
        WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPrestige(7);
        WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create(row.type), "battleType");
        WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
        ASSERT_NE(screen, nullptr);
        engine::Ref<WKSingleBattleResultView> keep(screen);
        screen->back(nullptr);
        EXPECT_EQ(battleOnTop(), nullptr);
        EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getCopper(), row.copper);
        EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getPrestige(), row.prestige);
        // Drops the battle that was left, so the next row plays one of its own.
        view_ = nullptr;
    }
}

TEST_F(WKSingleBattleResultViewTest, BackFromAQuarryBattleReloadsTheQuarryMap)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    main->showBowlder();
    // Confirms that the quarry is the current scene; the reload checked below is about that map.
    ASSERT_NE(dynamic_cast<WKBowlderScene*>(main->getCurrentScene()), nullptr);
    WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create("singleBattle_b"), "battleType");
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    engine::Ref<WKSingleBattleResultView> keep(screen);
    // Counted after the battle has been played, so the single extra request can only come from
    // back().
    const size_t before = harness_.sentRequests();
    screen->back(nullptr);
    ASSERT_EQ(harness_.sentRequests(), before + 1);
    EXPECT_THAT(harness_.http().requests()[before].url, testing::HasSubstr("bowlderRes!getBowlderResInfo.action?scopeId=0&"));
    view_ = nullptr;
}

TEST_F(WKSingleBattleResultViewTest, BackRefreshesTheHudAfterCopyingTheValues)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    // Set before the HUD is made. The battle's 900 copper is then a rise from 5, which is what
    // turns the label green.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setCopper(5);
    main->showMainUIView();
    ASSERT_NE(main->getMainUIView(), nullptr);
    ASSERT_NE(main->getMainUIView()->getYinbiLabel(), nullptr);
    WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create("singleBattle_f"), "battleType");
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    engine::Ref<WKSingleBattleResultView> keep(screen);
    // The HUD flashes a figure it refreshes, green for a rise (the main scene is not running
    // here, so the flash and the new text stay at their start).
    main->getMainUIView()->getYinbiLabel()->setColor(engine::Color3B(255, 255, 255));
    screen->back(nullptr);
    EXPECT_EQ(main->getMainUIView()->getYinbiLabel()->getColor(), engine::Color3B(0, 255, 0));
    view_ = nullptr;
    main->removeMainUIView();
}

}  // namespace

// --- The tutorial's hooks ---

namespace {

class WKSingleBattleResultViewGuideTest : public WKSingleBattleResultViewTest {
protected:
    // Lets loadGuideFile() be given bare names such as "backStep".
    WKSingleBattleResultViewGuideTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("battle"); }

    static WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }

    engine::LabelTTF* labelShowing(engine::Node* node, const std::string& text) const
    {
        // Searches direct children only, unlike texts(), and returns the first label whose whole
        // text matches, or null.
        for (engine::Node* child : node->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child); label && label->getString() == text) return label;
        return nullptr;
    }
};

TEST_F(WKSingleBattleResultViewGuideTest, BackStepMarksTheBackButtonWithAnArrowAbove)
{
    // Loaded before finish(), because the tutorial marks the button when the result screen
    // appears.
    ASSERT_TRUE(guide()->loadGuideFile("backStep"));
    guide()->setIsGuideRun(true);  // the step's command waits for the result screen
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    engine::Ref<WKSingleBattleResultView> keep(screen);
    engine::Node* back = screen->getChildByTag(20);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(guide()->isHitGuideNode(back));
    ASSERT_EQ(guide()->getCurDrawSprite()->count(), 1u);
    // Reading element 0 depends on the count asserted just above. The arrow is a child of the
    // button, so its position below is relative to the button: 95 is half the width of 190.
    auto* arrow = static_cast<engine::Node*>(guide()->getCurDrawSprite()->objectAtIndex(0));
    EXPECT_EQ(arrow->getParent(), back);
    EXPECT_EQ(arrow->getAnchorPoint(), engine::Point(0.5f, 0));
    // Above the 190 x 75 button by 20 at the window's vertical scale (768 / 640).
    EXPECT_EQ(arrow->getPosition(), engine::Point(95, 75 + 24));
    EXPECT_FLOAT_EQ(arrow->getScale(), screen->getScale());

    // Pressing the marked button finishes the step: the arrow is taken off, the guide stops
    // running and the battle leaves as usual.
    screen->back(back);
    EXPECT_EQ(arrow->getParent(), nullptr);
    EXPECT_FALSE(guide()->isGuideRun());
    EXPECT_EQ(battleOnTop(), nullptr);
}

TEST_F(WKSingleBattleResultViewGuideTest, BackButtonIsLeftAloneOutsideTheBackStep)
{
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    // With no guide file loaded by this test, no button is registered as a target and no arrow is
    // drawn.
    EXPECT_EQ(guide()->getCurGuideNodes()->count(), 0u);
    EXPECT_EQ(guide()->getCurDrawSprite()->count(), 0u);
}

TEST_F(WKSingleBattleResultViewGuideTest, TutorialsBattleIsLeftOnlyByBackWhereFightAgainStands)
{
    ASSERT_TRUE(guide()->loadGuideFile("scriptedBattle"));
    WKSingleBattleResultView* screen = finish(battletest::battleReply(""));
    ASSERT_NE(screen, nullptr);
    // The labels exist in the tutorial's battle too; they are hidden rather than left out, so the
    // test finds them by text and then checks visibility.
    engine::LabelTTF* ownLoss = labelShowing(screen, "我方损失120");
    engine::LabelTTF* enemyLoss = labelShowing(screen, "敌方损失300");
    ASSERT_NE(ownLoss, nullptr);
    ASSERT_NE(enemyLoss, nullptr);
    EXPECT_FALSE(ownLoss->isVisible());
    EXPECT_FALSE(enemyLoss->isVisible());
    EXPECT_FALSE(screen->getChildByTag(1)->isVisible());
    // The back button, tag 20, takes the place of the button with tag 3. Comparing the two
    // positions keeps the check valid if that place moves, while the fixed x below ties it to 480.
    EXPECT_EQ(screen->getChildByTag(20)->getPosition(), screen->getChildByTag(3)->getPosition());
    EXPECT_EQ(screen->getChildByTag(20)->getPositionX(), 480);
}

}  // namespace
