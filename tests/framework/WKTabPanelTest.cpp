/*
 * Follows a tab panel from its page entries, or from a "group.page" key, to the page it shows.
 * Entries are filtered by the player's level as the panel takes them, so the player's state has to
 * be set before a panel is made. Selecting an index, directly or by tapping a tab, replaces the
 * content view, marks the tab and moves the sheet references counted in the shared resource
 * manager. The tests read those counts, the sent requests and the log to see effects the panel
 * itself doesn't expose. The group table runs on a smaller fixture without page layouts, so it
 * checks the choice of entries and the index alone.
 */
#include "framework/WKTabPanel.h"

#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKPageItem.h"
#include "framework/WKPanelPage.h"
#include "framework/frameworkTestSupport.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Named both by the third entry of threeTabs and by a page of the "economic" group, so one counter
// serves the tests of hand-made and of keyed panels.
constexpr const char* kJisiSheet = "ui/ccbResources/jisi/jisiPak.plist";

// Writes to the shared player data, which panels consult when they take entries. A change after
// that doesn't belong to any test here, so call it before creating the panel.
void setPlayerLevel(int level)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayerlevel(level);
}

// References the resource manager counts for a sheet; 0 when it holds none.
int sheetReferences(const char* sheet)
{
    engine::Dictionary* references = WKResourceManager::sharedInstance()->getSpriteFramesReference();
    // No dictionary yet, no entry for the sheet and an entry that is no Integer all count as 0, so
    // callers can compare without checks of their own.
    auto* count = references ? dynamic_cast<engine::Integer*>(references->objectForKey(sheet)) : nullptr;
    return count ? count->getValue() : 0;
}

// The order of the entries is the order of the tabs, except that entries above the player's level
// drop out later.
engine::Array* items(std::initializer_list<WKPageItem*> entries)
{
    engine::Array* list = engine::Array::create();
    for (WKPageItem* entry : entries) list->addObject(entry);
    return list;
}

// The level is the lowest one at which the entry gets a tab; 0 admits everyone. Without a sheet
// the entry has nothing to take or give back when its page is selected or left.
WKPageItem* item(const char* layout, int level, const char* sheet = nullptr)
{
    WKPageItem* entry = WKPageItem::create(layout, "tab.png", "tab_on.png", level);
    if (sheet) entry->addPakResFile(sheet);
    return entry;
}

class WKTabPanelTest : public testing::Test {
protected:
    WKTabPanelTest() : layouts_(harness_), layer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        frameworktest::registerFrameworkLoaders(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        // Only these two layouts can be shown by default. Names such as "ui/first" or "ui/a" are
        // used in tests that never select those pages, so nothing has to exist for them.
        for (const char* fixture : {"page-levy", "page-plain"}) layouts_.install(fixture);
        harness_.scene()->addChild(layer_);
        WKPanel::setDefaultParent(layer_);
        // High enough for the entries of threeTabs, which need 0, 10 and 20, and too low for the
        // 41 and 99 used by the filter tests.
        setPlayerLevel(35);
    }
    // The default parent belongs to the class, not to one panel, and would outlast this test's
    // layer. The destructor's body runs before the members go, so it is cleared while harness_ and
    // its scene still exist.
    ~WKTabPanelTest() override { WKPanel::setDefaultParent(nullptr); }

    // Three tabs: the levy page, the plain page, the levy page again (with the jisi sheet).
    WKTabPanel* threeTabs()
    {
        // Pages 0 and 2 share a layout and differ in the sheet, so a changed reference count
        // between them comes from the entry and not from the layout.
        return WKTabPanel::create(
            items({item("ui/page-levy", 0), item("ui/page-plain", 10), item("ui/page-levy", 20, kJisiSheet)}));
    }

    WKButton* tab(WKTabPanel* panel, unsigned index)
    {
        // The index must be below the number of tabs. Entries that were filtered out don't count:
        // it is the position among the tabs that were made.
        return dynamic_cast<WKButton*>(panel->getTabButtons()->objectAtIndex(index));
    }

