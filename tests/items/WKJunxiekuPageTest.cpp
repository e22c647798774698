/*
 * Checks the armoury page from loading its data, through the seven slot tiles, to the popup that a
 * tap on a slot opens and the upgrade made there. Each test queues replies, triggers a load or a
 * tap, and calls deliver with the running total of replies expected since the test began. In a
 * full run reply 1 is the page data, 2 the list of fitting pieces, 3 the upgrade and 4 the page
 * data again. Page and popup share one row dictionary, so what the gold option changes in it is
 * visible to both.
 */
#include "support/failureForms.h"
#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKSubView.h"
#include "items/WKHuanJunxiePanel.h"
#include "items/WKJunxiekuPage.h"
#include "prompts/WKAlertPanel.h"
#include "widgets/WKCheckBox.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Serves the plain tests directly and, wrapped in EachFailureForm, also the test that is repeated
// for each way a request can fail.
class WKJunxiekuPageTest : public coretest::MainScenePageTest {
protected:
    WKJunxiekuPageTest() : MainScenePageTest("items/armoury/")
    {
        enterMainScene();
        player_ = WKPlayerInfo::create();
        player_->setPlayerlevel(120);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
        installLayout("junxieku_item");
        installLayout("junxieku_tankuang");
        if (installLayout("junxieku")) page_ = dynamic_cast<WKJunxiekuPage*>(WKPanelPage::create("ui/junxieku"));
        if (page_) main_->addChild(page_);
    }
    ~WKJunxiekuPageTest() override
    {
        if (page_) page_->removeFromParent();
    }

    // The replies argument is a total and not an increment: a second load in the same test has to
    // wait for 2, which is why the tests that reload call deliver(2) themselves.
    void loadPage(const char* name = "page.xml", size_t replies = 1)
    {
        answer("getTroopEquip", name);
        page_->loadPageData();
        deliver(replies);
    }
    // Slot views are tagged with a base plus the equip type, so valid types run from 1 to 7. For
    // another tag the result is null unless a WKSubView happens to carry it.
    WKSubView* slotView(int type) const
    {
        return dynamic_cast<WKSubView*>(page_->getChildByTag(WKJunxiekuPage::kSlotViewTag + type));
    }
    // The tile is reached through the view's named controls and not by tag. A missing view, a view
    // without controls and an entry of another class all give null.
    WKJunxieItem* tile(int type) const
    {
        WKSubView* view = slotView(type);
        return view && view->getControls() ? dynamic_cast<WKJunxieItem*>(view->getControls()->objectForKey("tile"))
                                           : nullptr;
    }
    static std::string text(engine::Dictionary* data, const char* key)
    {
        auto* value = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
        return value ? value->getString() : std::string("<none>");
    }
    // All nodes below `node`, depth first.
    static void collect(engine::Node* node, std::vector<engine::Node*>& out)
    {
        // The starting node must not be null and is not added to the output itself. Each child
        // comes directly before its own descendants.
        for (engine::Node* child : node->getChildren()) {
            out.push_back(child);
            collect(child, out);
        }
    }
    bool tileShows(int type, const std::string& path) const
    {
        std::vector<engine::Node*> nodes;
        collect(tile(type), nodes);
        for (engine::Node* node : nodes) {
            if (shows(dynamic_cast<engine::Sprite*>(node), path)) return true;
        }
        return false;
    }
    // Texts come in depth-first order, and the tests compare them in that order. Empty labels are
    // left out, so a label without text cannot be told from one that was not drawn.
    std::vector<std::string> tileTexts(int type) const
    {
        std::vector<engine::Node*> nodes;
        collect(tile(type), nodes);
        std::vector<std::string> texts;
        for (engine::Node* node : nodes) {
            auto* label = dynamic_cast<engine::LabelTTF*>(node);
            if (label && !label->getString().empty()) texts.push_back(label->getString());
        }
        return texts;
    }
    // If several panels of this class are in the layer, the last one in its array wins. Null means
    // that no such panel is there, which the tests also use to prove that it has closed.
    WKHuanJunxiePanel* popup() const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        if (!panels) return nullptr;
        WKHuanJunxiePanel* found = nullptr;
        for (engine::Object* entry : *panels) {
            if (auto* panel = dynamic_cast<WKHuanJunxiePanel*>(entry)) found = panel;
        }
        return found;
    }

    WKPlayerInfo* player_ = nullptr;
    engine::Ref<WKJunxiekuPage> page_;
};

