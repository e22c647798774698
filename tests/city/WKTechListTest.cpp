/*
 * Builds technology lists from layouts, feeds them fixture replies through the page and checks the
 * node tree, selection, scroll offset and tutorial state that result. The tag is the way in: the
 * scroll container holds one background per record, and that background holds the tile under the
 * same tag, plus the marker while the tile is selected. A list has no scroll view until data has
 * built its grid, so the lookups by tag come after a reload. Grid geometry and tutorial lookups
 * run from tables of cases, the other tests stand alone.
 */
#include "city/WKTechList.h"

#include "city/WKTechItem.h"
#include "city/WKTechPage.h"
#include "techTestSupport.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using coretest::EventCounter;

// Tests that use page_ call listOn first, because it sets the pointer that their reloads go
// through. The tile helpers are static and work on whichever list they are given.
class WKTechListTest : public citytest::TechSceneFixture {
protected:
    // The page of `layout` on the panel layer, where pages are shown, and its list.
    WKTechList* listOn(const std::string& layout)
    {
        // A layout that yields no page ends in null here, and a control of another type ends in
        // null at the cast below. Callers therefore assert on the result before they use it.
        page_ = WKPanelPage::create("ui/" + layout);
        if (!page_) return nullptr;
        main_->getPanelLayer()->addChild(page_);
        return dynamic_cast<WKTechList*>(page_->controlByName("techlist", -1));
    }

    // Only changes published after this call are counted. A test that wants the events of the
    // first load calls it before the reload, and one that wants a tap alone calls it after.
    void count(WKTechList* list)
    {
        list->addTargetWithActionForControlEvents(
            &events_, engine::selector<engine::ControlSelector>(&EventCounter::changed),
            engine::kControlEventValueChanged);
    }

    // The tile background tagged with the picture key value, in the scroll container.
    static engine::Node* background(WKTechList* list, int tag)
    {
        // Needs a grid that has been built, as the scroll view is dereferenced without a check. An
        // unknown tag gives null.
        return list->getScrollBg()->getContainer()->getChildByTag(tag);
    }

    // Two steps with one tag: the background in the container, then the tile inside it. Null means
    // that either is missing or that the child is no WKTechItem.
    static WKTechItem* tile(WKTechList* list, int tag)
    {
        engine::Node* holder = background(list, tag);
        return holder ? dynamic_cast<WKTechItem*>(holder->getChildByTag(tag)) : nullptr;
    }

    // The tags of the backgrounds that carry the selection marker.
    static std::vector<int> markedTags(WKTechList* list)
    {
        // The whole set is collected, so comparing it with {3} proves both that tile 3 is marked
        // and that no other tile kept an old marker.
        std::vector<int> tags;
        for (engine::Node* holder : list->getScrollBg()->getContainer()->getChildren())
            if (holder->getChildByTag(WKTechItem::kMarkerTag)) tags.push_back(holder->getTag());
        return tags;
    }

    WKPanelPage* page_ = nullptr;
    EventCounter events_;
};

// No data is loaded here, so these values come from the layout and the list's own defaults. The
// saved offset of -1 is the state before any scroll has been remembered.
TEST_F(WKTechListTest, LoaderSetsThePictureKeysAndColumnsFromTheLayout)
{
    WKTechList* list = listOn("kejimokuai");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getPicKey(), "techid");
    EXPECT_EQ(list->getPicPath(), "keji/&.png");
    EXPECT_EQ(list->getColumnNum(), 4);
    EXPECT_EQ(list->getKey(), "technology");
    EXPECT_EQ(list->getContentSize(), engine::Size(440, 300));
    EXPECT_EQ(list->getMarkIndex(), 0);
    EXPECT_EQ(list->getSavedOffsetY(), -1);
}

// --- Grid geometry ---

struct TilePlace {
    // The picture key value read as a number, which is not the position in the array: tag 9 stands
    // at index 8.
    int tag;
    float x;
    float y;
    float scale;
};

// One layout and one reply with the grid they must give. The name also becomes the test's name, so
// it has to be unique and made of letters and digits.
struct GridCase {
    const char* name;
    const char* layout;
    const char* reply;
    // Nine records in four columns make three rows: 3 x 106 - 2 x 2 = 314, more than the 300 of
    // the view. Five records make two rows, 210, which fits into 400, so the content takes the
    // height of the view.
    engine::Size content;
    // View height less content height, which brings the top row into view: 300 - 314 = -14. A grid
    // that fits has 0.
    float offsetY;
    // The check loop runs over all four entries, so a case with fewer tiles repeats one, as the
    // legion case does with tag 10. An entry left out would send the loop looking for tag 0.
    TilePlace places[4];
};

