// Every gold command of the armoury and the blacksmith, on each way it can be reached: none goes
// out without the gold confirmation.
#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKSubView.h"
#include "items/WKHuanJunxiePanel.h"
#include "items/WKJunxiekuPage.h"
#include "items/WKTiejiangpuPage.h"
#include "widgets/WKCheckBox.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds the scenarios of the table as well as the helpers. Its members are public because the
// table, which lies outside the class, takes the addresses of the scenario methods.
class GoldCommandsTest : public coretest::MainScenePageTest {
public:
    // The base folder covers both screens, so layouts and replies are named with their own
    // subfolder, such as armoury/ or forge/.
    GoldCommandsTest() : MainScenePageTest("items/", "")
    {
        enterMainScene();
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerlevel(120);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    }
    // page_ is still null when a scenario failed before its page was created.
    ~GoldCommandsTest() override
    {
        if (page_) page_->removeFromParent();
    }

    // Returns false for a missing or empty layout. The folder is dropped on writing, because pages
    // are created by the flat name "ui/" plus the layout's name.
    bool install(const std::string& folder, const std::string& name)
    {
        const std::string json = fixtureText(folder + name + ".json");
        return !json.empty() && layouts_.write("ui/" + name, json);
    }

    // --- The armoury's item popup ---

    bool openArmoury()
    {
        // The item and popup layouts are installed along with the page's own; one that is missing
        // ends the scenario as not built, so it cannot pass for a command that is not offered.
        for (const char* name : {"junxieku_item", "junxieku_tankuang", "junxieku"}) {
            if (!install("armoury/", name)) return false;
        }
        page_ = WKPanelPage::create("ui/junxieku");
        if (!page_) return false;
        main_->addChild(page_);
        answer("getTroopEquip", "armoury/replies/page.xml");
        page_->loadPageData();
        deliver(1);
        return true;
    }
    // Taps the third slot's button and returns the popup, or null if none opened. The argument is
    // the running total of replies, with the page's own as the first: 2 for the first popup, 3 for
    // a second one.
    WKHuanJunxiePanel* openPopup(size_t replies)
    {
        auto* slot = dynamic_cast<WKSubView*>(page_->getChildByTag(WKJunxiekuPage::kSlotViewTag + 2));
        if (!slot) return nullptr;
        answer("troopEquip!getAvailableEquipByType", "armoury/replies/fitting.xml");
        tap(slot->getChildByTag(WKJunxieItemView::kButtonTag));
        deliver(replies);
        harness_.stepFrames(30);  // the popup's zoom-in ends
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        WKHuanJunxiePanel* found = nullptr;
        // The panel layer may have no array of panels, so an empty one takes its place and the
        // loop simply finds nothing.
        for (engine::Object* entry : panels ? *panels : *engine::Array::create()) {
            if (auto* panel = dynamic_cast<WKHuanJunxiePanel*>(entry)) found = panel;
        }
        return found;
    }
    // The change popups on the panel layer.
    size_t popupsShown()
    {
        size_t shown = 0;
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        for (engine::Object* entry : panels ? *panels : *engine::Array::create()) {
            if (dynamic_cast<WKHuanJunxiePanel*>(entry)) ++shown;
        }
        return shown;
    }
    // Setting the box and calling the handler together stand in for a tap. When the popup offers
    // no gold option, nothing happens.
    static void tick(WKHuanJunxiePanel* panel)
    {
        WKCheckBox* option = panel->goldOption();
        if (!option) return;
        option->setChecked(true);
        panel->checkBoxValueChanged(option, engine::kControlEventValueChanged);
    }
    void tapUpgrade(WKHuanJunxiePanel* panel)
    {
        if (engine::Node* upgrade = panel->getContentView()->controlByName("upgrade", -1)) tap(upgrade);
    }

    // --- The blacksmith's enchant and melt views ---

