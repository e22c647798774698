#include "hud/WKMainUIView.h"

#include "core/app/TarvoMainScene.h"
#include "core/app/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "hud/WKBubbleView.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKChatRollView.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "hud/WKRemindView.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "social/WKChatPanel.h"
#include "hud/hudTestSupport.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKEffectButton.h"
#include "widgets/WKLabel.h"
#include "widgets/WKValueLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using support::ScriptedReply;

// A reply XML of tests/fixtures/hud as a dictionary.
engine::Dictionary* hudFixture(const char* name)
{
    XmlParser parser;
    if (!parser.parse(support::readFile(support::Harness::fixtureRoot() + "hud/" + name))) return nullptr;
    return parser.getDictionary();
}

WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

std::string textOf(engine::Node* node)
{
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    return label ? label->getString() : std::string("(none)");
}

// Effects played before the test began (the start-up's) are left out.
size_t effectsBefore = 0;

std::vector<std::string> effectsPlayed()
{
    std::vector<std::string> files;
    const auto& plays = engine::AudioEngine::sharedEngine()->getPlayedEffects();
    for (size_t i = effectsBefore; i < plays.size(); ++i) files.push_back(plays[i].file);
    return files;
}

// Button `index` of a side menu, or null.
engine::Node* militaryButton(WKMainUIView* hud, unsigned index)
{
    return hud->getMilitaryView()->getButtonsArray()->count() > index
               ? static_cast<engine::Node*>(hud->getMilitaryView()->getButtonsArray()->objectAtIndex(index))
               : nullptr;
}

engine::Node* internalButton(WKMainUIView* hud, unsigned index)
{
    return hud->getInternalView()->getButtonsArray()->count() > index
               ? static_cast<engine::Node*>(hud->getInternalView()->getButtonsArray()->objectAtIndex(index))
               : nullptr;
}