// Worked out by hand: pitch 110 per column; a grid that scrolls (H = rows x 106 - 2 x (rows - 1))
// puts rows at H - 104 x row, one that fits at view height - 120 x row; the legion grid's
// columns stand 85 apart from -15.
const GridCase kGridCases[] = {
    {"NineRecordsScrollInAView300High", "kejimokuai", "nineTechs.xml", {440, 314}, -14,
     {{1, 0, 314, 1}, {2, 110, 314, 1}, {5, 0, 210, 1}, {9, 0, 106, 1}}},
    {"FiveRecordsFitAView400High", "techgrid-tall", "fiveTechs.xml", {440, 400}, 0,
     {{1, 0, 400, 1}, {4, 330, 400, 1}, {5, 0, 280, 1}, {3, 220, 400, 1}}},
    {"LegionRecordsUseNarrowColumns", "kejimokuai", "legionTechs.xml", {440, 300}, 0,
     {{10, -15, 300, 0.9f}, {11, 70, 300, 0.9f}, {12, 155, 300, 0.9f}, {10, -15, 300, 0.9f}}},
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const GridCase& row, std::ostream* out) { *out << row.name; }

class WKTechListGridTest : public WKTechListTest, public testing::WithParamInterface<GridCase> {};

TEST_P(WKTechListGridTest, TilesStandInRowsAndColumns)
{
    const GridCase& row = GetParam();
    WKTechList* list = listOn(row.layout);
    ASSERT_NE(list, nullptr);
    // The data goes in through the page, which passes it to its controls. The scroll view read
    // next exists only after this call.
    page_->reloadControls(reply(row.reply));

    engine::ScrollView* scroll = list->getScrollBg();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(list->getChildByTag(WKTechList::kScrollTag), scroll);
    EXPECT_EQ(scroll->getViewSize(), list->getContentSize());
    EXPECT_EQ(scroll->getDirection(), engine::ScrollViewDirection::Vertical);
    EXPECT_EQ(scroll->getContentSize(), row.content);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, row.offsetY);
    for (const TilePlace& place : row.places) {
        // Adds the tag to each failure message in this round, since the checks are the same for
        // all four places.
        SCOPED_TRACE(place.tag);
        engine::Node* holder = background(list, place.tag);
        ASSERT_NE(holder, nullptr);
        // With the anchor at (0, 1) the position is the top left corner. Tag 9 is index 8, so row
        // 2 and column 0: x = 0 and y = 314 - 104 x 2 = 106.
        EXPECT_EQ(holder->getPosition(), engine::Point(place.x, place.y));
        EXPECT_EQ(holder->getAnchorPoint(), engine::Point(0, 1));
        EXPECT_FLOAT_EQ(holder->getScale(), place.scale);
        WKTechItem* item = tile(list, place.tag);
        ASSERT_NE(item, nullptr);
        // Measured inside the background, so the tile moves and scales with it and needs no column
        // or row arithmetic of its own.
        EXPECT_EQ(item->getPosition(), engine::Point(1, 2));
        EXPECT_EQ(item->getAnchorPoint(), engine::Point(0, 0));
        EXPECT_EQ(item->getZOrder(), 1);
        EXPECT_EQ(item->getTarget(), list);
        // The tile pictures of the fixtures are 100 + id wide.
        EXPECT_EQ(item->getContentSize(), engine::Size(100.0f + place.tag, 100));
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, WKTechListGridTest, testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTechListTest, RowsAreTheBackgroundsZOrderAndTheIndexFollowsTheArray)
{
    WKTechList* list = listOn("kejimokuai");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("nineTechs.xml"));

    // Integer division of the index by four columns gives the row: tag 4 is 3 / 4 = 0, tag 5 is 4
    // / 4 = 1 and tag 9 is 8 / 4 = 2.
    EXPECT_EQ(background(list, 4)->getZOrder(), 0);
    EXPECT_EQ(background(list, 5)->getZOrder(), 1);
    EXPECT_EQ(background(list, 9)->getZOrder(), 2);
    EXPECT_EQ(tile(list, 9)->getIndex(), 8);
    EXPECT_EQ(tile(list, 9)->getItemInfo()->valueForKey("techname")->getString(), "兵器");
}

