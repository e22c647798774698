/*
 * Builds list cells for different scheme numbers, fills them from JSON items and checks the label,
 * icons and pictures that result. The scheme, given at creation, decides which item keys are read
 * and how the cell is laid out; filling again updates the same cell. The last tests press the
 * cell's button and follow the call to the registered target, which the cell does not keep alive.
 */
#include "widgets/WKListCell.h"

#include "core/WKPlayerDataManager.h"
#include "framework/WKButton.h"
#include "support/Harness.h"
#include "widgets/listTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Point;
using engine::Size;

// Cells of 220 x 56; the pictures of tests/fixtures/widgets/lists load.
class WKListCellTest : public testing::Test {
protected:
    WKListCellTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("widgets/lists"); }

    static WKListCell* fill(WKListCell* cell, const char* json)
    {
        // Returns the cell, so that a test can create, fill and read it in one expression.
        cell->setItem(liststest::dictFromJson(json), false);
        return cell;
    }
    static std::string text(WKListCell* cell) { return cell->getCellLabel()->getString(); }

    support::Harness harness_;
};

struct FillCase {
    const char* name;
    int scheme;
    const char* item;
    const char* text;
};

// The blank " " is what the label shows when no text was taken from the item. Scheme 3 demands at
// least two bytes, so "x" is dropped, whereas one Chinese character already takes three in UTF-8.
// A general without a level is shown with LV 0.
const FillCase kFillCases[] = {
    {"NamesOfScheme0", 0, R"({"name": "关羽"})", "关羽"},
    {"NamesOfScheme9", 9, R"({"name": "农田"})", "农田"},
    {"EquipmentFrameNeedsTwoBytes", 3, R"({"name": "x"})", " "},
    {"PlayersOfScheme7", 7, R"({"playername": "阿斗"})", "阿斗"},
    {"EquipmentOfScheme8", 8, R"({"equipname": "青釭剑"})", "青釭剑"},
    {"GeneralWithoutALevel", 5, R"({"generalname": "赵云"})", "赵云 LV 0"},
    {"BuildingWithItsLevel", 6, R"({"buildname": "主城", "buildlevel": "3"})", "主城 LV 3"},
    {"Scheme11ShowsNothing", 11, R"({"name": "x"})", " "},
};

class WKListCellFillTest : public WKListCellTest, public testing::WithParamInterface<FillCase> {};

TEST_P(WKListCellFillTest, LabelShowsTheItemTextOfTheScheme)
{
    WKListCell* cell = WKListCell::create(Size(220, 56), GetParam().scheme, false);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(text(fill(cell, GetParam().item)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Schemes, WKListCellFillTest, testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKListCellTest, BuildingPlacesTheButtonAndTheLabel)
{
    WKListCell* cell = WKListCell::create(Size(220, 56), 0, false);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getContentSize(), Size(220, 56));
    EXPECT_EQ(cell->getCellButton()->getPreferredSize(), Size(220, 56));
    // The middle of the cell: 220 / 2 and 56 / 2.
    EXPECT_EQ(cell->getCellLabel()->getPosition(), Point(110, 28));
    EXPECT_EQ(cell->getCellLabel()->getZOrder(), WKListCell::kLabelZ);
    EXPECT_EQ(cell->getCellLabel()->getFontSize(), 22);
    EXPECT_EQ(cell->getIcon(), nullptr) << "name-frame schemes have no status icon";
    WKListCell* other = WKListCell::create(Size(220, 56), 1, false);
    ASSERT_NE(other->getIcon(), nullptr);
    EXPECT_EQ(other->getIcon()->getPosition(), Point(288, 26));
    // Present but fully transparent until an item asks for it.
    EXPECT_EQ(other->getIcon()->getOpacity(), 0);
}

TEST_F(WKListCellTest, PositionColoursTheNameOfScheme4)
{
    // The colour follows from the value under "postion"; the key has to be spelled as it is here.
    WKListCell* cell = fill(WKListCell::create(Size(220, 56), 4, false), R"({"name": "铁甲", "postion": "5"})");
    EXPECT_EQ(text(cell), "铁甲");
    EXPECT_EQ(cell->getCellLabel()->getColor(), engine::Color3B(97, 211, 135));
}

TEST_F(WKListCellTest, GeneralNameTakesTheColourOfItsGrade)
{
    // The grade is not part of the item: generalid "7" leads to the entry "general7", whose yanse
    // picks the colour. The entry must therefore exist before the cell is filled.
    WKPlayerDataManager::sharedInstance()->setGeneralInfo(liststest::dictFromJson(R"({"general7": {"yanse": "4"}})"));
    WKListCell* cell = fill(WKListCell::create(Size(266, 80), 1, false), R"({"generalname": "关羽", "generalid": "7"})");
    EXPECT_EQ(text(cell), "关羽");
    EXPECT_EQ(cell->getCellLabel()->getColor(), engine::Color3B(241, 160, 15));
    // Scheme 1 uses a larger font than the 22 of scheme 0.
    EXPECT_EQ(cell->getCellLabel()->getFontSize(), 26);

    fill(cell, R"({"generalname": "", "generalid": "7"})");
    EXPECT_EQ(text(cell), "关羽") << "an empty name keeps the last one";
}

TEST_F(WKListCellTest, EquippedMarkShowsOnlyForEquippedGenerals)
{
    WKListCell* cell = fill(WKListCell::create(Size(266, 80), 1, false), R"({"generalname": "关羽", "inequip": "1"})");
    engine::Sprite* mark = cell->getIcon();
    ASSERT_NE(mark, nullptr);
    // The mark is switched through its opacity and stays a child, so the pointer taken here is
    // still good after the next fill.
    EXPECT_EQ(mark->getOpacity(), 255);
    EXPECT_EQ(mark->getPosition(), Point(86, 72));
    EXPECT_FLOAT_EQ(mark->getScaleX(), 1.68f);
    EXPECT_FLOAT_EQ(mark->getScaleY(), 1.38f);
    fill(cell, R"({"generalname": "张飞", "inequip": "0"})");
    EXPECT_EQ(mark->getOpacity(), 0);
}

TEST_F(WKListCellTest, PictureSchemeShowsThePictureBehindTheButton)
{
    WKListCell* cell = WKListCell::create(Size(150, 120), 2, false);
    // Set before filling, because the index decides whether the separator is added: 4 % 3 is 1,
    // the middle of three.
    cell->setIndex(4);
    fill(cell, R"({"pic": "1001", "generalname": "关羽"})");

    engine::Node* picture = cell->getChildByTag(WKListCell::kPictureTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), Size(60, 50));
    // Centred in the 150 x 120 cell, and drawn at -1 so that it lies below the button.
    EXPECT_EQ(picture->getPosition(), Point(75, 60));
    EXPECT_EQ(picture->getZOrder(), -1);
    engine::Node* separator = cell->getChildByTag(WKListCell::kSeparatorTag);
    ASSERT_NE(separator, nullptr) << "index 4 is the middle of its row of three";
    EXPECT_EQ(separator->getPosition(), Point(102, 10));
    EXPECT_EQ(cell->getIcon2()->getOpacity(), 200);
    EXPECT_EQ(cell->getCellLabel()->getPosition(), Point(75, 112));
    EXPECT_EQ(text(cell), "关羽");
}

