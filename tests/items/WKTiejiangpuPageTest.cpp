/*
 * Drives the blacksmith page on a running main scene with scripted replies, and checks what is
 * shown and which requests go out. The fixture's constructor builds the page without loading it.
 * open() then queues a reply, loads the page and waits for that reply, so a test that needs
 * another player level or the go-to-polishing flag sets it before open(). A tapped furnace changes
 * the view that getPanel() returns, so the helpers look the view up anew on each call. The block
 * pictures of the polishing count are checked at the end through a static function, without a
 * scene.
 */
#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "items/WKTiejiangpuPage.h"
#include "items/WKWupinList.h"
#include "widgets/WKCheckBox.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The blacksmith for a player of level 40, its forge views' data scripted by command.
class WKTiejiangpuPageTest : public coretest::MainScenePageTest {
protected:
    // The player is put into the shared data manager before the page is created. The view and tile
    // layouts are installed first, so they are in place by the time the page asks for them.
    WKTiejiangpuPageTest() : MainScenePageTest("items/forge/")
    {
        enterMainScene();
        player_ = WKPlayerInfo::create();
        player_->setPlayerlevel(40);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
        for (const char* layout : {"tiejiangpu_item", "tiejiangpu_mohua", "tiejiangpu_ronghua", "tiejiangpu_lianhua"}) {
            installLayout(layout);
        }
        // page_ stays null when the layout cannot be installed or the created page has another
        // type. That is why each page test asserts on it before doing anything else.
        if (installLayout("tiejiangpu")) page_ = dynamic_cast<WKTiejiangpuPage*>(WKPanelPage::create("ui/tiejiangpu"));
        if (page_) main_->addChild(page_);
    }
    // The data manager is shared by all tests in the process, so a flag left set here would open
    // the next test's blacksmith at the polishing furnace.
    ~WKTiejiangpuPageTest() override
    {
        if (page_) page_->removeFromParent();
        WKPlayerDataManager::sharedInstance()->setGotoLianhua(false);
    }

    // The blacksmith is built and its first forge view's data arrives.
    void open(const char* command = "getEnchantInfo", const char* reply = "enchant-page.xml")
    {
        // The answer is queued before the load that asks for it. The number given to deliver() is
        // a running total of replies: 1 here, 2 for the first request a test makes afterwards.
        answer(command, reply);
        page_->loadPageData();
        deliver(1);
    }
    WKPanelPage* view() const { return page_->getPanel(); }
    WKWupinList* list() const { return dynamic_cast<WKWupinList*>(view()->controlByName("equip_list", -1)); }
    WKButton* furnace(int tag) const { return dynamic_cast<WKButton*>(page_->getChildByTag(tag)); }
    WKButton* viewButton(const char* name) const { return dynamic_cast<WKButton*>(view()->controlByName(name, -1)); }
    std::string label(const char* name) const
    {
        auto* shown = dynamic_cast<engine::LabelTTF*>(view()->controlByName(name, -1));
        return shown ? shown->getString() : std::string("<none>");
    }
    // Tiles are tagged with their position in the list, from 0. They are looked up in the scroll
    // view's container, or in the scroll view itself when it has none.
    WKWupinItem* item(int index) const
    {
        engine::ScrollView* scroll = list()->getScrollView();
        engine::Node* holder = scroll->getContainer() ? scroll->getContainer() : scroll;
        return dynamic_cast<WKWupinItem*>(holder->getChildByTag(index));
    }
    WKCheckBox* goldOption() const { return dynamic_cast<WKCheckBox*>(view()->getChildByTag(1234)); }
    static std::string text(engine::Dictionary* data, const char* key)
    {
        auto* value = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
        return value ? value->getString() : std::string("<none>");
    }
    bool itemShows(WKWupinItem* tile, const std::string& path) const
    {
        for (engine::Node* child : tile->getChildren()) {
            if (shows(dynamic_cast<engine::Sprite*>(child), path)) return true;
        }
        return false;
    }

