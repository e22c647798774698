/*
 * Checks how a list grid turns page data into rows of cells, keeps one item held or selected, and
 * tells its page about a selection. Many tests push JSON through the page's reloadControls, then
 * read back the table rows, the cell array and the events caught by a recorder on the grid. Tests
 * of the selection actions call dealActions directly; under schemes 4 and 7 the event waits until
 * requestDidFinish delivers the reply. A scheme has to be set before the reload or action it
 * shapes.
 */
#include "widgets/WKListControl.h"

#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"
#include "widgets/WKListCell.h"
#include "widgets/listSorting.h"
#include "widgets/listTestSupport.h"
#include "widgets/widgetTestSupport.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using widgetstest::tap;

using engine::Point;
using engine::Size;
using liststest::EventRecorder;
using testing::ElementsAre;
using testing::HasSubstr;

// Items with the ids 1 .. count, as JSON, with any extra fields each item shares.
std::string itemsJson(int count, const std::string& extra = "")
{
    std::string json = R"({"items": {"item": [)";
    for (int i = 1; i <= count; ++i) {
        // The extra text lands straight after the id's closing quote, so it must be empty or start
        // with a comma. A count of 2 yields {"id": "1"},{"id": "2"} inside the list.
        json += (i > 1 ? "," : "") + std::string(R"({"id": ")") + std::to_string(i) + "\"" + extra + "}";
    }
    return json + "]}}";
}

// The page of grid-page.json: a 440 x 200 grid at (0, 0) of two 220 x 56 cells per row (rows
// of 61) from items.item. Three rows are shorter than the view: row 0 then lies from y 139 to
// 200 on the screen, its cells from y 144 up, cell 0 from x 0 and cell 1 from x 220.
class WKListControlTest : public testing::Test {
protected:
    WKListControlTest() : layouts_(harness_), events_(EventRecorder::create())
    {
        page_ = dynamic_cast<WKSubView*>(layouts_.read("grid-page"));
        // A constructor cannot use gtest's fatal assertions, so a failed load leaves page_ and
        // grid_ null and the tests assert grid_ before using it.
        if (!page_) return;
        harness_.scene()->addChild(page_);
        grid_ = dynamic_cast<WKListControl*>(page_->getControls()->objectForKey("grid"));
        if (grid_) grid_->addTargetWithActionForControlEvents(events_, EventRecorder::action(),
                                                              engine::kControlEventValueChanged);
    }

    void reload(const std::string& json) { page_->reloadControls(liststest::dictFromJson(json)); }
    // Joins the ids as they stand in the grid's own array, after sorting and gem expansion. The
    // array must exist: a reply without the list leaves it null.
    std::string order() const
    {
        std::string ids;
        for (engine::Object* object : *grid_->getCellArray()) {
            ids += (ids.empty() ? "" : ",") + static_cast<engine::Dictionary*>(object)->valueForKey("id")->getString();
        }
        return ids;
    }
    // A row's cells are children of its table cell, tagged with their column. Gives null when the
    // table has no cell built for that row.
    WKListCell* cellOf(unsigned int row, int column) const
    {
        engine::TableViewCell* built = grid_->getTableView()->cellAtIndex(row);
        return built ? dynamic_cast<WKListCell*>(built->getChildByTag(column)) : nullptr;
    }
    std::string valueId() const
    {
        return grid_->getDictValue() ? grid_->getDictValue()->valueForKey("id")->getString() : "none";
    }
    // Reads the look of the cells rather than the grid's value, so a restored highlight can be
    // told from a raised event. A partly filled last row has hidden cells with no item behind
    // them, so visibility is tested before the index is used.
    std::vector<std::string> selectedIds() const
    {
        std::vector<std::string> ids;
        for (engine::Object* object : *grid_->getAllocCellArray()) {
            auto* cell = static_cast<WKListCell*>(object);
            if (cell->isVisible() && cell->getCellButton()->isSelected()) {
                ids.push_back(static_cast<engine::Dictionary*>(grid_->getCellArray()->objectAtIndex(
                                                                   static_cast<unsigned int>(cell->getIndex())))
                                  ->valueForKey("id")
                                  ->getString());
            }
        }
        return ids;
    }

