/*
 * Exercises the nine-position formation board: its cells, the marks on them, the values it
 * publishes and the requests it sends. Formation data opens and fills positions, a selection then
 * marks them, and a tap on a marked position sends a new arrangement whose successful reply makes
 * the page load its data again. A tap on an unmarked, occupied position picks its general instead.
 * Requests are counted from startRequests_, and tests that expect none wait briefly for one before
 * they look at what was sent.
 */
#include "generals/WKFormationControl.h"

#include "formationGridFixture.h"

#include "generals/WKFormationControlCell.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using formgridtest::FormationGridFixture;

// Adds nothing to the shared grid fixture; it gives the suite its name and the parameterised
// suites below a common base.
class WKFormationControlTest : public FormationGridFixture {};

// --- Set-up ---

TEST_F(WKFormationControlTest, NineClosedCellsNumberedByColumnsFromTheRight)
{
    // The harness log is printed on failure, as a missing board usually means that the layout did
    // not load.
    ASSERT_NE(board(), nullptr) << testing::PrintToString(harness_.logLines());
    struct Place {
        int position;
        float x;
        float y;
        int z;
    };
    // For position p the column is (p - 1) / 3 and the row (p - 1) % 3, with x = 207 - 101 *
    // column, y = 197 - 96 * row and z = row + 1. Position 6 is column 1, row 2: x 106, y 5, z 3.
    // Cells of 91 by 86 therefore lie 10 apart both ways, and lower rows are drawn over higher
    // ones.
    const Place places[] = {
        {1, 207, 197, 1}, {2, 207, 101, 2}, {3, 207, 5, 3}, {4, 106, 197, 1}, {5, 106, 101, 2},
        {6, 106, 5, 3},   {7, 5, 197, 1},   {8, 5, 101, 2},  {9, 5, 5, 3},
    };
    // Exactly the cells and no other child.
    EXPECT_EQ(board()->getChildrenCount(), 9u);
    for (const Place& place : places) {
        // Adds the position to any failure message inside the loop.
        SCOPED_TRACE(place.position);
        WKFormationControlCell* one = cell(place.position);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->getPosition(), engine::Point(place.x, place.y));
        EXPECT_EQ(one->getAnchorPoint(), engine::Point(0, 0));
        EXPECT_EQ(one->getZOrder(), place.z);
        EXPECT_EQ(one->getContentSize(), engine::Size(91, 86));
        EXPECT_FALSE(one->isEnabled());
        EXPECT_FALSE(one->getZoomOnTouchDown());
        EXPECT_EQ(one->getItem(), nullptr);
    }
    // Before any data these are null, which differs from the empty values that a loaded formation
    // can leave.
    EXPECT_EQ(board()->getSelectedGeneral(), nullptr);
    EXPECT_EQ(board()->getFormationID(), nullptr);
    EXPECT_EQ(board()->getGeneralPics(), nullptr);
}

