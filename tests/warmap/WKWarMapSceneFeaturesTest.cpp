/*
 * Exercises the parts of the old war map that surround the fighting: tutorial start, campaign
 * buttons, failure help, reward box, capture show and award lookup. A test usually loads power 5
 * through the fixture, changes the shared player data or its temp dictionary, calls one scene
 * method, and then looks at buttons, layers or sent requests. The player data and the guide
 * manager are singletons, so tests that set temp keys or the guide flag clean up before they end.
 * Server answers are either queued and delivered one by one or handed straight to the scene's
 * finish handler.
 */
#include "warmap/WKWarMapScene.h"

#include "oldWarMapFixture.h"
#include "support/failureForms.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPanelLayer.h"
#include "core/screenScale.h"
#include "events/WKOldPlayerRewardPanel.h"
#include "framework/WKTabPanel.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKWarMapArmyPanel.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WkWarMapArmyInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WKWarMapSceneFeaturesTest : public warmaptest::OldWarMapTest {
protected:
    static WKPlayerDataManager* store() { return WKPlayerDataManager::sharedInstance(); }

    // Changes just the id in the player data and loads no map, so the markers on the scene stay
    // those of the last loadPower().
    static void onPower(int id) { store()->getWarMapInfo()->getCurPower()->setPowerId(id); }

    // Counts direct children only; objects of a class derived from T count too.
    template <class T>
    int onLayer(engine::Node* layer) const
    {
        int count = 0;
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<T*>(child)) ++count;
        return count;
    }

    // Needs a current scene with its map loaded, since it goes through getCurInstance() and marks
    // the army behind each marker as beaten.
    static void beatAll()
    {
        for (engine::Object* marker : *WKWarMapScene::getCurInstance()->getArmyViews())
            static_cast<WKWarMapArmyView*>(marker)->getInfo()->setComplete(1);
    }
};

// --- Tutorial start ---

TEST_F(WKWarMapSceneFeaturesTest, OnTheFirstPowersTheNextArmysScriptRunsAndANewPlayerSeesTheFilm)
{
    loadPower();
    player_->setPlayerlevel(5);
    onPower(1);
    map_->loadGuide();
    // The script is named after the next army's id: on the loaded map the unbeaten army of lowest
    // order is 501.
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideCurrentScript("501"));
    EXPECT_EQ(onLayer<WKGuideFilmView>(main_->getTopLayer()), 1);
}

TEST_F(WKWarMapSceneFeaturesTest, PowerTwoAfterTheGeneralAnalysisRunsItsScriptWithoutTheFilm)
{
    loadPower();
    // With every army beaten there is no next army whose script could run instead of the one
    // expected here.
    beatAll();
    player_->setPlayerlevel(5);
    player_->setAreaid(2);
    store()->getTempInfo()->setObject(engine::String::create("1"), "guide_analyzeGeneralInfo_over");
    onPower(2);
    map_->loadGuide();
    // The flag is needed just while loadGuide() runs; it is taken out of the shared temp
    // dictionary before the checks.
    store()->getTempInfo()->removeObjectForKey("guide_analyzeGeneralInfo_over");
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideCurrentScript("1299"));
    // Starting this script also changes the player: the level set to 5 above is now 20.
    EXPECT_EQ(player_->getPlayerlevel(), 20);
    EXPECT_EQ(player_->getForces(), 5000);
    EXPECT_EQ(onLayer<WKGuideFilmView>(main_->getTopLayer()), 0);
}

TEST_F(WKWarMapSceneFeaturesTest, LaterPowersStartNoTutorial)
{
    loadPower();
    player_->setPlayerlevel(5);
    // The armies are left unbeaten, so 501 is still next and the power's id is what keeps its
    // script from starting.
    for (int power : {3, 4}) {
        onPower(power);
        map_->loadGuide();
    }
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideCurrentScript("501"));
    EXPECT_EQ(onLayer<WKGuideFilmView>(main_->getTopLayer()), 0);
}

// --- Campaign entries ---