    // Tests change the level through this pointer after the page is created but before open(),
    // which relies on the level being read when the data arrives.
    WKPlayerInfo* player_ = nullptr;
    engine::Ref<WKTiejiangpuPage> page_;
};

// Without the flag the page opens at furnace 1001, and exactly one request goes out. The selected
// furnace is drawn larger, 177 by 145. Furnaces are found by tag because the names can mislead:
// 1003 is named "mohua", yet the next test shows it opening WKLianhuaView.
TEST_F(WKTiejiangpuPageTest, TheBlacksmithStartsAtTheEnchantFurnace)
{
    ASSERT_NE(page_, nullptr);
    open();
    EXPECT_EQ(sent(), std::vector<std::string>{"equip!getEnchantInfo?#page data"});
    ASSERT_NE(dynamic_cast<WKMohuaView*>(view()), nullptr);
    EXPECT_TRUE(furnace(1001)->isSelected());
    EXPECT_EQ(furnace(1001)->getPreferredSize(), engine::Size(177, 145));
    EXPECT_EQ(furnace(1002)->WKControlConfig::getName(), "ronghua");
    EXPECT_EQ(furnace(1003)->WKControlConfig::getName(), "mohua");
    EXPECT_EQ(page_->getItemView()->getPosition(), engine::Point(10, 145));
}

// The flag is set before open(), since loading the page is what uses it up: it reads false
// afterwards, so a later visit starts at the enchant furnace again. Only one furnace is large at a
// time; 1001 shrinks to 137 by 125.
TEST_F(WKTiejiangpuPageTest, TheGoToPolishingFlagOpensThePolishingFurnaceOnce)
{
    ASSERT_NE(page_, nullptr);
    WKPlayerDataManager::sharedInstance()->setGotoLianhua(true);
    open("getPolishInfo", "polish-page.xml");
    ASSERT_NE(dynamic_cast<WKLianhuaView*>(view()), nullptr);
    EXPECT_TRUE(furnace(1003)->isSelected());
    EXPECT_EQ(furnace(1003)->getPreferredSize(), engine::Size(177, 145));
    EXPECT_FALSE(furnace(1001)->isSelected());
    EXPECT_EQ(furnace(1001)->getPreferredSize(), engine::Size(137, 125));
    EXPECT_FALSE(WKPlayerDataManager::sharedInstance()->getGotoLianhua());
}

// The mark index is 5 although the marked tile is number 0: it carries the item's id, the same 5
// that is later posted as storeId, and not the position.
TEST_F(WKTiejiangpuPageTest, TheFirstItemIsChosenAndShownInTheItemView)
{
    ASSERT_NE(page_, nullptr);
    open();
    EXPECT_EQ(list()->getStringValue()->getString(), "5");
    EXPECT_EQ(list()->getMarkIndex(), 5);
    EXPECT_FALSE(list()->getWaitingForData());
    EXPECT_TRUE(page_->getItemView()->isVisible());
    EXPECT_NE(item(0)->getChildByTag(WKWupinItem::kSelectionTag), nullptr);
    EXPECT_EQ(list()->getContentWidth(), 306);
    EXPECT_EQ(item(1)->getPosition(), engine::Point(118, 17));
}

// Each tile is searched for sprites by picture path, so the order in which badges are added does
// not matter.
TEST_F(WKTiejiangpuPageTest, BadgesAndMarkersFollowTheRow)
{
    ASSERT_NE(page_, nullptr);
    open();
    EXPECT_TRUE(itemShows(item(0), "ui/ccbResources/kongjian/wujiang_pic_type1.png"));
    EXPECT_TRUE(itemShows(item(0), "ui/ccbResources/tongyong/junxie_pic_xiaosuo.png"));
    EXPECT_TRUE(itemShows(item(0), "ui/ccbResources/tongyong/baoshi_pic_biaoshi1.png"));
    EXPECT_TRUE(itemShows(item(1), "ui/ccbResources/kongjian/wujiang_pic_type7.png"));
    EXPECT_TRUE(itemShows(item(1), "ui/ccbResources/tongyong/baoshi_pic_biaoshi0.png"));
    // A picture name with a folder in it is refused: no picture, no badges.
    EXPECT_TRUE(item(2)->getChildren().empty());
}