TEST_F(WKFormationControlTest, ACellHasBothBackgroundsAndHiddenFramesOverThePortrait)
{
    ASSERT_NE(board(), nullptr);
    WKFormationControlCell* one = cell(5);
    EXPECT_EQ(one->getPreferredSize(), engine::Size(91, 86));
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    // The texture cache gives the same object for the same path, so comparing pointers is enough
    // to identify the picture.
    EXPECT_EQ(one->getBackgroundSpriteForState(engine::kControlStateNormal)->getTexture(),
              textures->addImage("ui/ccbResources/wujiangmokuai/buzhen_pic_buzhenwujiangdi.png"));
    EXPECT_EQ(one->getBackgroundSpriteForState(engine::kControlStateDisabled)->getTexture(),
              textures->addImage("ui/ccbResources/wujiangmokuai/buzhen_pic_meiyouwujiangdi.png"));

    engine::Sprite* picked = one->getSelectedFrame();
    ASSERT_NE(picked, nullptr);
    EXPECT_TRUE(shows(picked, "ui/ccbResources/wujiangmokuai/wujiang_xuanzhong_xiao.png"));
    EXPECT_EQ(picked->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(picked->getPosition(), engine::Point(0, 0));
    EXPECT_FALSE(picked->isVisible());
    // Both frames sit at 99, well above the portrait, which is added at 0.
    EXPECT_EQ(picked->getZOrder(), 99);

    engine::Sprite* invite = one->getHighlightFrame();
    ASSERT_NE(invite, nullptr);
    EXPECT_TRUE(shows(invite, "ui/ccbResources/wujiangmokuai/wujiang_pic_xunlianxuanzhong1.png"));
    EXPECT_EQ(invite->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // The middle of the cell: 91 / 2 = 45.5 and 86 / 2 = 43.
    EXPECT_EQ(invite->getPosition(), engine::Point(45.5f, 43));
    EXPECT_FALSE(invite->isVisible());
    EXPECT_EQ(invite->getZOrder(), 99);
    // The picture change already runs while the frame is hidden.
    EXPECT_EQ(invite->getNumberOfRunningActions(), 1u);
    // 0.3 s per picture: a little after the first frame change the second picture shows.
    harness_.stepFrames(10, 0.035f);
    // Ten steps of 0.035 s make 0.35 s, past the first change at 0.3 s and short of the next at
    // 0.6 s.
    EXPECT_TRUE(shows(invite, "ui/ccbResources/wujiangmokuai/wujiang_pic_xunlianxuanzhong2.png"));
    EXPECT_FALSE(one->isCellHighlighted());
    EXPECT_FALSE(one->isCellSelected());
}

// --- Formation data ---

struct PositionCase {
    // Also serves as the test name, so it must be unique and hold only letters and digits.
    const char* name;
    int position;
    bool open;
    const char* item;       // null: no id at all
    const char* portrait;   // null: no portrait
};

// The odd positions are open and the even ones closed. An open position without a general holds an
// empty string, while a closed one holds null even if the data name a general for it; the test
// tells these two apart.
const PositionCase kPositionCases[] = {
    {"OpenAndEmpty", 1, true, "", nullptr},
    {"ClosedByZeroDropsItsGeneral", 2, false, nullptr, nullptr},
    {"OpenWithAGeneral", 3, true, "2048", "wujiang/guanyu.png"},
    {"ClosedByAnEmptyFlag", 4, false, nullptr, nullptr},
    {"OpenWithAnotherGeneral", 5, true, "4096", "wujiang/zhangfei.png"},
    {"ClosedByFalse", 6, false, nullptr, nullptr},
    {"OpenWithTheThirdGeneral", 7, true, "1024", "wujiang/zhaoyun.png"},
    {"ClosedAndEmpty", 8, false, nullptr, nullptr},
    {"OpenBottomLeft", 9, true, "", nullptr},
};

class WKFormationControlPositionTest : public WKFormationControlTest,
                                       public testing::WithParamInterface<PositionCase> {};

TEST_P(WKFormationControlPositionTest, FormationDataOpensAndFillsThePosition)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    const PositionCase& row = GetParam();
    WKFormationControlCell* one = cell(row.position);
    EXPECT_EQ(one->isEnabled(), row.open);
    // Null in the table demands a null item, and "" demands an item that exists and is empty.
    if (row.item) {
        ASSERT_NE(one->getItem(), nullptr);
        EXPECT_EQ(one->getItem()->getString(), row.item);
    } else {
        EXPECT_EQ(one->getItem(), nullptr);
    }
    if (row.portrait) {
        engine::Sprite* avatar = one->getGeneralAvatar();
        ASSERT_NE(avatar, nullptr);
        EXPECT_TRUE(shows(avatar, row.portrait));
        EXPECT_EQ(avatar->getParent(), one);
        EXPECT_EQ(avatar->getZOrder(), 0);
        // The portrait is scaled down and centred on the same point as the highlight frame.
        EXPECT_FLOAT_EQ(avatar->getScale(), 0.64f);
        EXPECT_EQ(avatar->getPosition(), engine::Point(45.5f, 43));
    } else {
        EXPECT_EQ(one->getGeneralAvatar(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, WKFormationControlPositionTest, testing::ValuesIn(kPositionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKFormationControlTest, FormationDataClearsEveryMarkAndPublishesAnEmptyValue)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    board()->reloadData(selection("1024", "1"));
    // Makes sure that there are marks to clear; without them the checks after the reload would
    // prove nothing.
    ASSERT_EQ(highlighted(), (std::vector<int>{1, 3, 5, 7, 9}));
    loadFormation();
    EXPECT_TRUE(highlighted().empty());
    EXPECT_TRUE(selected().empty());
    ASSERT_NE(board()->getFormationID(), nullptr);
    EXPECT_EQ(board()->getFormationID()->getString(), "3");
    // The published value is replaced by an empty dictionary, not by null, so that related
    // controls receive something to clear themselves with.
    ASSERT_NE(board()->getDictValue(), nullptr);
    EXPECT_EQ(board()->getDictValue()->count(), 0u);
    // The picked general outlives the reload.
    ASSERT_NE(board()->getSelectedGeneral(), nullptr);
    EXPECT_EQ(board()->getSelectedGeneral()->getString(), "1024");
}

TEST_F(WKFormationControlTest, ANewFormationReplacesThePortraitsAndClosesPositions)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    board()->reloadData(formationData("formation-unnamed.xml", {{"1024", "zhaoyun"}}));
    // A formation without an id stores an empty string, so the id of the earlier formation does
    // not linger.
    EXPECT_EQ(board()->getFormationID()->getString(), "");
    EXPECT_FALSE(cell(7)->isEnabled());
    EXPECT_EQ(cell(7)->getGeneralAvatar(), nullptr);
    // Cell 7 had a portrait and cell 1 never did, so equal child counts show that the sprite
    // itself was removed and not just the pointer to it.
    EXPECT_EQ(cell(7)->getChildrenCount(), cell(1)->getChildrenCount()) << "the old portrait is gone";
    ASSERT_NE(cell(5)->getGeneralAvatar(), nullptr);
    // The general 1024 now stands on 5, where its portrait has replaced the earlier one.
    EXPECT_TRUE(shows(cell(5)->getGeneralAvatar(), "wujiang/zhaoyun.png"));
}

struct PictureCase {
    const char* name;
    const char* picture;
    const char* shown;  // null: no portrait
};

// Length is counted in characters, not bytes: the single Chinese character takes three bytes in
// UTF-8 and still counts as one. A name with a folder or an escape is not used as a path, even
// though "wujiang/" followed by "../wujiang/zhaoyun" would lead to an existing portrait; it gets
// the icon, like a name without a picture.
const PictureCase kPictureCases[] = {
    {"OneLetterShowsNoPortrait", "z", nullptr},
    {"OneChineseCharacterShowsNoPortrait", "赵", nullptr},
    {"EmptyShowsNoPortrait", "", nullptr},
    {"AnUnreadablePortraitFallsBackToTheIcon", "nobody", "Icon.png"},
    {"TwoLettersAreAName", "zhaoyun", "wujiang/zhaoyun.png"},
    {"AFolderInTheNameFallsBackToTheIcon", "../wujiang/zhaoyun", "Icon.png"},
    {"AnEscapeFallsBackToTheIcon", "zhao%2Fyun", "Icon.png"},
};

class WKFormationControlPictureTest : public WKFormationControlTest,
                                      public testing::WithParamInterface<PictureCase> {};

TEST_P(WKFormationControlPictureTest, ThePictureNameDecidesThePortraitButNeverTheGeneral)
{
    ASSERT_NE(board(), nullptr);
    board()->reloadData(formationData("formation-unnamed.xml", {{"1024", GetParam().picture}}));
    WKFormationControlCell* one = cell(5);
    ASSERT_NE(one->getItem(), nullptr);
    EXPECT_EQ(one->getItem()->getString(), "1024");
    // A missing or replaced portrait is only a matter of display; the position still counts as
    // occupied.
    EXPECT_TRUE(one->holdsGeneral());
    if (GetParam().shown) {
        EXPECT_TRUE(shows(one->getGeneralAvatar(), GetParam().shown));
    } else {
        EXPECT_EQ(one->getGeneralAvatar(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, WKFormationControlPictureTest, testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKFormationControlTest, WithoutThePortraitTableTheGeneralsStandUnseen)
{
    ASSERT_NE(board(), nullptr);
    // The plain reply carries no portrait table, so the ids are known but no picture name is.
    board()->reloadData(reply("formation.xml"));
    EXPECT_EQ(cell(7)->getItem()->getString(), "1024");
    EXPECT_EQ(cell(7)->getGeneralAvatar(), nullptr);
}

TEST_F(WKFormationControlTest, DataWithoutAFormationLeavesTheBoardAsItWas)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    // Data without a formation are ignored as a whole: the id, the open positions and the generals
    // all stay.
    board()->reloadData(reply("formation-missing.xml"));
    EXPECT_EQ(board()->getFormationID()->getString(), "3");
    EXPECT_TRUE(cell(7)->isEnabled());
    EXPECT_EQ(cell(7)->getItem()->getString(), "1024");
}

// --- Selection ---

struct SelectionCase {
    const char* name;
    const char* general;
    const char* allow;
    // Positions in rising order, compared with the lists that highlighted() and selected() return.
    std::vector<int> highlighted;
    std::vector<int> selected;
    const char* value;        // the published "generalid", null for an empty value
    const char* stringValue;  // null: left unset
};

// Only an allowance of exactly "1" highlights, and it then covers every open position, the
// general's own included. The selected position is the one where the general stands, published as
// "position:null", for example "7:null". For a general off the board, or on a closed position, the
// dictionary is empty and the string stays unset.
const SelectionCase kSelectionCases[] = {
    {"OnTheBoardAndAllowed", "1024", "1", {1, 3, 5, 7, 9}, {7}, "1024", "7:null"},
    {"OnTheBoardWithoutAllowance", "2048", nullptr, {}, {3}, "2048", "3:null"},
    {"OnTheBoardAllowanceNotOne", "4096", "2", {}, {5}, "4096", "5:null"},
    {"OffTheBoardAndAllowed", "555", "1", {1, 3, 5, 7, 9}, {}, nullptr, nullptr},
    {"OffTheBoardWithoutAllowance", "555", nullptr, {}, {}, nullptr, nullptr},
    {"StandingOnAClosedPositionCountsAsOff", "8192", "1", {1, 3, 5, 7, 9}, {}, nullptr, nullptr},
};

void PrintTo(const SelectionCase& row, std::ostream* out) { *out << row.name; }

class WKFormationControlSelectionTest : public WKFormationControlTest,
                                        public testing::WithParamInterface<SelectionCase> {};

TEST_P(WKFormationControlSelectionTest, ASelectionMarksThePositionsAndPublishesTheGeneral)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    const SelectionCase& row = GetParam();
    // The selection comes after the formation, since it can mark only positions that the formation
    // has opened.
    board()->reloadData(selection(row.general, row.allow));
    EXPECT_EQ(highlighted(), row.highlighted);
    EXPECT_EQ(selected(), row.selected);
    // The picked general is remembered even when it is off the board; a later placement from
    // outside depends on that.
    ASSERT_NE(board()->getSelectedGeneral(), nullptr);
    EXPECT_EQ(board()->getSelectedGeneral()->getString(), row.general);
    ASSERT_NE(board()->getDictValue(), nullptr);
    EXPECT_EQ(support::compactJson(board()->getDictValue()),
              row.value ? std::string("{\"generalid\":\"") + row.value + "\"}" : std::string("{}"));
    if (row.stringValue) {
        ASSERT_NE(board()->getStringValue(), nullptr);
        EXPECT_EQ(board()->getStringValue()->getString(), row.stringValue);
    } else {
        EXPECT_EQ(board()->getStringValue(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Selections, WKFormationControlSelectionTest, testing::ValuesIn(kSelectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKFormationControlTest, ThePublishedGeneralReachesTheRelatedControls)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    board()->reloadData(selection("2048", "1"));
    // The label is a separate control on the page, so its text shows that the value left the
    // board.
    auto* label = dynamic_cast<WKValueLabel*>(page_->controlByName("picked", -1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "2048");
}

// --- Placements ---

struct PlacementCase {
    const char* name;
    const char* general;
    int target;
    const char* info;  // the encoded "formationInfo"; null: nothing is sent
};

// Entries have the form position:general, joined by ";" and percent-encoded, so the first row
// reads 3:1024;7:2048: 1024 leaves 7 for 3, and 2048 takes its place. A general from outside has
// no place to give back, so the displaced one gets no entry. Ids must be plain non-negative
// integers in range, and a drop on the general's own position changes nothing and is not sent.
const PlacementCase kPlacementCases[] = {
    {"OntoAnOccupiedPositionSwapsTheTwo", "1024", 3, "3%3A1024%3B7%3A2048"},
    {"OntoAnEmptyPositionMovesOnlyThePicked", "1024", 1, "1%3A1024"},
    {"FromOutsideOntoAnOccupiedPositionDisplacesWithoutEntry", "555", 3, "3%3A555"},
    {"FromOutsideOntoAnEmptyPosition", "555", 9, "9%3A555"},
    {"OntoItsOwnPositionSendsNothing", "1024", 7, nullptr},
    {"APickedIdWithParametersSendsNothing", "12&x=1", 1, nullptr},
    {"ANegativePickedIdSendsNothing", "-5", 1, nullptr},
    {"AnIdPastTheIntegersSendsNothing", "99999999999", 9, nullptr},
};

void PrintTo(const PlacementCase& row, std::ostream* out) { *out << row.name; }

class WKFormationControlPlacementTest : public WKFormationControlTest,
                                        public testing::WithParamInterface<PlacementCase> {};

TEST_P(WKFormationControlPlacementTest, ATapOnAMarkedPositionSendsTheNewArrangement)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    const PlacementCase& row = GetParam();
    board()->reloadData(selection(row.general, "1"));
    // Sounds are counted from here, because earlier steps may have played some.
    const int before = support::buttonSounds();
    tap(cell(row.target));
    EXPECT_EQ(support::buttonSounds(), before + 1);
    if (!row.info) {
        // The request is expected not to come, so the result is ignored and the short limit bounds
        // the wait.
        harness_.http().waitForRequests(startRequests_ + 1, std::chrono::milliseconds(100));
        EXPECT_TRUE(sent().empty());
        // When nothing is sent no reply will follow to clear the marks, so the tap itself clears
        // them.
        EXPECT_TRUE(highlighted().empty());
        EXPECT_TRUE(selected().empty());
        return;
    }
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 1));
    EXPECT_EQ(sent(), std::vector<std::string>{std::string("general!saveFormation?formationId=3&formationInfo=") +
                                               row.info + "&#save formation"});
    // Nothing changes before the reply.
    EXPECT_EQ(highlighted(), (std::vector<int>{1, 3, 5, 7, 9}));
    // The general still stands on 7; the board changes only through formation data that arrive
    // later.
    EXPECT_EQ(cell(7)->getItem()->getString(), "1024");
    EXPECT_TRUE(strip()->getWaitingForData());
}

INSTANTIATE_TEST_SUITE_P(Placements, WKFormationControlPlacementTest, testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKFormationControlTest, WithoutAFormationIdOnlyTheArrangementIsSent)
{
    ASSERT_NE(board(), nullptr);
    board()->reloadData(formationData("formation-unnamed.xml", {{"1024", "zhaoyun"}}));
    // Set after the load, which would otherwise store the id again. With null the parameter is
    // left out of the request, not sent empty.
    board()->setFormationID(nullptr);
    board()->reloadData(selection("555", "1"));
    tap(cell(5));
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 1));
    EXPECT_EQ(sent(), std::vector<std::string>{"general!saveFormation?formationInfo=5%3A555&#save formation"});
}

TEST_F(WKFormationControlTest, AStandingGeneralWithAnUnsafeIdBlocksTheSwap)
{
    ASSERT_NE(board(), nullptr);
    board()->reloadData(formationData("formation.xml", {}));
    // Placed on the cell directly. In a swap this general would have to be written for position 7,
    // and the ";" and ":" in its id would read as a further entry, 9:1.
    cell(3)->setItem(engine::String::create("2048;9:1"));
    board()->reloadData(selection("1024", "1"));
    tap(cell(3));
    harness_.http().waitForRequests(startRequests_ + 1, std::chrono::milliseconds(100));
    EXPECT_TRUE(sent().empty());
    // The log names the id that stopped the save; neither half of the swap is sent.
    EXPECT_TRUE(harness_.logged("formation: general id is not a plain integer, nothing saved (2048;9:1)"));
}

TEST_F(WKFormationControlTest, AnUnsafeFormationIdSendsNothing)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    // The formation id goes through the same kind of check as the general ids; the "&" here would
    // otherwise begin another parameter.
    board()->setFormationID(engine::String::create("3&formationInfo=1:1"));
    board()->reloadData(selection("555", "1"));
    tap(cell(9));
    harness_.http().waitForRequests(startRequests_ + 1, std::chrono::milliseconds(100));
    EXPECT_TRUE(sent().empty());
}

TEST_F(WKFormationControlTest, AMarkedTapWithoutAPickedGeneralOnlyClearsTheMarks)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    // Marks the cells without a selection, which leaves the board highlighted while no general is
    // picked.
    board()->highlightAllAvailableCells(true, 7);
    tap(cell(1));
    harness_.http().waitForRequests(startRequests_ + 1, std::chrono::milliseconds(100));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(highlighted().empty());
    EXPECT_TRUE(selected().empty());
}

// --- Picking ---

TEST_F(WKFormationControlTest, ATapOnAnOccupiedPositionPicksItsGeneral)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    const int before = support::buttonSounds();
    // No selection came before, so the cell is unmarked and the tap picks its general instead of
    // placing one.
    tap(cell(3));
    EXPECT_EQ(support::buttonSounds(), before + 1);
    EXPECT_EQ(board()->getSelectedGeneral()->getString(), "2048");
    EXPECT_EQ(board()->getStringValue()->getString(), "3:null");
    EXPECT_EQ(support::compactJson(board()->getDictValue()), "{\"generalid\":\"2048\"}");
    EXPECT_EQ(selected(), std::vector<int>{3});
    // A tap carries no allowance, so the general's position is selected but no target is
    // highlighted.
    EXPECT_TRUE(highlighted().empty());
    EXPECT_EQ(dynamic_cast<WKValueLabel*>(page_->controlByName("picked", -1))->getString(), "2048");
    // Picking is local to the page and must not reach the server.
    harness_.http().waitForRequests(startRequests_ + 1, std::chrono::milliseconds(100));
    EXPECT_TRUE(sent().empty());
}

