/*
 * Drives WKListContainer with GoogleTest on pages read from small layout fixtures, and checks how
 * it binds reply data to rows, lays them out, sorts them and answers touches. The fixtures build a
 * harness, install row layouts, read a page into the scene and fetch the list from the page's
 * controls under "rows". A test then sets options on the list, hands reply data to the page or the
 * list, sends taps or drags in screen coordinates, and looks at the built cells, fired events,
 * played sounds or opened popups. Options such as scheme, type key and column count are mostly set
 * before the reload, because the reload builds the rows from them.
 */
#include "widgets/WKListContainer.h"
#include "widgets/widgetRecords.h"

#include "framework/WKPanelLayer.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "framework/WKInfoPanelPageLoader.h"
#include "framework/WKSubView.h"
#include "generals/WKGeneralInfoCell.h"
#include "framework/WKDetailPanel.h"
#include "support/Harness.h"
#include "support/shellHooks.h"
#include "support/ReplyBuilder.h"
#include "widgets/WKListContainerCell.h"
#include "widgets/listSorting.h"
#include "widgets/listTestSupport.h"
#include "widgets/widgetTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/TableView.h"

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

// The page of list-page.json: a 400 x 300 list at (0, 0) with rows of 100 from rows.row, each
// in row-a. Its table lies from y 0 to 300 on the screen: row 0 from 200 to 300 at the start.
class WKListContainerTest : public testing::Test {
protected:
    // Fatal assertions cannot be used in a constructor, so a failed read leaves page_ or list_
    // null and returns. The tests then open with ASSERT_NE(list_, nullptr), which stops them
    // before the first dereference.
    WKListContainerTest() : layouts_(harness_), events_(EventRecorder::create())
    {
        layouts_.install("row-a");
        layouts_.install("row-b");
        layouts_.install("row-plain");
        layouts_.install("row-label");
        // Both casts give null for a missing object as well as for one of the wrong class, so a
        // single null check covers a layout that could not be read and a root that is no
        // WKSubView.
        page_ = dynamic_cast<WKSubView*>(layouts_.read("list-page"));
        if (!page_) return;
        harness_.scene()->addChild(page_);
        list_ = dynamic_cast<WKListContainer*>(page_->getControls()->objectForKey("rows"));
        if (list_) list_->addTargetWithActionForControlEvents(events_, EventRecorder::action(),
                                                              engine::kControlEventValueChanged);
    }

    // Goes through the page rather than the list, so the way from page to control is exercised
    // too. The default reply holds eight rows with the ids 1 to 8, hence row index n shows id n +
    // 1.
    void reload(const char* reply = "rows-reply.xml") { page_->reloadControls(liststest::replyFixture(reply)); }

    // Gives null for a row that is not built at the moment. With 100 high rows in a 300 high table
    // that is the case for rows 3 to 7 right after a reload.
    WKListContainerCell* row(unsigned int index) const
    {
        return dynamic_cast<WKListContainerCell*>(list_->getTable()->cellAtIndex(index));
    }
    // The "id" of the row a built row's content is bound to; "" when the row is not built.
    std::string boundId(unsigned int index) const
    {
        // Reads the id from the content on show and not from the list's items, so a reused cell
        // that still shows its old row is caught.
        WKListContainerCell* cell = row(index);
        if (!cell || !cell->getContent() || !cell->getContent()->getDictValue()) return "";
        return cell->getContent()->getDictValue()->valueForKey("id")->getString();
    }
    // The id of the list's current value. "none" stands for no value at all, which keeps that case
    // apart from a row whose id is empty.
    std::string valueId() const
    {
        return list_->getDictValue() ? list_->getDictValue()->valueForKey("id")->getString() : "none";
    }
    // Moves one finger in a single step at x 100, so the content shifts by toY - fromY: drag(60,
    // 260) takes the offset from -500 to -300. A positive distance brings later rows into view.
    void drag(float fromY, float toY)
    {
        harness_.touchBegan(0, 100, fromY);
        harness_.touchMoved(0, 100, toY);
        harness_.touchEnded(0, 100, toY);
    }
    std::vector<std::string> effects() const
    {
        std::vector<std::string> files;
        for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects()) files.push_back(play.file);
        return files;
    }

    // Declared first because layouts_ is built from it: members are constructed in this order and
    // destroyed in the reverse one, so the harness outlives the layouts.
    support::Harness harness_;
    liststest::ListLayouts layouts_;
    engine::Ref<EventRecorder> events_;
    // Plain pointers: the fixture takes no reference of its own. The page hangs in the harness's
    // scene and the list in the page.
    WKSubView* page_ = nullptr;
    WKListContainer* list_ = nullptr;
};

// --- Layout and creation ---