    // Declared first because layouts_ is built from it; it is also destroyed after the other
    // members.
    support::Harness harness_;
    support::ShellHooks shellHooks_;
    liststest::ListLayouts layouts_;
    engine::Ref<EventRecorder> events_;
    WKSubView* page_ = nullptr;
    WKListControl* grid_ = nullptr;
};

// --- Layout and rows ---

TEST_F(WKListControlTest, LoaderReadsTheIntegerProperties)
{
    auto* grid = dynamic_cast<WKListControl*>(layouts_.read("grid-properties"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getScheme(), 7);
    EXPECT_EQ(grid->getcolumnCount(), 3u);
    EXPECT_EQ(grid->getCellSize(), Size(220, 72));
    EXPECT_TRUE(grid->getSmallCell());
    EXPECT_EQ(grid->getHoldIndex(), WKListControl::kHoldNone);
    EXPECT_TRUE(grid->getIsAlwayScroll());
    EXPECT_EQ(grid->getTag(), 300);
    EXPECT_EQ(grid->getKey(), "items.item");
}

// A grid made in code starts with 220 x 56 cells in two columns. A column count of 0 is stored as
// 1, since the items are divided by it to get the rows.
TEST_F(WKListControlTest, CellSizeIsWrittenAsWidthThousandsAndHeight)
{
    layouts_.install("grid-properties");
    WKListControl* grid = WKListControl::create();
    EXPECT_EQ(grid->getCellSize(), Size(220, 56));
    EXPECT_EQ(grid->getcolumnCount(), 2u);
    grid->setcolumnCount(0);
    EXPECT_EQ(grid->getcolumnCount(), 1u) << "no column count divides by zero";
}

// Rows are rounded up, so 5 items in 3 columns need 2. Cell (1, 1) has index 1 x 3 + 1 = 4, the
// last item; cell (1, 2) would be index 5, so it is built but hidden. That makes 2 x 3 = 6
// allocated cells, and column 2 starts at x 2 x 220 = 440.
TEST_F(WKListControlTest, FiveItemsInThreeColumnsFillTwoRows)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setcolumnCount(3);
    reload(itemsJson(5));
    EXPECT_EQ(grid_->numberOfCellsInTableView(grid_->getTableView()), 2u);
    EXPECT_TRUE(cellOf(1, 1)->isVisible());
    EXPECT_FALSE(cellOf(1, 2)->isVisible());
    EXPECT_EQ(cellOf(1, 1)->getIndex(), 4);
    EXPECT_EQ(cellOf(0, 2)->getPosition(), Point(440, 5));
    EXPECT_EQ(grid_->getAllocCellArray()->count(), 6u);
}

// The three refills run in this order on one grid, because the later two need rows that already
// exist.
TEST_F(WKListControlTest, ReloadedRowsStillShowTheirLabels)
{
    ASSERT_NE(grid_, nullptr);
    const struct {
        const char* name;
        std::function<void()> refill;
        size_t cells;
    } steps[] = {
        {"FirstFill", [&] { reload(itemsJson(4)); }, 4},
        {"TableReloaded", [&] { grid_->reloadData(); }, 4},
        {"PageReloaded", [&] { reload(itemsJson(3)); }, 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.refill();
        std::vector<int> shown;
        for (unsigned int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                WKListCell* cell = cellOf(row, column);
                if (cell && cell->isVisible()) shown.push_back(cell->getCellLabel()->getDisplayedOpacity());
            }
        }
        // Comparing whole vectors checks both how many cells are visible and that each label is
        // fully opaque. After the last step cell (1, 1) is hidden, which leaves three values of
        // 255.
        EXPECT_EQ(shown, std::vector<int>(step.cells, 255));
    }
}

