/*
 * Runs the strengthening page against scripted replies and checks three things: what the page adds
 * to each item's data, which requests it sends, and how the button recovers after a failure. The
 * fixture sets up player and shop before the page is created, because the reasons an item is
 * refused depend on both. loadPage() must come before anything that reads item rows or taps the
 * button, while the right-hand view can be fed a row directly. The shared data manager outlives
 * each test, so the destructor clears what the page or the fixture left there.
 */
#include "support/failureForms.h"
#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "items/WKGoldEnchantSwitchButton.h"
#include "items/WKUpgradeEquipPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKPromptMessage.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives null when the text does not parse. The text needs a single root element, which is why
// callers wrap their rows in <results>.
engine::Dictionary* converted(const std::string& xml)
{
    XmlParser parser;
    return parser.parse(xml) ? parser.getDictionary() : nullptr;
}

// The strengthening page for a player of level 40 with 5000 silver and a shop of level 50.
class WKUpgradeEquipPageTest : public coretest::MainScenePageTest {
protected:
    // The shop's id and level are strings, as in data parsed from a reply. Level 40, shop level 50
    // and 5000 silver are the limits that the refusal reasons below are measured against, so
    // changing one may change the expected reasons.
    WKUpgradeEquipPageTest() : MainScenePageTest("items/upgrade/")
    {
        enterMainScene();
        player_ = WKPlayerInfo::create();
        player_->setPlayerlevel(40);
        player_->setCopper(5000);
        player_->setVip(3);
        WKPlayerDataManager* data = WKPlayerDataManager::sharedInstance();
        data->setPlayerInfo(player_);
        engine::Dictionary* shop = engine::Dictionary::create();
        shop->setObject(engine::String::create("6"), "buildid");
        shop->setObject(engine::String::create("50"), "buildlevel");
        engine::Array* buildings = engine::Array::create();
        buildings->addObject(shop);
        data->setBuildings(buildings);
        if (installLayout("qianghuazuo")) page_ = dynamic_cast<WKUpgradeEquipPage*>(WKPanelPage::create("ui/qianghuazuo"));
        if (page_) main_->addChild(page_);
    }

    // The remembered sword has to go, or the test that expects no sword outside the tutorial would
    // find the one stored by the tutorial test.
    ~WKUpgradeEquipPageTest() override
    {
        if (page_) page_->removeFromParent();
        WKPlayerDataManager::sharedInstance()->setBuildings(nullptr);
        WKPlayerDataManager::sharedInstance()->getTempInfo()->removeObjectForKey("guide_chixiajian_storeid");
        WKPlayerDataManager::sharedInstance()->getTempInfo()->removeObjectForKey("guide_chixiajian_magic");
    }

    // Uses up the first reply, so a test that calls this waits for its next one with deliver(2).
    void loadPage(const char* name = "page.xml")
    {
        answer("getUpgradeEquip", name);
        page_->loadPageData();
        deliver(1);
    }

    // Works only after loadPage() and for an index within the "equip" array: neither the array nor
    // the cast is checked.
    engine::Dictionary* item(unsigned index) const
    {
        return static_cast<engine::Dictionary*>(arrayForKey(page_->getRootDict(), "equip")->objectAtIndex(index));
    }
    static std::string text(engine::Dictionary* data, const char* key)
    {
        auto* value = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
        return value ? value->getString() : std::string("<none>");
    }
    WKUpgradeEquipYouView* you() const { return dynamic_cast<WKUpgradeEquipYouView*>(page_->controlByName("you", -1)); }
    std::string youLabel(const char* name) const
    {
        auto* label = you()->getControls() ? dynamic_cast<engine::LabelTTF*>(you()->getControls()->objectForKey(name)) : nullptr;
        return label ? label->getString() : std::string("<none>");
    }

    WKPlayerInfo* player_ = nullptr;
    engine::Ref<WKUpgradeEquipPage> page_;
};

