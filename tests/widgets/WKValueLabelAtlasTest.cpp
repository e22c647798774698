/*
 * Exercises a label that draws numbers from a digit picture, shows a bar for the value's share of
 * a range and calls a handler when touched. Text passes through setString, where the limit rule
 * and a character mapping produce the string held by the inner atlas label, so the tests read
 * getLabel()->getString() instead of the text they passed in. Values can also arrive through
 * reloadData, which looks the key up in the reply and then in the player record. Bar and digits
 * are both placed by the content size, so the geometry tests set a size before the value.
 */
#include "widgets/WKValueLabelAtlas.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "widgets/WKValueLabelAtlasLoader.h"
#include "widgets/widgetTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using widgetstest::dictFromJson;

// The atlas cells the label draws, -1 where a byte draws nothing.
std::vector<int> glyphs(engine::LabelAtlas* label)
{
    std::vector<int> cells;
    for (unsigned i = 0; i < label->getString().size(); ++i) cells.push_back(label->getGlyphIndex(i));
    return cells;
}

// In the expected cells ':' selects the 万 picture, ';' the colon and '<' the slash, because the
// cells follow the digits in ASCII order. A real colon therefore has to be moved one cell on, or
// it would be drawn as 万.
struct CellCase {
    const char* name;
    int limit;
    const char* text;
    const char* cells;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CellCase. Without it a failing row is printed as raw bytes.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

// With limit 1, 25000 becomes 2万 with the remaining 5000 cut off, and 万 then becomes ':', giving
// "2:". With limit 2 the same number keeps all its digits.
const CellCase kCellCases[] = {
    {"TenThousandsTakeTheWanCell", 1, "25000", "2:"},
    {"ColonTakesItsOwnCell", 0, "12:30", "12;30"},
    {"SlashTakesItsCell", 0, "3/5", "3<5"},
    {"WanWrittenOutTakesItsCell", 0, "3万", "3:"},
    {"LimitTwoKeepsTheNumber", 2, "25000", "25000"},
};

class WKValueLabelAtlasCellTest : public testing::TestWithParam<CellCase> {
protected:
    // harness_ is a member and so is built before this body runs, which means the path is added
    // with the harness already in place.
    WKValueLabelAtlasCellTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("widgets"); }
    support::Harness harness_;
};

TEST_P(WKValueLabelAtlasCellTest, TextIsMappedToTheDigitPicture)
{
    WKValueLabelAtlas* label = WKValueLabelAtlas::create();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getLabel(), nullptr);
    // The limit goes in before the text, since setString is the step whose result is checked.
    label->setLimit(GetParam().limit);
    label->setString(GetParam().text);
    EXPECT_EQ(label->getLabel()->getString(), GetParam().cells);
}

// The row name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, WKValueLabelAtlasCellTest, testing::ValuesIn(kCellCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKValueLabelAtlasTest : public testing::Test {
protected:
    WKValueLabelAtlasTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("widgets"); }

    WKValueLabelAtlas* sized(float width, float height)
    {
        WKValueLabelAtlas* label = WKValueLabelAtlas::create();
        label->setContentSize(engine::Size(width, height));
        return label;
    }

    support::Harness harness_;
};

TEST_F(WKValueLabelAtlasTest, NewLabelShowsZeroAndAnEmptyBar)
{
    WKValueLabelAtlas* label = WKValueLabelAtlas::create();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isEnabled());
    EXPECT_TRUE(label->getSwallowsTouches());
    EXPECT_EQ(label->getLabel()->getString(), "0");
    EXPECT_EQ(label->getLabel()->getZOrder(), 2);
    // The bar sprite exists from creation, at z order 1 below the digits at 2, and stays invisible
    // through its empty texture rect until a range and a value give it a width.
    auto* bar = dynamic_cast<engine::Sprite*>(label->getChildByTag(WKValueLabelAtlas::kRangeBarTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getZOrder(), 1);
    EXPECT_EQ(bar->getTextureRect(), engine::Rect(0, 0, 0, 0));
}