TEST_F(WKTechListTest, EntriesThatAreNoRecordsMakeNoTileButKeepTheirPlace)
{
    WKTechList* list = listOn("techgrid-tall");
    ASSERT_NE(list, nullptr);
    engine::Array* records = engine::Array::create();
    // The empty id stands for the entry that is a plain string instead of a dictionary, put
    // between two proper records.
    for (const char* id : {"1", "", "3"}) {
        if (!*id) {
            records->addObject(engine::String::create("not a record"));
            continue;
        }
        engine::Dictionary* record = engine::Dictionary::create();
        record->setObject(engine::String::create(id), "techid");
        records->addObject(record);
    }
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(records, "technology");

    page_->reloadControls(data);

    EXPECT_EQ(list->getScrollBg()->getContainer()->getChildrenCount(), 2u);
    // Record 3 is still entry 2 of the array, so it stands at 2 x 110 = 220. Closing the gap would
    // have moved it to 110.
    EXPECT_EQ(background(list, 3)->getPosition(), engine::Point(220, 400));
    EXPECT_EQ(tile(list, 3)->getIndex(), 2);
}

TEST_F(WKTechListTest, DataWithoutTheArrayLeavesTheGridAsItWas)
{
    WKTechList* list = listOn("kejimokuai");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("nineTechs.xml"));
    engine::ScrollView* before = list->getScrollBg();

    engine::Dictionary* other = engine::Dictionary::create();
    other->setObject(engine::String::create("1"), "state");
    // Data with other keys reaches the list through the page, then a null dictionary goes to it
    // directly. Neither may clear or rebuild the grid.
    page_->reloadControls(other);
    list->reloadData(static_cast<engine::Dictionary*>(nullptr));

    EXPECT_EQ(list->getScrollBg(), before);
    EXPECT_EQ(before->getContainer()->getChildrenCount(), 9u);
}

TEST_F(WKTechListTest, ListWithoutPicturePathBuildsNothing)
{
    // Created without a layout, so the picture path stays unset while both keys and the data are
    // in place. That leaves the path as the one thing that can stop the build.
    WKTechList* list = WKTechList::create();
    ASSERT_NE(list, nullptr);
    list->setKey("technology");
    list->setPicKey("techid");
    list->reloadData(reply("fiveTechs.xml"));
    EXPECT_EQ(list->getScrollBg(), nullptr);
    EXPECT_EQ(list->getChildrenCount(), 0u);
}

// --- The hint at the bottom edge ---

TEST_F(WKTechListTest, HintSitsBelowTheGridAndShowsWhileTilesLieBelow)
{
    WKTechList* list = listOn("kejimokuai");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("nineTechs.xml"));

    engine::Scale9Sprite* hint = list->getJiantou();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getParent(), list);
    EXPECT_EQ(hint->getZOrder(), 2);
    EXPECT_EQ(hint->getAnchorPoint(), engine::Point(0.5f, 0));
    // Half of the list's width of 440, and 8 below its bottom edge. The hint is a child of the
    // list and not of the scroll container, so scrolling does not carry it away.
    EXPECT_EQ(hint->getPosition(), engine::Point(220, -8));
    EXPECT_FLOAT_EQ(hint->getContentSize().width, 463);
    EXPECT_FLOAT_EQ(hint->getContentSize().height, 440.0f / 870 * 98);
    EXPECT_TRUE(hint->isVisible()) << "offset -14";

    // Offset 0 is the bottom of the content, and a negative offset means that tiles still lie
    // below the view. The move is not animated, so the visibility can be read on the next line.
    list->getScrollBg()->setContentOffset(engine::Point(0, 0), false);
    EXPECT_FALSE(hint->isVisible()) << "scrolled to the bottom";
    list->getScrollBg()->setContentOffset(engine::Point(0, -3), false);
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(WKTechListTest, GridThatFitsShowsTheHintUntilTheFirstScroll)
{
    WKTechList* list = listOn("techgrid-tall");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("fiveTechs.xml"));
    ASSERT_NE(list->getJiantou(), nullptr);
    // The load itself leaves the hint showing even though nothing lies below. It is the scroll
    // callback that hides it, which the offset set further down sets off.
    EXPECT_TRUE(list->getJiantou()->isVisible());
    EXPECT_EQ(list->getSavedOffsetY(), -1);

    list->getScrollBg()->setContentOffset(engine::Point(0, 0), false);

    EXPECT_FALSE(list->getJiantou()->isVisible());
    EXPECT_EQ(list->getSavedOffsetY(), -1) << "only a grid that scrolls remembers its offset";
}