    bool openForge()
    {
        // Builds the page but loads nothing, so that a scenario can act before the first reply has
        // come.
        for (const char* name : {"tiejiangpu_item", "tiejiangpu_mohua", "tiejiangpu_ronghua", "tiejiangpu_lianhua",
                                 "tiejiangpu"}) {
            if (!install("forge/", name)) return false;
        }
        page_ = WKPanelPage::create("ui/tiejiangpu");
        if (!page_) return false;
        main_->addChild(page_);
        return true;
    }
    // The cast is unchecked, so this may be used only after openForge(): the same page_ holds the
    // armoury page in the other scenarios.
    WKPanelPage* forgeView() const { return static_cast<WKTiejiangpuPage*>(page_.get())->getPanel(); }
    void deliverEnchantPage()
    {
        answer("getEnchantInfo", "forge/replies/enchant-page.xml");
        page_->loadPageData();
        deliver(1);
    }
    // The melt view is reached as a player would reach it: the enchant page is loaded first, then
    // furnace 1002 is tapped. Its reply is therefore the second.
    void openMelt()
    {
        deliverEnchantPage();
        answer("getMeltInfo", "forge/replies/melt-page.xml");
        auto* forge = static_cast<WKTiejiangpuPage*>(page_.get());
        forge->btnTapped(forge->getChildByTag(1002));
        deliver(2);
    }
    // Gives the view the figures its gold option reads, then ticks it.
    void tickForgeOption()
    {
        WKPanelPage* view = forgeView();
        auto* option = dynamic_cast<WKCheckBox*>(view->getChildByTag(1234));
        if (!option) return;
        // One dictionary serves both views: enchanting reads yushi_org and melting reads
        // emodecost. A control that the current view lacks is skipped. The figures must be set
        // before the handler runs, since the melt question takes its price from them.
        engine::Dictionary* figures = engine::Dictionary::create();
        figures->setObject(engine::String::create("9"), "yushi_org");
        figures->setObject(engine::String::create("20"), "emodecost");
        if (auto* jade = dynamic_cast<WKControlConfig*>(view->controlByName("yushi_option", -1))) jade->setDictValue(figures);
        if (auto* cost = dynamic_cast<WKControlConfig*>(view->getChildByTag(WKRonghuaView::kCostTag))) {
            cost->setDictValue(figures);
        }
        option->setChecked(true);
        if (auto* enchant = dynamic_cast<WKMohuaView*>(view)) enchant->checkBoxValueChanged(option, 0);
        if (auto* melt = dynamic_cast<WKRonghuaView*>(view)) melt->checkBoxValueChanged(option, 0);
    }
    // The gold button's action, as any caller (a tap, the tutorial) starts it.
    void runForgeAction(const char* name)
    {
        // The action is called on the view directly, so it runs even while the button is hidden,
        // which no tap could do. Without a view or a button by that name nothing is started.
        WKPanelPage* view = forgeView();
        if (engine::Node* button = view ? view->controlByName(name, -1) : nullptr) view->controlAction(button);
    }

    // --- The scenarios of the table: each opens its screen and starts the gold command ---

    bool armouryUpgradeTicked()
    {
        // The return value only says that the screens were built; the table test judges what the
        // tap led to.
        if (!openArmoury()) return false;
        WKHuanJunxiePanel* panel = openPopup(2);
        if (!panel) return false;
        tick(panel);
        tapUpgrade(panel);
        return true;
    }
    // Checks that a tick does not carry over to the next popup. The upgrade is then an ordinary
    // one, without question or gold.
    bool armouryUpgradeAfterATickedPopupClosed()
    {
        if (!openArmoury()) return false;
        WKHuanJunxiePanel* first = openPopup(2);
        if (!first) return false;
        tick(first);
        first->close();
        // Gives the closing popup time to leave the panel layer before the popups are counted.
        harness_.stepFrames(30);
        // The closed popup is gone; the one opened now is a new one, built unticked (an
        // address tells nothing here: the new popup may well take the freed one's place).
        if (popupsShown() != 0) return false;
        WKHuanJunxiePanel* next = openPopup(3);
        if (!next || popupsShown() != 1 || !next->goldOption() || next->goldOption()->isChecked()) return false;
        // This upgrade goes out at once, as no confirmation holds it back, so it needs an answer.
        // It is the fourth reply, after the page and the two popups.
        answer("upgradeTroopEquip", "armoury/replies/upgraded.xml");
        tapUpgrade(next);
        deliver(4);
        return true;
    }
    bool enchantGoldBeforeTheFirstReply()
    {
        if (!openForge()) return false;
        page_->loadPageData();  // the enchant view asks for its data; no answer yet
        if (!forgeView()) return false;
        runForgeAction("jinbi_mohua");
        return true;
    }
    // The data has arrived but the option is not ticked, so the action must neither ask nor send
    // anything.
    bool enchantGoldUnticked()
    {
        if (!openForge()) return false;
        deliverEnchantPage();
        runForgeAction("jinbi_mohua");
        return true;
    }
    bool enchantGoldTicked()
    {
        if (!openForge()) return false;
        deliverEnchantPage();
        tickForgeOption();
        runForgeAction("jinbi_mohua");
        return true;
    }
    bool meltGoldUnticked()
    {
        if (!openForge()) return false;
        openMelt();
        runForgeAction("jinbi_ronghua");
        return true;
    }
    // The price of 20 in the expected question is the emodecost that tickForgeOption() puts in.
    bool meltGoldTicked()
    {
        if (!openForge()) return false;
        openMelt();
        tickForgeOption();
        runForgeAction("jinbi_ronghua");
        return true;
    }

    // Picks the requests that spend gold by their useGold=1 parameter, so ordinary requests such
    // as page loads do not count.
    std::vector<std::string> goldRequests()
    {
        std::vector<std::string> found;
        for (const std::string& request : sent()) {
            if (request.find("useGold=1") != std::string::npos) found.push_back(request);
        }
        return found;
    }