TEST_F(WKListContainerTest, LoaderReadsEveryListProperty)
{
    auto* list = dynamic_cast<WKListContainer*>(layouts_.read("list-properties"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTypeKey(), "layout");
    EXPECT_EQ(list->getDetailCcb(), "row-detail");
    EXPECT_EQ(support::compactJson(list->getSortButtons()), R"(["score","name"])");
    EXPECT_EQ(support::compactJson(list->getSortKeys()), R"(["score","name"])");
    EXPECT_EQ(list->getSortPath(), "ui/sort/");
    // The key keeps the capital letter the layout gives it. Case is ignored later, when the key is
    // matched to a sort button.
    EXPECT_EQ(list->getSortDefaultKey(), "Score");
    EXPECT_EQ(list->getCellHeight(), 80);
    EXPECT_EQ(list->getButtonHeight(), 40);
    EXPECT_EQ(list->getScheme(), 3);
    EXPECT_EQ(list->getDefaultIdx(), 2);
    EXPECT_TRUE(list->getSelectPic());
    EXPECT_EQ(list->getDetailShowToParent(), 1);
    EXPECT_TRUE(list->getIsAlwayScroll());
    EXPECT_EQ(list->getcolumnCount(), 2u);
    EXPECT_EQ(list->getKey(), "rows.row");
    EXPECT_EQ(list->getContentSize(), Size(400, 300));
    EXPECT_FALSE(harness_.logged("was not taken"));
}

// A default index of -1 means that no row is chosen at the start. The table is still null here, so
// code that uses a list before its first data has to allow for that.
TEST_F(WKListContainerTest, CreatedListHasTheDefaults)
{
    WKListContainer* list = WKListContainer::create();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCellHeight(), 166);
    EXPECT_EQ(list->getcolumnCount(), 1u);
    EXPECT_EQ(list->getDefaultIdx(), -1);
    EXPECT_EQ(list->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(list->getColor(), engine::Color3B(100, 100, 100));
    EXPECT_EQ(list->getTable(), nullptr);
}

// The number of rows comes from dividing the items among the columns, so zero must not get through
// as a divisor.
TEST_F(WKListContainerTest, ColumnCountZeroIsOneColumn)
{
    WKListContainer* list = WKListContainer::create();
    list->setcolumnCount(0);
    EXPECT_EQ(list->getcolumnCount(), 1u);
}

// --- Rows ---

TEST_F(WKListContainerTest, ReloadBindsEachVisibleRowToItsItem)
{
    ASSERT_NE(list_, nullptr);
    reload();

    engine::TableView* table = list_->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getViewSize(), Size(400, 300));
    // With the anchor at the top left, this point is the upper left corner: the table reaches down
    // from y 300 to y 0 and sits 5 to the left of the list's edge.
    EXPECT_EQ(table->getPosition(), Point(-5, 300));
    EXPECT_EQ(table->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(list_->getItems()->count(), 8u);
    // Eight rows of 100 give 800. The offset therefore runs from 300 - 800 = -500 with row 0 at
    // the top to 0 with row 7 at the bottom.
    EXPECT_EQ(table->getContentSize(), Size(400, 800));
    EXPECT_EQ(boundId(0), "1");
    EXPECT_EQ(boundId(2), "3");
    EXPECT_EQ(row(2)->getTag(), 2);
    EXPECT_EQ(row(0)->getCcb(), "row-a");
    EXPECT_EQ(row(0)->getContent()->getTag(), WKListContainerCell::kContentTag);
    // Compares pointers: the content is bound to the very dictionary the cell holds, not to an
    // equal one.
    EXPECT_EQ(row(0)->getContent()->getRootDict(), row(0)->getItem());
    EXPECT_EQ(list_->getOrgDict()->objectForKey("rows") != nullptr, true);
}

TEST_F(WKListContainerTest, CellsAreReusedWithTheirLayoutAfterScrollingOutAndBack)
{
    ASSERT_NE(list_, nullptr);
    reload();
    // The references keep both contents alive during the scrolling. Without them a content could
    // be freed and a new one created at the same address, and the pointer comparisons below would
    // prove nothing.
    engine::Ref<WKSubView> first = row(0)->getContent();
    engine::Ref<WKSubView> second = row(1)->getContent();

    drag(60, 260);  // content up by 200: rows 2 to 4
    ASSERT_EQ(list_->getTable()->getContentOffset(), Point(0, -300));
    EXPECT_EQ(row(0), nullptr);
    // Rows 0 and 1 leave as rows 3 and 4 arrive, and the freed cells are handed out in the order
    // they left: row 3 gets the one of row 0, row 4 the one of row 1.
    EXPECT_EQ(row(3)->getContent(), first.get()) << "the layout is not read again";
    EXPECT_EQ(row(4)->getContent(), second.get());
    EXPECT_EQ(boundId(3), "4");
    EXPECT_EQ(boundId(4), "5");

    drag(260, 60);  // and back: rows 0 to 2
    EXPECT_EQ(row(0)->getContent(), first.get());
    EXPECT_EQ(boundId(0), "1");
    EXPECT_EQ(boundId(1), "2");
}

// Runs one list through the ways its rows get filled again. The steps build on each other, since
// the last drag undoes the one before it, so their order matters.
TEST_F(WKListContainerTest, ReloadedAndReusedRowsStillShowTheirLabels)
{
    ASSERT_NE(list_, nullptr);
    list_->setTypeKey("layout");
    std::string rows;
    for (int id = 1; id <= 8; ++id)
        rows += std::string(id > 1 ? "," : "") + R"({"layout": "row-label", "id": ")" + std::to_string(id) + "\"}";
    // Held by a reference because two of the steps load the same dictionary again.
    engine::Ref<engine::Dictionary> data = liststest::dictFromJson(R"({"rows": {"row": [)" + rows + "]}}");
    const struct {
        const char* name;
        std::function<void()> refill;
        // The topmost visible row after the step. Three rows fit into the table, so the loop
        // checks firstRow to firstRow + 2.
        unsigned int firstRow;
    } steps[] = {
        {"FirstFill", [&] { page_->reloadControls(data); }, 0},
        {"PageReloaded", [&] { page_->reloadControls(data); }, 0},
        {"TableReloaded", [&] { list_->getTable()->reloadData(); }, 0},
        {"ScrolledOut", [&] { drag(60, 260); }, 2},
        {"ScrolledBack", [&] { drag(260, 60); }, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.refill();
        for (unsigned int index = step.firstRow; index < step.firstRow + 3; ++index) {
            SCOPED_TRACE(index);
            ASSERT_NE(row(index), nullptr);
            // The layout has two labels, and both must be fully opaque after a refill as well as
            // after the first fill.
            EXPECT_EQ(liststest::labelOpacities(row(index)->getContent()), std::vector<int>({255, 255}));
            EXPECT_EQ(boundId(index), std::to_string(index + 1));
        }
    }
}

// Loads rows first, so the second reply has something to clear. Data without the key leaves the
// items null instead of an empty array, and the row count must cope with that.
TEST_F(WKListContainerTest, EmptyOrMissingRowsGiveNoRows)
{
    ASSERT_NE(list_, nullptr);
    reload();
    page_->reloadControls(liststest::dictFromJson(R"({"other": "1"})"));
    EXPECT_EQ(list_->getItems(), nullptr);
    EXPECT_EQ(list_->numberOfCellsInTableView(list_->getTable()), 0u);
    EXPECT_EQ(row(0), nullptr);
}

TEST_F(WKListContainerTest, ListWithoutKeyKeepsItsRows)
{
    ASSERT_NE(list_, nullptr);
    reload();
    // Without a key the list cannot tell which part of the data is its own, so it leaves the eight
    // rows alone rather than taking the row offered here.
    list_->setKey("");
    list_->reloadData(liststest::dictFromJson(R"({"rows": {"row": {"id": "9"}}})"));
    EXPECT_EQ(list_->getItems()->count(), 8u);
    EXPECT_FALSE(list_->getWaitingForData());
}

// A reply with a single row holds a dictionary under "row" where several rows give an array. The
// list has to wrap it, or a list of one would stay empty.
TEST_F(WKListContainerTest, LoneRowBecomesAOneRowList)
{
    ASSERT_NE(list_, nullptr);
    page_->reloadControls(liststest::dictFromJson(R"({"rows": {"row": {"id": "9"}}})"));
    EXPECT_EQ(list_->numberOfCellsInTableView(list_->getTable()), 1u);
    EXPECT_EQ(boundId(0), "9");
}

// --- Row layouts ---

TEST_F(WKListContainerTest, RowNamesItsLayoutUnderTheTypeKey)
{
    ASSERT_NE(list_, nullptr);
    list_->setTypeKey("layout");
    page_->reloadControls(liststest::dictFromJson(
        R"({"rows": {"row": [{"id": "1", "layout": "row-b"}, {"id": "2", "layout": "row-a"}, {"id": "3"}]}})"));

    EXPECT_EQ(row(0)->getCcb(), "row-b");
    EXPECT_EQ(row(1)->getCcb(), "row-a");
    // Without a name of its own the row takes the type key itself, and no "ui/layout" exists.
    EXPECT_EQ(row(2)->getContent(), nullptr);
    EXPECT_TRUE(harness_.logged("ui/layout"));
}

// Works on a cell without a list or table, so setItem is called just as a reuse would call it:
// first with the same layout name, then with another.
TEST_F(WKListContainerTest, ReusedCellWithAnotherLayoutNameReplacesItsContent)
{
    WKListContainerCell* cell = WKListContainerCell::create();
    cell->setLoaderLibrary(layouts_.library());
    engine::Dictionary* item = liststest::dictFromJson(R"({"id": "1"})");
    cell->setItem(item, "row-a");
    // The reference keeps the first content alive after the cell has dropped it, so its parent can
    // still be asked for below.
    engine::Ref<WKSubView> kept = cell->getContent();
    ASSERT_NE(kept, nullptr);

    cell->setItem(liststest::dictFromJson(R"({"id": "2"})"), "row-a");
    EXPECT_EQ(cell->getContent(), kept.get());
    EXPECT_EQ(cell->getContent()->getDictValue()->valueForKey("id")->getString(), "2");

    // The item is one the cell has had before; the changed layout name alone is enough to replace
    // the content.
    cell->setItem(item, "row-b");
    ASSERT_NE(cell->getContent(), nullptr);
    EXPECT_NE(cell->getContent(), kept.get());
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(cell->getCcb(), "row-b");
    // One child means that the old content was taken out and not just covered by the new one.
    EXPECT_EQ(cell->getChildrenCount(), 1u);
}

TEST_F(WKListContainerTest, LayoutWhoseRootIsNotASubViewLeavesTheCellEmpty)
{
    WKListContainerCell* cell = WKListContainerCell::create();
    cell->setLoaderLibrary(layouts_.library());
    cell->setItem(liststest::dictFromJson(R"({"id": "1"})"), "row-plain");
    EXPECT_EQ(cell->getContent(), nullptr);
    // No layout name is recorded for a content that was never made, so the cell does not pass for
    // one that already shows "row-plain".
    EXPECT_EQ(cell->getCcb(), "");
    EXPECT_TRUE(harness_.logged("row-plain"));
}

// One layout name that a row may not use. The name field becomes the last part of the test's name,
// where GoogleTest accepts letters and digits but no spaces or hyphens.
struct UnsafeNameCase {
    const char* name;
    const char* layout;
};

// The control character case is written as two literals because a hex escape takes in all the hex
// digits that follow: in one literal, the "a" would become part of the escape. The backslash case
// holds two backslashes once the compiler has read it.
const UnsafeNameCase kUnsafeNames[] = {
    {"ParentFolder", "../row-a"},
    {"SubFolder", "ui/row-a"},
    {"DoubleDot", "row..a"},
    {"Percent", "row%2Fa"},
    {"Space", "row a"},
    {"ControlCharacter", "row\x01" "a"},
    {"Backslash", "row\\\\a"},
    {"TooLong", "row-aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
};

class WKListContainerUnsafeLayoutTest : public WKListContainerTest,
                                        public testing::WithParamInterface<UnsafeNameCase> {};

// Layout names from a reply end up in a path, as "ui/layout" shows for an unknown name. Names such
// as "row-a" pass; separators, double dots, percent signs, blanks and overlong names must be
// stopped before a path is made of them.
TEST_P(WKListContainerUnsafeLayoutTest, RowLayoutNamedByTheReplyMustBeAPlainName)
{
    ASSERT_NE(list_, nullptr);
    list_->setTypeKey("layout");
    engine::Dictionary* data = liststest::dictFromJson(R"({"rows": {"row": {"id": "1"}}})");
    auto* item = dynamic_cast<engine::Dictionary*>(dynamic_cast<engine::Dictionary*>(data->objectForKey("rows"))
                                                       ->objectForKey("row"));
    // Set on the dictionary directly and not through the JSON text, so control characters and
    // backslashes arrive unchanged without a second round of escaping.
    item->setObject(engine::String::create(GetParam().layout), "layout");

    page_->reloadControls(data);

    // The row itself is still built and keeps its place in the table; it just has no content.
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->getContent(), nullptr);
    EXPECT_TRUE(harness_.logged("list: row layout is not a plain name"));
    // Shows that the name is turned down before any lookup: a layout that was searched for in vain
    // would have logged "not found".
    EXPECT_FALSE(harness_.logged("not found"));
}

INSTANTIATE_TEST_SUITE_P(Names, WKListContainerUnsafeLayoutTest, testing::ValuesIn(kUnsafeNames),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Several columns ---

struct ColumnCase {
    const char* name;
    unsigned int columns;
    unsigned int items;
    // The items divided by the columns, rounded up: 5 items in 2 columns need 3 rows.
    unsigned int rows;
    std::vector<float> firstRowX;  // the column cells of row 0, in order
    // What is left for the last row: 5 items in 3 columns leave 2, while 8 items in 4 columns fill
    // it with 4.
    unsigned int lastRowCells;
};

// The x values are multiples of the list's width divided by the columns: 400 / 3 gives steps of
// 133.33, 400 / 4 steps of 100.
const ColumnCase kColumnCases[] = {
    {"TwoColumnsFillTheRowInHalves", 2, 5, 3, {0, 200}, 1},
    {"ThreeColumnsStayInsideTheRow", 3, 5, 2, {0, 133.333336f, 266.666672f}, 2},
    {"FourColumnsOfEightItems", 4, 8, 2, {0, 100, 200, 300}, 4},
};

class WKListContainerColumnsTest : public WKListContainerTest, public testing::WithParamInterface<ColumnCase> {};

TEST_P(WKListContainerColumnsTest, ColumnCellsSitSideBySideInTheirRow)
{
    ASSERT_NE(list_, nullptr);
    const ColumnCase& c = GetParam();
    list_->setcolumnCount(c.columns);
    // The rows carry no "row-b" field, so this names the layout for all of them.
    list_->setTypeKey("row-b");
    std::string json = R"({"rows": {"row": [)";
    for (unsigned int i = 0; i < c.items; ++i) json += (i ? "," : "") + std::string(R"({"id": ")") + std::to_string(i) + "\"}";
    page_->reloadControls(liststest::dictFromJson(json + "]}}"));

    EXPECT_EQ(list_->numberOfCellsInTableView(list_->getTable()), c.rows);
    engine::TableViewCell* first = list_->getTable()->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    std::vector<float> xs;
    // With several columns the table's own cell is just the row, and the list's cells are its
    // children, one for each item in it.
    for (engine::Node* child : first->getChildren()) xs.push_back(child->getPosition().x);
    // Compared with a tolerance of a few float steps, since thirds of 400 have no exact float
    // value.
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatEq(), c.firstRowX));
    auto* second = dynamic_cast<WKListContainerCell*>(first->getChildren()[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTag(), 1);
    // The same size is expected for two, three and four columns, though these lie 200, 133.33 and
    // 100 apart: a column cell's size does not follow the column width.
    EXPECT_EQ(second->getContentSize(), Size(200, 100));
    engine::TableViewCell* last = list_->getTable()->cellAtIndex(c.rows - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getChildrenCount(), c.lastRowCells);
}

INSTANTIATE_TEST_SUITE_P(Columns, WKListContainerColumnsTest, testing::ValuesIn(kColumnCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A touched table cell holds several items here, so it does not say which one was meant. The list
// ignores the tap as a whole: no value, no event and not even the sound.
TEST_F(WKListContainerTest, TapsOnAListOfSeveralColumnsDoNothing)
{
    ASSERT_NE(list_, nullptr);
    list_->setcolumnCount(2);
    reload();
    tap(harness_, 100, 250);
    EXPECT_TRUE(events_->events.empty());
    EXPECT_EQ(list_->getDictValue(), nullptr);
    EXPECT_TRUE(effects().empty());
}

// --- Touches ---

TEST_F(WKListContainerTest, TapMakesTheRowTheValueAndFiresValueChanged)
{
    ASSERT_NE(list_, nullptr);
    reload();
    tap(harness_, 100, 150);  // row 1

    EXPECT_EQ(valueId(), "2");
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
    EXPECT_THAT(effects(), ElementsAre("music/anniu.mp3"));
}

// The finger goes down in row 2 and comes up 100 higher. A list that took the end of a drag for a
// tap would choose a row here.
TEST_F(WKListContainerTest, ScrollIsNoTap)
{
    ASSERT_NE(list_, nullptr);
    reload();
    drag(60, 160);
    EXPECT_TRUE(events_->events.empty());
    EXPECT_EQ(list_->getDictValue(), nullptr);
}

// The second tap must switch off the picture of row 2, which is still built, and must not light
// row 3, whose cell was used for another row before.
TEST_F(WKListContainerTest, OnlyTheLastTappedRowShowsItsSelectionPicture)
{
    ASSERT_NE(list_, nullptr);
    list_->setSelectPic(true);
    reload();
    tap(harness_, 100, 50);  // row 2
    drag(60, 260);  // rows 2 to 4: row 4 lies from y 0 to 100
    tap(harness_, 100, 50);  // row 4

    // Each row content has its picture as a child with a fixed tag, so this may be asked for built
    // rows only; for others row() is null.
    auto pictureShown = [this](unsigned int index) {
        return row(index)->getContent()->getChildByTag(WKListContainer::kSelectionPictureTag)->isVisible();
    };
    EXPECT_FALSE(pictureShown(2));
    EXPECT_FALSE(pictureShown(3));
    EXPECT_TRUE(pictureShown(4));
    EXPECT_EQ(list_->getSelectCell(), row(4));
    EXPECT_EQ(valueId(), "5");
}

// The value changes at once and just the event waits. After 0.2 s it is still pending, after 0.2 +
// 0.15 = 0.35 s it has fired, and a further second shows that it does not repeat.
TEST_F(WKListContainerTest, SchemeThreeFiresValueChangedThreeTenthsOfASecondAfterTheTap)
{
    ASSERT_NE(list_, nullptr);
    list_->setScheme(3);
    reload();
    tap(harness_, 100, 250);
    EXPECT_EQ(valueId(), "1");
    EXPECT_TRUE(events_->events.empty());
    harness_.stepFrame(0.2f);
    EXPECT_TRUE(events_->events.empty());
    harness_.stepFrame(0.15f);
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
    harness_.stepFrame(1);
    EXPECT_EQ(events_->events.size(), 1u);
}

TEST_F(WKListContainerTest, TouchReportWithoutACellChangesNothing)
{
    ASSERT_NE(list_, nullptr);
    reload();
    // Called directly, because a tap sent through the harness on a row always comes with a cell.
    list_->tableCellTouched(list_->getTable(), nullptr);
    EXPECT_TRUE(events_->events.empty());
    EXPECT_TRUE(effects().empty());
}

// The handler takes the list out of its parent while the list is still in the middle of reporting
// the tap. The list must stay alive until that call returns, although the page no longer holds it.
TEST_F(WKListContainerTest, ListRemovedByItsValueChangedHandlerFinishesTheTap)
{
    ASSERT_NE(list_, nullptr);
    reload();
    // The page lets go of the list when it hears of the tap, as a screen that closes does.
    struct Remover : engine::Object {
        void onEvent(engine::Object* sender, unsigned) { static_cast<engine::Node*>(sender)->removeFromParent(); }
    };
    engine::Ref<Remover> remover = new Remover();
    // The new object starts with a count of one and the Ref adds its own. Giving up the first
    // leaves the Ref as the owner, so the object goes away with the test.
    remover->release();
    list_->addTargetWithActionForControlEvents(
        remover, engine::selector<engine::ControlSelector>(&Remover::onEvent), engine::kControlEventValueChanged);

    tap(harness_, 100, 250);
    harness_.drain();
    EXPECT_EQ(page_->getChildrenCount(), 0u);
}

// --- Hint ---

TEST_F(WKListContainerTest, HintShowsWhileRowsLieBelowTheVisiblePart)
{
    ASSERT_NE(list_, nullptr);
    list_->setScheme(1);
    reload();
    engine::Scale9Sprite* hint = list_->getJiantou();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getParent(), list_);
    // Derived from the list's width of 400: 20 wider than the list, and 400 / 870 * 98, about 45,
    // high.
    EXPECT_EQ(hint->getContentSize(), Size(420, 400.0f / 870 * 98));
    EXPECT_EQ(hint->getPosition(), Point(-10, -4));
    EXPECT_TRUE(hint->isVisible());

    // Offset 0 is the lower end of the content, so nothing is left to scroll to. At -100 one more
    // row lies below and the hint returns; it follows the offset without a reload.
    list_->getTable()->setContentOffset(Point(0, 0));  // scrolled to the end
    EXPECT_FALSE(hint->isVisible());
    list_->getTable()->setContentOffset(Point(0, -100));
    EXPECT_TRUE(hint->isVisible());
}

// Of the schemes tried, 0 and 2 have no hint and the rest do, including 7, so the rule is an
// exclusion and not a list of known schemes.
TEST_F(WKListContainerTest, HintOnlyForSchemesThatHaveOne)
{
    for (int scheme : {0, 1, 2, 3, 4, 7}) {
        SCOPED_TRACE(scheme);
        WKListContainer* list = WKListContainer::create();
        list->setContentSize(Size(400, 300));
        list->setScheme(scheme);
        // Asking for the cell size is what creates the hint, and it works without a table. The
        // content size has to be set before, as the hint is measured by it.
        list->cellSizeForTable(nullptr);
        EXPECT_EQ(list->getJiantou() != nullptr, scheme != 0 && scheme != 2);
    }
}

// --- Tutorial lookup ---

TEST_F(WKListContainerTest, LookupBeforeTheDataIsAnsweredOnlyAfterTheReload)
{
    ASSERT_NE(list_, nullptr);
    EXPECT_EQ(list_->getChildByIndex(1), nullptr);
    EXPECT_TRUE(list_->getWaitingForData());
    reload();
    EXPECT_FALSE(list_->getWaitingForData());
    EXPECT_EQ(list_->getChildByIndex(1), row(1)->getContent());
    // Index 7 is a valid row, but it lies below the visible part. Null thus means either no such
    // row or one that is not built yet.
    EXPECT_EQ(list_->getChildByIndex(7), nullptr) << "not built";
    EXPECT_EQ(list_->getChildByIndex(-1), nullptr);
}

// --- VIP privileges ---

TEST_F(WKListContainerTest, SchemeTwoShowsThePrivilegesOfTheFirstVipLevelOnly)
{
    ASSERT_NE(list_, nullptr);
    list_->setScheme(2);
    list_->setKey("rows.row");
    // This data has no rows at all: the two items come from the privileges kept for level 2, while
    // the list's value is the reply itself.
    page_->reloadControls(liststest::dictFromJson(R"({"nextvip": "2"})"));
    ASSERT_EQ(list_->getItems()->count(), 2u);
    EXPECT_EQ(boundId(0), "21");
    EXPECT_EQ(list_->getDictValue()->valueForKey("nextvip")->getString(), "2");

    // A second reply with another level changes nothing. Once the privileges are taken, the list
    // keeps them for later reloads.
    page_->reloadControls(liststest::dictFromJson(R"({"nextvip": "1"})"));
    EXPECT_EQ(list_->getItems()->count(), 2u) << "the level is read once";
    EXPECT_EQ(boundId(0), "21");
}

// Level 9 has no entry, so the list falls back to its key "rows.row" like a list of another
// scheme, and wraps the lone row as usual.
TEST_F(WKListContainerTest, SchemeTwoWithoutAnEntryForTheLevelTakesTheRowsOfTheData)
{
    ASSERT_NE(list_, nullptr);
    list_->setScheme(2);
    page_->reloadControls(liststest::dictFromJson(R"({"nextvip": "9", "rows": {"row": {"id": "5"}}})"));
    ASSERT_EQ(list_->getItems()->count(), 1u);
    EXPECT_EQ(boundId(0), "5");
}

}  // namespace

namespace {

// --- Sorting ---

// The page of sorted-page.json: the list of list-page.json 40 higher, with three sort buttons
// along its top (score 80 wide at x 55, name 60 wide at x 205, level 50 wide at x 335, all
// centred at y 320); only the first two have a sort key.
class WKListContainerSortTest : public testing::Test {
protected:
    WKListContainerSortTest() : layouts_(harness_)
    {
        layouts_.install("row-a");
        page_ = dynamic_cast<WKSubView*>(layouts_.read("sorted-page"));
        if (!page_) return;
        harness_.scene()->addChild(page_);
        list_ = dynamic_cast<WKListContainer*>(page_->getControls()->objectForKey("rows"));
    }

    void reload() { page_->reloadControls(liststest::replyFixture("rows-reply.xml")); }
    // The "id"s of the rows in their order.
    std::string order() const
    {
        // Walks the list's items and not its cells, so all eight rows are compared and not just
        // the three on show.
        std::string ids;
        for (engine::Object* object : *list_->getItems()) {
            ids += (ids.empty() ? "" : ",") + static_cast<engine::Dictionary*>(object)->valueForKey("id")->getString();
        }
        return ids;
    }
    // Null before the first reload, because the strip of buttons is built there and not when the
    // layout is read.
    engine::Node* button(int index) const { return list_->getChildByTag(WKListContainer::kSortButtonTag + index); }

    support::Harness harness_;
    liststest::ListLayouts layouts_;
    WKSubView* page_ = nullptr;
    WKListContainer* list_ = nullptr;
};

TEST_F(WKListContainerSortTest, ReloadBuildsTheStripOfSortButtons)
{
    ASSERT_NE(list_, nullptr);
    reload();
    ASSERT_NE(button(0), nullptr);
    EXPECT_EQ(button(0)->getPosition(), Point(55, 320));
    EXPECT_EQ(button(0)->getContentSize(), Size(80, 40));
    EXPECT_EQ(button(0)->getAnchorPoint(), Point(0, 0.5f));
    EXPECT_EQ(button(1)->getPosition(), Point(205, 320));
    EXPECT_EQ(button(2)->getPosition(), Point(335, 320));
    EXPECT_EQ(list_->getTable()->getViewSize(), Size(400, 300));
    ASSERT_NE(list_->getSortIcon(), nullptr);
    EXPECT_EQ(list_->getSortIcon()->getOpacity(), 0);
    EXPECT_EQ(order(), "1,2,3,4,5,6,7,8") << "no sort before a tap";

    reload();
    // 1 + 3 + 1 children after two reloads: a strip built anew each time would push the count up.
    EXPECT_EQ(list_->getChildrenCount(), 5u) << "table, three buttons and the arrow, made once";
}

TEST_F(WKListContainerSortTest, SecondTapReversesAndAnotherButtonStartsDescending)
{
    ASSERT_NE(list_, nullptr);
    reload();

    tap(harness_, 95, 320);
    // Compared as text, "8" would come before "100" and the order would be 6,4,5,8,3,1,2,7.
    EXPECT_EQ(order(), "2,5,8,1,6,4,3,7") << "100, 55, 42, 20, 8, 7, 3, 1: as numbers";
    // Read without going through list_: the current sort key is kept outside the list object.
    EXPECT_EQ(_currentSortKey, "score");
    tap(harness_, 95, 320);
    EXPECT_EQ(order(), "7,3,4,6,1,8,5,2");
    // Changing the button starts again with descending order, even though the last sort was
    // ascending.
    tap(harness_, 235, 320);
    EXPECT_EQ(order(), "7,8,5,6,2,4,1,3") << "h to a: byte-wise";
    auto* row = dynamic_cast<WKListContainerCell*>(list_->getTable()->cellAtIndex(0));
    EXPECT_EQ(row->getContent()->getDictValue()->valueForKey("id")->getString(), "7") << "the table reloads";
}

TEST_F(WKListContainerSortTest, ArrowShowsTheOrderBesideTheChosenButton)
{
    ASSERT_NE(list_, nullptr);
    reload();
    engine::Sprite* arrow = list_->getSortIcon();
    ASSERT_NE(arrow, nullptr);
    engine::TextureCache* cache = engine::TextureCache::sharedTextureCache();

    tap(harness_, 235, 320);
    EXPECT_EQ(arrow->getOpacity(), 255);
    // The button's lower right corner: 205 + 60 = 265 across, and 320 - 40 / 2 = 300 up. With the
    // anchor (1, 0) the arrow's own lower right corner sits there, so it lies inside the button.
    EXPECT_EQ(arrow->getPosition(), Point(265, 300));
    EXPECT_EQ(arrow->getAnchorPoint(), Point(1, 0));
    // Compares texture pointers, which works because the cache returns the same texture for the
    // same path. This picture marks descending order, the other one ascending.
    EXPECT_EQ(arrow->getTexture(), cache->addImage("ui/ccbResources/wujiangmokuai/wujiang_pic_xiangxia.png"));
    tap(harness_, 235, 320);
    EXPECT_EQ(arrow->getTexture(), cache->addImage("ui/ccbResources/wujiangmokuai/wujiang_pic_xiangshang.png"));
}

TEST_F(WKListContainerSortTest, ButtonWithoutASortKeyDoesNothing)
{
    ASSERT_NE(list_, nullptr);
    reload();
    // The middle of the level button, 335 + 50 / 2. It is the third button and has no key at its
    // index, so it must be left out before the key is looked up.
    tap(harness_, 360, 320);
    EXPECT_EQ(order(), "1,2,3,4,5,6,7,8");
    EXPECT_EQ(list_->getSortIcon()->getOpacity(), 0);
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().size(), 1u) << "the tap still sounds";
}

TEST_F(WKListContainerSortTest, DefaultKeyTapsItsButtonOnTheFirstReloadOnly)
{
    ASSERT_NE(list_, nullptr);
    // Written in capitals to show that the button is found without regard to case.
    list_->setSortDefaultKey("SCORE");
    reload();
    EXPECT_EQ(order(), "2,5,8,1,6,4,3,7");
    EXPECT_EQ(list_->getSortIcon()->getOpacity(), 255);
    // The order of the reply returns, so the default acts like a single tap and not as a lasting
    // rule.
    reload();
    EXPECT_EQ(order(), "1,2,3,4,5,6,7,8") << "later replies keep their own order";
}

// Without buttons there is nobody to choose an order, so the key is used on the rows directly and
// applied again to each reply.
TEST_F(WKListContainerSortTest, DefaultKeyWithoutButtonsSortsDescendingOnEveryReload)
{
    ASSERT_NE(list_, nullptr);
    // Has to come before the reload, which would otherwise build the strip.
    list_->setSortButtons(nullptr);
    list_->setSortDefaultKey("score");
    reload();
    EXPECT_EQ(order(), "2,5,8,1,6,4,3,7");
    reload();
    EXPECT_EQ(order(), "2,5,8,1,6,4,3,7");
}

// The rows for 1 and 2 come without a price and get 500 and 300 from the stored general data,
// while row 3 brings its own 400. Filled in before the sort, this gives 1, 3, 2.
TEST_F(WKListContainerSortTest, GeneralRowsTakeTheirStaticValuesBeforeASort)
{
    ASSERT_NE(list_, nullptr);
    WKPlayerDataManager::sharedInstance()->setGeneralInfo(liststest::dictFromJson(
        R"({"general1": {"wujiangid": "1", "wujiangming": "关羽", "zhaomujiage": "500"},
            "general2": {"wujiangid": "2", "wujiangming": "张飞", "zhaomujiage": "300"}})"));
    list_->setScheme(1);
    list_->setSortButtons(nullptr);
    list_->setSortDefaultKey("zhaomujiage");
    page_->reloadControls(liststest::dictFromJson(
        R"({"rows": {"row": [{"id": "2"}, {"id": "1"}, {"id": "3", "zhaomujiage": "400"}]}})"));

    EXPECT_EQ(order(), "1,3,2");
    auto* first = static_cast<engine::Dictionary*>(list_->getItems()->objectAtIndex(0));
    EXPECT_EQ(first->valueForKey("generalid")->getString(), "1");
    EXPECT_EQ(first->valueForKey("wujiangming")->getString(), "关羽");
    // Code that reads such a key later finds an empty text instead of null.
    EXPECT_NE(first->objectForKey("bingzhong"), nullptr) << "a key the entry lacks comes as an empty text";
    auto* kept = static_cast<engine::Dictionary*>(list_->getItems()->objectAtIndex(1));
    EXPECT_EQ(kept->objectForKey("wujiangming"), nullptr) << "a row with its own price is left alone";
}

TEST_F(WKListContainerSortTest, TutorialReachesTheSortButtonsByTag)
{
    ASSERT_NE(list_, nullptr);
    reload();
    // An index in the range of the button tags is answered with a button, built or scrolled rows
    // playing no part. With eight rows, 1001 cannot be mistaken for a row.
    EXPECT_EQ(list_->getChildByIndex(1001), button(1));
}

}  // namespace