// This is the same reply that gives the first tile its marker at level 40, so the level alone
// makes the difference. The exact level at which markers appear is not pinned down here.
TEST_F(WKTiejiangpuPageTest, ALevel8PlayerSeesNoGemMarkers)
{
    ASSERT_NE(page_, nullptr);
    player_->setPlayerlevel(8);
    open();
    EXPECT_FALSE(itemShows(item(0), "ui/ccbResources/tongyong/baoshi_pic_biaoshi1.png"));
}

// The view is reloaded on its own, not the whole page, with a reply that no longer holds the
// chosen item. The list must not fall back to its first tile, and it must stop waiting for data
// even though nothing is chosen.
TEST_F(WKTiejiangpuPageTest, WhenTheChosenItemIsGoneNothingStaysChosen)
{
    ASSERT_NE(page_, nullptr);
    open();
    answer("getEnchantInfo", "enchant-later.xml");
    view()->loadPageData();
    deliver(2);
    EXPECT_EQ(list()->getSelectItem(), nullptr);
    EXPECT_EQ(list()->getStringValue(), nullptr);
    EXPECT_EQ(list()->getDictValue(), nullptr);
    EXPECT_FALSE(list()->getWaitingForData());
    // "True" is not "true": no gold option.
    EXPECT_FALSE(goldOption()->isVisible());
}

// Touch and event are null, so the tile's handler has to ignore the move without reading either of
// them.
TEST_F(WKTiejiangpuPageTest, ADraggedItemStaysInPlace)
{
    ASSERT_NE(page_, nullptr);
    open();
    const engine::Point place = item(1)->getPosition();
    item(1)->ccTouchMoved(nullptr, nullptr);
    EXPECT_EQ(item(1)->getPosition(), place);
}

// The item chosen by default supplies the storeId. The last request is compared because the page
// load was sent before it, and the button must be usable again once the reply has been handled.
TEST_F(WKTiejiangpuPageTest, TheEnchantButtonPostsTheChosenItem)
{
    ASSERT_NE(page_, nullptr);
    open();
    EXPECT_TRUE(goldOption()->isVisible());
    EXPECT_FALSE(viewButton("jinbi_mohua")->isVisible());
    answer("equip!enchant", "enchant-page.xml");
    tap(viewButton("mohua"));
    deliver(2);
    EXPECT_EQ(sent().back(), "equip!enchant?storeId=5&#enchant");
    EXPECT_TRUE(viewButton("mohua")->isEnabled());
}

// Ticking halves by whole numbers, 9 to 4. Unticking goes back to the stored yushi_org of 9, since
// doubling the shown 4 would give 8. The confirmation is removed while the box is unticked, so the
// layout's own text has to be remembered and put back at the next tick.
TEST_F(WKTiejiangpuPageTest, TheEnchantGoldOptionHalvesTheJadeAndKeepsItsConfirmation)
{
    ASSERT_NE(page_, nullptr);
    open();
    auto* option = dynamic_cast<WKControlConfig*>(view()->controlByName("yushi_option", -1));
    ASSERT_NE(option, nullptr);
    engine::Dictionary* jade = engine::Dictionary::create();
    jade->setObject(engine::String::create("9"), "yushi_org");
    option->setDictValue(jade);
    WKCheckBox* box = goldOption();
    auto* mohua = dynamic_cast<WKMohuaView*>(view());
    WKButton* gold = viewButton("jinbi_mohua");
    // Setting the box and then calling the handler stands in for a tap on it; the handler is what
    // updates the label and swaps the buttons.
    box->setChecked(true);
    mohua->checkBoxValueChanged(box, 0);
    EXPECT_EQ(label("yushi_xiaohao1"), "4");
    EXPECT_TRUE(gold->isVisible());
    EXPECT_FALSE(viewButton("mohua")->isVisible());
    box->setChecked(false);
    mohua->checkBoxValueChanged(box, 0);
    EXPECT_EQ(label("yushi_xiaohao1"), "9");
    EXPECT_FALSE(gold->isVisible());
    EXPECT_EQ(gold->getGoldAlertText(), "");
    box->setChecked(true);
    mohua->checkBoxValueChanged(box, 0);
    EXPECT_EQ(gold->getGoldAlertText(), "确定花费金币魔化吗？");
}