TEST_F(WKListControlTest, ItemsAreOrderedByQualityThenEquipmentType)
{
    ASSERT_NE(grid_, nullptr);
    page_->reloadControls(liststest::replyFixture("grid-reply.xml"));
    EXPECT_EQ(order(), "3,2,1,4,5");
    EXPECT_EQ(cellOf(0, 0)->getCellLabel()->getString(), "丈八矛");
}

// Five items make three rows, 3 x 61 = 183 high, so an offset of 200 - 183 = 17 lifts them to the
// top of the view. The hint node exists even while hidden; its height of 98 is scaled by 440 / 870
// to about 49.6.
TEST_F(WKListControlTest, ShortListStartsAtTheTopWithoutTheHint)
{
    ASSERT_NE(grid_, nullptr);
    reload(itemsJson(5));
    EXPECT_EQ(grid_->getTableView()->getContentOffset(), Point(0, 17));
    ASSERT_NE(grid_->getJiantou(), nullptr);
    EXPECT_FALSE(grid_->getJiantou()->isVisible());
    EXPECT_EQ(grid_->getJiantou()->getContentSize(), Size(470, 98 * (440.0f / 870)));
}

// The start offset is 200 - 366 = -166, which puts row 0 at the top. Offset 0 brings the last row
// into view, and the hint reacts to the offset change alone, without a touch.
TEST_F(WKListControlTest, LongListShowsTheHintUntilScrolledToItsEnd)
{
    ASSERT_NE(grid_, nullptr);
    reload(itemsJson(12));  // six rows, 366 high
    EXPECT_EQ(grid_->getTableView()->getContentOffset(), Point(0, -166));
    EXPECT_TRUE(grid_->getJiantou()->isVisible());
    grid_->getTableView()->setContentOffset(Point(0, 0));
    EXPECT_FALSE(grid_->getJiantou()->isVisible());
}

// --- Hold and taps ---

TEST_F(WKListControlTest, HeldFirstItemRunsItsActionOncePerReload)
{
    ASSERT_NE(grid_, nullptr);
    reload(itemsJson(12));
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
    EXPECT_EQ(valueId(), "1");
    EXPECT_THAT(selectedIds(), ElementsAre("1"));

    grid_->getTableView()->setContentOffset(Point(0, 0));  // row 0 out of view
    grid_->getTableView()->setContentOffset(Point(0, -166));  // and back
    EXPECT_EQ(events_->events.size(), 1u);
    EXPECT_THAT(selectedIds(), ElementsAre("1"));

    reload(itemsJson(12));
    EXPECT_EQ(events_->events.size(), 2u);
}

// A hold past the end is pulled back to the last item: 7 with three items becomes 2, which selects
// id 3. An empty list drops the hold to kHoldNone, and later data does not bring it back.
TEST_F(WKListControlTest, HoldIndexIsKeptInsideTheList)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setHoldIndex(7);
    reload(itemsJson(3));
    EXPECT_EQ(grid_->getHoldIndex(), 2);
    EXPECT_EQ(valueId(), "3");

    events_->events.clear();
    reload(R"({"items": {"item": []}})");
    EXPECT_EQ(grid_->getHoldIndex(), WKListControl::kHoldNone);
    reload(itemsJson(3));
    EXPECT_TRUE(events_->events.empty()) << "nothing is selected any more";
}

// Without a hold, a reload selects nothing, and a tap runs the action but does not start a hold.
TEST_F(WKListControlTest, TapSelectsTheCellAndRunsItsAction)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setHoldIndex(WKListControl::kHoldNone);
    reload(itemsJson(5));
    EXPECT_TRUE(events_->events.empty());

    tap(harness_, 300, 170);  // row 0, cell 1
    EXPECT_EQ(valueId(), "2");
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
    EXPECT_THAT(selectedIds(), ElementsAre("2"));
    EXPECT_EQ(grid_->getHoldIndex(), WKListControl::kHoldNone);

    grid_->reloadData();
    EXPECT_TRUE(selectedIds().empty()) << "without a hold a refill loses the look";
}