TEST_F(WKWarMapSceneFeaturesTest, CampaignLinksGiveOneButtonPerNamedCampaignInItsSlot)
{
    loadPower();  // "3:虎牢关,,4:官渡"
    engine::Array* buttons = map_->getCampaignBtns();
    ASSERT_EQ(buttons->count(), 2u);
    // The reference keeps the old button alive after loadCampaignBtns() lets go of it; without it
    // the later getParent() could read a destroyed object.
    engine::Ref<engine::ControlButton> first(static_cast<engine::ControlButton*>(buttons->objectAtIndex(0)));
    auto* second = static_cast<engine::ControlButton*>(buttons->objectAtIndex(1));
    EXPECT_EQ(first->getTag(), 3);
    EXPECT_EQ(second->getTag(), 4);
    // The text has three entries between its commas and the middle one is empty. The buttons
    // therefore sit in slots 0 and 2, two steps of 94 scaled units apart.
    EXPECT_FLOAT_EQ(first->getPositionY() - second->getPositionY(), 2 * 94 * getMinWinScaleSize()) << "the empty entry keeps its slot";

    onPower(23);
    map_->loadCampaignBtns();
    // The array is not fetched again: loadCampaignBtns() has to refill the one that was handed out
    // before.
    ASSERT_EQ(buttons->count(), 1u);
    auto* entry = static_cast<engine::ControlButton*>(buttons->objectAtIndex(0));
    EXPECT_EQ(first->getParent(), nullptr) << "the old buttons go";
    bool labelled = false;
    for (engine::Node* child : entry->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) labelled = labelled || label->getString() == "新战役";
    EXPECT_TRUE(labelled);
}

// Recoveries run once for each form in which the request can fail (with the server's words, where
// the recovery reads them).
using WKWarMapSceneFeaturesTestMessageForms = support::EachFailureForm<WKWarMapSceneFeaturesTest>;

TEST_P(WKWarMapSceneFeaturesTestMessageForms, ACampaignOutsideACampaignAsksForTheList)
{
    support::queueFailure(harness_.http(), "getCampaignNewInfo", form(), "不在战役中");
    // The second answer is queued up front because the scene asks for the list on its own, as soon
    // as the first request has failed.
    answerWith("getCampaignList", "<results><state>1</state></results>");
    map_->newCampaignBtnPress(nullptr);
    deliver(1);
    deliver(2);
    EXPECT_THAT(queries(), ElementsAre(HasSubstr("campaign!getCampaignNewInfo.action?"),
                                       HasSubstr("campaign!getCampaignList.action?")));
    EXPECT_EQ(map_->getNewCampaignInfo(), nullptr);
    EXPECT_TRUE(alertTexts().empty()) << "not being in a campaign is no error";
}

// --- Failure help and reward box ---

TEST_F(WKWarMapSceneFeaturesTest, TheFailureHelpOpensItsTabOnceAndAnUnknownIndexNone)
{
    // Set before the load because loading the map already handles the index and resets it to "-1".
    store()->getTempInfo()->setObject(engine::String::create("14"), "failHelpIndex");
    loadPower();
    EXPECT_EQ(store()->getTempInfo()->valueForKey("failHelpIndex")->getString(), "-1");
    EXPECT_EQ(onLayer<WKTabPanel>(main_->getPanelLayer()), 0);
    store()->getTempInfo()->setObject(engine::String::create("11"), "failHelpIndex");
    map_->loadFailHelpPanel();
    // Index 11 has a tab where 14 had none, so exactly one panel now stands on the layer.
    EXPECT_EQ(onLayer<WKTabPanel>(main_->getPanelLayer()), 1);
    store()->getTempInfo()->removeObjectForKey("failHelpIndex");
}