TEST_F(WKJunxiekuPageTest, SevenSlotViewsStandOverTheirSprites)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    for (int type = 1; type <= 7; ++type) {
        SCOPED_TRACE(type);
        ASSERT_NE(slotView(type), nullptr);
        // The slot sprites carry the tags 101 to 107. A view lies 121 less in x and 103 less in y
        // than its sprite, so a sprite at (300, 200) puts its view at (179, 97).
        const engine::Point sprite = page_->getChildByTag(100 + type)->getPosition();
        EXPECT_EQ(slotView(type)->getPosition(), engine::Point(sprite.x - 121, sprite.y - 103));
    }
    EXPECT_EQ(text(tile(2)->getDictValue(), "storeid"), "301");
    EXPECT_EQ(text(tile(5)->getDictValue(), "storeid"), "302");
    // The other five are bound to a row of their type only: they draw nothing.
    EXPECT_TRUE(tile(1)->getChildren().empty());
}

TEST_F(WKJunxiekuPageTest, TheTileDrawsStarsLockAndBadges)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    EXPECT_TRUE(tileShows(2, "zhuangbei/armour.jpg"));
    EXPECT_TRUE(tileShows(2, "ui/ccbResources/tongyong/junxie_pic_xiaosuo.png"));
    EXPECT_EQ(tileTexts(2), (std::vector<std::string>{"星级:5", "3"}));
    EXPECT_TRUE(tileShows(5, "zhuangbei/sword.jpg"));
    EXPECT_FALSE(tileShows(5, "ui/ccbResources/tongyong/junxie_pic_xiaosuo.png"));
    EXPECT_FALSE(tileShows(5, "ui/ccbResources/tongyong/junxie_pic_jiesuo.png"));
    EXPECT_EQ(tileTexts(5), std::vector<std::string>{"星级:6"});
}

TEST_F(WKJunxiekuPageTest, AReloadReplacesWhatTheTileDrewAndStateZeroShowsNothing)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    // This count is the measure for the reload: if the tile drew over its old children instead of
    // replacing them, the second load would leave more of them than the first.
    const size_t drawn = tile(2)->getChildren().size();
    answer("getTroopEquip", "page.xml");
    page_->loadPageData();
    deliver(2);
    EXPECT_EQ(tile(2)->getChildren().size(), drawn);
    engine::Dictionary* off = engine::Dictionary::create();
    off->setObject(engine::String::create("2"), "equiptype");
    off->setObject(engine::String::create("0"), "state");
    // The row is handed straight to the tile, without a server reply. Its state of "0" must clear
    // everything that the two loads have drawn.
    tile(2)->reloadData(off);
    EXPECT_TRUE(tile(2)->getChildren().empty());
}

TEST_F(WKJunxiekuPageTest, TheTapButtonIsTheTilesOwnChildOncePerDrawing)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    answer("getTroopEquip", "page.xml");
    page_->loadPageData();
    deliver(2);
    int buttons = 0;
    // The comparison adds 1 for each child with the button tag, so a button left over from the
    // first load would make the sum 2.
    for (engine::Node* child : tile(2)->getChildren()) buttons += child->getTag() == WKJunxieItem::kButtonTag;
    EXPECT_EQ(buttons, 1);
    EXPECT_NE(dynamic_cast<WKButton*>(tile(2)->getChildByTag(WKJunxieItem::kButtonTag)), nullptr);
    engine::Dictionary* off = engine::Dictionary::create();
    off->setObject(engine::String::create("2"), "equiptype");
    // This row has no state at all, and the tile treats it like state "0": the button goes too, so
    // an empty slot cannot be tapped.
    tile(2)->reloadData(off);
    EXPECT_EQ(tile(2)->getChildByTag(WKJunxieItem::kButtonTag), nullptr);
}