// The tap moves the hold from index 0 to 1 x 2 + 0 = 2. The grid remembers that index, so
// reloadData can put the look back.
TEST_F(WKListControlTest, TapMovesTheHold)
{
    ASSERT_NE(grid_, nullptr);
    reload(itemsJson(5));
    tap(harness_, 100, 110);  // row 1, cell 0: item 3
    EXPECT_EQ(grid_->getHoldIndex(), 2);
    EXPECT_THAT(selectedIds(), ElementsAre("3"));
    grid_->reloadData();
    EXPECT_THAT(selectedIds(), ElementsAre("3"));
}

TEST_F(WKListControlTest, SchemeOneSelectsOnAReleaseThatDidNotScroll)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(1);
    reload(itemsJson(12));  // rows of 68: row 0 lies from y 132 to 200 at the start
    EXPECT_TRUE(events_->events.empty()) << "scheme 1 holds nothing on a reload";

    // The finger moves 50 before it lifts, which the list takes as a scroll, so this release
    // selects nothing.
    harness_.touchBegan(0, 100, 170);
    harness_.touchMoved(0, 100, 120);
    harness_.touchEnded(0, 100, 120);
    EXPECT_TRUE(events_->events.empty());

    // The drag may have moved the content, so the start offset is set again: six rows of 68 are
    // 408 high, and 200 - 408 = -208. The tap at y 170 then falls in row 0.
    grid_->getTableView()->setContentOffset(Point(0, -208));
    tap(harness_, 100, 170);
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
    EXPECT_EQ(valueId(), "1");
    EXPECT_EQ(grid_->getHoldIndex(), WKListControl::kHoldNone);
}

TEST_F(WKListControlTest, RowTouchWithNothingHeldDoesNothing)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(1);
    grid_->setHoldIndex(WKListControl::kHoldNone);
    reload(itemsJson(3));
    grid_->tableCellTouched(grid_->getTableView(), nullptr);
    grid_->cellClick(nullptr, 0);
    EXPECT_TRUE(events_->events.empty());
}

TEST_F(WKListControlTest, SecondFingerNeverHitsTheList)
{
    ASSERT_NE(grid_, nullptr);
    engine::Touch* touch = engine::Touch::create();
    // The first argument is the touch id. The simulated touches above use id 0, so 1 stands for a
    // second finger, which hitTest refuses although (100, 170) lies on the grid.
    touch->setTouchInfo(1, Point(100, 470), Point(100, 170));
    EXPECT_EQ(grid_->hitTest(touch, nullptr), nullptr);
}

// --- Data ---

TEST_F(WKListControlTest, ReplyWithoutTheListEmptiesItAndClearsTheValue)
{
    ASSERT_NE(grid_, nullptr);
    reload(itemsJson(3));
    events_->events.clear();
    reload(R"({"other": "1"})");
    EXPECT_EQ(grid_->getCellArray(), nullptr);
    EXPECT_EQ(grid_->getDictValue(), nullptr);
    EXPECT_EQ(grid_->getStringValue()->getString(), "");
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
}

// One gem item and what the grid makes of it: an item of type 4 is split into baoshinum cells, and
// equiplevel picks the picture name written to pic.
struct GemCase {
    // Ends up in the test's name, so gtest needs it unique and made of letters, digits or
    // underscores.
    const char* name;
    int scheme;
    const char* item;
    unsigned int cells;
    const char* picture;
};

// Levels 8, 10, 13 and 17 each give a different picture. A count of 0 leaves an empty list, while
// 2000000000 is cut to 999, which keeps the array small whatever the reply says.
const GemCase kGemCases[] = {
    {"GemCountBecomesCells", 0, R"({"type": "4", "baoshinum": "3", "equiplevel": "10"})", 3, "huangbaoshi"},
    {"LowLevelGem", 0, R"({"type": "4", "baoshinum": "1", "equiplevel": "8"})", 1, "lvbaoshi"},
    {"TopLevelGem", 0, R"({"type": "4", "baoshinum": "2", "equiplevel": "17"})", 2, "zibaoshi"},
    {"NoGemsLeft", 0, R"({"type": "4", "baoshinum": "0", "equiplevel": "10"})", 0, ""},
    {"SchemeThreeKeepsOneItem", 3, R"({"type": "4", "baoshinum": "3", "equiplevel": "10"})", 1, ""},
    {"HugeCountIsBounded", 0, R"({"type": "4", "baoshinum": "2000000000", "equiplevel": "13"})", 999, "hongbaoshi"},
};