TEST_F(WKUpgradeEquipPageTest, EachItemLearnsWhyItCannotBeStrengthened)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    const char* reasons[] = {"已满级", "商店等级不够", "银币不够", "<none>", "<none>"};
    for (unsigned index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(text(item(index), "yuanyin"), reasons[index]);
        EXPECT_EQ(text(item(index), "upgradeable"), std::string(reasons[index]) == "<none>" ? "1" : "0");
        EXPECT_EQ(text(item(index), "magic"), "60");
        EXPECT_EQ(text(item(index), "enable2baoshi"), "1");
    }
}

TEST_F(WKUpgradeEquipPageTest, OutsideTheTutorialTheSwordIsNotRemembered)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    EXPECT_EQ(temp->objectForKey("guide_chixiajian_storeid"), nullptr);
}

// The reply is the same as in the previous test; only the level, lowered to 25 before the load,
// makes the page remember the sword's storeId and the luck.
TEST_F(WKUpgradeEquipPageTest, DuringTheTutorialTheFirstSwordAndTheLuckAreRemembered)
{
    ASSERT_NE(page_, nullptr);
    player_->setPlayerlevel(25);
    loadPage();
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    EXPECT_EQ(text(temp, "guide_chixiajian_storeid"), "704");
    EXPECT_EQ(text(temp, "guide_chixiajian_magic"), "60");
}

// The third reply is the same file as the first, so whatever called for the switch is there again
// after the reload. Without a once-only guard the page would go on switching and reloading without
// end; noRequestBeyond(3) shows that it stops.
TEST_F(WKUpgradeEquipPageTest, TheAutomaticStateIsSwitchedOncePerLoad)
{
    ASSERT_NE(page_, nullptr);
    answer("getUpgradeEquip", "page-auto.xml");
    answer("setAssStateChange", "switched.xml");
    answer("getUpgradeEquip", "page-auto.xml");
    page_->loadPageData();
    // Each request is sent only when the reply before it has been handled, so the replies are
    // delivered one at a time.
    deliver(1);
    deliver(2);
    deliver(3);
    EXPECT_EQ(sent(), (std::vector<std::string>{"equip!getUpgradeEquip?#page data",
                                                "equip!setAssStateChange?#setAssStateChange",
                                                "equip!getUpgradeEquip?#page data"}));
    EXPECT_TRUE(noRequestBeyond(3));
    EXPECT_EQ(text(page_->getRootDict(), "isautoass"), "true");
}

// This failure is shown as a prompt message on the panel layer and not as an alert, so the alerts
// must stay empty and the layer's children are searched for the prompt. The button must come back,
// or the player could not try again.
TEST_F(WKUpgradeEquipPageTest, AFailedStrengtheningShowsTheRefundPromptAndTheButtonComesBack)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    auto* button = dynamic_cast<WKButton*>(page_->controlByName("qianghua", -1));
    ASSERT_NE(button, nullptr);
    answer("upgradeMyEquip", "failed-refund.xml");
    tap(button);
    deliver(2);
    EXPECT_EQ(sent().back(), "equip!upgradeMyEquip?storeId=501&#upgradeMyEquip");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(alertTexts().empty());
    bool prompt = false;
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (dynamic_cast<WKPromptMessage*>(child)) prompt = true;
    }
    EXPECT_TRUE(prompt);
}

// Recoveries run once for each form in which the request can fail.
using WKUpgradeEquipPageTestFailureForms = support::EachFailureForm<WKUpgradeEquipPageTest>;

// In contrast to the refund reply, these failures end in exactly one alert. Its expected text goes
// through failureText() and is not the bare message, because the test runs for several forms of
// failure.
TEST_P(WKUpgradeEquipPageTestFailureForms, OtherRefusalsAreShownAndTheButtonComesBack)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    auto* button = dynamic_cast<WKButton*>(page_->controlByName("qianghua", -1));
    ASSERT_NE(button, nullptr);
    support::queueFailure(harness_.http(), "upgradeMyEquip", form(), "装备不存在");
    tap(button);
    deliver(2);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{failureText("装备不存在")});
    EXPECT_TRUE(button->isEnabled());
}

// A reply row and the texts the right-hand view should make of it.
struct BonusCase {
    const char* name;
    const char* row;
    const char* bonus;
    const char* kind;
    const char* nothing;
};