TEST_F(WKFormationControlTest, PickingAGeneralOnTheBoardSelectsItInTheStrip)
{
    ASSERT_NE(board(), nullptr);
    ASSERT_NE(strip(), nullptr);
    loadFormation();
    strip()->reloadData(reply("generals.xml"));
    // The strip must hold its tiles before the tap, or there would be nothing to select in it.
    ASSERT_EQ(strip()->getItemCount(), 3);
    tap(cell(3));
    ASSERT_NE(strip()->getSelectItem(), nullptr);
    EXPECT_EQ(strip()->getSelectItem()->getItemInfo()->valueForKey("generalid")->getString(), "2048");
    // The index counts from 0, so 2048 is at 1.
    EXPECT_EQ(strip()->getMarkIndex(), 1) << "tiles run from the largest id: 4096, 2048, 1024";
    // Selecting the tile in the strip leaves the board's published value as it was.
    EXPECT_EQ(support::compactJson(board()->getDictValue()), "{\"generalid\":\"2048\"}");
}

TEST_F(WKFormationControlTest, ATapOnAnEmptyPositionOnlyClicks)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    const int before = support::buttonSounds();
    tap(cell(1));
    EXPECT_EQ(support::buttonSounds(), before + 1);
    // The position is open, but its empty item does not count as a general, so neither the pick
    // nor the string value changes.
    EXPECT_EQ(board()->getSelectedGeneral(), nullptr);
    EXPECT_EQ(board()->getStringValue(), nullptr);
    EXPECT_TRUE(selected().empty());
}