TEST_F(WKJunxiekuPageTest, OnlyTheFirstSevenRowsAreUsed)
{
    ASSERT_NE(page_, nullptr);
    loadPage("page-nine.xml");
    // A tile whose row is not among the first seven is bound to a bare row of its type, which has
    // no state. Type 3 is such a case here, while type 1 still gets its row.
    EXPECT_EQ(text(tile(3)->getDictValue(), "state"), "<none>");
    EXPECT_EQ(text(tile(1)->getDictValue(), "state"), "1");
}

TEST_F(WKJunxiekuPageTest, ATutorialLookUpBeforeTheDataIsAnsweredWhenTheyCome)
{
    ASSERT_NE(page_, nullptr);
    // Before the data arrive there is no slot to hand out, so the look-up must give null. The same
    // call succeeds after the load.
    EXPECT_EQ(page_->controlByName("slot", 4), nullptr);
    loadPage();
    EXPECT_NE(page_->controlByName("slot", 4), nullptr);
    EXPECT_EQ(page_->controlByName("help", 0), page_->getChildByTag(WKJunxiekuPage::kHelpTag));
}

// Recoveries run once for each form in which the request can fail.
using WKJunxiekuPageTestFailureForms = support::EachFailureForm<WKJunxiekuPageTest>;

TEST_P(WKJunxiekuPageTestFailureForms, AnErrorIsShownInAnAlert)
{
    ASSERT_NE(page_, nullptr);
    support::queueFailure(harness_.http(), "getTroopEquip", form(), "军械库未开放");
    page_->loadPageData();
    deliver(1);
    // The expected text is worked out by failureText for the form under test, so a single
    // assertion covers them all.
    EXPECT_EQ(alertTexts(), std::vector<std::string>{failureText("军械库未开放")});
}

TEST_F(WKJunxiekuPageTest, TheSlotOpensThePopupWithTheGoldOptionHalvingTheJade)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    answer("troopEquip!getAvailableEquipByType", "fitting.xml");
    tap(slotView(2)->getChildByTag(WKJunxieItemView::kButtonTag));
    deliver(2);
    // The part after the # is "page data" here, while the detail control sends the same request
    // with its own name there.
    EXPECT_EQ(sent().back(), "troopEquip!getAvailableEquipByType?type=2&#page data");
    WKHuanJunxiePanel* panel = popup();
    ASSERT_NE(panel, nullptr);
    engine::Dictionary* row = panel->getInfo();
    // The pointers are compared, not the contents: the popup works on the page's selected row
    // itself, so the values that the option writes below reach the page without being copied back.
    EXPECT_EQ(row, page_->getSelectItemDict());
    EXPECT_EQ(text(row, "goldcost"), "20");
    EXPECT_EQ(text(row, "canusegold"), "1");
    auto* fitting = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->getChildByTag(300));
    ASSERT_NE(fitting, nullptr);
    EXPECT_EQ(fitting->getString(), "藤甲");
    WKCheckBox* option = panel->goldOption();
    ASSERT_NE(option, nullptr);
    option->setChecked(true);
    // The handler is called by hand after setChecked, so the test does not depend on the check box
    // raising the event itself.
    panel->checkBoxValueChanged(option, engine::kControlEventValueChanged);
    // Half of 7 is rounded down to 3. Unticking must bring back 7, so the full amount has to be
    // remembered: doubling the halved value would give only 6.
    EXPECT_EQ(text(row, "enhanceconsumebowldernum"), "3");
    EXPECT_EQ(text(row, "gold_shengji"), "1");
    option->setChecked(false);
    panel->checkBoxValueChanged(option, engine::kControlEventValueChanged);
    EXPECT_EQ(text(row, "enhanceconsumebowldernum"), "7");
    EXPECT_EQ(text(row, "gold_shengji"), "0");
}

TEST_F(WKJunxiekuPageTest, AtStarLevel6NoGoldOptionIsOffered)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    answer("troopEquip!getAvailableEquipByType", "fitting.xml");
    // Slot 5 holds the piece of star level 6, whereas slot 2, where the option is offered, holds
    // one of level 5.
    tap(slotView(5)->getChildByTag(WKJunxieItemView::kButtonTag));
    deliver(2);
    WKHuanJunxiePanel* panel = popup();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->goldOption(), nullptr);
}