    // Typed as the common base because it holds either the armoury or the blacksmith page.
    engine::Ref<WKPanelPage> page_;
};

struct GoldCase {
    const char* name;
    bool (GoldCommandsTest::*run)();  // false when the screen could not be built
    const char* question;             // the confirmation shown; "" when the command is not offered
};

// The questions are compared in full, including the price. An empty one stands for a command that
// must raise no alert at all, whether the option is unticked or the data has not come yet.
const GoldCase kGoldCases[] = {
    {"ArmouryUpgradeWithTheOptionTicked", &GoldCommandsTest::armouryUpgradeTicked,
     "您确定要花费20金币升级，玉石消耗减半吗？"},
    {"ArmouryUpgradeInThePopupAfterATickedOneWasClosed", &GoldCommandsTest::armouryUpgradeAfterATickedPopupClosed, ""},
    {"EnchantGoldBeforeTheFirstReply", &GoldCommandsTest::enchantGoldBeforeTheFirstReply, ""},
    {"EnchantGoldWithTheOptionUnticked", &GoldCommandsTest::enchantGoldUnticked, ""},
    {"EnchantGoldWithTheOptionTicked", &GoldCommandsTest::enchantGoldTicked, "确定花费金币魔化吗？"},
    {"MeltGoldWithTheOptionUnticked", &GoldCommandsTest::meltGoldUnticked, ""},
    {"MeltGoldWithTheOptionTicked", &GoldCommandsTest::meltGoldTicked, "您确定要花费20金币熔化，来获得更多玉石吗？"},
};

// Adds the parameter in a class of its own, so that the plain TEST_F tests below can go on using
// GoldCommandsTest.
class GoldCommandsTableTest : public GoldCommandsTest, public testing::WithParamInterface<GoldCase> {};

TEST_P(GoldCommandsTableTest, NoGoldIsSpentWithoutTheConfirmation)
{
    // The inner parentheses are required, since a call binds more tightly than ->*. A false result
    // means the screen was not built, and stops the test before an empty list of requests could
    // count as success.
    ASSERT_TRUE((this->*GetParam().run)());
    // No scenario accepts its alert, so there must be no gold request in any case, including those
    // where the question is shown.
    EXPECT_EQ(goldRequests(), std::vector<std::string>{});
    const std::string question = GetParam().question;
    if (question.empty()) {
        EXPECT_EQ(alertTexts(), std::vector<std::string>{});
    } else {
        EXPECT_EQ(alertTexts(), std::vector<std::string>{question});
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, GoldCommandsTableTest, testing::ValuesIn(kGoldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The popup works on a row of data that remains after it closes. A tick changes the jade and gold
// figures in that row, so closing has to restore them: jade back to 7 and gold to 0. Otherwise the
// slot would keep the reduced price.
TEST_F(GoldCommandsTest, ClosingATickedPopupGivesTheSlotItsFullJadeBack)
{
    ASSERT_TRUE(openArmoury());
    WKHuanJunxiePanel* first = openPopup(2);
    ASSERT_NE(first, nullptr);
    tick(first);
    // The reference is taken before close(), because the popup is gone after the frames below and
    // the row is still read then.
    engine::Ref<engine::Dictionary> row = first->getInfo();
    first->close();
    harness_.stepFrames(30);
    auto* jade = dynamic_cast<engine::String*>(row->objectForKey("enhanceconsumebowldernum"));
    auto* gold = dynamic_cast<engine::String*>(row->objectForKey("gold_shengji"));
    ASSERT_NE(jade, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(jade->getString(), "7");
    EXPECT_EQ(gold->getString(), "0");
}

// No reply is scripted, so this checks the state the views are built in. Hiding the gold buttons
// only when data arrives would leave them open to taps until then.
TEST_F(GoldCommandsTest, TheGoldForgeButtonsAreHiddenBeforeAnyReply)
{
    ASSERT_TRUE(openForge());
    page_->loadPageData();
    ASSERT_NE(forgeView(), nullptr);
    ASSERT_NE(forgeView()->controlByName("jinbi_mohua", -1), nullptr);
    EXPECT_FALSE(forgeView()->controlByName("jinbi_mohua", -1)->isVisible());
    auto* forge = static_cast<WKTiejiangpuPage*>(page_.get());
    // Switching furnaces has to work while the enchant view is still waiting for its data;
    // forgeView() then returns the melt view.
    forge->btnTapped(forge->getChildByTag(1002));
    ASSERT_NE(forgeView()->controlByName("jinbi_ronghua", -1), nullptr);
    EXPECT_FALSE(forgeView()->controlByName("jinbi_ronghua", -1)->isVisible());
}

}  // namespace