// The layout's question is blanked before open(), because the view reads its layout during the
// load. The built-in question is worded differently from the layout's, which lets the test tell
// which one was used. Unticking must empty it again and not leave the built-in text behind.
TEST_F(WKTiejiangpuPageTest, AnEnchantGoldButtonWithoutAConfirmationAsksWithOurQuestion)
{
    ASSERT_NE(page_, nullptr);
    std::string json = fixtureText("tiejiangpu_mohua.json");
    const std::string own = "确定花费金币魔化吗？";
    // The text must be present, since replace() throws when find() has returned npos.
    ASSERT_NE(json.find(own), std::string::npos);
    json.replace(json.find(own), own.size(), "");
    ASSERT_TRUE(layouts_.write("ui/tiejiangpu_mohua", json));
    open();
    auto* option = dynamic_cast<WKControlConfig*>(view()->controlByName("yushi_option", -1));
    ASSERT_NE(option, nullptr);
    engine::Dictionary* jade = engine::Dictionary::create();
    jade->setObject(engine::String::create("9"), "yushi_org");
    option->setDictValue(jade);
    WKCheckBox* box = goldOption();
    auto* mohua = dynamic_cast<WKMohuaView*>(view());
    WKButton* gold = viewButton("jinbi_mohua");
    ASSERT_EQ(gold->getGoldAlertText(), "");
    box->setChecked(true);
    mohua->checkBoxValueChanged(box, 0);
    EXPECT_EQ(gold->getGoldAlertText(), "您确定要花费金币魔化吗？");
    box->setChecked(false);
    mohua->checkBoxValueChanged(box, 0);
    EXPECT_EQ(gold->getGoldAlertText(), "");
}

// The flag is looked up in the list's data after each selection, and comes out as 1, 0, 1 for the
// three tiles, while canusegold is 1 for each. Moving to the melt furnace also shifts the item
// view from x 10 to x 180.
TEST_F(WKTiejiangpuPageTest, TheMeltFlagFollowsTypeAndEnchant)
{
    ASSERT_NE(page_, nullptr);
    open();
    answer("getMeltInfo", "melt-page.xml");
    page_->btnTapped(furnace(1002));
    deliver(2);
    ASSERT_NE(dynamic_cast<WKRonghuaView*>(view()), nullptr);
    const char* expected[] = {"1", "0", "1"};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // Both calls are needed for each tile: the list's data is read only after the tile is
        // selected and the list has taken the selection over.
        item(index)->selectCell();
        list()->selectTech();
        EXPECT_EQ(text(list()->getDictValue(), "ronghua"), expected[index]);
        EXPECT_EQ(text(list()->getDictValue(), "canusegold"), "1");
    }
    EXPECT_EQ(page_->getItemView()->getPosition(), engine::Point(180, 145));
}