class WKListControlGemTest : public WKListControlTest, public testing::WithParamInterface<GemCase> {};

TEST_P(WKListControlGemTest, GemItemsExpandByTheirCount)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(GetParam().scheme);
    reload(std::string(R"({"items": {"item": [)") + GetParam().item + "]}}");
    ASSERT_NE(grid_->getCellArray(), nullptr);
    ASSERT_EQ(grid_->getCellArray()->count(), GetParam().cells);
    // An empty list has no last item to read, and scheme 3 does not split the item, so neither
    // case has a picture to compare.
    if (GetParam().cells == 0 || GetParam().scheme == 3) return;
    auto* last = static_cast<engine::Dictionary*>(grid_->getCellArray()->lastObject());
    EXPECT_EQ(last->valueForKey("pic")->getString(), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Gems, WKListControlGemTest, testing::ValuesIn(kGemCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Expansion stops at the first item with no type and drops the rest, so id 3 is lost although it
// has one. Lists in which no item has a type, such as those from itemsJson, keep all their items.
TEST_F(WKListControlTest, ItemWithoutATypeEndsTheExpansion)
{
    ASSERT_NE(grid_, nullptr);
    reload(R"({"items": {"item": [{"id": "1", "type": "1"}, {"id": "2"}, {"id": "3", "type": "1"}]}})");
    EXPECT_EQ(order(), "1");
}

// The index counts items, not rows: with two columns, 1 is row 0, column 1, and the lookup gives
// that cell's button. Before any data, and for -1 or 9 with three items, the result is null.
TEST_F(WKListControlTest, LookupBeforeTheDataIsParked)
{
    ASSERT_NE(grid_, nullptr);
    EXPECT_EQ(grid_->getChildByIndex(0), nullptr);
    reload(itemsJson(3));
    EXPECT_EQ(grid_->getChildByIndex(1), cellOf(0, 1)->getCellButton());
    EXPECT_EQ(grid_->getChildByIndex(-1), nullptr);
    EXPECT_EQ(grid_->getChildByIndex(9), nullptr);
}

// --- Comparators ---

struct CompareCase {
    const char* name;
    const char* a;
    const char* b;
    int sign;  // of small-to-big; big-to-small is the opposite
};

// Two texts that read as numbers are compared by value: "100" is above "20", though by bytes it
// would come first. 2.5 and 2.5004 differ by 0.0004 and count as equal. 9e300 minus -9e300 is
// 1.8e301, far beyond an int, so the sign cannot come from casting the difference.
const CompareCase kCompareCases[] = {
    {"TextsByBytes", "abc", "abd", -1},
    {"CloseNumbersAreEqual", "2.5", "2.5004", 0},
    {"NumbersByValue", "100", "20", 1},
    {"NegativeNumbers", "-3", "2", -1},
    {"NumbersBeforeTexts", "7", "abc", -1},
    {"HugeNumbersDoNotOverflow", "9e300", "-9e300", 1},
};

class WKListControlCompareTest : public testing::TestWithParam<CompareCase> {};

TEST_P(WKListControlCompareTest, ComparatorsAgreeInBothDirections)
{
    support::Harness harness;
    engine::Dictionary* a = liststest::dictFromJson(std::string(R"({"k": ")") + GetParam().a + "\"}");
    engine::Dictionary* b = liststest::dictFromJson(std::string(R"({"k": ")") + GetParam().b + "\"}");
    // The comparators take addresses of object pointers, as a sort over an array of pointers
    // passes them, so each object needs a slot.
    engine::Object* slotA = a;
    engine::Object* slotB = b;
    // Both comparators read this global key, so it has to be set before either is called.
    _currentListSortKey = "k";
    // Just the sign of a result matters, so it is reduced to -1, 0 or 1. Negating an expected 0
    // leaves 0, so equal items must be equal in both directions.
    auto sign = [](int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); };
    EXPECT_EQ(sign(WKListCompSmall2Big(&slotA, &slotB)), GetParam().sign);
    EXPECT_EQ(sign(WKListCompBig2Small(&slotA, &slotB)), -GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(Values, WKListControlCompareTest, testing::ValuesIn(kCompareCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Selection actions ---

struct ValueCase {
    const char* name;
    int scheme;
    const char* item;
    const char* text;
};

// In scheme 0 a "0" counts as no id: id and storeid are passed over and goodsid gives 17. Scheme 1
// reads generalid, and scheme 3 takes id unchanged, so "0" stays "0".
const ValueCase kValueCases[] = {
    {"StoreIdAfterAZeroId", 0, R"({"id": "0", "storeid": "0", "goodsid": "17"})", "17"},
    {"IdFirst", 2, R"({"id": "4", "storeid": "5"})", "4"},
    {"StoreId", 8, R"({"storeid": "6"})", "6"},
    {"NoIdAtAll", 12, R"({"name": "x"})", ""},
    {"GeneralId", 1, R"({"generalid": "5"})", "5"},
    {"SchemeThreeTakesTheIdAsItComes", 3, R"({"id": "0"})", "0"},
};

class WKListControlValueTest : public WKListControlTest, public testing::WithParamInterface<ValueCase> {};

// No list is loaded here, so the single event comes from dealActions and not from a held item.
TEST_P(WKListControlValueTest, SelectionSetsTheTextValueOfTheScheme)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(GetParam().scheme);
    grid_->dealActions(liststest::dictFromJson(GetParam().item));
    ASSERT_NE(grid_->getStringValue(), nullptr);
    EXPECT_EQ(grid_->getStringValue()->getString(), GetParam().text);
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
}

INSTANTIATE_TEST_SUITE_P(Schemes, WKListControlValueTest, testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The grid of grid-page.json with the game-command client answering from the script.
class WKListControlActionTest : public WKListControlTest {
protected:
    WKListControlActionTest() : alertLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");  // the alert's pictures
        harness_.scene()->addChild(alertLayer_, 1);
        WKAlertPanel::setAlertLayer(alertLayer_);
    }
    // The alert layer is static state that outlives the test. This body runs before the base
    // fixture destroys the harness and its scene, so no pointer to the layer is left behind.
    ~WKListControlActionTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    // The client's callback with a reply converted as the reply pipeline converts it.
    void reply(const char* tag, const std::string& xml)
    {
        // A failed assertion leaves just this helper, and the calling test runs on. The tag is the
        // action name by which the grid knows which request was answered.
        XmlParser parser;
        ASSERT_TRUE(parser.parse(xml));
        grid_->requestDidFinish(tag, parser.getDictionary(), nullptr);
    }
    std::string lastUrl()
    {
        std::vector<support::RecordedRequest> requests = harness_.http().requests();
        return requests.empty() ? "" : requests.back().url;
    }

    WKPanelLayer* alertLayer_;
};

// Scheme 4 sets the text value at once but holds the event back until the details arrive, so the
// page can read them from the grid's value when it is told.
TEST_F(WKListControlActionTest, MemberDetailsArriveBeforeTheEvent)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(4);
    WKPlayerDataManager::sharedInstance()->setLocalNameInfo(liststest::dictFromJson(R"({"Luoyang": "洛阳"})"));
    grid_->dealActions(liststest::dictFromJson(R"({"playerid": "42&x=1"})"));
    EXPECT_EQ(grid_->getStringValue()->getString(), "42&x=1");
    EXPECT_TRUE(events_->events.empty());
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    // The & and = inside the player id are percent-encoded and so stay part of one parameter; the
    // text value above keeps them raw.
    EXPECT_THAT(lastUrl(), HasSubstr("legion!getMemberDetail.action?targetPlayerId=42%26x%3D1&"));
    reply("getMemberDetail",
          "<results><state>1</state><legion_memberdto><cityskin>3</cityskin><playerlv>101</playerlv>"
          "<areaname>Luoyang</areaname></legion_memberdto></results>");

    // A cityskin of 3 becomes zhucheng_v3.png, and level 101 has its area name replaced from the
    // local names.
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
    auto* member = dynamic_cast<engine::Dictionary*>(grid_->getDictValue()->objectForKey("legion_memberdto"));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->valueForKey("pic")->getString(), "zhucheng_v3.png");
    EXPECT_EQ(member->valueForKey("areaname")->getString(), "洛阳");
}

// With the same local names installed, level 100 keeps the name from the reply while 101 has it
// replaced, so the two tests fix the bound between them.
TEST_F(WKListControlActionTest, MemberOfLevelHundredKeepsItsAreaName)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(4);
    WKPlayerDataManager::sharedInstance()->setLocalNameInfo(liststest::dictFromJson(R"({"Luoyang": "洛阳"})"));
    grid_->dealActions(liststest::dictFromJson(R"({"playerid": "42"})"));
    reply("getMemberDetail",
          "<results><state>1</state><legion_memberdto><playerlv>100</playerlv>"
          "<areaname>Luoyang</areaname></legion_memberdto></results>");
    auto* member = dynamic_cast<engine::Dictionary*>(grid_->getDictValue()->objectForKey("legion_memberdto"));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->valueForKey("areaname")->getString(), "Luoyang");
}