TEST_F(WKListCellTest, OneByteNameLeavesTheNameStripHidden)
{
    WKListCell* cell = WKListCell::create(Size(150, 120), 2, false);
    // The first cell of its row, as 3 % 3 is 0, so no separator is expected.
    cell->setIndex(3);
    fill(cell, R"({"pic": "1001", "generalname": "A"})");
    // The strip needs a name of more than one byte, but the label shows the single letter all the
    // same.
    EXPECT_EQ(cell->getIcon2()->getOpacity(), 0);
    EXPECT_EQ(text(cell), "A");
    EXPECT_EQ(cell->getChildByTag(WKListCell::kSeparatorTag), nullptr);
}

TEST_F(WKListCellTest, PictureNamedOutsideTheEquipmentFolderIsNotLoaded)
{
    WKListCell* cell = WKListCell::create(Size(150, 120), 2, false);
    fill(cell, R"({"pic": "../ui/item/sword", "generalname": "关羽"})");
    // The name is refused before a picture node is made, and the log quotes it in full.
    EXPECT_EQ(cell->getChildByTag(WKListCell::kPictureTag), nullptr);
    EXPECT_TRUE(harness_.logged("grid cell: not a plain picture name (../ui/item/sword)"));
}

// Records the cells and indexes its action is called with.
class CellTaps : public engine::Object {
public:
    // Must keep this parameter list, the sender and its index, to be usable as a ControlSelector.
    void onTap(engine::Object* cell, unsigned index)
    {
        cells.push_back(cell);
        indexes.push_back(index);
    }
    std::vector<engine::Object*> cells;
    std::vector<unsigned> indexes;
};

TEST_F(WKListCellTest, TouchDownReportsTheCellAndItsIndex)
{
    WKListCell* cell = WKListCell::create(Size(220, 56), 0, false);
    engine::Ref<CellTaps> taps = new CellTaps();
    // Gives up the reference that came with new, leaving the Ref as the only owner.
    taps->release();
    cell->setCellAction(taps, engine::selector<engine::ControlSelector>(&CellTaps::onTap));
    cell->setIndex(6);

    // Sends the event straight to the button, so neither a touch nor a hit test is involved.
    cell->getCellButton()->sendActionsForControlEvents(engine::kControlEventTouchDown);

    ASSERT_EQ(taps->cells.size(), 1u);
    EXPECT_EQ(taps->cells[0], cell);
    EXPECT_EQ(taps->indexes[0], 6u);
    // One press plays one sound effect.
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().size(), 1u);
}

TEST_F(WKListCellTest, TapAfterTheTargetIsGoneCallsNobody)
{
    WKListCell* cell = WKListCell::create(Size(220, 56), 0, false);
    {
        engine::Ref<CellTaps> taps = new CellTaps();
        taps->release();
        // Registering must not retain the target: the Ref is its only owner, so it is destroyed at
        // the end of this block.
        cell->setCellAction(taps, engine::selector<engine::ControlSelector>(&CellTaps::onTap));
    }
    // The cell sees that its target has gone and reports null instead of the old address, which is
    // what makes the press below harmless.
    EXPECT_EQ(cell->getCellTarget(), nullptr);
    cell->getCellButton()->sendActionsForControlEvents(engine::kControlEventTouchDown);  // no crash
}

}  // namespace