// The price in the question comes from emodecost in the cost control's data, so that data is set
// before the box is ticked: 20 there gives 20 gold in the text.
TEST_F(WKTiejiangpuPageTest, TheMeltGoldOptionAsksWithItsPrice)
{
    ASSERT_NE(page_, nullptr);
    open();
    answer("getMeltInfo", "melt-page.xml");
    page_->btnTapped(furnace(1002));
    deliver(2);
    auto* cost = dynamic_cast<WKControlConfig*>(view()->getChildByTag(WKRonghuaView::kCostTag));
    ASSERT_NE(cost, nullptr);
    engine::Dictionary* price = engine::Dictionary::create();
    price->setObject(engine::String::create("20"), "emodecost");
    cost->setDictValue(price);
    WKCheckBox* box = goldOption();
    box->setChecked(true);
    dynamic_cast<WKRonghuaView*>(view())->checkBoxValueChanged(box, 0);
    EXPECT_EQ(viewButton("jinbi_ronghua")->getGoldAlertText(), "您确定要花费20金币熔化，来获得更多玉石吗？");
    EXPECT_FALSE(viewButton("ronghua1")->isVisible());
}

// With nothing to melt, the plain button and the gold one are both disabled, so neither can post
// without an item.
TEST_F(WKTiejiangpuPageTest, AMeltReplyWithoutItemsDisablesBothButtons)
{
    ASSERT_NE(page_, nullptr);
    open();
    answer("getMeltInfo", "melt-empty.xml");
    page_->btnTapped(furnace(1002));
    deliver(2);
    EXPECT_FALSE(viewButton("ronghua1")->isEnabled());
    EXPECT_FALSE(viewButton("jinbi_ronghua")->isEnabled());
}

// The reply is handed straight to the view's handler, so no request is sent. Both the labels and
// the list's own data must change, otherwise a later action would still work on the old treasure.
TEST_F(WKTiejiangpuPageTest, APolishReplyReplacesTheChosenTreasure)
{
    ASSERT_NE(page_, nullptr);
    WKPlayerDataManager::sharedInstance()->setGotoLianhua(true);
    open("getPolishInfo", "polish-page.xml");
    EXPECT_EQ(label("num"), "7");
    auto* polish = dynamic_cast<WKLianhuaView*>(view());
    ASSERT_NE(polish, nullptr);
    polish->__requestDidFinish("polish", reply("polished.xml"), nullptr);
    EXPECT_EQ(label("num"), "6");
    EXPECT_EQ(label("level"), "4");
    EXPECT_EQ(text(list()->getDictValue(), "pic"), "armour");
}

// One count and the five blocks expected for it, written from left to right.
struct CountCase {
    int count;
    const char* blocks;  // e empty, h half, f full
};

// A block stands for two counts: 7 gives three full blocks for 6, a half one for the last 1 and an
// empty one. Anything above 10 stays at five full blocks, and a negative count looks like 0.
const CountCase kCounts[] = {{0, "eeeee"}, {1, "heeee"}, {2, "feeee"}, {7, "fffhe"}, {10, "fffff"}, {12, "fffff"},
                             {-3, "eeeee"}};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CountCase. Failures then print the count instead of raw bytes.
void PrintTo(const CountCase& row, std::ostream* out) { *out << row.count; }

class WKLianhuaCishuTest : public testing::TestWithParam<CountCase> {};

TEST_P(WKLianhuaCishuTest, BlocksOfTwoCounts)
{
    std::string blocks;
    for (int i = 0; i < 5; ++i) {
        // A path ending in "2.png" has its digit five characters from the end. A path that does
        // not end in g becomes '?', which matches no expected block.
        const std::string picture = WKLianhuaCishuControl::blockPicture(i, GetParam().count);
        blocks += picture.back() == 'g' ? picture[picture.size() - 5] : '?';
    }
    std::string expected;
    // Letters become picture digits, so "fffhe" is compared as "33321".
    for (const char* c = GetParam().blocks; *c; ++c) expected += *c == 'e' ? '1' : *c == 'h' ? '2' : '3';
    EXPECT_EQ(blocks, expected);
}

// Test names may not contain a minus sign, so -3 is called Negative. A second negative row would
// need a name of its own, as names must be unique.
INSTANTIATE_TEST_SUITE_P(Counts, WKLianhuaCishuTest, testing::ValuesIn(kCounts), [](const auto& info) {
    return info.param.count < 0 ? std::string("Negative") : "Count" + std::to_string(info.param.count);
});

}  // namespace