namespace {

// --- Detail popups ---

// The page of detail-page.json: the list of list-page.json on a page that counts its data
// loads, its rows opening the popup of row-detail.json; a panel layer stands in for the main
// scene's.
class WKListContainerDetailTest : public testing::Test {
protected:
    // Loads the rows already here, unlike the other fixtures, so the tests can start with a tap.
    // The popup's loader, its layout and the default parent must be in place before that tap.
    WKListContainerDetailTest()
        : layouts_(harness_), panelLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640))),
          events_(EventRecorder::create())
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");  // the panels' pictures
        // Popups read their layout with the shared loaders.
        engine::NodeLoaderLibrary::sharedNodeLoaderLibrary()->registerNodeLoader("WKInfoPanelPage",
                                                                                 WKInfoPanelPageLoader::loader());
        layouts_.install("row-a");
        layouts_.install("row-detail");
        // Placed at order 1, above the page, so that popups on it cover the list.
        harness_.scene()->addChild(panelLayer_, 1);
        WKPanel::setDefaultParent(panelLayer_);
        page_ = dynamic_cast<liststest::ProbePage*>(layouts_.read("detail-page"));
        if (!page_) return;
        harness_.scene()->addChild(page_);
        list_ = dynamic_cast<WKListContainer*>(page_->getControls()->objectForKey("rows"));
        if (!list_) return;
        list_->addTargetWithActionForControlEvents(events_, EventRecorder::action(), engine::kControlEventValueChanged);
        page_->reloadControls(liststest::replyFixture("rows-reply.xml"));
    }
    // The default parent is static and would outlive the test, leaving a pointer to a layer that
    // is gone. This body runs before the members are destroyed.
    ~WKListContainerDetailTest() override { WKPanel::setDefaultParent(nullptr); }


    support::Harness harness_;
    // Constructed after the harness and before the layouts, although the initializer list does not
    // mention it: the order of declaration decides.
    support::ShellHooks shellHooks_;  // the registries the shell fills
    liststest::ListLayouts layouts_;
    WKPanelLayer* panelLayer_;
    engine::Ref<EventRecorder> events_;
    liststest::ProbePage* page_ = nullptr;
    WKListContainer* list_ = nullptr;
};

