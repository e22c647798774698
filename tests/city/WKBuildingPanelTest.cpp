// The main-city building popup: its tab buttons and their gates, the upgrade and its reply, the
// clearing of a cooling build queue for gold, the error texts, the family arrows and the
// tutorial's lookups.
#include "city/WKBuildingPanel.h"

#include "buildingPanelFixture.h"

#include "city/WKBuilding.h"
#include "city/WKCityScene.h"
#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKTabPanel.h"
#include "support/nodeTaps.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKLabel.h"
#include "widgets/WKItemPicControl.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/base/Integer.h"
#include "engine/base/Ref.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Opens the popup over a building record and reads back what its page shows. Replies reach it
// either through the request queue, with `answer` and `deliver`, or by a direct call of
// `requestDidFinish`.
class WKBuildingPanelTest : public citytest::BuildingPanelFixture {
protected:
    WKBuildingPanel* open(const char* name)
    {
        panel_ = WKBuildingPanel::create("ui/zhucheng_jianzhu", record(name));
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. After a failure the caller gets null.
        EXPECT_NE(panel_.get(), nullptr);
        if (panel_) panel_->show();
        return panel_.get();
    }
    WKButton* tabButton(unsigned place) const
    {
        // `place` is the index among the buttons that were made, counted from 0, and must be below
        // their count. It is not the tag: in "market" the button at index 1 has tag 3.
        return static_cast<WKButton*>(panel_->getButtonsArray()->objectAtIndex(place));
    }
    std::string shown(int tag) const
    {
        // A missing control and one that is no label both read as "(none)", so a wrong tag fails a
        // comparison instead of crashing.
        auto* label = dynamic_cast<WKValueLabel*>(panel_->getContentView()->getChildByTag(tag));
        return label ? label->getString() : "(none)";
    }
    // The file the page's building picture (tag 2) shows, "(none)" while it shows none.
    std::string picture() const
    {
        auto* control = dynamic_cast<WKItemPicControl*>(panel_->getContentView()->getChildByTag(2));
        WKButton* button = control ? control->getButton() : nullptr;
        // Each link from control to button to sprite to texture may be missing, and any gap ends
        // in "(none)".
        engine::Scale9Sprite* shownPicture =
            button ? button->getBackgroundSpriteForState(engine::kControlStateNormal) : nullptr;
        return shownPicture && shownPicture->getTexture() ? shownPicture->getTexture()->getPath() : "(none)";
    }
    // The picture name the page's data gives its building picture.
    std::string pictureKey() const
    {
        // Reads the page's data, not the drawn texture, so a skin's choice of picture can be
        // checked separately from its loading.
        engine::Dictionary* page = panel_->getContentView()->getRootDict();
        return page ? page->valueForKey("citySkin_pic")->getString() : "(none)";
    }
    // The upgrade button tapped through the window, once the panel has zoomed in.
    void tapUpgrade()
    {
        // The tap goes through the window to the place where the button stands, so the zoom has to
        // be over first.
        harness_.stepFrames(8);
        support::tapNode(harness_, panel_->getChildByName("shengji", -1));
    }
    std::vector<std::string> familyIds() const
    {
        std::vector<std::string> ids;
        // A building outside the families gives an empty list here, whether the panel holds no
        // array or an empty one.
        if (engine::Array* records = panel_->getListInfo())
            for (engine::Object* item : *records)
                ids.push_back(static_cast<engine::Dictionary*>(item)->valueForKey("id")->getString());
        return ids;
    }

    // Keeps the popup alive after it has closed, so that a test can still ask for its parent.
    engine::Ref<WKBuildingPanel> panel_;
};

// --- Building ---