    // Gives the total since the harness was made, not since the last call: 1 after the first page,
    // 2 after a second one, and still 1 when a tap changed nothing.
    size_t requestsSoon(size_t /*atLeast*/)
    {
        return harness_.sentRequests();
    }

    support::Harness harness_;
    frameworktest::FrameworkLayouts layouts_;
    WKPanelLayer* layer_;
};

// --- Tabs ---

TEST_F(WKTabPanelTest, EntriesAboveThePlayersLevelGetNoTab)
{
    // At level 35 the entry needing 41 drops out and the other two close up. "ui/third", given as
    // number 2, becomes page 1 with tag 1, so tags match positions in getPages and not in the list
    // passed in.
    WKTabPanel* panel =
        WKTabPanel::create(items({item("ui/first", 0), item("ui/second", 41), item("ui/third", 30)}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(898, 510));
    ASSERT_EQ(panel->getPages()->count(), 2u);
    EXPECT_EQ(static_cast<WKPageItem*>(panel->getPages()->objectAtIndex(0))->getCcbFile()->getString(), "ui/first");
    EXPECT_EQ(static_cast<WKPageItem*>(panel->getPages()->objectAtIndex(1))->getCcbFile()->getString(), "ui/third");
    ASSERT_EQ(panel->getTabButtons()->count(), 2u);
    EXPECT_EQ(tab(panel, 0)->getTag(), 0);
    EXPECT_EQ(tab(panel, 1)->getTag(), 1);
    // A panel made from a list waits for setCurrentPage or a tap. One made from a key selects a
    // page at once, as the group tests show.
    EXPECT_EQ(panel->getCurrentPage(), -1) << "no page is selected";
    EXPECT_EQ(panel->getContentView(), nullptr);
}

TEST_F(WKTabPanelTest, PanelMadeWithoutPagesSelectsItsFirstPageOnceItHasOne)
{
    WKTabPanel* panel = WKTabPanel::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(panel->getCurrentPage(), -1) << "no index is kept before there are pages";
    // With no pages even 0 is out of range and must not be stored. A stored 0 could make the same
    // call further down look like a repeat of the shown page.
    panel->setCurrentPage(0);
    EXPECT_EQ(panel->getCurrentPage(), -1);

    panel->appendPages(items({item("ui/page-levy", 0)}));
    panel->setCurrentPage(0);
    EXPECT_EQ(panel->getCurrentPage(), 0);
    EXPECT_NE(panel->getContentView(), nullptr);
}

TEST_F(WKTabPanelTest, TabsHangDownTheStripEarlierOnesInFront)
{
    WKTabPanel* panel = threeTabs();
    engine::Node* strip = panel->getChildByTag(WKTabPanel::kTabStripTag);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getContentSize(), engine::Size(60, 400));
    EXPECT_EQ(strip->getPosition(), engine::Point(5, -6));
    EXPECT_EQ(strip->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(strip->getZOrder(), 1);

    // The tops follow 400 - 20 - 94 * k. A tab is 92 high, so the first one reaches from 380 down
    // to 288 and the next begins at 286, leaving a gap of 2.
    const float tops[] = {380, 286, 192};  // 400 - 20, - 114, - 208
    const int zOrders[] = {5, 4, 3};
    for (unsigned k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        WKButton* button = tab(panel, k);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getParent(), strip);
        EXPECT_EQ(button->getPosition(), engine::Point(7, tops[k]));
        // Anchored at its top left corner, so the positions compared above are the tops of the
        // tabs.
        EXPECT_EQ(button->getAnchorPoint(), engine::Point(0, 1));
        EXPECT_EQ(button->getContentSize(), engine::Size(48, 92));
        EXPECT_EQ(button->getZOrder(), zOrders[k]);
    }
}