TEST_F(WKListContainerDetailTest, TapOpensThePopupOfTheRowOnThePanelLayer)
{
    ASSERT_NE(list_, nullptr);
    tap(harness_, 100, 150);  // row 1

    WKDetailPanel* panel = list_->getDetailPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), panelLayer_);
    EXPECT_EQ(panel->getInfo()->valueForKey("id")->getString(), "2");
    // The popup gets the list as its target, while the list still fires its own event for the tap.
    EXPECT_EQ(panel->getTarget(), list_);
    EXPECT_EQ(list_->getDictValue()->valueForKey("id")->getString(), "2");
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
}

TEST_F(WKListContainerDetailTest, NextTapClosesTheOpenPopup)
{
    ASSERT_NE(list_, nullptr);
    tap(harness_, 100, 250);
    // Keeps the first popup alive after the list has closed it, so that its parent can be checked.
    engine::Ref<WKDetailPanel> first = list_->getDetailPanel();
    // The popup's touch block covers the screen: the next tap comes once it is closed by hand.
    list_->tableCellTouched(list_->getTable(), list_->getTable()->cellAtIndex(1));

    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_NE(list_->getDetailPanel(), nullptr);
    EXPECT_NE(list_->getDetailPanel(), first.get());
    EXPECT_EQ(list_->getDetailPanel()->getInfo()->valueForKey("id")->getString(), "2");
    EXPECT_EQ(page_->loads, 0) << "nothing changed in the first popup";
}