TEST_F(WKTechListTest, ReloadKeepsTheOffsetTheLastScrollLeft)
{
    WKTechList* list = listOn("kejimokuai");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("nineTechs.xml"));
    // The fraction is cut off towards zero, so -5.7 is kept as -5 and not as -6.
    list->getScrollBg()->setContentOffset(engine::Point(0, -5.7f), false);
    EXPECT_EQ(list->getSavedOffsetY(), -5);

    page_->reloadControls(reply("nineTechs.xml"));

    // Without the remembered value the reloaded grid would start at its top row again, at -14.
    EXPECT_FLOAT_EQ(list->getScrollBg()->getContentOffset().y, -5);
}

// --- Selection ---

TEST_F(WKTechListTest, FirstLoadSelectsTheFirstTileAndPublishesItsRecordTwice)
{
    WKTechList* list = listOn("kejimokuai");
    ASSERT_NE(list, nullptr);
    // Has to come before the reload, because the first load already publishes the selection.
    count(list);
    page_->reloadControls(reply("nineTechs.xml"));

    EXPECT_EQ(list->getSelectItem(), tile(list, 1));
    // The marker hangs on the tile's background, beside the tile, which is why it is looked up
    // there and drawn above it with order 99.
    EXPECT_EQ(markedTags(list), std::vector<int>{1});
    engine::Node* marker = background(list, 1)->getChildByTag(WKTechItem::kMarkerTag);
    EXPECT_EQ(marker->getZOrder(), 99);
    EXPECT_EQ(marker->getPosition(), engine::Point(15, 12));
    EXPECT_FLOAT_EQ(marker->getScale(), 0.9f);
    ASSERT_NE(list->getDictValue(), nullptr);
    EXPECT_EQ(list->getDictValue()->valueForKey("techname")->getString(), "七星阵");
    EXPECT_EQ(list->getStringValue()->getString(), "1");
    // The first load publishes the same record twice, while a tap publishes once. Listeners must
    // cope with the repeat.
    EXPECT_EQ(events_.count, 2);
    EXPECT_EQ(support::buttonSounds(), 0) << "no sound without a tap";
}

TEST_F(WKTechListTest, TappedTileTakesTheMarkerAndStaysSelectedAcrossReloads)
{
    WKTechList* list = listOn("techgrid-tall");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("fiveTechs.xml"));
    count(list);
    // Sounds are compared with this earlier count, so only the tap adds to the difference.
    const int sounds = support::buttonSounds();

    tap(tile(list, 3));

    EXPECT_EQ(markedTags(list), std::vector<int>{3});
    // The mark index counts from zero in the array, so the tile with tag 3 gives 2.
    EXPECT_EQ(list->getMarkIndex(), 2);
    EXPECT_EQ(list->getStringValue()->getString(), "3");
    EXPECT_EQ(events_.count, 1);
    EXPECT_EQ(support::buttonSounds(), sounds + 1);

    page_->reloadControls(reply("fiveTechs.xml"));
    EXPECT_EQ(markedTags(list), std::vector<int>{3});
    // The selection is carried over by the reload and must point to the tile now found in the
    // grid, not to one from before it.
    EXPECT_EQ(list->getSelectItem(), tile(list, 3));
}

TEST_F(WKTechListTest, DraggedTileStaysWhereTheGridPutIt)
{
    WKTechList* list = listOn("techgrid-tall");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("fiveTechs.xml"));
    WKTechItem* dragged = tile(list, 3);
    ASSERT_NE(dragged, nullptr);
    // A point well inside the tile, which is 103 wide and 100 high, turned into world coordinates
    // because touches are given in those.
    const engine::Point centre = dragged->convertToWorldSpace(engine::Point(50, 50));
    harness_.touchBegan(1, centre.x, centre.y);
    harness_.touchMoved(1, centre.x + 40, centre.y - 30);
    harness_.touchEnded(1, centre.x + 40, centre.y - 30);
    EXPECT_EQ(dragged->getPosition(), engine::Point(1, 2));
    // The finger ends 40 to the right and 30 lower, yet the tile is selected all the same: a drag
    // leaves the place alone but still counts as a choice.
    EXPECT_EQ(list->getMarkIndex(), 2);
    EXPECT_TRUE(harness_.logged("------------------move"));
}