TEST_F(WKWarMapSceneFeaturesTest, TheRewardBoxOfAConqueredPowerClaimsItsReward)
{
    loadPower();  // ratio 100, reward not taken
    engine::ControlButton* box = map_->getRewardsButton();
    ASSERT_TRUE(box->isVisible());
    answerWith("getRewards", "<results><state>1</state><message>获得铜钱1000</message></results>");
    box->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // Raising the fixture's count first names the next request, the claim, as the one to deliver.
    deliver(++answered_);
    EXPECT_THAT(queries().back(), HasSubstr("battle!getRewards.action?powerId=5&"));
    EXPECT_FALSE(box->isVisible());

    onPower(1);
    // The box is already hidden by the claim, so this shows that a fresh reply does not bring it
    // back on power 1.
    map_->refeshRewardsButton(reply("enter5.xml"));
    EXPECT_FALSE(box->isVisible()) << "never on power 1";
}

// --- Capture show ---

TEST_F(WKWarMapSceneFeaturesTest, TheCaptureShowHidesTheAdvanceButtonBubbleAndPanel)
{
    loadPower();
    // Selecting army 1 brings up the bubble and the panel first, so that there is something for
    // the show to hide.
    map_->moveToArmyViewIndex(1);
    map_->showArmyPanel(1);
    engine::Dictionary* army = engine::Dictionary::create();
    // Only the first entry spells out std::pair; the braced ones after it take that type.
    for (const auto& [key, value] : {std::pair{"type", "3"}, {"armyid", "501"}, {"armyname", "张角"}, {"pic", "zhangjiao"}})
        army->setObject(engine::String::create(value), key);
    engine::Dictionary* temp = store()->getTempInfo();
    temp->setObject(army, "armyInfo");
    temp->setObject(engine::String::create("1"), "winside");
    temp->setObject(engine::String::create("0"), "hdzz");
    map_->loadCapture();
    EXPECT_FALSE(map_->getMoveBtn()->isVisible());
    EXPECT_FALSE(map_->getArmyTalk()->isVisible());
    EXPECT_FALSE(map_->getArmyPanel()->isVisible());
    map_->closeCapturePanel();
    EXPECT_TRUE(map_->getMoveBtn()->isVisible());
    EXPECT_TRUE(map_->getArmyPanel()->isVisible());
    // Closing consumes the captured army, so the same show cannot start from this entry again.
    EXPECT_EQ(temp->objectForKey("armyInfo"), nullptr);
    // Left behind by the show in the shared temp dictionary, so the test removes it and also ends
    // the guide run.
    temp->removeObjectForKey("capture_armyid");
    WKGuideManager::sharedInstance()->setIsGuideRun(false);
}

// --- Award lookup ---

TEST_F(WKWarMapSceneFeaturesTest, TheAwardLookupRetriesFiveTimesThenRunsTheFallback)
{
    ASSERT_TRUE(layouts_.write("ui/laowanjialibao", fixtureText("ui/laowanjialibao.json")));
    map_->getOldPlayerAwardInfo();
    // The lookup holds the guide flag while it is under way; the successful answer at the end is
    // what clears it.
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideRun());
    EXPECT_THAT(requestUrls(1).back(), HasSubstr("velun/awardinfo.php?account="));
    // Each of the first five failures sends the request again, which makes 1 + 5 = 6 requests. The
    // sixth failure finds the count at 5, sends nothing more and starts script 1101.
    for (int attempt = 1; attempt <= 5; ++attempt)
        map_->requestDidFinishWithString("oldPlayerInfo", "", "连接服务器失败，请检查网络后重试");
    EXPECT_EQ(map_->getTryTime(), 5);
    EXPECT_EQ(requestUrls(6).size(), 6u);
    map_->requestDidFinishWithString("oldPlayerInfo", "", "连接服务器失败，请检查网络后重试");
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideCurrentScript("1101"));
    EXPECT_TRUE(noRequestBeyond(6));

    // An answer that arrives after the fallback is still taken: it opens the reward panel.
    map_->requestDidFinishWithString("oldPlayerInfo", "{\"result\":\"1\"}", nullptr);
    EXPECT_EQ(onLayer<WKOldPlayerRewardPanel>(main_->getPanelLayer()), 1);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKWarMapSceneFeaturesTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);

}  // namespace