TEST_F(WKListContainerDetailTest, PopupShowsInsideThePageWhenAsked)
{
    ASSERT_NE(list_, nullptr);
    list_->setDetailShowToParent(1);
    tap(harness_, 100, 250);
    ASSERT_NE(list_->getDetailPanel(), nullptr);
    // The page takes the place of the panel layer as parent, although the layer is still the
    // default.
    EXPECT_EQ(list_->getDetailPanel()->getParent(), page_);
}

TEST_F(WKListContainerDetailTest, SuccessfulActionClosesThePopupAndReloadsThePageOnce)
{
    ASSERT_NE(list_, nullptr);
    tap(harness_, 100, 250);
    engine::Ref<WKDetailPanel> panel = list_->getDetailPanel();
    ASSERT_NE(panel, nullptr);

    // Hands the reply to the popup directly, with no request behind it. A success has to close the
    // popup and reload the page, and the count of 1 shows that these two steps do not each cause a
    // load.
    panel->__requestDidFinish("buy", liststest::replyFixture("rows-reply.xml"), nullptr);

    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(page_->loads, 1);
    // This reply contains no battle, so nothing may be stored for a replay.
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo(), nullptr);
}

TEST_F(WKListContainerDetailTest, BattleInTheActionReplyIsKeptForItsReplay)
{
    ASSERT_NE(list_, nullptr);
    tap(harness_, 100, 250);
    ASSERT_NE(list_->getDetailPanel(), nullptr);

    list_->getDetailPanel()->__requestDidFinish("fight", liststest::replyFixture("battle-reply.xml"), nullptr);

    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // Two things are stored together: the battle itself, and in the temporary info the type that
    // goes with it.
    EXPECT_NE(store->getSingleBattleXmlInfo(), nullptr);
    EXPECT_EQ(store->getTempInfo()->valueForKey("battleType")->getString(), "singleBattle_n");
}