// The HUD on the UI layer of a running main scene, built from tests/fixtures/hud/player.xml;
// game replies come through the scripted transport one frame after they are asked for.
class WKMainUIViewTest : public testing::Test {
protected:
    WKMainUIViewTest()
    {
        jni_->answerStatic("com/brightmoor/TarvoMS/kx/TarvoKX", "pushNotification",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        harness_.http().queueReply("version.php", ScriptedReply::ok(""));
        mainScene_ = TarvoMainScene::scene();
        main_ = TarvoMainScene::currentMainScene();
        harness_.scene()->addChild(mainScene_.get());  // running, so actions and timers run
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        // The start-up's requests (the version query, then the start screen's) are answered, and
        // the login screens leave the top layer, as when the player has entered the game.
        for (int round = 0; round < 3; ++round) {
            EXPECT_TRUE(harness_.http().waitForAnswers(harness_.http().requests().size()));
            harness_.stepFrame();
        }
        kStartupRequests = harness_.http().requests().size();
        const std::vector<engine::Node*> screens = main_->getTopLayer()->getChildren();
        for (engine::Node* screen : screens) {
            if (screen != WKActivityIndicator::sharedIndicator()) screen->removeFromParent();
        }
        record()->setDict(hudFixture("player.xml"));
        main_->showMainUIView();
        hud_ = main_->getMainUIView();
        harness_.stepFrames(40);  // the bars' first animations end
        harness_.clearLog();
        effectsBefore = engine::AudioEngine::sharedEngine()->getPlayedEffects().size();
    }
    ~WKMainUIViewTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    // Applies a fixture's player updates through the reply pipeline.
    void applyUpdate(const std::string& fixture)
    {
        harness_.http().queueReply("look.action", ScriptedReply::ok(support::gzipReplyFixture("../hud/" + fixture)));
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(hud_, "city", "look", nullptr, "look", false);
        ASSERT_TRUE(harness_.http().waitForAnswers(kStartupRequests + ++sent_));
        // Another answer can make up the count first on a loaded machine: step until the
        // client holds no request still waiting for its reply.
        harness_.stepFrame();
        for (int frame = 0; frame < 100 && WKWebServiceClient::sharedInstance()->getRequests()->count() > 0; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            harness_.stepFrame();
        }
    }

    void advance(float seconds) { harness_.stepFrames(static_cast<int>(seconds * 30 + 0.5f)); }

    size_t kStartupRequests = 0;  // set once the start-up is answered

    support::Harness harness_;
    engine::JniRecorder* jni_ = engine::JniRecorder::install();
    engine::Ref<engine::Scene> mainScene_;
    TarvoMainScene* main_ = nullptr;
    WKMainUIView* hud_ = nullptr;
    size_t sent_ = 0;
};

// --- Build ------------------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, HudSitsOnTheUILayerUnderItsTagAsAnInvisibleLayer)
{
    ASSERT_NE(hud_, nullptr);
    EXPECT_EQ(hud_->getParent(), main_->getUILayer());
    EXPECT_EQ(hud_->getTag(), 10000);
    EXPECT_EQ(hud_->getOpacity(), 0);
    EXPECT_FALSE(hud_->getSwallowsTouches());
    EXPECT_EQ(hud_->getContentSize(), engine::Size(960, 640));
}

TEST_F(WKMainUIViewTest, ChildrenDrawInTheOrderOfTheBuild)
{
    // Bottom to top: z 0, z 1, z 2, z 3, each in the order init adds them; the delay-test button
    // is the one child kept in no field, the reminder column and scene toggle have no parent.
    const std::vector<engine::Node*> expected = {
        hud_->getInternalView(), hud_->getMainButtonsView(), hud_->getCDLablesView(),
        hud_->getChatRollView(), hud_->getMailButton(), hud_->getmeirijiangliButton(), hud_->getGongjilingByButton(),
        hud_->getCityHpByButton(), hud_->getInspireBg(), hud_->getInternalButtonBg(),
        hud_->getHuodongButton(), hud_->getTaskGuideBtn(), hud_->getPackGuideBtn(), hud_->getActivityPic(),
        hud_->getBubbleView(), hud_->getZuoImg(), hud_->getYouImg(), hud_->getInternalButton(), nullptr, hud_->getShezhiButton(),
        hud_->getMilitaryButton(), hud_->getBlock(), hud_->getMilitaryView(), hud_->getMilitaryButtonBg(),
    };
    const std::vector<engine::Node*>& children = hud_->getChildren();
    ASSERT_EQ(children.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        if (expected[i]) {
            EXPECT_EQ(children[i], expected[i]);
        } else {
            EXPECT_NE(dynamic_cast<WKButton*>(children[i]), nullptr);
            EXPECT_FALSE(children[i]->isVisible());
        }
    }
}

TEST_F(WKMainUIViewTest, BuildLogsTheScaleAfterTheLastShownValuesAndBeforeTheMilitaryBackdrop)
{
    WKMainUIView* fresh = WKMainUIView::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(harness_.logged("scale:1.000000"));
    EXPECT_EQ(fresh->getLevelCount(), 9);
    EXPECT_EQ(fresh->getMilitaryButtonBg()->getScale(), 0.8f);
}

struct BuiltTextCase {
    const char* name;
    std::function<engine::Node*(WKMainUIView*)> element;
    const char* text;
};

const BuiltTextCase kBuiltTexts[] = {
    {"Name", [](WKMainUIView* h) { return h->getNameLabel(); }, "曹孟德"},
    {"Level", [](WKMainUIView* h) { return h->getLevelLabel(); }, "9级"},
    {"OrdersAgainstTheirMaximum", [](WKMainUIView* h) { return h->getJunlingLabel(); }, "5/60"},
    {"AttackOrdersWithoutAMaximumShowFifty", [](WKMainUIView* h) { return h->getGongjilingLabel(); }, "3/50"},
    {"CityDefenceAgainstTheCurrentMaximum", [](WKMainUIView* h) { return h->getCityHpLabel(); }, "80/100"},
    {"GoldIsSystemPlusPurchased", [](WKMainUIView* h) { return h->getJinbiLabel(); }, "500"},
    {"Silver", [](WKMainUIView* h) { return h->getYinbiLabel(); }, "500"},
    {"Jade", [](WKMainUIView* h) { return h->getYushiLabel(); }, "30"},
    {"Food", [](WKMainUIView* h) { return h->getLiangcaoLabel(); }, "400"},
    {"Soldiers", [](WKMainUIView* h) { return h->getShibingLabel(); }, "200"},
    {"Merit", [](WKMainUIView* h) { return h->getJungongLabel(); }, "300"},
    {"Prestige", [](WKMainUIView* h) { return h->getWeiwangLabel(); }, "120"},
    {"InspireBonus", [](WKMainUIView* h) { return h->getInspireLabel(); }, "玩家战攻防+0%"},
    // The first refresh right after the build writes the record's calendar in the build's form.
    {"Calendar", [](WKMainUIView* h) { return h->getYearSeasonLabel(); }, "128年夏"},
};

class WKMainUIViewBuiltTextTest : public WKMainUIViewTest, public testing::WithParamInterface<BuiltTextCase> {};

TEST_P(WKMainUIViewBuiltTextTest, ElementShowsTheRecord)
{
    EXPECT_EQ(textOf(GetParam().element(hud_)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Elements, WKMainUIViewBuiltTextTest, testing::ValuesIn(kBuiltTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, NextMaximumDefenceIsTheLastComparedWhileTheLabelShowsTheCurrentOne)
{
    EXPECT_EQ(hud_->getCityHPMaxCount(), 150);
    EXPECT_EQ(hud_->getCityHPCount(), 80);
}

TEST_F(WKMainUIViewTest, InitialVisibilityHidesTheMailAndMilitaryToggleButShowsTheMenus)
{
    EXPECT_FALSE(hud_->getMailButton()->isVisible());
    EXPECT_TRUE(hud_->getMailButton()->getChildByTag(WKMainUIView::kNewMailMarkTag)->isVisible());
    EXPECT_FALSE(hud_->getMailButton()->getChildByTag(WKMainUIView::kAttackMarkTag)->isVisible());
    EXPECT_FALSE(hud_->getMilitaryButton()->isVisible());
    EXPECT_FALSE(hud_->getBlock()->isVisible());
    EXPECT_TRUE(hud_->getMilitaryButtonBg()->isVisible());
    EXPECT_TRUE(hud_->getInternalButton()->isVisible());
    EXPECT_FALSE(hud_->getInspireBg()->isVisible());
    EXPECT_EQ(hud_->getmeirijiangliButton()->getPosition().x, 5 - 800);
}

// --- Refresh ----------------------------------------------------------------------------------------

struct FlashCase {
    const char* name;
    const char* fixture;
    std::function<engine::Node*(WKMainUIView*)> element;
    const char* before;
    engine::Color3B colour;
    const char* after;
};

const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);

const FlashCase kFlashes[] = {
    {"PrestigeDown", "prestigeDown.xml", [](WKMainUIView* h) { return h->getWeiwangLabel(); }, "120", kRed, "100"},
    {"MeritUp", "meritUp.xml", [](WKMainUIView* h) { return h->getJungongLabel(); }, "300", kGreen, "360"},
    {"SilverUp", "silverUp.xml", [](WKMainUIView* h) { return h->getYinbiLabel(); }, "500", kGreen, "750"},
    {"FoodDown", "foodDown.xml", [](WKMainUIView* h) { return h->getLiangcaoLabel(); }, "400", kRed, "200"},
    {"SoldiersUp", "forcesUp.xml", [](WKMainUIView* h) { return h->getShibingLabel(); }, "200", kGreen, "300"},
    {"GoldDown", "goldDown.xml", [](WKMainUIView* h) { return h->getJinbiLabel(); }, "500", kRed, "480"},
    {"JadeUpKeepsTwoBlanks", "jadeUp.xml", [](WKMainUIView* h) { return h->getYushiLabel(); }, "30", kGreen, "45  "},
    {"OrdersDown", "ordersDown.xml", [](WKMainUIView* h) { return h->getJunlingLabel(); }, "5/60", kRed, "4/60"},
    {"AttackOrdersUp", "attackOrdersUp.xml", [](WKMainUIView* h) { return h->getGongjilingLabel(); }, "3/50", kGreen,
     "7/50"},
    {"DefenceDown", "defenceDown.xml", [](WKMainUIView* h) { return h->getCityHpLabel(); }, "80/100", kRed, "60/100"},
};

class WKMainUIViewFlashTest : public WKMainUIViewTest, public testing::WithParamInterface<FlashCase> {};

TEST_P(WKMainUIViewFlashTest, ChangedFigureFlashesForFourSecondsThenShowsItsNewTextInWhite)
{
    engine::Node* element = GetParam().element(hud_);
    applyUpdate(GetParam().fixture);
    EXPECT_EQ(element->getColor(), GetParam().colour);
    EXPECT_EQ(textOf(element), GetParam().before);
    advance(3.8f);
    EXPECT_EQ(textOf(element), GetParam().before) << "the text waits for the end of the flash";
    advance(0.3f);
    EXPECT_EQ(textOf(element), GetParam().after);
    EXPECT_EQ(element->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(element->getOpacity(), 255);
}

INSTANTIATE_TEST_SUITE_P(Figures, WKMainUIViewFlashTest, testing::ValuesIn(kFlashes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, LevelShowsItsNewTextAtOnceInTheBuildFormatAndFlashesGreen)
{
    applyUpdate("levelUp.xml");
    EXPECT_EQ(textOf(hud_->getLevelLabel()), "10级");
    EXPECT_EQ(hud_->getLevelLabel()->getColor(), kGreen);
    EXPECT_EQ(hud_->getLevelCount(), 10);
}

TEST_F(WKMainUIViewTest, RefreshWithNothingChangedStartsNoFlash)
{
    hud_->updateInfo();
    EXPECT_EQ(hud_->getWeiwangLabel()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hud_->getJinbiLabel()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hud_->getLevelLabel()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(WKMainUIViewTest, GoldFallingSoundsTheCoin)
{
    applyUpdate("goldDown.xml");
    EXPECT_THAT(effectsPlayed(), testing::ElementsAre("music/qian.mp3"));
}

TEST_F(WKMainUIViewTest, GoldChangeIsSilentWhileTheIntroFilmPlays)
{
    WKGuideFilmView::setState(WKGuideFilmView::kStatePlaying);
    applyUpdate("goldDown.xml");
    WKGuideFilmView::setState(WKGuideFilmView::kStateNotShown);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(WKMainUIViewTest, ChangedPrestigeAnimatesItsBarOverOneSecond)
{
    // Level 9 takes the cap of level 11, 200: 120 is 60 %, 100 is 50 %.
    EXPECT_FLOAT_EQ(hud_->getWeiwangGress()->getPercentage(), 60);
    applyUpdate("prestigeDown.xml");
    EXPECT_EQ(hud_->getWeiwangPrecent(), 50);
    advance(0.5f);
    EXPECT_GT(hud_->getWeiwangGress()->getPercentage(), 50);
    advance(0.6f);
    EXPECT_FLOAT_EQ(hud_->getWeiwangGress()->getPercentage(), 50);
}

TEST_F(WKMainUIViewTest, NewSeasonIsWrittenInTheBuildFormat)
{
    applyUpdate("seasonAutumn.xml");
    EXPECT_EQ(textOf(hud_->getYearSeasonLabel()), "128年秋");
}

TEST_F(WKMainUIViewTest, SeasonOutsideOneToFourLeavesTheCalendar)
{
    applyUpdate("seasonZero.xml");
    EXPECT_EQ(textOf(hud_->getYearSeasonLabel()), "128年夏");
}

TEST_F(WKMainUIViewTest, NewMailShowsItsMark)
{
    hud_->getMailButton()->getChildByTag(WKMainUIView::kNewMailMarkTag)->setVisible(false);
    applyUpdate("newMail.xml");
    EXPECT_TRUE(hud_->getMailButton()->getChildByTag(WKMainUIView::kNewMailMarkTag)->isVisible());
}

TEST_F(WKMainUIViewTest, SecondChangeDuringAFlashEndsOnTheNewestText)
{
    applyUpdate("prestigeDown.xml");
    advance(1);
    record()->setPrestige(90);
    hud_->updateInfo();
    advance(3.1f);
    advance(1);
    EXPECT_EQ(textOf(hud_->getWeiwangLabel()), "90");
}

struct BarCase {
    const char* name;
    std::function<void(WKPlayerInfo*)> set;
    std::function<void(WKMainUIView*)> update;
    std::function<int(WKMainUIView*)> stored;
    int percent;
};

// Percentages worked out by hand.
const BarCase kBars[] = {
    {"SilverHalfFull", [](WKPlayerInfo* p) { p->setCopper(500); p->setMaxCopper(1000); },
     [](WKMainUIView* h) { h->updateYinbiPro(); }, [](WKMainUIView* h) { return h->getYinbiPercent(); }, 50},
    {"SilverWithoutCapacityIsEmpty", [](WKPlayerInfo* p) { p->setCopper(500); p->setMaxCopper(0); },
     [](WKMainUIView* h) { h->updateYinbiPro(); }, [](WKMainUIView* h) { return h->getYinbiPercent(); }, 0},
    {"FoodWithoutCapacityIsEmpty", [](WKPlayerInfo* p) { p->setFood(50); p->setMaxFood(0); },
     [](WKMainUIView* h) { h->updateLiangcaoPro(); }, [](WKMainUIView* h) { return h->getLiangcaoPrecent(); }, 0},
    {"SoldiersWithoutCapacityAreEmpty", [](WKPlayerInfo* p) { p->setForces(50); p->setMaxForces(0); },
     [](WKMainUIView* h) { h->updateShibingPro(); }, [](WKMainUIView* h) { return h->getShibingPrecent(); }, 0},
    {"JadeWithoutCapacityDividesByOne", [](WKPlayerInfo* p) { p->setBowlder(30); p->setMaxbowlder(0); },
     [](WKMainUIView* h) { h->updateyushiPro(); }, [](WKMainUIView* h) { return h->getYushiPercent(); }, 3000},
    {"MeritAtLevelFive", [](WKPlayerInfo* p) { p->setJyungong(500); p->setPlayerlevel(5); },
     [](WKMainUIView* h) { h->updateJungongPro(); }, [](WKMainUIView* h) { return h->getJungongPrecent(); }, 50},
    {"MeritAtLevelZeroIsEmpty", [](WKPlayerInfo* p) { p->setJyungong(500); p->setPlayerlevel(0); },
     [](WKMainUIView* h) { h->updateJungongPro(); }, [](WKMainUIView* h) { return h->getJungongPrecent(); }, 0},
    {"PrestigeAtLevelOneUsesTheFirstRealCap", [](WKPlayerInfo* p) { p->setPrestige(100); p->setPlayerlevel(1); },
     [](WKMainUIView* h) { h->updateWeiwangPro(); }, [](WKMainUIView* h) { return h->getWeiwangPrecent(); }, 50},
    {"PrestigeAtLevelTen", [](WKPlayerInfo* p) { p->setPrestige(20); p->setPlayerlevel(10); },
     [](WKMainUIView* h) { h->updateWeiwangPro(); }, [](WKMainUIView* h) { return h->getWeiwangPrecent(); }, 10},
    {"PrestigeAtLevelTwenty", [](WKPlayerInfo* p) { p->setPrestige(5000); p->setPlayerlevel(20); },
     [](WKMainUIView* h) { h->updateWeiwangPro(); }, [](WKMainUIView* h) { return h->getWeiwangPrecent(); }, 25},
    {"PrestigeCapStopsAtHalfAMillion", [](WKPlayerInfo* p) { p->setPrestige(250000); p->setPlayerlevel(80); },
     [](WKMainUIView* h) { h->updateWeiwangPro(); }, [](WKMainUIView* h) { return h->getWeiwangPrecent(); }, 50},
};

class WKMainUIViewBarTest : public WKMainUIViewTest, public testing::WithParamInterface<BarCase> {};

TEST_P(WKMainUIViewBarTest, BarTargetsThePercentageOfItsCapacity)
{
    GetParam().set(record());
    GetParam().update(hud_);
    EXPECT_EQ(GetParam().stored(hud_), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Bars, WKMainUIViewBarTest, testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, FigureTapShowsAValueTipThatLeavesAfterItFades)
{
    WKValueLabel* gold = hud_->getJinbiLabel();
    engine::Node* tapButton = nullptr;
    for (engine::Node* child : gold->getChildren()) {
        if (dynamic_cast<engine::ControlButton*>(child)) tapButton = child;
    }
    ASSERT_NE(tapButton, nullptr);
    const size_t before = gold->getChildren().size();
    hud_->effectBttonAction(tapButton);
    ASSERT_EQ(gold->getChildren().size(), before + 1);
    engine::Node* tip = gold->getChildren().back();
    ASSERT_EQ(tip->getChildren().size(), 1u);
    EXPECT_EQ(textOf(tip->getChildren()[0]), "金币：500");
    advance(5.2f);
    EXPECT_EQ(gold->getChildren().size(), before);
}

TEST_F(WKMainUIViewTest, TapFromAButtonOutsideAFigureDoesNothing)
{
    const size_t before = hud_->getChildren().size();
    hud_->effectBttonAction(hud_->getShezhiButton());
    hud_->effectBttonAction(nullptr);
    EXPECT_EQ(hud_->getChildren().size(), before);
}

// --- Replies ----------------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, OfficerReplyWithoutEntriesKeepsTheOfficialNameAndStillRefreshes)
{
    record()->setOfficerName(engine::String::create("太守"));
    record()->setPrestige(100);
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    hud_->requestDidFinish("officer", reply.get(), nullptr);
    EXPECT_EQ(record()->getOfficerName()->getString(), "太守");
    EXPECT_EQ(hud_->getWeiwangCount(), 100);
    EXPECT_TRUE(harness_.logged("hud: officer reply without an entry"));
}

TEST_F(WKMainUIViewTest, ErrorReplyShowsAnAlertAndNothingElse)
{
    hud_->requestDidFinish("officer", nullptr, "出错了");
    EXPECT_EQ(main_->getAlertLayer()->getChildrenCount() > 0, true);
}

// --- Order cooldown ---------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, CooldownCallbacksWithoutTheirBackgroundLeaveTheCooldown)
{
    record()->setTokencd(5000);
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    hud_->cdCallback(hud_, reply.get());
    hud_->stopTimerCallBack(hud_, reply.get());
    EXPECT_EQ(record()->getTokencd(), 5000);
}

TEST_F(WKMainUIViewTest, CooldownCallbackWithItsBackgroundClearsAndHidesIt)
{
    record()->setTokencd(5000);
    hud_->setTokenCDBg(engine::Sprite::create());
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    hud_->cdCallback(hud_, reply.get());
    EXPECT_EQ(record()->getTokencd(), 0);
    EXPECT_FALSE(hud_->getTokenCDBg()->isVisible());
}

// --- Menus and tutorial hooks -----------------------------------------------------------------------

TEST_F(WKMainUIViewTest, MilitaryMenuFliesInThreeAtOnceThenOneByOneAndEnablesItsButtons)
{
    WKMilitaryView* menu = hud_->getMilitaryView();
    ASSERT_EQ(menu->getButtonsArray()->count(), 7u);
    const float w = menu->getContentSize().width;
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    EXPECT_TRUE(hud_->getBlock()->isVisible());
    EXPECT_FALSE(hud_->getIsShowMilitaryView());
    EXPECT_FALSE(hud_->getIsActDone());
    // First rotation 0.07 s, buttons 3 to 6 at 0.08 s each, then the 0.2-s pause: 0.59 s.
    advance(0.5f);
    EXPECT_EQ(hud_->getMilitaryViewMark(), 0);
    EXPECT_FALSE(menu->getItemEnable());
    advance(0.2f);
    EXPECT_EQ(hud_->getMilitaryViewMark(), 1);
    EXPECT_TRUE(hud_->getIsActDone());
    EXPECT_TRUE(menu->getItemEnable());
    EXPECT_EQ(militaryButton(hud_, 0)->getPosition(), engine::Point(w - 60, 105));
    EXPECT_EQ(militaryButton(hud_, 2)->getPosition(), engine::Point(w - 60, 245));
    EXPECT_EQ(militaryButton(hud_, 3)->getPosition(), engine::Point(w - 155, 0));
    EXPECT_EQ(militaryButton(hud_, 6)->getPosition(), engine::Point(w - 440, 0));
    EXPECT_TRUE(static_cast<WKButton*>(militaryButton(hud_, 6))->isEnabled());
}

TEST_F(WKMainUIViewTest, ClosingTheMilitaryMenuResetsItsButtonsFourTenthsAfterTheTap)
{
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    advance(0.7f);
    ASSERT_EQ(hud_->getMilitaryViewMark(), 1);
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    EXPECT_FALSE(hud_->getBlock()->isVisible());
    EXPECT_EQ(hud_->getMilitaryViewMark(), -1);
    advance(0.3f);
    EXPECT_EQ(hud_->getMilitaryViewMark(), -1);
    advance(0.15f);
    EXPECT_EQ(hud_->getMilitaryViewMark(), 0);
    EXPECT_EQ(militaryButton(hud_, 4)->getPosition(), engine::Point(1000, 0));
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>(2, "music/anniu.mp3"));
}

TEST_F(WKMainUIViewTest, SecondMilitaryTapDuringTheFlyInOnlyClicks)
{
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    advance(0.2f);
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    EXPECT_TRUE(hud_->getBlock()->isVisible());
    advance(0.5f);
    EXPECT_EQ(hud_->getMilitaryViewMark(), 1);
}

TEST_F(WKMainUIViewTest, OpeningTheMilitaryMenuClosesTheOpenInternalMenuAtTheSameTime)
{
    hud_->internalButtonAction(nullptr);
    advance(1);
    ASSERT_EQ(hud_->getIntenalViewMark(), 1);
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    EXPECT_EQ(hud_->getIntenalViewMark(), -1);
    advance(0.7f);
    EXPECT_EQ(hud_->getIntenalViewMark(), 0);
    EXPECT_EQ(hud_->getMilitaryViewMark(), 1);
    EXPECT_EQ(internalButton(hud_, 0)->getPosition(), engine::Point(-1000, 0));
}

TEST_F(WKMainUIViewTest, SceneToggleClosesItsMenuEvenWithoutAMenuBackground)
{
    hud_->mainButtonsButtonAction(nullptr);
    EXPECT_FALSE(hud_->getIsShowMainButtonsView());
    advance(0.35f);
    EXPECT_EQ(hud_->getMarkMainButtonsView(), 1);
    hud_->mainButtonsButtonAction(nullptr);
    advance(0.35f);
    EXPECT_EQ(hud_->getMarkMainButtonsView(), 0);
    EXPECT_TRUE(hud_->getIsShowMainButtonsView());
}

TEST_F(WKMainUIViewTest, TapWhileAMenuAnimatesOnlyClicks)
{
    hud_->mainButtonsButtonAction(nullptr);
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    EXPECT_FALSE(hud_->getBlock()->isVisible());
    EXPECT_EQ(hud_->getMilitaryViewMark(), 0);
}

TEST_F(WKMainUIViewTest, TouchWhileASideMenuFliesInSkipsTheSelectionCancel)
{
    hud_->setIsActDone(false);
    EXPECT_EQ(hud_->hitTest(nullptr, nullptr), hud_->WKView::hitTest(nullptr, nullptr));
}

struct CellHookCase {
    const char* name;
    const char* cell;
    bool enable;  // false: the visibility hook
    std::function<engine::Node*(WKMainUIView*)> node;  // null: the hook finds nothing
};

const CellHookCase kCellHooks[] = {
    {"EnableJunshiReturnsTheToggle", "junshi", true, [](WKMainUIView* h) { return h->getMilitaryButton(); }},
    {"EnableNeizhengReturnsTheToggle", "neizheng", true, [](WKMainUIView* h) { return h->getInternalButton(); }},
    {"VisibleJunshiReturnsTheBackdrop", "junshi", false, [](WKMainUIView* h) { return h->getMilitaryButtonBg(); }},
    {"VisibleNeizhengIsNotInTheTable", "neizheng", false, nullptr},
    {"EnableZhengzhanIsMilitaryButtonZero", "zhengzhan", true, [](WKMainUIView* h) { return militaryButton(h, 0); }},
    {"EnableHuichengIsMilitaryButtonThree", "huicheng", true, [](WKMainUIView* h) { return militaryButton(h, 3); }},
    {"EnableKejiIsMilitaryButtonSix", "keji", true, [](WKMainUIView* h) { return militaryButton(h, 6); }},
    {"VisibleRenwuIsMilitaryButtonThree", "renwu", false, [](WKMainUIView* h) { return militaryButton(h, 3); }},
    {"VisibleJuntuanIsMilitaryButtonSix", "juntuan", false, [](WKMainUIView* h) { return militaryButton(h, 6); }},
    {"EnableJingjiIsInternalButtonZero", "jingji", true, [](WKMainUIView* h) { return internalButton(h, 0); }},
    {"EnableRenwuIsInternalButtonTwo", "renwu", true, [](WKMainUIView* h) { return internalButton(h, 2); }},
    {"EnableYushiLiesBeyondTheFourInternalButtons", "yushi", true, nullptr},
    {"VisibleKejiIsNotInTheTable", "keji", false, nullptr},
    {"EnableUnknownName", "chengchi", true, nullptr},
};

class WKMainUIViewCellHookTest : public WKMainUIViewTest, public testing::WithParamInterface<CellHookCase> {};

TEST_P(WKMainUIViewCellHookTest, HookReturnsTheNodeOfItsName)
{
    const CellHookCase& row = GetParam();
    engine::Node* found = row.enable ? hud_->setCellEnable(row.cell, false) : hud_->setCellVisible(row.cell, false);
    EXPECT_EQ(found, row.node ? row.node(hud_) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Names, WKMainUIViewCellHookTest, testing::ValuesIn(kCellHooks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, EnableJunshiSwitchesBothTheToggleAndItsBackdrop)
{
    hud_->setCellEnable("junshi", false);
    EXPECT_FALSE(hud_->getMilitaryButton()->isEnabled());
    EXPECT_FALSE(hud_->getMilitaryButtonBg()->isEnabled());
    hud_->setCellVisible("junshi", false);
    EXPECT_FALSE(hud_->getMilitaryButtonBg()->isVisible());
}

TEST_F(WKMainUIViewTest, EnableHuichengAndVisibleRenwuReachTheSameMilitaryButton)
{
    ASSERT_NE(militaryButton(hud_, 3), nullptr);
    hud_->setCellEnable("huicheng", false);
    hud_->setCellVisible("renwu", false);
    auto* button = static_cast<WKButton*>(militaryButton(hud_, 3));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isVisible());
}

TEST_F(WKMainUIViewTest, MainButtonZeroIsTheSceneToggle)
{
    EXPECT_EQ(hud_->getMainButton(0), hud_->getmainButtonsButton());
    EXPECT_EQ(hud_->getMainButton(2), nullptr);
}

// --- Scene modes ------------------------------------------------------------------------------------

struct ModeCase {
    const char* name;
    int mode;
    // food, merit, silver, attack buy, mail, settings, city defence, frames, HUD, chat, backdrop
    std::vector<bool> shown;
};

const ModeCase kModes[] = {
    {"City", 0, {true, true, true, false, true, true, false, true, true, true, true}},
    {"OuterCity", 1, {true, true, false, false, true, true, false, true, true, true, true}},
    {"SilverMines", 2, {true, false, true, false, false, true, false, true, true, true, true}},
    {"SilverMinesAgain", 3, {true, false, true, false, false, true, false, true, true, true, true}},
    {"JadeQuarries", 4, {true, false, false, false, false, true, false, true, true, true, true}},
    {"Region", 5, {true, false, true, false, false, true, false, true, true, true, true}},
    // The backdrop is kept in modes 6 and 8; it starts visible.
    {"World", 6, {true, false, true, false, false, true, false, true, false, true, true}},
    {"NewWorld", 7, {true, false, true, true, false, false, true, false, true, true, false}},
    {"WarMap", 8, {false, true, true, false, false, false, false, false, true, false, true}},
    {"Other", 12, {true, true, true, false, true, true, true, true, true, true, true}},
};

class WKMainUIViewModeTest : public WKMainUIViewTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(WKMainUIViewModeTest, ModeShowsItsElements)
{
    hud_->showSomeViews(GetParam().mode);
    const std::vector<bool> shown = {
        hud_->getLiangcaoImg()->isVisible(), hud_->getJungongImg()->isVisible(), hud_->getYinbiImg()->isVisible(),
        hud_->getGongjilingByButton()->isVisible(), hud_->getMailButton()->isVisible(),
        hud_->getShezhiButton()->isVisible(), hud_->getCityHpByButton()->isVisible(), hud_->getZuoImg()->isVisible(),
        hud_->isVisible(), WKChatPanel::currentChatPanel()->isVisible(), hud_->getMilitaryButtonBg()->isVisible(),
    };
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_NE(hud_->getLiangcaoImg()->isVisible(), hud_->getShibingImg()->isVisible());
    EXPECT_NE(hud_->getJungongImg()->isVisible(), hud_->getWeiwangImg()->isVisible());
    EXPECT_NE(hud_->getYinbiImg()->isVisible(), hud_->getYushiImg()->isVisible());
    EXPECT_FALSE(hud_->getInternalButton()->isVisible());
    EXPECT_FALSE(hud_->getInternalButtonBg()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Modes, WKMainUIViewModeTest, testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The pack guide ---------------------------------------------------------------------------------

struct PackGuideCase {
    const char* name;
    int level;
    const char* equipment;   // "guide_chixiajian_level", null for none
    const char* technology;  // "guide_jiazhou_level", null for none
    bool shown;
    const char* text;
    const char* script;      // what a tap runs, null for nothing
};

const PackGuideCase kPackGuideCases[] = {
    {"BelowTheNewPlayerRange", 19, "3", "3", false, "", nullptr},
    {"EquipmentStepAhead", 20, "6", "3", false, "获得装备", "packGuide1"},
    {"NoValuesYet", 25, nullptr, nullptr, false, "获得装备", "packGuide1"},
    {"TechnologyStepAhead", 30, "7", "15", true, "发展科技", "packGuide2"},
    {"BothStepsDone", 25, "7", "16", false, "", nullptr},
    {"AboveTheNewPlayerRange", 31, "7", "3", false, "", nullptr},
};

class WKMainUIViewPackGuideTest : public WKMainUIViewTest, public testing::WithParamInterface<PackGuideCase> {
protected:
    static void setTemp(const char* key, const char* value)
    {
        if (value) WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create(value), key);
    }
};

TEST_P(WKMainUIViewPackGuideTest, NewPlayerIsOfferedTheGuideOfTheStepAhead)
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial");
    const PackGuideCase& row = GetParam();
    record()->setPlayerlevel(row.level);
    setTemp("guide_chixiajian_level", row.equipment);
    setTemp("guide_jiazhou_level", row.technology);
    WKEffectButton* pack = hud_->getPackGuideBtn();
    pack->setVisible(false);

    hud_->showSomeViews(0);
    EXPECT_EQ(pack->isVisible(), row.shown);
    EXPECT_EQ(textOf(pack->getChildByTag(WKMainUIView::kPackGuideTextTag)), row.text);

    pack->setVisible(true);
    hud_->packGuideBtnAction(pack, 0);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"music/jinnang.mp3"});
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (row.script) {
        EXPECT_TRUE(guide->getCommandList()->count() > 0) << row.script;
        EXPECT_FALSE(pack->isVisible()) << "the guide takes the button away";
    } else {
        EXPECT_EQ(guide->getCommandList()->count(), 0u);
        EXPECT_TRUE(pack->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Players, WKMainUIViewPackGuideTest, testing::ValuesIn(kPackGuideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, PackGuideTapRunsTheEquipmentScript)
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial");
    record()->setPlayerlevel(21);
    hud_->packGuideBtnAction(hud_->getPackGuideBtn(), 0);
    engine::String* step = WKGuideManager::sharedInstance()->getCurFunc();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getString(), "markBuilding") << "packGuide1 stands on its first line";
}

TEST_F(WKMainUIViewTest, SecretaryShowsInTheCityFromLevelThirty)
{
    hud_->showSomeViews(0);
    EXPECT_FALSE(hud_->getActivityPic()->isVisible()) << "level 9";
    record()->setPlayerlevel(30);
    hud_->showSomeViews(0);
    EXPECT_TRUE(hud_->getActivityPic()->isVisible());
}

TEST_F(WKMainUIViewTest, DailyRewardButtonKeepsItsVisibilityInTheCityWhenNotOffered)
{
    hud_->getmeirijiangliButton()->setVisible(true);
    hud_->showSomeViews(0);
    EXPECT_TRUE(hud_->getmeirijiangliButton()->isVisible());
    hud_->showSomeViews(1);
    EXPECT_FALSE(hud_->getmeirijiangliButton()->isVisible());
}

TEST_F(WKMainUIViewTest, InspireBadgeShowsInTheNewWorldWhileTheCooldownRuns)
{
    record()->setInspirecd(60000);
    hud_->showSomeViews(7);
    EXPECT_TRUE(hud_->getInspireBg()->isVisible());
    hud_->showSomeViews(0);
    EXPECT_FALSE(hud_->getInspireBg()->isVisible());
}

// --- Buttons ----------------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, MailTapAfterAnAttackOpensTheBattleHistoryThenTheMail)
{
    record()->setDeffData(engine::String::create("主城受到攻击"));
    hud_->getMailButton()->getChildByTag(WKMainUIView::kAttackMarkTag)->setVisible(true);
    hud_->mailButtonAction(hud_->getMailButton());
    EXPECT_TRUE(harness_.logged("(mail.duizhanlishi)"));
    EXPECT_EQ(record()->getDeffData()->getString(), "");
    EXPECT_FALSE(hud_->getMailButton()->getChildByTag(WKMainUIView::kAttackMarkTag)->isVisible());
    harness_.clearLog();
    hud_->mailButtonAction(hud_->getMailButton());
    EXPECT_TRUE(harness_.logged("(mail.youjian)"));
}

TEST_F(WKMainUIViewTest, MailTapWithNewMailHidesItsMarkAndClearsTheFlag)
{
    record()->setHasNewMail(true);
    hud_->mailButtonAction(hud_->getMailButton());
    EXPECT_FALSE(record()->getHasNewMail());
    EXPECT_FALSE(hud_->getMailButton()->getChildByTag(WKMainUIView::kNewMailMarkTag)->isVisible());
    EXPECT_TRUE(harness_.logged("(mail.youjian)"));
}

TEST_F(WKMainUIViewTest, IconButtonsSwitchTheirPairs)
{
    hud_->showSomeViews(0);
    hud_->liangcaoIconBtnFuc(nullptr);
    EXPECT_TRUE(hud_->getShibingImg()->isVisible());
    EXPECT_FALSE(hud_->getLiangcaoImg()->isVisible());
    hud_->jungongIconBtnFuc(nullptr);
    EXPECT_TRUE(hud_->getWeiwangImg()->isVisible());
    hud_->weiwangIconBtnFuc(nullptr);
    EXPECT_TRUE(hud_->getJungongImg()->isVisible());
}

TEST_F(WKMainUIViewTest, SilverIconOutsideTheNewWorldAreaIsIgnored)
{
    hud_->showSomeViews(0);
    hud_->yinbiIconBtnFuc(nullptr);
    EXPECT_TRUE(hud_->getYinbiImg()->isVisible());
    record()->setInnewarea(1);
    hud_->yinbiIconBtnFuc(nullptr);
    EXPECT_TRUE(hud_->getYushiImg()->isVisible());
    EXPECT_FALSE(hud_->getYinbiImg()->isVisible());
}

TEST_F(WKMainUIViewTest, WarButtonsSendTheirCommandsWithoutAModule)
{
    harness_.http().setHolding(true);
    hud_->juntuanzhanBtnAction(nullptr);
    hud_->quzhanBtnAction(nullptr);
    ASSERT_TRUE(harness_.http().waitForRequests(kStartupRequests + 2));
    const auto requests = harness_.http().requests();
    EXPECT_THAT(requests[kStartupRequests].url, testing::HasSubstr("root/resWar.action?"));
    EXPECT_THAT(requests[kStartupRequests + 1].url, testing::HasSubstr("root/areaWar.action?"));
    EXPECT_THAT(effectsPlayed(), testing::ElementsAre("music/anniu.mp3"));
    harness_.http().releaseAll();
}

// --- Task order -------------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, TaskOrderIsStrict)
{
    engine::Ref<engine::Dictionary> done(engine::Dictionary::create());
    done->setObject(engine::String::create("2"), "status");
    done->setObject(engine::String::create("7"), "id");
    engine::Ref<engine::Dictionary> open(engine::Dictionary::create());
    open->setObject(engine::String::create("1"), "status");
    open->setObject(engine::String::create("7"), "id");
    engine::Ref<engine::Dictionary> same(engine::Dictionary::create());
    same->setObject(engine::String::create("1"), "status");
    same->setObject(engine::String::create("7"), "id");
    EXPECT_TRUE(WKMainUIView::compareTaskGuideOrder(done.get(), open.get()));
    EXPECT_FALSE(WKMainUIView::compareTaskGuideOrder(open.get(), done.get()));
    EXPECT_FALSE(WKMainUIView::compareTaskGuideOrder(open.get(), same.get()));
    EXPECT_FALSE(WKMainUIView::compareTaskGuideOrder(same.get(), open.get()));
}

}  // namespace

namespace {

// --- Build queues, bubble and open panels -----------------------------------------------------------

TEST_F(WKMainUIViewTest, QueueCounterShowsFreeOverAllQueues)
{
    record()->setConstructArray(arrayForKey(hudFixture("queues/threeQueues.xml"), "constructordto"));
    record()->setConstructCD();
    hud_->updateCDLables();
    EXPECT_EQ(textOf(hud_->getCDNumLabel()), "2/3");
}

struct WarBubbleCase {
    const char* name;
    bool areaWar;
    bool jadeWar;
    int type;  // 0: the bubble is not touched
};

const WarBubbleCase kWarBubbles[] = {
    {"NoWarLeavesTheBubble", false, false, 0},
    {"RegionWar", true, false, 5},
    {"JadeWar", false, true, 6},
    // The jade war comes last but has no texts: the bubble keeps showing, and leading to, the
    // region war.
    {"BothWarsKeepTheRegionWarOnShow", true, true, 5},
};

class WKMainUIViewWarBubbleTest : public WKMainUIViewTest, public testing::WithParamInterface<WarBubbleCase> {};

TEST_P(WKMainUIViewWarBubbleTest, BubbleAnnouncesTheWar)
{
    hud_->getBubbleView()->setBubbleType(0);
    if (GetParam().areaWar) record()->setAreaBattle(engine::String::create("1"));
    if (GetParam().jadeWar) {
        record()->setNationbowlderresbattleinfo(1);
        record()->setInnewarea(1);
    }
    hud_->setBattleBubbleInfo();
    EXPECT_EQ(hud_->getBubbleView()->getBubbleType(), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Wars, WKMainUIViewWarBubbleTest, testing::ValuesIn(kWarBubbles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, OpenBoxTapClosesTheTabPanelsNewestFirstAndKeepsTheOthers)
{
    std::vector<std::string> closed;
    hudtest::openPanels({"WKTabPanel", "WKAlertPanel", "WKTabPanel"}, &closed);
    hud_->yinbiOpenBtnFuc(nullptr);
    EXPECT_EQ(closed, std::vector<std::string>(2, "WKTabPanel"));
    // The old tab panels went; the tax page's own opened over the alert.
    EXPECT_THAT(hudtest::openPanelNames(), testing::ElementsAre("WKAlertPanel", "WKTabPanel"));
    EXPECT_TRUE(harness_.logged("(economic.zhengshou)"));
}

}  // namespace

namespace {

// --- Touches and life -------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, TapOnTheSettingsButtonThroughTheWindowClicksAndAsksForTheSettingsPanel)
{
    // The settings button's centre: (30, 640 - 30) at scale 1.
    harness_.touchBegan(1, 30, 610);
    harness_.touchEnded(1, 30, 610);
    harness_.stepFrame();
    EXPECT_THAT(effectsPlayed(), testing::ElementsAre("music/anniu.mp3"));
    EXPECT_TRUE(harness_.logged("(ui/xitongshezhi)"));
}

TEST_F(WKMainUIViewTest, RemovedHudLetsItsSpritePacksGo)
{
    engine::Dictionary* references = WKResourceManager::sharedInstance()->getSpriteFramesReference();
    ASSERT_NE(references, nullptr);
    auto users = [&](const char* pack) {
        auto* count = dynamic_cast<engine::Integer*>(references->objectForKey(pack));
        return count ? count->getValue() : 0;
    };
    const char* battlePack = "ui/ccbResources/zhandouui/zhandouuiPak0.plist";
    const int withHud = users(battlePack);
    EXPECT_GE(withHud, 1);
    main_->removeMainUIView();
    harness_.drain();
    EXPECT_EQ(users(battlePack), withHud - 1);
    EXPECT_EQ(main_->getMainUIView(), nullptr);
}

}  // namespace

namespace {

// --- Order purchase ---------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, OrderPriceWithTheConfirmationOffBuysAtOnce)
{
    WKGoldConfirmManager::sharedInstance()->loadData(hudFixture("orders/confirmations.xml"));
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(83, false);
    harness_.http().setHolding(true);
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    reply->setObject(engine::String::create("20"), "cost");
    hud_->requestDidFinish("getBuyTokenInfo", reply.get(), nullptr);
    ASSERT_TRUE(harness_.http().waitForRequests(kStartupRequests + 1));
    EXPECT_THAT(harness_.http().requests()[kStartupRequests].url, testing::HasSubstr("root/battle!buyToken.action?"));
    harness_.http().releaseAll();
}

TEST_F(WKMainUIViewTest, OrderPriceWithoutACostShowsTheMessageInsteadOfAConfirmationForNothing)
{
    WKGoldConfirmManager::sharedInstance()->loadData(hudFixture("orders/confirmations.xml"));
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(83, true);
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    reply->setObject(engine::String::create("今日军令已购满"), "message");
    hud_->requestDidFinish("getBuyTokenInfo", reply.get(), nullptr);
    EXPECT_TRUE(harness_.logged("hud: order price without a cost (今日军令已购满)"));
    EXPECT_FALSE(harness_.http().waitForRequests(kStartupRequests + 1, std::chrono::milliseconds(100)));
}

TEST_F(WKMainUIViewTest, OrderButtonsClickAndReportTheirTap)
{
    hudtest::tutorialWaitsOn(hud_->getJunlingByButton());
    hud_->junlingBuyAction(hud_->getJunlingByButton());
    EXPECT_EQ(support::buttonSounds(), 1);
    EXPECT_TRUE(hudtest::tutorialSawTap());
}

}  // namespace

namespace {

// --- The login site's offers ------------------------------------------------------------------

TEST_F(WKMainUIViewTest, DailyRewardOfferedOutsideTheCityIsKeptForTheNextVisit)
{
    hud_->requestDidFinishWithString("pre check award", R"({"result": "1"})", nullptr);
    EXPECT_TRUE(hud_->getIsShowMeiriJiangli());
    EXPECT_FALSE(hud_->getmeirijiangliButton()->isVisible());  // no main city on screen
}

TEST_F(WKMainUIViewTest, GrantedDailyRewardRefillsTheRecordAndHidesTheButton)
{
    hud_->getmeirijiangliButton()->setVisible(true);
    harness_.http().waitForAnswers(harness_.http().requests().size());  // the HUD's own check
    const size_t before = harness_.http().requests().size();
    hud_->requestDidFinishWithString("get award", R"({"result": "2", "gold": "10"})", nullptr);
    EXPECT_FALSE(hud_->getmeirijiangliButton()->isVisible());
    ASSERT_TRUE(harness_.http().waitForRequests(before + 1));
    EXPECT_THAT(harness_.http().requests()[before].url, testing::HasSubstr("root/server!getPlayerInfoByUserId.action?"));
}

TEST_F(WKMainUIViewTest, EmptyAnswerOfTheSiteChangesNothing)
{
    hud_->getmeirijiangliButton()->setVisible(true);
    hud_->requestDidFinishWithString("get award", "", "连接服务器失败，请检查网络后重试。");
    EXPECT_TRUE(hud_->getmeirijiangliButton()->isVisible());
}

}  // namespace