// A plain TEST is used because the fixture would add the search path. Creation must still succeed
// with neither digits nor bar, and each setter below must cope with the null inner label.
TEST(WKValueLabelAtlasWithoutPicturesTest, MissingDigitPictureLeavesAUsableControl)
{
    support::Harness harness;  // no search path to the pictures
    WKValueLabelAtlas* label = WKValueLabelAtlas::create();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLabel(), nullptr);
    EXPECT_EQ(label->getChildByTag(WKValueLabelAtlas::kRangeBarTag), nullptr);
    label->setRange(10);
    label->setKey("copper");
    label->reloadData(dictFromJson(R"({"copper":"7"})"));
    label->setString("12:30");
    EXPECT_EQ(label->getLabel(), nullptr);
}

TEST_F(WKValueLabelAtlasTest, CharactersWithoutAGlyphDrawNothing)
{
    WKValueLabelAtlas* label = WKValueLabelAtlas::create();
    label->setString("1:x元");
    // "元" is three bytes, none of them a cell of the picture.
    EXPECT_EQ(glyphs(label->getLabel()), (std::vector<int>{1, 11, -1, -1, -1, -1}));
    // Bytes that draw nothing still take up a cell's width: 6 * 24 = 144.
    EXPECT_EQ(label->getLabel()->getContentSize(), engine::Size(6 * 24, 30));
}

TEST_F(WKValueLabelAtlasTest, RangeBarTakesItsShareAndAValueBelowOneKeepsIt)
{
    WKValueLabelAtlas* label = sized(150, 30);
    label->setRange(100);
    label->setString("40");
    auto* bar = dynamic_cast<engine::Sprite*>(label->getChildByTag(WKValueLabelAtlas::kRangeBarTag));
    ASSERT_NE(bar, nullptr);
    // 40 of 100 is 0.4, and 0.4 * 150 gives a width of 60.
    EXPECT_EQ(bar->getTextureRect(), engine::Rect(0, 0, 60, 28));
    EXPECT_EQ(bar->getAnchorPoint(), engine::Point(1, 0.5f));
    // With the anchor at the middle of its right edge and x at the label's full width, the bar
    // stays flush right and grows to the left.
    EXPECT_EQ(bar->getPosition(), engine::Point(150, 15));
    label->setString("0");
    // A value below one leaves the bar as it was, so the 60 of the previous value remains instead
    // of shrinking to 0.
    EXPECT_EQ(bar->getTextureRect(), engine::Rect(0, 0, 60, 28));
    label->setString("900");
    // 900 of 100 would be nine times the width; the share is held at the full 150.
    EXPECT_EQ(bar->getTextureRect(), engine::Rect(0, 0, 150, 28));
}

TEST_F(WKValueLabelAtlasTest, DigitLabelFollowsTheAnchor)
{
    WKValueLabelAtlas* label = sized(150, 30);
    label->setKey("copper");
    label->reloadData(dictFromJson(R"({"copper":"7"})"));
    // Changing the anchor moves the digits at once, without another reload: x = 0 * 150 and y =
    // 0.5 * 30 = 15.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    EXPECT_EQ(label->getLabel()->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(label->getLabel()->getPosition(), engine::Point(0, 15));
}

TEST_F(WKValueLabelAtlasTest, ReloadReadsTheDataThenThePlayerRecordAndNeedsAKey)
{
    WKValueLabelAtlas* label = WKValueLabelAtlas::create();
    // No key is set yet, so the reload leaves the initial "0" even though the data holds a value.
    label->reloadData(dictFromJson(R"({"copper":"7"})"));
    EXPECT_EQ(label->getLabel()->getString(), "0");

    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setDict(dictFromJson(R"({"player":{"copper":"88"}})"));
    label->setKey("copper");
    label->reloadData(dictFromJson(R"({"copper":"7"})"));
    EXPECT_EQ(label->getLabel()->getString(), "7");
    // An empty string counts as missing, so the lookup goes on to the player record and finds 88.
    label->reloadData(dictFromJson(R"({"copper":""})"));
    EXPECT_EQ(label->getLabel()->getString(), "88");
    label->setKey("food");
    label->reloadData(dictFromJson(R"({})"));
    // A key found in neither place empties the text; it does not keep the earlier 88.
    EXPECT_EQ(label->getLabel()->getString(), "");
}