TEST_F(WKBuildingPanelTest, ShowsTheRecordOnThePanelLayer)
{
    open("academy");
    EXPECT_THAT(openPanels(), ElementsAre("WKBuildingPanel"));
    EXPECT_EQ(shown(1), "Lv 12");
    EXPECT_THAT(picture(), testing::EndsWith("ui/ccbResources/zhucheng/jianzhu_shuyuan.png"));
    // In the middle of its 360 x 320 place, scaled as a 512-wide skin at 1 / 1.8.
    auto* place = static_cast<WKItemPicControl*>(panel_->getContentView()->getChildByTag(2));
    EXPECT_EQ(place->getButton()->getPosition(), engine::Point(180, 160));
    EXPECT_NEAR(place->getButton()->getScale(), 512 / 256.0f / 1.8f, 1e-4);
    // Stays 0 until a cooling refusal makes the panel pick a queue to clear.
    EXPECT_EQ(panel_->getClearCDId(), 0);
}

TEST_F(WKBuildingPanelTest, FourTabButtonsStandInARowAlongTheBottom)
{
    open("academy");
    ASSERT_EQ(panel_->getButtonsArray()->count(), 4u);
    // The centres are 124 apart, a button's width of 120 and a gap of 4: 242, 242 + 124 = 366, and
    // so on.
    const float xs[] = {242, 366, 490, 614};
    for (unsigned place = 0; place < 4; ++place) {
        SCOPED_TRACE(place);
        WKButton* button = tabButton(place);
        // Tags count from 1, array indexes from 0.
        EXPECT_EQ(button->getTag(), static_cast<int>(place) + 1);
        EXPECT_EQ(button->getParent(), panel_.get());
        EXPECT_EQ(button->getPosition(), engine::Point(xs[place], 48));
        EXPECT_EQ(button->getPreferredSize(), engine::Size(120, 57));
        EXPECT_EQ(button->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_TRUE(button->getZoomOnTouchDown());
        EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "");
    }
}

TEST_F(WKBuildingPanelTest, TheIntroductionsAreJoinedIntoTheHiddenInfoLabel)
{
    open("academy");
    WKLabel* label = panel_->getInfoLabel();
    ASSERT_NE(label, nullptr);
    // Four introductions in a row with no separator between them; each brings its own full stop.
    EXPECT_EQ(label->getString(), "研究科技。征收银币。征召士兵。祭祀天神。");
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getPosition(), engine::Point(430, 65));
    EXPECT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getParent(), panel_.get());
    EXPECT_EQ(label->getZOrder(), 2);
}

TEST_F(WKBuildingPanelTest, EmptyButtonNamesGiveNoButtonsAndAnEmptyLabel)
{
    open("mainHall");
    // The array and the label exist even when the record names no button, so callers need not
    // check either for null.
    EXPECT_EQ(panel_->getButtonsArray()->count(), 0u);
    EXPECT_EQ(panel_->getInfoLabel()->getString(), "");
    EXPECT_FALSE(panel_->getInfoLabel()->isVisible());
}

TEST_F(WKBuildingPanelTest, AMissingButtonLeavesNoGap)
{
    open("market");
    ASSERT_EQ(panel_->getButtonsArray()->count(), 2u);
    EXPECT_EQ(tabButton(0)->getTag(), 1);
    EXPECT_EQ(tabButton(1)->getTag(), 3);
    // The button with tag 3 moves up to the second place, 242 + 124 = 366. A button hidden by a
    // gate, in contrast, is still made and keeps its place.
    EXPECT_EQ(tabButton(1)->getPosition(), engine::Point(366, 48));
}

TEST(WKBuildingPanelWithoutLayoutTest, AMissingLayoutGivesNoPanel)
{
    // A harness of its own in place of the fixture, which would have supplied the layout.
    support::Harness harness;
    EXPECT_EQ(WKBuildingPanel::create("ui/zhucheng_jianzhu", engine::Dictionary::create()), nullptr);
}