TEST_F(WKJunxiekuPageTest, AnActionInThePopupClosesItAndReloadsTheArmoury)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    answer("troopEquip!getAvailableEquipByType", "fitting.xml");
    slotView(2)->getChildByTag(WKJunxieItemView::kButtonTag);
    tap(slotView(2)->getChildByTag(WKJunxieItemView::kButtonTag));
    deliver(2);
    WKHuanJunxiePanel* panel = popup();
    ASSERT_NE(panel, nullptr);
    harness_.stepFrames(30);
    answer("upgradeTroopEquip", "upgraded.xml");
    answer("getTroopEquip", "page.xml");
    tap(panel->getContentView()->controlByName("upgrade", -1));
    // Reply 3 is the upgrade's, and only its arrival makes the page ask for its data again, so
    // reply 4 needs a wait of its own.
    deliver(3);
    deliver(4);
    const std::vector<std::string> requests = sent();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2], "troopEquip!upgradeTroopEquip?storeId=301&#upgradeTroopEquip");
    EXPECT_EQ(requests[3], "troopEquip!getTroopEquip?#page data");
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(WKJunxiekuPageTest, WithTheGoldOptionTickedTheUpgradeAsksForTheGoldFirst)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    answer("troopEquip!getAvailableEquipByType", "fitting.xml");
    tap(slotView(2)->getChildByTag(WKJunxieItemView::kButtonTag));
    deliver(2);
    WKHuanJunxiePanel* panel = popup();
    ASSERT_NE(panel, nullptr);
    harness_.stepFrames(30);
    WKCheckBox* option = panel->goldOption();
    ASSERT_NE(option, nullptr);
    option->setChecked(true);
    panel->checkBoxValueChanged(option, engine::kControlEventValueChanged);
    auto* upgrade = dynamic_cast<WKButton*>(panel->getContentView()->controlByName("upgrade", -1));
    ASSERT_NE(upgrade, nullptr);
    tap(upgrade);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"您确定要花费20金币升级，玉石消耗减半吗？"});
    // The tap has only raised the question. The total stays at the page load and the list until
    // the alert is accepted.
    EXPECT_TRUE(noRequestBeyond(2));
    answer("upgradeTroopEquip", "upgraded.xml");
    answer("getTroopEquip", "page.xml");
    lastAlert()->acceptButtonTapped(nullptr);
    deliver(3);
    // Compared with an upgrade without the option, the request gains useGold=1. The 20 in the
    // question is the goldcost of the same row.
    EXPECT_EQ(sent()[2], "troopEquip!upgradeTroopEquip?storeId=301&useGold=1&#upgradeTroopEquip");
}

TEST_F(WKJunxiekuPageTest, UntickingTheGoldOptionTakesBackOnlyItsOwnQuestion)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    answer("troopEquip!getAvailableEquipByType", "fitting.xml");
    tap(slotView(2)->getChildByTag(WKJunxieItemView::kButtonTag));
    deliver(2);
    WKHuanJunxiePanel* panel = popup();
    ASSERT_NE(panel, nullptr);
    WKCheckBox* option = panel->goldOption();
    ASSERT_NE(option, nullptr);
    auto* upgrade = dynamic_cast<WKButton*>(panel->getContentView()->controlByName("upgrade", -1));
    ASSERT_NE(upgrade, nullptr);
    option->setChecked(true);
    panel->checkBoxValueChanged(option, engine::kControlEventValueChanged);
    option->setChecked(false);
    panel->checkBoxValueChanged(option, engine::kControlEventValueChanged);
    // The option had put its own question on the button, and no other text was set, so unticking
    // has to leave it empty.
    EXPECT_EQ(upgrade->getGoldAlertText(), "");
    // A layout's own confirmation stays through both.
    upgrade->setGoldAlertText("花费金币升级？");
    option->setChecked(true);
    panel->checkBoxValueChanged(option, engine::kControlEventValueChanged);
    option->setChecked(false);
    panel->checkBoxValueChanged(option, engine::kControlEventValueChanged);
    // Clearing the text on every untick would pass the check above but fail here, because this
    // text did not come from the option.
    EXPECT_EQ(upgrade->getGoldAlertText(), "花费金币升级？");
}

// GoogleTest runs a TEST_P case only for the values supplied here, so a form added to
// kFailureForms is covered without a new test.
INSTANTIATE_TEST_SUITE_P(Forms, WKJunxiekuPageTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