TEST_F(WKTabPanelTest, SecondAppendContinuesTheTagsOnTheSameStrip)
{
    WKTabPanel* panel = WKTabPanel::create(items({item("ui/page-levy", 0)}));
    engine::Node* strip = panel->getChildByTag(WKTabPanel::kTabStripTag);
    // "ui/high" needs 99 and drops out. The plain page continues where the first call stopped,
    // with tag 1 and top 286, just as if both had been appended together.
    panel->appendPages(items({item("ui/page-plain", 0), item("ui/high", 99)}));

    // Compared by address, because a second strip with the same tag would restart the column of
    // tabs.
    EXPECT_EQ(panel->getChildByTag(WKTabPanel::kTabStripTag), strip);
    ASSERT_EQ(panel->getTabButtons()->count(), 2u);
    EXPECT_EQ(tab(panel, 1)->getTag(), 1);
    EXPECT_EQ(tab(panel, 1)->getParent(), strip);
    EXPECT_EQ(tab(panel, 1)->getPosition(), engine::Point(7, 286));
}

TEST_F(WKTabPanelTest, HidePagesExceptLeavesTheFirstTabOnly)
{
    WKTabPanel* panel = WKTabPanel::create(
        items({item("ui/page-levy", 0), item("ui/page-plain", 0), item("ui/a", 0), item("ui/b", 0)}));
    WKButton* first = tab(panel, 0);
    panel->hidePagesExcept(0);

    ASSERT_EQ(panel->getTabButtons()->count(), 1u);
    // The very same button remains; the tabs are not built anew.
    EXPECT_EQ(tab(panel, 0), first);
    EXPECT_EQ(panel->getPages()->count(), 1u);
    // The strip's children are checked besides the two arrays, since a button dropped only from
    // the array would still be on screen.
    EXPECT_EQ(panel->getChildByTag(WKTabPanel::kTabStripTag)->getChildren().size(), 1u);
}

// --- Pages ---

TEST_F(WKTabPanelTest, SelectingAPageReadsPlacesAndLoadsIt)
{
    WKTabPanel* panel = threeTabs();
    panel->setCurrentPage(0);

    WKPanelPage* page = panel->getContentView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), panel);
    // The entry says "ui/page-levy", while the page reports the name without its folder.
    EXPECT_EQ(page->getCcbFile(), "page-levy");
    EXPECT_FALSE(page->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(page->getAnchorPoint(), engine::Point(0, 1));
    // The page hangs from its top left corner. 65 is the right end of the tab strip, 5 + 60, and
    // 504 lies 6 below the panel's height of 510.
    EXPECT_EQ(page->getPosition(), engine::Point(65, 504));
    EXPECT_TRUE(tab(panel, 0)->isSelected());
    EXPECT_EQ(panel->getCurrentPage(), 0);
    // An assertion and not an expectation, because the next line takes element 0 of the requests.
    ASSERT_EQ(requestsSoon(1), 1u);
    EXPECT_EQ(harness_.http().requests()[0].tag, "page data");
}

TEST_F(WKTabPanelTest, TabTapSwitchesThePageAndTheSelection)
{
    WKTabPanel* panel = threeTabs();
    harness_.scene()->addChild(panel);  // kept through the drain
    panel->setCurrentPage(0);
    // A weak reference doesn't keep the old page alive and turns null when it is destroyed, which
    // a plain pointer could not tell.
    engine::WeakRef<WKPanelPage> first = panel->getContentView();

    panel->tabButtonTapped(tab(panel, 1));
    // The replaced page may still be held by the autorelease pool, so its end can only be checked
    // after a drain.
    harness_.drain();

    EXPECT_EQ(first.get(), nullptr) << "the old page is gone";
    ASSERT_NE(panel->getContentView(), nullptr);
    EXPECT_EQ(panel->getContentView()->getCcbFile(), "page-plain");
    EXPECT_FALSE(tab(panel, 0)->isSelected());
    EXPECT_TRUE(tab(panel, 1)->isSelected());
    EXPECT_EQ(requestsSoon(2), 2u);
    ASSERT_FALSE(engine::AudioEngine::sharedEngine()->getPlayedEffects().empty());
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects()[0].file, "music/anniu.mp3");
}