// This grid has no page around it, so scheme 7 has nowhere to leave the city, but the request
// still goes out.
TEST_F(WKListControlActionTest, CityPlayersAreAskedForEvenWithoutAView)
{
    WKListControl* grid = WKListControl::create();
    grid->setScheme(7);
    grid->dealActions(liststest::dictFromJson(R"({"areaid": "1", "cityid": "2", "scopeid": "3"})"));
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_THAT(lastUrl(), HasSubstr("area!getPlayerInfo.action?areaId=1&cityId=2&scopeId=3&"));
}

// The chosen item goes into the page's root dictionary before any reply; the reply then becomes
// the grid's value.
TEST_F(WKListControlActionTest, CityIsLeftInTheViewAndTheReplyBecomesTheValue)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(7);
    grid_->dealActions(liststest::dictFromJson(R"({"areaid": "1", "cityid": "2", "scopeid": "3"})"));
    EXPECT_EQ(dynamic_cast<engine::Dictionary*>(page_->getRootDict()->objectForKey("cityDict"))
                  ->valueForKey("cityid")->getString(), "2");
    EXPECT_TRUE(events_->events.empty());
    reply("getPlayerInfo", "<results><state>1</state><players><name>a</name><lv>3</lv></players></results>");
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
    EXPECT_NE(grid_->getDictValue()->objectForKey("players"), nullptr);
}