TEST_F(WKListContainerDetailTest, LegionBattleInTheActionReplyGoesToTheLegionReplay)
{
    ASSERT_NE(list_, nullptr);
    std::vector<std::string> handed;
    widgetRecordUpdates().add(widgetRecords::kLegionBattleReport, [&handed](engine::Dictionary* reply) {
        auto* report = dynamic_cast<engine::Dictionary*>(reply->objectForKey("battlereport"));
        // "(none)" tells a handler called without a report from one that was not called at all,
        // which would leave the vector empty.
        handed.push_back(report ? report->valueForKey("attname")->getString() : "(none)");
    });
    tap(harness_, 100, 250);
    ASSERT_NE(list_->getDetailPanel(), nullptr);

    list_->getDetailPanel()->__requestDidFinish("fight", liststest::replyFixture("legion-battle-reply.xml"), nullptr);

    EXPECT_EQ(handed, std::vector<std::string>{"魏国军团"});
    // A legion battle goes to the registered handler alone and must not also be stored as a single
    // battle.
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo(), nullptr);
}

TEST_F(WKListContainerDetailTest, ClosingAnUnchangedPopupDoesNotReloadThePage)
{
    ASSERT_NE(list_, nullptr);
    tap(harness_, 100, 250);
    // Closed without any finished request, so there is no new state to fetch and the page is
    // spared a load.
    list_->getDetailPanel()->close();
    EXPECT_EQ(page_->loads, 0);
}

}  // namespace