TEST_F(WKFormationControlTest, AFingerOnAnOpenCellPicksAndOnAClosedOneDoesNothing)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    // A point near the middle of the 91 by 86 cell, turned into the world coordinates that touches
    // use.
    const engine::Point closed = cell(2)->convertToWorldSpace(engine::Point(45, 43));
    harness_.touchBegan(0, closed.x, closed.y);
    harness_.touchEnded(0, closed.x, closed.y);
    EXPECT_EQ(board()->getSelectedGeneral(), nullptr);

    const engine::Point open = cell(5)->convertToWorldSpace(engine::Point(45, 43));
    harness_.touchBegan(0, open.x, open.y);
    // Checked between touch down and touch up, to show that the pick does not wait for the finger
    // to lift.
    EXPECT_EQ(board()->getSelectedGeneral()->getString(), "4096") << "picked on touch down";
    harness_.touchEnded(0, open.x, open.y);
    EXPECT_EQ(selected(), std::vector<int>{5});
}

// --- Replies ---

TEST_F(WKFormationControlTest, ASavedArrangementReloadsThePage)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    board()->reloadData(selection("1024", "1"));
    answer("saveFormation", "saveFormation-done.xml");
    // The reload is sent by the page when the save has been answered, so its reply is queued
    // before the tap as well.
    answer("getFormation", "formation.xml");
    tap(cell(1));
    deliver(1);
    // The second request must be out before its reply can be delivered.
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 2));
    EXPECT_EQ(sent().back(), "general!getFormation?#page data");
    deliver(2);
    // A few frames let the page hand the new data on to its controls.
    harness_.stepFrames(3);
    EXPECT_TRUE(highlighted().empty()) << "the reload cleared the marks" ;
    // The pick survives this reload too, although its marks are gone.
    EXPECT_EQ(board()->getSelectedGeneral()->getString(), "1024");
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(WKFormationControlTest, ARefusedArrangementIsShownAndTheMarksStay)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    board()->reloadData(selection("1024", "1"));
    answer("saveFormation", "saveFormation-refused.xml");
    tap(cell(1));
    deliver(1);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"该武将正在训练中"});
    // Gives a reload the chance to appear; a refused save must not cause one, so only the save
    // itself is counted.
    harness_.http().waitForRequests(startRequests_ + 2, std::chrono::milliseconds(100));
    EXPECT_EQ(sent().size(), 1u);
    // With the marks and the pick both kept, the player can tap another position straight away.
    EXPECT_EQ(highlighted(), (std::vector<int>{1, 3, 5, 7, 9}));
    EXPECT_TRUE(strip()->getWaitingForData()) << "the strip waits for its next reload";
}