class TapCounter : public engine::Object {
public:
    static TapCounter* create()
    {
        auto* counter = new TapCounter();
        counter->autorelease();
        return counter;
    }
    void onTap(engine::Object* sender, unsigned event)
    {
        ++taps;
        lastSender = sender;
        lastEvent = event;
    }
    int taps = 0;
    // Kept only to compare identity; the sender is not retained.
    engine::Object* lastSender = nullptr;
    unsigned lastEvent = 0;
};

TEST_F(WKValueLabelAtlasTest, HitAndTouchEndCallTheHandlerWithTheLabel)
{
    WKValueLabelAtlas* label = sized(150, 30);
    harness_.scene()->addChild(label);
    // The label does not keep its target alive, so this reference has to hold the counter for the
    // length of the test.
    engine::Ref<TapCounter> counter(TapCounter::create());
    label->setTouchHandle(counter, nullptr);
    // A null selector registers nothing, not even the target.
    EXPECT_EQ(label->getTarget(), nullptr);
    label->setTouchHandle(counter, engine::selector<engine::ControlSelector>(&TapCounter::onTap));

    engine::Touch* touch = engine::Touch::create();
    touch->setTouchInfo(0, engine::Point(10, 630), engine::Point(10, 10));
    // The hit test itself already calls the handler, and the end of the touch calls it again, so
    // one full touch counts two taps while ccTouchBegan adds none.
    EXPECT_NE(label->hitTest(touch, nullptr), nullptr);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(counter->lastSender, label);
    EXPECT_EQ(counter->lastEvent, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(label->ccTouchBegan(touch, nullptr));
    label->ccTouchEnded(touch, nullptr);
    EXPECT_EQ(counter->taps, 2);

    label->setEnabled(false);
    engine::Touch* again = engine::Touch::create();
    again->setTouchInfo(0, engine::Point(10, 630), engine::Point(10, 10));
    // A disabled label reports no hit, which also means the handler is not reached.
    EXPECT_EQ(label->hitTest(again, nullptr), nullptr);
    EXPECT_EQ(counter->taps, 2);
}

TEST_F(WKValueLabelAtlasTest, TargetThatHasGoneIsNotCalled)
{
    WKValueLabelAtlas* label = WKValueLabelAtlas::create();
    // The drain below releases autoreleased objects. The label needs its own reference to outlive
    // it, balanced by the release at the end, while the counter is left to die.
    label->retain();
    label->setTouchHandle(TapCounter::create(), engine::selector<engine::ControlSelector>(&TapCounter::onTap));
    harness_.drain();
    label->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ(label->getTarget(), nullptr);
    label->release();
}

TEST_F(WKValueLabelAtlasTest, LayoutGivesKeyRangeLimitAndAnchor)
{
    support::LayoutFixture layouts(harness_);
    engine::Ref<engine::NodeLoaderLibrary> library(engine::NodeLoaderLibrary::library());
    library->registerDefaultNodeLoaders();
    library->registerNodeLoader("WKValueLabelAtlas", WKValueLabelAtlasLoader::loader());
    ASSERT_TRUE(layouts.write("atlas", support::readFile(support::Harness::fixtureRoot() +
                                                         "widgets/value-label-atlas.json")));
    // The capacity must be known before the layout is read, because the loader resolves the range
    // to a number at that moment.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setMaxFood(300000);
    engine::LayoutReader reader(library);
    engine::Node* root = reader.readNodeGraphFromFile("atlas");
    ASSERT_NE(root, nullptr);
    auto* label = dynamic_cast<WKValueLabelAtlas*>(root->getChildByTag(1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getKey(), "copper");
    EXPECT_EQ(label->getRange(), 300000);
    EXPECT_EQ(label->getLimit(), 1);
    EXPECT_FALSE(label->getFirstReload());
    EXPECT_EQ(label->getContentSize(), engine::Size(150, 30));

    label->reloadData(dictFromJson(R"({"copper":"150000"})"));
    // 150000 is shortened to 15万 and drawn as "15:". The bar still uses the full value: 150000 /
    // 300000 * 150 = 75.
    EXPECT_EQ(label->getLabel()->getString(), "15:");
    EXPECT_EQ(label->getLabel()->getPosition(), engine::Point(75, 15));
    auto* bar = dynamic_cast<engine::Sprite*>(label->getChildByTag(WKValueLabelAtlas::kRangeBarTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getTextureRect(), engine::Rect(0, 0, 75, 28));
}

}  // namespace