TEST_F(WKTabPanelTest, TappingTheShownTabChangesNothing)
{
    WKTabPanel* panel = threeTabs();
    panel->setCurrentPage(0);
    WKPanelPage* page = panel->getContentView();
    ASSERT_EQ(requestsSoon(1), 1u);

    panel->tabButtonTapped(tab(panel, 0));

    // The same page object and an unchanged request total together show that the layout wasn't
    // read again and no data was asked for twice.
    EXPECT_EQ(panel->getContentView(), page);
    EXPECT_TRUE(tab(panel, 0)->isSelected());
    EXPECT_EQ(requestsSoon(1), 1u);
}

struct OutOfRangeCase {
    const char* name;
    int index;
};

// Three tabs make 0 to 2 valid, so 3 is the first index past the end. The negative case is -2
// because -1 is the panel's own value for "no page".
const OutOfRangeCase kOutOfRangeCases[] = {{"PastTheEnd", 5}, {"JustPastTheEnd", 3}, {"Negative", -2}};

// WKTabPanelTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class WKTabPanelOutOfRangeTest : public WKTabPanelTest, public testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(WKTabPanelOutOfRangeTest, IndexOutsideThePagesRemovesTheShownPageAndIsNotKept)
{
    WKTabPanel* panel = threeTabs();
    // Starts on the page with the sheet, so that leaving it by a bad index shows in the count.
    panel->setCurrentPage(2);
    EXPECT_EQ(sheetReferences(kJisiSheet), 1);

    panel->setCurrentPage(GetParam().index);

    EXPECT_EQ(panel->getContentView(), nullptr);
    EXPECT_EQ(panel->getCurrentPage(), -1);
    EXPECT_EQ(sheetReferences(kJisiSheet), 0) << "the left page's sheet is given back";
    panel->tabButtonTapped(tab(panel, 0));
    EXPECT_NE(panel->getContentView(), nullptr) << "a later tap still works";
}