TEST_F(WKTechListTest, PictureKeyThatIsNoPlainNameLeavesItsTileWithoutAPicture)
{
    WKTechList* list = listOn("techgrid-tall");
    ASSERT_NE(list, nullptr);
    // Empties the log first, so that the refusals counted below come from this reload alone.
    harness_.clearLog();
    page_->reloadControls(reply("unplainTechs.xml"));
    ASSERT_NE(tile(list, 1), nullptr);
    EXPECT_NE(tile(list, 1)->getTexture(), nullptr);
    WKTechItem* refused = tile(list, 2);  // "2/x" reads as tag 2
    ASSERT_NE(refused, nullptr);
    // A refused name costs the tile its picture only. The tile itself is built and can be found by
    // its tag.
    EXPECT_EQ(refused->getTexture(), nullptr);
    int refusals = 0;
    for (const std::string& line : harness_.logLines()) {
        // The refused name is never tried as a picture.
        if (line.find("secret") != std::string::npos) {
            EXPECT_NE(line.find("not a plain picture name"), std::string::npos) << line;
        }
        if (line.find("tech list: not a plain picture name") != std::string::npos) ++refusals;
    }
    EXPECT_EQ(refusals, 2);
}

TEST_F(WKTechListTest, SecondFingerNeverHitsTheList)
{
    WKTechList* list = listOn("techgrid-tall");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("fiveTechs.xml"));
    engine::Node* target = tile(list, 4);
    engine::Point centre = target->convertToWorldSpace(engine::Point(50, 50));

    // This finger stays down while the second one touches and leaves tile 4. Lifted earlier, it
    // would make the second touch an ordinary tap.
    harness_.touchBegan(1, 900, 620);  // the first finger, away from the list
    harness_.touchBegan(2, centre.x, centre.y);
    harness_.touchEnded(2, centre.x, centre.y);
    harness_.touchEnded(1, 900, 620);

    // Still the first tile, chosen by the load, so the touch on tile 4 changed nothing.
    EXPECT_EQ(list->getMarkIndex(), 0);
    EXPECT_EQ(markedTags(list), std::vector<int>{1});
}

TEST_F(WKTechListTest, LiftedTouchOnAMarkedTileMovesTheTutorialOn)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    ASSERT_TRUE(guide->loadGuideFile("techguide"));
    WKTechList* list = listOn("techgrid-tall");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("fiveTechs.xml"));
    // The tile exists only after the reload, so the guide can be attached no earlier, and the
    // guide file has to be loaded before that.
    guide->attachGuideNode(tile(list, 2));
    tap(tile(list, 2));

    EXPECT_FALSE(guide->isGuideRun());
    ASSERT_NE(guide->getCurFunc(), nullptr);
    EXPECT_EQ(guide->getCurFunc()->getString(), "closeDetailPanel");
    // The tap does both jobs: it moves the tutorial to its next function and selects tile 2, index
    // 1.
    EXPECT_EQ(list->getMarkIndex(), 1);
}

// --- Tutorial lookups ---

struct LookupCase {
    const char* name;
    // Despite its name this is matched with the picture key: 7 finds the record whose techid is
    // "7", not the entry at array index 7.
    int index;
    bool found;
};

const LookupCase kLookupCases[] = {
    {"KnownPictureKeyRunsTheStep", 7, true},
    {"UnknownPictureKeyAbandonsTheTutorial", 99, false},
};

void PrintTo(const LookupCase& row, std::ostream* out) { *out << row.name; }

class WKTechListLookupTest : public WKTechListTest, public testing::WithParamInterface<LookupCase> {};

// Asks for a tile before there is any data, then lets the reload settle the question. The early
// null is not a failure, since the known key still has its script afterwards.
TEST_P(WKTechListLookupTest, LookupBeforeTheDataIsAnsweredByTheReload)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // Loaded first, so that there is a script whose survival or removal can be seen after the
    // reload.
    ASSERT_TRUE(guide->loadGuideFile("techguide"));
    WKTechList* list = listOn("kejimokuai");
    ASSERT_NE(list, nullptr);

    EXPECT_EQ(list->getChildByIndex(GetParam().index), nullptr) << "the data is awaited";
    page_->reloadControls(reply("nineTechs.xml"));

    EXPECT_EQ(guide->getCommandList()->count() > 0, GetParam().found) << "an abandoned tutorial has no script";
    // Asked again now that the data is there, the same call answers at once with the tile, or with
    // null for the unknown key.
    engine::Node* found = list->getChildByIndex(GetParam().index);
    if (GetParam().found) {
        auto* item = dynamic_cast<WKTechItem*>(found);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getItemInfo()->valueForKey("techid")->getString(), "7");
    } else {
        EXPECT_EQ(found, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Lookups, WKTechListLookupTest, testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