// The bonus text joins the enchant level and the sum of the gems: 5 with gems 3 and 4 gives
// "+5+7". Without gems the second part is left out of both labels, but an enchant level of 0 still
// shows as "+0".
const BonusCase kBonusCases[] = {
    {"NoEnchantNoGems", "<enchanting>0</enchanting><magic>60</magic>", "+0", "(魔化)", "1"},
    {"EnchantAndGems",
     "<enchanting>5</enchanting><magic>60</magic><baoshidto><property><baoshi>3</baoshi><baoshi2>4</baoshi2></property>"
     "</baoshidto>",
     "+5+7", "(魔化,宝石)", "0"},
};

// Prints the case name in failures instead of the struct's raw bytes.
void PrintTo(const BonusCase& row, std::ostream* out) { *out << row.name; }

// The page fixture is already a test class, so only the parameter interface is added. The class is
// separate because TEST_F and TEST_P may not share one.
class WKUpgradeEquipYouViewTest : public WKUpgradeEquipPageTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(WKUpgradeEquipYouViewTest, TheRightHandViewShowsTheBonusText)
{
    ASSERT_NE(page_, nullptr);
    ASSERT_NE(you(), nullptr);
    engine::Dictionary* row = converted(std::string("<results>") + GetParam().row + "</results>");
    ASSERT_NE(row, nullptr);
    // The row goes straight into the view, so this test needs no page load and sends no request.
    you()->reloadControls(row);
    EXPECT_EQ(youLabel("bonus"), GetParam().bonus);
    EXPECT_EQ(youLabel("kind"), GetParam().kind);
    EXPECT_EQ(youLabel("luck"), "60");
    EXPECT_EQ(row->objectForKey("nothing"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Bonus, WKUpgradeEquipYouViewTest, testing::ValuesIn(kBonusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch is turned on before the reload, since the luck label is written by reloadControls():
// the row still says 60, but the label shows 100.
TEST_F(WKUpgradeEquipPageTest, WithTheGoldSwitchOnTheLuckInEffectIs100)
{
    ASSERT_NE(page_, nullptr);
    auto* gold = dynamic_cast<WKGoldEnchantSwitchButton*>(you()->getChildByTag(WKUpgradeEquipYouView::kSwitchTag));
    ASSERT_NE(gold, nullptr);
    gold->setSelected(true);
    you()->reloadControls(converted("<results><magic>60</magic><enchanting>1</enchanting></results>"));
    EXPECT_EQ(youLabel("luck"), "100");
}

// With a luck of 60 the question names 40 gold. The tap alone sends nothing, so the page load
// remains the only request; accepting the alert sends the upgrade, with the same parameters as
// without the switch.
TEST_F(WKUpgradeEquipPageTest, WithTheGoldSwitchOnStrengtheningAsksForTheGoldFirst)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    auto* gold = dynamic_cast<WKGoldEnchantSwitchButton*>(you()->getChildByTag(WKUpgradeEquipYouView::kSwitchTag));
    ASSERT_NE(gold, nullptr);
    // The switch gets its figures before it is pressed. It is pressed through its own action and
    // not with setSelected(), and the assertion below confirms that it really turned on.
    gold->reloadData(converted("<results><magic>60</magic></results>"));
    gold->buttonAction(gold, 0);
    ASSERT_TRUE(gold->isSelected());
    auto* button = dynamic_cast<WKButton*>(page_->controlByName("qianghua", -1));
    ASSERT_NE(button, nullptr);
    tap(button);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"您确定要花费40金币强化吗？"});
    EXPECT_TRUE(noRequestBeyond(1));
    // The question is the page's for this tap only: the layout gave the button none.
    EXPECT_EQ(button->getGoldAlertText(), "");
    answer("upgradeMyEquip", "failed-refund.xml");
    lastAlert()->acceptButtonTapped(nullptr);
    deliver(2);
    EXPECT_EQ(sent().back(), "equip!upgradeMyEquip?storeId=501&#upgradeMyEquip");
}

// Supplies the failure forms; without it the TEST_P on this fixture would have no cases to run.
INSTANTIATE_TEST_SUITE_P(Forms, WKUpgradeEquipPageTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