TEST_F(WKFormationControlTest, AReplyAfterTheBoardIsGoneReachesNobody)
{
    ASSERT_NE(board(), nullptr);
    loadFormation();
    board()->reloadData(selection("1024", "1"));
    answer("saveFormation", "saveFormation-done.xml");
    harness_.stepFrame();  // nothing but the test holds the page any more
    tap(cell(1));
    // A weak reference does not keep the board alive, so it turns null when the board is
    // destroyed.
    engine::WeakRef<WKFormationControl> alive(board());
    page_->removeFromParent();
    // The fixture's pointer would dangle after the removal.
    page_ = nullptr;
    // Fatal on purpose: if the board still lived, the late reply would find it and the rest would
    // prove nothing.
    ASSERT_EQ(alive.get(), nullptr);
    deliver(1);
    harness_.http().waitForRequests(startRequests_ + 2, std::chrono::milliseconds(100));
    // A board still listening would have asked for the page data, making two requests.
    EXPECT_EQ(sent().size(), 1u);
}

// --- Tutorial ---

TEST_F(WKFormationControlTest, ALookupBeforeTheFormationIsAnsweredByTheFirstFormationReload)
{
    ASSERT_NE(board(), nullptr);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    ASSERT_TRUE(guide->loadGuideFile("formguide"));
    // The index is the position number. Before the formation arrives the lookup gives null and the
    // board notes that an answer is owed.
    EXPECT_EQ(board()->getChildByIndex(5), nullptr) << "the data is awaited";
    board()->reloadData(selection("1024", "1"));
    EXPECT_TRUE(board()->getWaitingForData()) << "a selection does not answer";
    // The formation settles the open lookup: the waiting flag drops and the tutorial gets its
    // node.
    loadFormation();
    EXPECT_FALSE(board()->getWaitingForData());
    EXPECT_GT(guide->getCommandList()->count(), 0u) << "found: the tutorial goes on";
    // With the data loaded the same lookup answers at once.
    EXPECT_EQ(board()->getChildByIndex(5), cell(5));
}

TEST_F(WKFormationControlTest, ATapTellsTheTutorial)
{
    ASSERT_NE(board(), nullptr);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    ASSERT_TRUE(guide->loadGuideFile("formguide"));
    loadFormation();
    // Attached after the formation, when position 3 is open and can take the tap.
    guide->attachGuideNode(cell(3));
    tap(cell(3));
    // The tap on the attached cell ends the running guide step.
    EXPECT_FALSE(guide->isGuideRun());
}

}  // namespace