// Unlike scheme 7, scheme 10 sends nothing without a page, whose root dictionary is where its
// reply updates the mine.
TEST_F(WKListControlActionTest, MineWithoutAViewSendsNothing)
{
    WKListControl* grid = WKListControl::create();
    grid->setScheme(10);
    grid->dealActions(liststest::dictFromJson(R"({"cityid": "2"})"));
    EXPECT_LT(harness_.sentRequests(), 1u);
}

TEST_F(WKListControlActionTest, MineIdsArePostedAsIntegersAndTheReplyUpdatesTheMine)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(10);
    grid_->dealActions(liststest::dictFromJson(R"({"cityid": "2x", "scopeid": "3&a=b", "areaid": "04"})"));
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    // Each id is cut to its leading integer: 2x gives 2, 3&a=b gives 3 and 04 gives 4, so the text
    // after the digits does not reach the URL.
    EXPECT_THAT(lastUrl(), HasSubstr("area!getPlayerYKInfo.action?cityId=2&scopeId=3&areaId=4&"));
    reply("getPlayerYKInfo", "<results><state>1</state><zhanling>1</zhanling></results>");

    auto* mine = dynamic_cast<engine::Dictionary*>(page_->getRootDict()->objectForKey("mineDict"));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->valueForKey("zhanling")->getString(), "1");
    EXPECT_NE(mine->objectForKey("cd"), nullptr);
    EXPECT_EQ(mine->valueForKey("cd")->getString(), "") << "no silvercd in the reply";
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
}