INSTANTIATE_TEST_SUITE_P(Indexes, WKTabPanelOutOfRangeTest, testing::ValuesIn(kOutOfRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTabPanelTest, ShownPageKeepsItsSheetsAndGivesThemBackWhenLeft)
{
    WKTabPanel* panel = threeTabs();
    panel->setCurrentPage(2);
    EXPECT_EQ(sheetReferences(kJisiSheet), 1);
    panel->setCurrentPage(0);
    EXPECT_EQ(sheetReferences(kJisiSheet), 0);
}

TEST_F(WKTabPanelTest, PanelThatNeverShowedASheetDoesNotReleaseAnothersReference)
{
    WKTabPanel* shown = threeTabs();
    // Paired with the release further down. The panel isn't in the scene, so without this
    // reference the first drain could free it and its sheet along with it.
    shown->retain();  // kept for the whole test
    shown->setCurrentPage(2);
    {
        WKTabPanel* other = threeTabs();
        // Selects a page without a sheet, although this panel also owns an entry naming the jisi
        // sheet. When that entry goes, it must not lower a count it never raised, or the other
        // panel would lose a sheet it is showing.
        other->setCurrentPage(0);
    }
    harness_.drain();  // the other panel and its entries go
    EXPECT_EQ(sheetReferences(kJisiSheet), 1);
    // Returns the reference taken above; the panel and its entries are then gone after the next
    // drain.
    shown->release();
    harness_.drain();
    EXPECT_EQ(sheetReferences(kJisiSheet), 0) << "the shown entry gives its sheet back when it goes";
}

TEST_F(WKTabPanelTest, LayoutWhoseRootIsNotAPageLeavesNoPageButSelectsTheTab)
{
    layouts_.install("plain-cell");
    WKTabPanel* panel = WKTabPanel::create(items({item("ui/plain-cell", 0)}));
    panel->setCurrentPage(0);
    // The cell's layout is installed, so this is no failed lookup: its root is of the wrong kind.
    // The tab is selected all the same, and only the log tells what happened.
    EXPECT_EQ(panel->getContentView(), nullptr);
    EXPECT_TRUE(tab(panel, 0)->isSelected());
    EXPECT_TRUE(harness_.logged("is not a page"));
}

TEST_F(WKTabPanelTest, ChildByNameAnswersTheCloseButtonOrAControlOfThePage)
{
    WKTabPanel* panel = threeTabs();
    EXPECT_EQ(panel->getChildByName("collect", -1), nullptr) << "no page shown";
    panel->setCurrentPage(0);
    // "close" is answered by the panel itself. Other names are looked up in the shown page's
    // controls, which is why "collect" gave null before a page was selected.
    EXPECT_EQ(panel->getChildByName("close", -1), panel->getCloseButton());
    EXPECT_EQ(panel->getChildByName("collect", -1), panel->getContentView()->getControls()->objectForKey("collect"));
}

// --- Showing ---

TEST_F(WKTabPanelTest, ShowHangsThePanelBelowTheTopOfTheLayerWithTheZoomIn)
{
    WKTabPanel* panel = threeTabs();
    panel->showPage(0);
    EXPECT_EQ(panel->getParent(), layer_) << "showPage shows on the panel layer";
    panel->close();
    harness_.stepFrame();

    WKTabPanel* shown = threeTabs();
    shown->show();
    const float scale = getPanelWinScaleSize();
    EXPECT_EQ(shown->getParent(), layer_);
    ASSERT_NE(layer_->getPanels(), nullptr);
    EXPECT_TRUE(layer_->getPanels()->containsObject(shown));
    EXPECT_EQ(shown->getAnchorPoint(), engine::Point(0.5f, 1));
    EXPECT_FALSE(shown->isIgnoreAnchorPointForPosition());
    // The anchor is the middle of the top edge, so the panel is centred at 960 / 2 and its top
    // lies 120 scaled units below 640. With a vertical scale of 1 that is (480, 520).
    EXPECT_EQ(shown->getPosition(), engine::Point(480, 640 - 120 * getWinScaleY()));
    // Must be read before a frame is stepped. The zoom starts at a hundredth of the final scale
    // and has reached it after the seven frames run below.
    EXPECT_FLOAT_EQ(shown->getScale(), scale * 0.01f);
    ASSERT_NE(shown->getBlock(), nullptr);
    EXPECT_EQ(shown->getBlock()->getParent(), layer_);
    const auto& children = layer_->getChildren();
    const auto blockAt = std::find(children.begin(), children.end(), shown->getBlock());
    const auto panelAt = std::find(children.begin(), children.end(), shown);
    // Both iterators point into one child list, so the smaller one is the child that comes earlier
    // and is drawn first.
    EXPECT_LT(blockAt, panelAt) << "the touch block lies under the panel";
    EXPECT_TRUE(shown->getBackground()->isVisible());

    harness_.stepFrames(7);
    EXPECT_FLOAT_EQ(shown->getScale(), scale);
}

// --- Tab groups ---

struct PlayerState {
    int level = 35;
    int vip = 0;
    int nation = 0;
    int refiningGroup = 0;
    int blacksmithLevel = -1;  // -1: no building list
};

// One row of the table: the key to open, the player it is opened for, and the pages and index that
// must come out. selected is -1 when the group leaves no page.
struct GroupCase {
    const char* name;
    const char* key;
    PlayerState player;
    const char* layouts;  // the pages' layouts, "|" between them
    int selected;
};

// Lets a row name just the leading values it needs. player(10, 0, 0, 1) is level 10 with refining
// group 1, and the building list stays absent.
PlayerState player(int level, int vip = 0, int nation = 0, int refiningGroup = 0, int blacksmithLevel = -1)
{
    PlayerState state;
    state.level = level;
    state.vip = vip;
    state.nation = nation;
    state.refiningGroup = refiningGroup;
    state.blacksmithLevel = blacksmithLevel;
    return state;
}

// Neighbouring rows fix the limits: "ui/jisi" is in the policy group at 30 and not at 29, the item
// shop at 21 and not at 20. The page part of a key only has to occur in a layout's name, so
// "shenhe" finds "ui/juntuanshenhe" at index 3, and "renwu" fits two layouts of which the first
// wins. If the named page was filtered out or isn't in the group, index 0 is selected.
const GroupCase kGroupCases[] = {
    {"EconomicAtLevel50", "economic.jisi", player(50), "ui/zhengshou|ui/tongshang|ui/jisi", 2},
    {"EconomicTradeNeedsLevel41", "economic.tongshang", player(40), "ui/zhengshou|ui/jisi", 0},
    {"PolicyAtLevel30", "policy.jisi", player(30), "ui/shengguan|ui/paiwei|ui/jisi", 2},
    {"PolicyAtLevel29", "policy.jisi", player(29), "ui/shengguan|ui/paiwei", 0},
    {"PolicyBanquetFromLevel80", "policy.yanhui", player(80), "ui/shengguan|ui/paiwei|ui/jisi|ui/yanhui", 3},
    {"PolicyNoBanquetAtLevel79", "policy.yanhui", player(79), "ui/shengguan|ui/paiwei|ui/jisi", 0},
    {"TaskFirstMatchWins", "task.renwu", player(40), "ui/zhuxianrenwu|ui/meirirenwu", 0},
    {"Buy", "buy.duihuanma", player(1), "ui/chongzhi|ui/xiaofeitishi|ui/duihuanma", 2},
    {"JadeWithoutRefining", "jade.dushi", player(10), "ui/caiji|ui/dushi", 1},
    {"JadeWithRefining", "jade.jinglian", player(10, 0, 0, 1), "ui/caiji|ui/dushi|ui/jinglian", 2},
    {"TroopHasNoEntries", "troop.buzhen", player(50), "", -1},
    {"GeneralHuntingNeedsLevel25", "general.buzhen", player(24),
     "ui/wujiangzhuangbei|ui/wujiangxunlian|ui/wujiangzhaomu|ui/wujiangbuzhen", 3},
    {"ItemNameOfAnotherGroupOpensTheFirst", "item.wujiangzhuangbei", player(30), "ui/qianghuazuo|ui/cangku|ui/weipai",
     0},
    {"ItemShopForVipAbove20", "item.shangdian", player(21, 1), "ui/qianghuazuo|ui/cangku|ui/shangdianzuo", 2},
    {"ItemShopNotAtLevel20", "item.shangdian", player(20, 1), "ui/qianghuazuo|ui/cangku", 0},
    {"ScienceWithoutBlacksmith", "science.keji", player(50, 0, 0, 0, 99), "ui/kejimokuai", 0},
    {"ScienceWithBlacksmith", "science.tiejiangpu", player(101, 0, 0, 0, 100),
     "ui/kejimokuai|ui/tiejiangpu|ui/junxieku", 1},
    {"MailWithoutNation", "mail.youjian", player(10), "ui/youjian", 0},
    {"MailWithNation", "mail.duizhan", player(10, 0, 2), "ui/youjian|ui/duizhanlishi", 1},
    {"LegionNeedsLevel15", "legion.juntuan", player(14), "", -1},
    {"Legion", "legion.shenhe", player(15), "ui/juntuanliebiao|ui/juntuanchengyuan|ui/juntuankejizuo|ui/juntuanshenhe",
     3},
    {"Hr", "hr.zhengbing", player(1), "ui/liangcao|ui/zhengbing", 1},
    {"Secretary", "secretary.xiaomishu", player(1), "ui/zhengwu|ui/xiaomishu_zidong", 1},
    {"Resource", "resource.farm", player(1), "ui/farm|ui/yinkuang", 0},
    {"UnknownGroup", "fleet.ships", player(50), "", -1},
};

class WKTabPanelGroupTest : public testing::TestWithParam<GroupCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKTabPanelGroupTest, KeyOpensTheGroupsAllowedPagesOnTheNamedOne)
{
    const PlayerState& state = GetParam().player;
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    WKPlayerInfo* info = store->getPlayerInfo();
    info->setPlayerlevel(state.level);
    info->setVip(state.vip);
    info->setNation(state.nation);
    info->setRefinergroup(state.refiningGroup);
    // Without a level no list is stored at all, so the other rows also cover a player whose
    // buildings are missing.
    if (state.blacksmithLevel >= 0) {
        engine::Array* list = engine::Array::create();
        // The level is pasted in as a quoted string, as the other value is. 100 gives
        // {"buildid":"26","buildlevel":"100"}.
        list->addObject(frameworktest::dictFromJson(R"({"buildid":"26","buildlevel":")" +
                                                    std::to_string(state.blacksmithLevel) + R"("})"));
        store->setBuildings(list);
    }

    // Filters and selects in one go, so all of the player's values have to be stored by now.
    WKTabPanel* panel = WKTabPanel::create(GetParam().key);
    ASSERT_NE(panel, nullptr);
    std::string layouts;
    // Groups that yield no entries may leave no array. The joined text then stays empty, which is
    // what their rows expect.
    if (panel->getPages()) {
        for (engine::Object* entry : *panel->getPages()) {
            layouts += (layouts.empty() ? "" : "|") + static_cast<WKPageItem*>(entry)->getCcbFile()->getString();
        }
    }
    EXPECT_EQ(layouts, GetParam().layouts);
    EXPECT_EQ(panel->getCurrentPage(), GetParam().selected);
    // The index is kept although no page could be read, so index and content view have to be
    // checked separately.
    EXPECT_EQ(panel->getContentView(), nullptr) << "no layout of the table is among the fixtures";
}