namespace {

// --- General cards ---

class WKListContainerCardTest : public WKListContainerTest {
protected:
    // Runs after the base constructor, which has read the page but loaded no data, so the type key
    // is set in time for the first reload.
    WKListContainerCardTest()
    {
        layouts_.install("general-card");
        if (list_) list_->setTypeKey("general-card");
    }
    // False for an unselected card and also for a content that is no card. The row must be built,
    // because its cell is used without a check.
    bool cardShown(unsigned int index) const
    {
        auto* card = dynamic_cast<WKGeneralInfoCell*>(row(index)->getContent());
        return card && card->isSelectShown();
    }
};

TEST_F(WKListContainerCardTest, SchemeOneShowsTheCardAtTheDefaultIndex)
{
    ASSERT_NE(list_, nullptr);
    list_->setScheme(1);
    // Set before the reload, which selects this row and makes it the list's value without any tap.
    list_->setDefaultIdx(1);
    reload();
    EXPECT_FALSE(cardShown(0));
    EXPECT_TRUE(cardShown(1));
    EXPECT_EQ(valueId(), "2");
}

TEST_F(WKListContainerCardTest, TapMovesTheCardSelection)
{
    for (int scheme : {1, 3, 4}) {
        SCOPED_TRACE(scheme);
        list_->setScheme(scheme);
        // Needed in each round: the tap of the round before has moved the index to 2.
        list_->setDefaultIdx(0);
        reload();
        tap(harness_, 100, 50);  // row 2
        EXPECT_FALSE(cardShown(0));
        EXPECT_TRUE(cardShown(2));
        EXPECT_EQ(list_->getDefaultIdx(), 2);
        // Longer than the 0.3 s that scheme 3 waits, so its late event is over before the next
        // scheme is set.
        harness_.stepFrame(0.5f);
    }
}

// The tap still changes the value to row 2 with id 3, but the default index follows the selection
// of cards and so stays at 0.
TEST_F(WKListContainerCardTest, RowsThatAreNoCardsKeepTheDefaultIndex)
{
    ASSERT_NE(list_, nullptr);
    list_->setTypeKey("row-a");
    list_->setScheme(4);
    list_->setDefaultIdx(0);
    reload();
    tap(harness_, 100, 50);
    EXPECT_EQ(list_->getDefaultIdx(), 0);
    EXPECT_EQ(valueId(), "3");
}

}  // namespace