TEST_F(WKListControlActionTest, ErrorReplyShowsAnAlertAndTellsThePageNothing)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(7);
    grid_->dealActions(liststest::dictFromJson(R"({"areaid": "1"})"));
    grid_->requestDidFinish("getPlayerInfo", nullptr, "城池不存在");
    EXPECT_EQ(liststest::countOf<WKAlertPanel>(alertLayer_), 1u);
    EXPECT_TRUE(events_->events.empty());
}

// A list has to withdraw its open requests when it is destroyed, or the client would call back an
// object that is gone.
TEST_F(WKListControlActionTest, DestroyedListIsDetachedFromItsRequests)
{
    engine::Ref<WKListControl> grid = WKListControl::create();
    grid->setScheme(7);
    grid->dealActions(liststest::dictFromJson(R"({"areaid": "1"})"));
    ASSERT_EQ(WKWebServiceClient::sharedInstance()->getRequests()->count(), 1u);
    grid = nullptr;
    harness_.drain();
    EXPECT_EQ(WKWebServiceClient::sharedInstance()->getRequests()->count(), 0u);
}

}  // namespace

namespace {

// Three fills in a row would pile up pictures if a refill did not replace the old one, so the
// children are counted by tag. Of the three columns, the middle one alone has a separator.
TEST_F(WKListControlTest, RefilledPictureCellsKeepOnePictureAndTheirOwnSeparator)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(2);
    grid_->setcolumnCount(3);
    grid_->setCellSize(Size(100, 100));
    engine::FileUtils::sharedFileUtils()->addSearchPath("widgets/lists");
    reload(itemsJson(3, R"(, "pic": "1001", "generalname": "关羽")"));
    grid_->reloadData();
    grid_->reloadData();

    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        WKListCell* cell = cellOf(0, column);
        int pictures = 0;
        int separators = 0;
        for (engine::Node* child : cell->getChildren()) {
            pictures += child->getTag() == WKListCell::kPictureTag;
            separators += child->getTag() == WKListCell::kSeparatorTag;
        }
        EXPECT_EQ(pictures, 1);
        EXPECT_EQ(separators, column == 1 ? 1 : 0);
    }
    EXPECT_EQ(cellOf(0, 1)->getPosition(), Point(147, 5)) << "(100 + 12) x 1 + 35";
}

// Two copies of one layout differ just in their tags: the one tagged 104 receives the selected
// item as its data, and the one tagged 108 is left alone.
TEST_F(WKListControlTest, SchemeThreeShowsTheSelectionInTheControlsBesideIt)
{
    ASSERT_NE(grid_, nullptr);
    grid_->setScheme(3);
    auto* detail = dynamic_cast<WKSubView*>(layouts_.read("strip-cell"));
    ASSERT_NE(detail, nullptr);
    page_->addChild(detail, 0, 104);
    auto* outside = dynamic_cast<WKSubView*>(layouts_.read("strip-cell"));
    page_->addChild(outside, 0, 108);

    grid_->dealActions(liststest::dictFromJson(R"({"id": "9"})"));

    ASSERT_NE(detail->getRootDict(), nullptr);
    EXPECT_EQ(detail->getRootDict()->valueForKey("id")->getString(), "9");
    EXPECT_EQ(outside->getRootDict(), nullptr);
}

}  // namespace