INSTANTIATE_TEST_SUITE_P(Groups, WKTabPanelGroupTest, testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTabPanelTest, KeyWithoutAPointGivesNoPanel)
{
    EXPECT_EQ(WKTabPanel::create(std::string("mail")), nullptr);
    EXPECT_TRUE(harness_.logged("tab panel: a key needs a group and a page (mail)"));
}

TEST_F(WKTabPanelTest, GroupEntriesCarryTheirPicturesAndSheets)
{
    // Just enough for the jisi page, which needs 30, but not for the trade page between the two.
    // That puts jisi at index 1.
    setPlayerLevel(30);
    WKTabPanel* panel = WKTabPanel::create(std::string("economic.zhengshou"));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getPages()->count(), 2u);
    auto* jisi = static_cast<WKPageItem*>(panel->getPages()->objectAtIndex(1));
    EXPECT_EQ(jisi->getTabImage()->getString(), "tag_jisi2.png");
    EXPECT_EQ(jisi->getTabImageSelected()->getString(), "tag_jisi.png");
    EXPECT_EQ(jisi->getLevelRequired(), 30);
    // The sheets are the keys of a dictionary, so a path can stand in it only once.
    EXPECT_EQ(support::compactJson(jisi->getPakResFile()), R"({"ui/ccbResources/jisi/jisiPak.plist":"1"})");

    // The key has already selected page 0, so this tap is a real change. The sheet is taken even
    // though the page's layout isn't installed here.
    panel->tabButtonTapped(tab(panel, 1));
    EXPECT_EQ(sheetReferences(kJisiSheet), 1) << "selecting the tab takes the sheet";
    panel->tabButtonTapped(tab(panel, 0));
    EXPECT_EQ(sheetReferences(kJisiSheet), 0) << "leaving it gives it back";
}

}  // namespace