TEST_F(WKBuildingPanelTest, ClosingDropsOneReferenceOnEachSkinSheet)
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    // Each sheet is retained twice so that exactly one release can be seen: the count has to end
    // at 1, neither untouched at 2 nor gone.
    resources->retainSpriteFramesWithFile("ui/ccbResources/zhucheng/hefeng/hefengPak0.plist");
    resources->retainSpriteFramesWithFile("ui/ccbResources/zhucheng/hefeng/hefengPak0.plist");
    resources->retainSpriteFramesWithFile("ui/ccbResources/zhucheng/luoma/luomaPak1.plist");
    resources->retainSpriteFramesWithFile("ui/ccbResources/zhucheng/luoma/luomaPak1.plist");
    open("academy");
    panel_->close();
    // Dropping the test's own reference and stepping a frame covers a release made on closing as
    // well as one made when the panel is destroyed.
    panel_.reset();
    harness_.stepFrame();
    engine::Dictionary* counts = resources->getSpriteFramesReference();
    auto count = [counts](const char* sheet) {
        auto* number = dynamic_cast<engine::Integer*>(counts->objectForKey(sheet));
        // A sheet without an entry counts as 0.
        return number ? number->getValue() : 0;
    };
    EXPECT_EQ(count("ui/ccbResources/zhucheng/hefeng/hefengPak0.plist"), 1);
    EXPECT_EQ(count("ui/ccbResources/zhucheng/luoma/luomaPak1.plist"), 1);
    // Sheets nobody counted stay uncounted.
    EXPECT_EQ(counts->objectForKey("ui/ccbResources/zhucheng/hefeng/hefengPak1.plist"), nullptr);
}

// --- Gates ---

struct GateCase {
    const char* name;
    int vip;
    int level;
    // Written into the record before the panel is made, while the VIP and player levels go to the
    // player record.
    int buildingLevel;
    bool secondShown;  // gated by VIP 3, then by level 20
    bool thirdShown;   // gated by building level 10
};

// The first two rows each pass one of the second button's two gates and fail the other, which
// shows that both must hold. Building levels 9 and 10 show that the threshold itself passes.
const GateCase kGateCases[] = {
    {"VipPassedLevelFailed", 5, 10, 12, false, true},
    {"LevelPassedVipFailed", 0, 25, 12, false, true},
    {"BothPassed", 5, 25, 12, true, true},
    {"BothFailed", 0, 10, 12, false, true},
    {"TheBuildingBelowItsThreshold", 0, 10, 9, false, false},
    {"TheBuildingAtItsThreshold", 0, 10, 10, false, true},
};

class WKBuildingPanelGateTest : public WKBuildingPanelTest, public testing::WithParamInterface<GateCase> {};

TEST_P(WKBuildingPanelGateTest, AButtonShowsOnlyWhenEveryGatePresentHolds)
{
    // Set before `create`, because visibility is checked right after it, without a `show`.
    player()->setVip(GetParam().vip);
    player()->setPlayerlevel(GetParam().level);
    engine::Dictionary* academy = record("academy");
    academy->setObject(engine::String::createWithFormat("%d", GetParam().buildingLevel), "buildlevel");
    panel_ = WKBuildingPanel::create("ui/zhucheng_jianzhu", academy);
    ASSERT_NE(panel_.get(), nullptr);
    // The first and the fourth button have no gate and show in every row.
    EXPECT_TRUE(tabButton(0)->isVisible());
    EXPECT_EQ(tabButton(1)->isVisible(), GetParam().secondShown);
    EXPECT_EQ(tabButton(2)->isVisible(), GetParam().thirdShown);
    EXPECT_TRUE(tabButton(3)->isVisible());
    // A hidden button keeps its place.
    EXPECT_EQ(tabButton(2)->getPosition(), engine::Point(490, 48));
}

INSTANTIATE_TEST_SUITE_P(Players, WKBuildingPanelGateTest, testing::ValuesIn(kGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Tab buttons ---

TEST_F(WKBuildingPanelTest, ATabButtonOpensItsTabPanelAndClosesThePopup)
{
    open("academy");
    WKButton* button = tabButton(0);
    // With the button among the guide's current nodes while the guide runs, the tap counts as the
    // guided one and ends the guide's run, as the last check shows.
    WKGuideManager::sharedInstance()->getCurGuideNodes()->addObject(button);
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    panel_->buttonAction(button);
    EXPECT_EQ(plays("music/anniu.mp3"), 1);
    EXPECT_THAT(harness_.logLines(), testing::Contains("science.kejimokuai"));  // the key alone on its line
    EXPECT_THAT(openPanels(), ElementsAre("WKTabPanel"));
    EXPECT_EQ(panel_->getParent(), nullptr);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

TEST_F(WKBuildingPanelTest, ATabButtonWithoutAKeyOnlyClicks)
{
    open("academy");
    // The fourth button's record holds no key: the click sounds, but no tab panel opens and the
    // popup stays.
    tabButton(3)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(plays("music/anniu.mp3"), 1);
    EXPECT_THAT(openPanels(), ElementsAre("WKBuildingPanel"));
}

// --- Upgrade ---

TEST_F(WKBuildingPanelTest, TheUpgradeControlSendsTheBuildingsUpgrade)
{
    open("academy");
    tapUpgrade();
    EXPECT_THAT(commands(1), ElementsAre("mainCity!upgradeLevel.action?player_BuildingId=201"));
}

TEST_F(WKBuildingPanelTest, AnotherControlSendsNothing)
{
    open("academy");
    static_cast<WKButton*>(panel_->getChildByName("xiangqing", -1))
        ->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(WKBuildingPanelTest, AnUpgradeAnnouncesItselfAndShowsTheNewRecord)
{
    open("academy");
    // Queued before the tap, so that the reply is ready when the request goes out.
    answer("upgradeLevel", "upgrade-reward.xml");
    tapUpgrade();
    deliver(1);
    EXPECT_EQ(plays("music/shengji.mp3"), 1);
    EXPECT_THAT(floatingTexts(), ElementsAre("升级成功", "奖励:200银币"));
    EXPECT_EQ(player()->getMaxFood(), 5000);
    EXPECT_EQ(player()->getMaxCopper(), 8000);
    EXPECT_EQ(player()->getMaxForces(), 3000);
    EXPECT_EQ(shown(1), "Lv 13");
    EXPECT_EQ(pictureKey(), "jianzhu_shuyuan.png");
    EXPECT_THAT(picture(), testing::EndsWith("ui/ccbResources/zhucheng/jianzhu_shuyuan.png"));
    // The page shows the new record; the popup's own record stays the one it was opened with.
    engine::Dictionary* page = panel_->getContentView()->getRootDict();
    // Two separate dictionaries: the page has moved on to level 13 while the popup's record still
    // says 12. Code that needs the current level has to read the page's.
    ASSERT_NE(page, panel_->getInfo());
    EXPECT_NE(page->objectForKey("dbDict"), nullptr);
    EXPECT_EQ(panel_->getInfo()->valueForKey("buildlevel")->getString(), "12");
    EXPECT_THAT(openPanels(), ElementsAre("WKBuildingPanel"));
}

struct SkinCase {
    const char* name;
    // 1 and 5 have pictures of their own, with a folder and a suffix; 3 stands for the remaining
    // numbers, which fall back to the plain picture as 0 does.
    int skin;
    const char* picture;
};

const SkinCase kSkinCases[] = {
    {"PeaceSkin", 1, "hefeng/shuyuan_hf.png"},
    {"RomanSkin", 5, "luoma/shuyuan_lm.png"},
    {"PlainSkin", 0, "jianzhu_shuyuan.png"},
    {"AnyOtherSkin", 3, "jianzhu_shuyuan.png"},
};

class WKBuildingPanelSkinTest : public WKBuildingPanelTest, public testing::WithParamInterface<SkinCase> {};

TEST_P(WKBuildingPanelSkinTest, TheUpgradedRecordTakesThePictureOfTheCitySkin)
{
    // The skin has to be set before the reply comes in, since the picture is chosen when the
    // upgraded record is built.
    player()->setCityskin(GetParam().skin);
    open("academy");
    // The arguments are the request's tag, the converted reply and the error text. A success
    // passes null for the text, a refusal null for the reply.
    panel_->requestDidFinish("upgradeLevel", reply("upgrade-reward.xml"), nullptr);
    EXPECT_EQ(pictureKey(), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Skins, WKBuildingPanelSkinTest, testing::ValuesIn(kSkinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKBuildingPanelTest, TheMainHallInTheListSetsThePlayersLevel)
{
    open("academy");
    panel_->requestDidFinish("upgradeLevel", reply("upgrade-mainhall.xml"), nullptr);
    EXPECT_EQ(player()->getPlayerlevel(), 13);
    EXPECT_THAT(floatingTexts(), ElementsAre("升级成功"));
    // This reply changes neither the food maximum, still at its starting 0, nor the academy's own
    // page.
    EXPECT_EQ(player()->getMaxFood(), 0);
    EXPECT_EQ(shown(1), "Lv 12");
}

TEST_F(WKBuildingPanelTest, TheWallAtLevel102OffersItsHelpTopicOnce)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    open("academy");
    // The topic must be unset beforehand, or the check after the reply would prove nothing.
    ASSERT_FALSE(guide->isActionGuideSet(10));
    panel_->requestDidFinish("upgradeLevel", reply("upgrade-wall.xml"), nullptr);
    EXPECT_TRUE(guide->isActionGuideSet(10));
    // The neighbouring topic stays unset, so the reply marks topic 10 and not a range.
    EXPECT_FALSE(guide->isActionGuideSet(9));
}

TEST_F(WKBuildingPanelTest, OtherTagsAreIgnored)
{
    open("academy");
    // The same reply that counts as an upgrade elsewhere; only the tag differs, so it is the tag
    // that decides.
    panel_->requestDidFinish("page data", reply("upgrade-reward.xml"), nullptr);
    EXPECT_EQ(plays("music/shengji.mp3"), 0);
    EXPECT_EQ(player()->getMaxFood(), 0);
    EXPECT_EQ(shown(1), "Lv 12");
    EXPECT_THAT(commands(), IsEmpty());
}

// --- Cooldown clearing ---

TEST_F(WKBuildingPanelTest, CoolingQueuesAreClearedForGoldAndTheUpgradeRepeated)
{
    // The queues have to be stored before the refusal arrives, since the panel then picks the one
    // to clear, here number 8.
    storeQueues();
    open("academy");
    answer("upgradeLevel", "cooling.xml");
    answer("preFastC", "price.xml");
    tapUpgrade();
    // The refusal makes the panel ask for the price by itself, so the second delivery needs no
    // further tap.
    deliver(1);
    deliver(2);
    // The cooling refusal is never shown; the price of the shortest queue is.
    EXPECT_EQ(panel_->getClearCDId(), 8);
    EXPECT_THAT(alertTexts(), ElementsAre("建筑队列时间还未冷却，您是否要花费30金币继续？"));
    answer("fastC", "ok.xml");
    answer("upgradeLevel", "upgrade-reward.xml");
    // Confirming sends the clearing for queue 8; its reply, the third, makes the panel repeat the
    // upgrade, which the fourth answers.
    ASSERT_TRUE(pressLastAlert(true));
    deliver(3);
    deliver(4);
    EXPECT_THAT(commands(4), ElementsAre("mainCity!upgradeLevel.action?player_BuildingId=201",
                                         "mainCity!preFastC.action?cId=8", "mainCity!fastC.action?cId=8",
                                         "mainCity!upgradeLevel.action?player_BuildingId=201"));
    EXPECT_EQ(shown(1), "Lv 13");
}

TEST_F(WKBuildingPanelTest, StillCoolingAfterTheClearingShowsTheRefusalAndNoSecondPriceUntilTheNextTap)
{
    storeQueues();
    open("academy");
    answer("upgradeLevel", "cooling.xml");
    answer("preFastC", "price.xml");
    tapUpgrade();
    deliver(1);
    deliver(2);
    answer("fastC", "ok.xml");
    // The repeated upgrade is refused for cooling once more. Treated like the first refusal, it
    // would ask for a second price and could go round without end.
    answer("upgradeLevel", "cooling.xml");
    ASSERT_TRUE(pressLastAlert(true));
    deliver(3);
    deliver(4);
    // The gold is spent: the player is told the upgrade was still refused, and offered no price.
    EXPECT_THAT(alertTexts(), ElementsAre("建筑队列升级CD中"));
    EXPECT_THAT(commands(4), ElementsAre("mainCity!upgradeLevel.action?player_BuildingId=201",
                                         "mainCity!preFastC.action?cId=8", "mainCity!fastC.action?cId=8",
                                         "mainCity!upgradeLevel.action?player_BuildingId=201"));
    EXPECT_TRUE(harness_.logged("building panel: still cooling after the clearing"));
    // This alert only informs: confirming it closes it and sends nothing, so the count stays at
    // four.
    ASSERT_TRUE(pressLastAlert(true));
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_EQ(commands(4).size(), 4u);

    // A new tap may offer the price again.
    answer("upgradeLevel", "cooling.xml");
    answer("preFastC", "price.xml");
    // The tap starts afresh, which clears the memory of the earlier clearing; the delivery numbers
    // still run on, to 5 and 6.
    tapUpgrade();
    deliver(5);
    deliver(6);
    EXPECT_THAT(alertTexts(), ElementsAre("建筑队列时间还未冷却，您是否要花费30金币继续？"));
}

TEST_F(WKBuildingPanelTest, DecliningThePriceSendsNothingMore)
{
    storeQueues();
    open("academy");
    // The price reply is handed over directly, so no request has gone out and the list of commands
    // must stay empty to the end.
    panel_->requestDidFinish("preFastC", reply("price.xml"), nullptr);
    ASSERT_TRUE(pressLastAlert(false));
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(WKBuildingPanelTest, CoolingWithoutAnyQueueDoesNothingVisible)
{
    open("academy");
    // The reply in the tests above reads "建筑队列升级CD中". This shorter text is also taken as cooling,
    // since any other error would raise an alert. No queues are stored here, so there is nothing
    // to ask a price for.
    panel_->requestDidFinish("upgradeLevel", nullptr, "升级CD中");
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(WKBuildingPanelTest, APriceMissingFromTheReplyAsksNothing)
{
    storeQueues();
    open("academy");
    // A successful reply that carries no price: the panel logs it and does not put up a question
    // without a figure.
    panel_->requestDidFinish("preFastC", reply("ok.xml"), nullptr);
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_TRUE(harness_.logged("building panel: the clearing price is missing"));
}

TEST_F(WKBuildingPanelTest, ACoolingRefusalOfThePriceIsNotAskedAgain)
{
    storeQueues();
    open("academy");
    // Asking for the price again on this text could repeat for as long as the queue cools, so the
    // panel logs the refusal and stops.
    panel_->requestDidFinish("preFastC", nullptr, "升级CD中");
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_TRUE(harness_.logged("building panel: the clearing price was refused"));
}

TEST_F(WKBuildingPanelTest, OtherErrorsAreShownWithTheMainCityForTheOffice)
{
    open("academy");
    answer("upgradeLevel", "office-too-low.xml");
    tapUpgrade();
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("主城等级不足，请先升级主城"));
    // An error that is not about cooling leads to no price request; the upgrade stays the only
    // command.
    EXPECT_THAT(commands(1), ElementsAre("mainCity!upgradeLevel.action?player_BuildingId=201"));
}

// --- Family arrows ---

TEST_F(WKBuildingPanelTest, TheFourthHouseBrowsesItsFamilyFromTheFirst)
{
    // Has to come before `open`, as the family list and the arrows are there as soon as the popup
    // is up.
    storeBuildings();
    open("house");
    EXPECT_THAT(familyIds(), ElementsAre("102", "104", "106", "107"));
    // The index does not point at the tapped house, which is the fourth; the arrows begin at
    // record 102 regardless.
    EXPECT_EQ(panel_->getListIndex(), 0);
    ASSERT_NE(panel_->getPre(), nullptr);
    ASSERT_NE(panel_->getNext(), nullptr);
    EXPECT_FALSE(panel_->getPre()->isVisible());
    EXPECT_TRUE(panel_->getNext()->isVisible());
    EXPECT_EQ(shown(1), "Lv 8");

    panel_->next();
    EXPECT_EQ(panel_->getListIndex(), 1);
    EXPECT_TRUE(panel_->getPre()->isVisible());
    EXPECT_TRUE(panel_->getNext()->isVisible());
    panel_->next();
    panel_->next();
    EXPECT_EQ(panel_->getListIndex(), 3);
    // Index 3 is the last of four, so the arrow forward goes; one step back brings it up again.
    EXPECT_FALSE(panel_->getNext()->isVisible());
    panel_->pre();
    EXPECT_TRUE(panel_->getNext()->isVisible());
    panel_->pre();
    panel_->pre();
    EXPECT_EQ(panel_->getListIndex(), 0);
    EXPECT_FALSE(panel_->getPre()->isVisible());
    // Without the city scene shown, stepping changes nothing on the page.
    EXPECT_EQ(shown(1), "Lv 8");
}

TEST_F(WKBuildingPanelTest, TheArrowsStandAtTheEdgesAndBob)
{
    storeBuildings();
    open("house");
    engine::ControlButton* pre = panel_->getPre();
    engine::ControlButton* next = panel_->getNext();
    EXPECT_EQ(pre->getParent(), panel_.get());
    EXPECT_EQ(pre->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(pre->getPosition(), engine::Point(0, 240));
    EXPECT_EQ(next->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(next->getPosition(), engine::Point(860, 240));
    // A quarter second carries each arrow 3 outward, to -3 and 863, and the next quarter brings it
    // back.
    harness_.stepFrame(0.25f);
    EXPECT_NEAR(pre->getPosition().x, -3, 0.01);
    EXPECT_NEAR(next->getPosition().x, 863, 0.01);
    harness_.stepFrame(0.25f);
    EXPECT_NEAR(pre->getPosition().x, 0, 0.01);
    EXPECT_NEAR(next->getPosition().x, 860, 0.01);
}

TEST_F(WKBuildingPanelTest, TheArrowsStepOnTheirTaps)
{
    storeBuildings();
    open("house");
    panel_->getNext()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(panel_->getListIndex(), 1);
    panel_->getPre()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(panel_->getListIndex(), 0);
}

TEST_F(WKBuildingPanelTest, AFamilyOfOneShowsNoArrow)
{
    storeBuildings();
    open("market");
    EXPECT_THAT(familyIds(), ElementsAre("103"));
    // Both arrows exist but are hidden. For a building outside the families they are not made at
    // all and the getters give null.
    EXPECT_FALSE(panel_->getPre()->isVisible());
    EXPECT_FALSE(panel_->getNext()->isVisible());
}

TEST_F(WKBuildingPanelTest, ABuildingOutsideTheFamiliesHasNoArrows)
{
    storeBuildings();
    open("academy");
    EXPECT_EQ(panel_->getPre(), nullptr);
    EXPECT_EQ(panel_->getNext(), nullptr);
    EXPECT_THAT(familyIds(), IsEmpty());
}

TEST_F(WKBuildingPanelTest, SteppingBeforeTheFirstRecordShowsNothing)
{
    storeBuildings();
    open("house");
    // Called directly, since the arrow is hidden at index 0. The index is not held at the lower
    // end: it becomes -1, and the page keeps its record.
    panel_->pre();
    EXPECT_EQ(panel_->getListIndex(), -1);
    EXPECT_EQ(shown(1), "Lv 8");
}

TEST_F(WKBuildingPanelTest, SteppingShowsTheCitysBuildingOfTheRecordsType)
{
    player()->setCityskin(1);
    // Stepping takes the new record from the buildings of the shown city; without one only the
    // index and the arrows change.
    WKCityScene* city = showCity();
    ASSERT_NE(city, nullptr);
    storeBuildings();
    open("house");
    panel_->next();
    engine::Dictionary* shownRecord = panel_->getInfo();
    EXPECT_EQ(shownRecord->valueForKey("id")->getString(), "104");
    // The city keys its buildings by type, as text, and not by the record's id: record 104 leads
    // to the entry "14".
    auto* house = static_cast<WKBuilding*>(city->getBuildingsDict()->objectForKey("14"));
    // Compared by address: the record shown refers to the city building's own dictionary, not to a
    // copy.
    EXPECT_EQ(shownRecord->objectForKey("dbDict"), house->getdbDict());
    EXPECT_EQ(shown(1), "Lv 6");
    // Skin 1 applies to a record reached by stepping as it does to an upgraded one.
    EXPECT_EQ(pictureKey(), "hefeng/minju_b_hf.png");
    // The tab buttons stay those of the tapped house; a tap reads the key of the record shown.
    EXPECT_EQ(panel_->getButtonsArray()->count(), 1u);
    panel_->buttonAction(tabButton(0));
    EXPECT_THAT(harness_.logLines(), testing::Contains("general.wujiangxunlian"));  // the key alone on its line
}

TEST_F(WKBuildingPanelTest, ATypeTheCityLacksChangesNothing)
{
    ASSERT_NE(showCity(), nullptr);
    storeBuildings();
    open("house");
    panel_->next();
    panel_->next();
    EXPECT_EQ(panel_->getListIndex(), 2);
    // The index has moved on to 2 while the record shown is still that of index 1, so the two may
    // disagree and the index must not be used to look up what the page shows.
    EXPECT_EQ(panel_->getInfo()->valueForKey("id")->getString(), "104");
    EXPECT_EQ(shown(1), "Lv 6");
}

TEST_F(WKBuildingPanelTest, AnUpgradeReloadsTheCityShown)
{
    ASSERT_NE(showCity(), nullptr);
    open("academy");
    panel_->requestDidFinish("upgradeLevel", reply("upgrade-mainhall.xml"), nullptr);
    // One request comes from showing the city and one from the reload. The upgrade itself is
    // absent because its reply was handed over directly.
    EXPECT_THAT(commands(2), ElementsAre("mainCity.action?", "mainCity.action?"));
}

// --- Tutorial lookups ---

TEST_F(WKBuildingPanelTest, TheTutorialFindsTheCloseButtonTabButtonsAndPageControls)
{
    open("market");
    EXPECT_EQ(panel_->getChildByName("close", -1), panel_->getCloseButton());
    EXPECT_EQ(panel_->getChildByName("0", -1), tabButton(0));
    // The digit is the index in the button array, not the tag: "1" finds the button with tag 3,
    // and "3" finds nothing.
    EXPECT_EQ(panel_->getChildByName("1", -1), tabButton(1));
    EXPECT_EQ(panel_->getChildByName("2", -1), nullptr);
    EXPECT_EQ(panel_->getChildByName("3", -1), nullptr);
    EXPECT_EQ(panel_->getChildByName("shengji", -1), panel_->getContentView()->getChildByTag(3));
    EXPECT_EQ(panel_->getChildByName("nothing", -1), nullptr);
}

}  // namespace
