/*
 * Checks engine::LayoutReader from file to finished node tree. Most layouts are JSON text that
 * support::LayoutFixture writes as a file for the reader; others are sample files or raw bytes.
 * LayoutReaderTest holds the fixture's reader and library, and loaders are registered before the
 * read that needs them. Recording nodes, loaders, resolvers and listeners turn the calls they get
 * into short texts, so the tests compare order as well as outcome, and the harness's log lines
 * tell what was dropped or why a read gave null.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/layout/ControlLoader.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/missingPictures.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "recordingNodes.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Node;
using layouttest::OrderNode;
using layouttest::RecordingLayer;
using testing::ElementsAre;
using testing::HasSubstr;

// "Class[Child,Child[Grandchild]]" by the engine's class names, in child order; a button's
// title and backgrounds are its own, not the layout's.
std::string shape(const Node* node)
{
    // This is the engine's name, not the C++ type: a RecordingLayer shows as "Layer" and a
    // PluginControl as "Control". Tests that depend on the real type cast as well.
    std::string out = node->getClassName();
    if (node->getChildren().empty() || dynamic_cast<const engine::ControlButton*>(node)) return out;
    out += "[";
    for (size_t i = 0; i < node->getChildren().size(); ++i) out += (i ? "," : "") + shape(node->getChildren()[i]);
    return out + "]";
}

// Follows child indices downwards: {2, 0} is the first child of the third child, and an empty path
// gives the node itself. A null node or an index past the end gives nullptr rather than an access
// out of range.
Node* child(Node* node, std::initializer_list<size_t> path)
{
    for (size_t index : path) {
        if (!node || index >= node->getChildrenCount()) return nullptr;
        node = node->getChildren()[index];
    }
    return node;
}

std::string samplePath(const char* name)
{
    return support::Harness::sharedRoot() + "layout-samples/" + name;
}

// A plug-in control of the sample files: it notes the properties of its own.
class PluginControl : public engine::Control {
public:
    static PluginControl* create() { return engine::createAutoreleased<PluginControl>(); }
    std::vector<std::string> notes;
};

class PluginControlLoader : public engine::ControlLoader {
public:
    // The new loader starts with one count and autorelease() hands that count to the pool, so
    // whoever wants to keep the loader past the next clearing of the pool must retain it.
    static PluginControlLoader* loader()
    {
        auto* made = new PluginControlLoader();
        made->autorelease();
        return made;
    }
    Node* createCCNode(Node*, engine::LayoutReader*) override { return PluginControl::create(); }

    void onHandlePropTypeSpriteFrame(Node* node, Node*, const char* name, engine::SpriteFrame*,
                                     engine::LayoutReader*) override
    {
        // The frame stays out of the note; the bare name tells only that the property reached this
        // loader, and in which place among the others.
        note(node, name);
    }
    void onHandlePropTypeColor3(Node* node, Node*, const char* name, const engine::Color3B& c,
                                engine::LayoutReader*) override
    {
        note(node, std::string(name) + "=(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")");
    }
    void onHandlePropTypeString(Node* node, Node*, const char* name, const char* text, engine::LayoutReader*) override
    {
        note(node, std::string(name) + "=" + text);
    }
    void onHandlePropTypeFontTTF(Node* node, Node*, const char* name, const char* font, engine::LayoutReader*) override
    {
        note(node, std::string(name) + "=" + font);
    }
    void onHandlePropTypeFloatScale(Node* node, Node*, const char* name, float size, engine::LayoutReader*) override
    {
        // The cast avoids the six decimals that std::to_string prints for a float: a size of 35 is
        // noted as "fontSize=35", not "fontSize=35.000000".
        note(node, std::string(name) + "=" + std::to_string(static_cast<int>(size)));
    }
    void onHandlePropTypePoint(Node* node, Node* parent, const char* name, const engine::Point& p,
                               engine::LayoutReader* reader) override
    {
        // Wrapping the name in std::string compares its text and not the pointer. Only the
        // plug-in's own point is noted; the others go on to the base loader, which keeps the
        // ordinary position of the control working.
        if (std::string(name) == "labelPosition") {
            note(node, std::string(name) + "=(" + std::to_string(static_cast<int>(p.x)) + "," +
                           std::to_string(static_cast<int>(p.y)) + ")");
        } else {
            ControlLoader::onHandlePropTypePoint(node, parent, name, p, reader);
        }
    }
    void onHandlePropTypeScaleLock(Node* node, Node* parent, const char* name, const engine::Point& scale,
                                   engine::LayoutReader* reader) override
    {
        if (std::string(name) == "imageScale") {
            char text[64];
            // %g prints at most six significant digits, so a float 1.3, which is slightly off as a
            // double, still reads "(1.3,1.3)".
            std::snprintf(text, sizeof text, "%s=(%g,%g)", name, scale.x, scale.y);
            note(node, text);
        } else {
            ControlLoader::onHandlePropTypeScaleLock(node, parent, name, scale, reader);
        }
    }

private:
    // The cast is unchecked and holds because createCCNode() of this loader makes nothing but
    // PluginControl nodes. A change there has to be matched here.
    static void note(Node* node, const std::string& text) { static_cast<PluginControl*>(node)->notes.push_back(text); }
};

class LayoutReaderTest : public testing::Test {
protected:
    // The recording loaders go into the shared library before the reader is made, so both test
    // classes can be named in any layout of this fixture. The library is shared, so what a test
    // registers through library_ is also what other users of it find.
    LayoutReaderTest() : layouts_(harness_), library_(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary())
    {
        library_->registerNodeLoader("RecordingLayer", layouttest::RecordingLayerLoader::loader());
        library_->registerNodeLoader("OrderNode", layouttest::OrderNodeLoader::loader());
        reader_ = new engine::LayoutReader(library_);
        // The count goes from 1 at new to 2 when the Ref takes the reader, and back to 1 here.
        // Releasing before the assignment would destroy the reader.
        reader_->release();  // the fixture's Ref holds the only count
    }

    Node* read(const std::string& name, engine::Object* owner = nullptr, engine::Size size = engine::Size(960, 640))
    {
        return reader_->readNodeGraphFromFile(name, owner, size);
    }

    // Writes the text under the fixed name "test" and reads it back, so log lines of these reads
    // name test.ccbi. A second call in one test replaces the file of the first.
    Node* readJson(const std::string& json, engine::Object* owner = nullptr, engine::Size size = engine::Size(960, 640))
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and therefore compiles
        // only in functions returning void.
        EXPECT_TRUE(layouts_.write("test", json));
        return read("test", owner, size);
    }

    // Members are built in this order: layouts_ is given harness_ in the constructor, so the
    // harness has to come first, and it is destroyed last.
    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::NodeLoaderLibrary* library_;
    engine::Ref<engine::LayoutReader> reader_;
};

// --- The sample files ---

TEST_F(LayoutReaderTest, CustomPropertiesSampleBuildsItsTree)
{
    // A class name without a loader fails the whole read, so the sample's root class is tied to
    // the recording loader first.
    library_->registerNodeLoader("HelloCocosBuilderLayer", layouttest::RecordingLayerLoader::loader());
    auto* root = dynamic_cast<RecordingLayer*>(read(samplePath("custom-properties-animation")));
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(shape(root), "Layer[Sprite,LayerGradient,ParticleSystem,Sprite,Sprite,LabelBMFont,ControlButton,"
                           "ControlButton,ControlButton,ControlButton,ControlButton,ControlButton,Sprite,Sprite,"
                           "ControlButton]");
    EXPECT_EQ(root->getContentSize(), engine::Size(960, 640));
    EXPECT_TRUE(root->isTouchEnabled());  // "touchEnabled", for the touch platforms
    // The letter before each value tells the type it arrived as: i for an integer, d for a
    // floating-point number, b for a boolean and s for a string.
    EXPECT_THAT(root->custom, ElementsAre("mCustomPropertyInt=i:123", "mCustomPropertyFloat=d:123.44",
                                          "mCustomPropertyBoolean=b:true",
                                          "mCustomPropertyString=s:Hello Custom Property."));
    EXPECT_THAT(root->members, ElementsAre("mBurstSprite=Sprite"));
    EXPECT_EQ(root->memberNodes[0], child(root, {0}));
    EXPECT_THAT(root->asked,
                ElementsAre("control onMenuTestClicked", "control onSpriteTestClicked", "control onButtonTestClicked",
                            "control onAnimationsTestClicked", "control onParticleSystemTestClicked",
                            "control onScrollViewTestClicked", "control onTimelineCallbackSoundClicked"));
    // Every button calls the root on touch up inside.
    for (size_t i : {6, 7, 8, 9, 10, 11, 14}) static_cast<engine::Control*>(child(root, {i}))->sendActionsForControlEvents(32);
    // Seven indices, each sent the event 32, give seven entries. A button wired to another event
    // would leave the list short.
    EXPECT_EQ(root->events, std::vector<unsigned>(7, 32));
    EXPECT_THAT(root->loaded, ElementsAre(15u));

    // Percent positions are truncated to whole points of the parent's size.
    EXPECT_EQ(child(root, {0})->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(child(root, {0})->getScaleX(), 2.5f);
    EXPECT_EQ(child(root, {3})->getPosition(), engine::Point(134, 506));
    EXPECT_EQ(child(root, {4})->getPosition(), engine::Point(580, 536));
    EXPECT_EQ(child(root, {6})->getPosition(), engine::Point(270, 366));
    auto* menus = static_cast<engine::ControlButton*>(child(root, {6}));
    EXPECT_EQ(menus->getTitleForState(engine::kControlStateNormal), "Menus & Items");
    // 40 % of 960 is 384 exactly; 14 % of 640 is 89.6 and is cut to 89, the same truncation that
    // positions get.
    EXPECT_EQ(menus->getPreferredSize(), engine::Size(384, 89));  // 40 % × 14 % of the root

    // Every standard property name was understood by its loader.
    EXPECT_FALSE(harness_.logged("unexpected"));
    // "unexpected" marks a standard property that a loader dropped, "not taken" a custom value
    // that nobody accepted, so the two checks cover both ways in which a value can get lost.
    EXPECT_FALSE(harness_.logged("not taken"));
}

TEST_F(LayoutReaderTest, CustomPropertiesSampleKeepsItsTimelines)
{
    library_->registerNodeLoader("HelloCocosBuilderLayer", layouttest::RecordingLayerLoader::loader());
    Node* root = read(samplePath("custom-properties-animation"));
    ASSERT_NE(root, nullptr);
    engine::LayoutAnimationManager* manager = reader_->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getRootNode(), root);
    ASSERT_EQ(manager->getSequences().size(), 2u);
    EXPECT_EQ(manager->getSequenceId("Wiggly buttons"), 1);
    // The sequence is chained to its own id, so its successor is itself.
    EXPECT_EQ(manager->getSequence(1)->chainedId, 1);
    EXPECT_EQ(manager->getAutoPlaySequenceId(), 0);

    Node* logo = child(root, {4});
    // A node's animation is looked up by the node and the sequence id together; the same button or
    // logo can have a different timeline in each sequence.
    const engine::LayoutNodeSequence* timeline = manager->getNodeSequence(logo, 0);
    ASSERT_NE(timeline, nullptr);
    // ASSERT, because the lines below index into the list and would read past its end if the count
    // were wrong.
    ASSERT_EQ(timeline->properties.size(), 2u);
    EXPECT_EQ(timeline->properties[1].name, "rotation");
    EXPECT_EQ(timeline->properties[1].keyframes[0].value.numbers[0], 38.5f);
    // The base value keeps the file's own numbers, not the resolved point: 60.416668 % of the
    // width 960 is 580, the x at which the sample's tree places this same node. Storing the
    // resolved point here would lose the unit the keyframes are written in.
    const engine::LayoutValue* base = manager->getBaseValue(logo, "position");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->numbers[0], 60.416668f);
    EXPECT_EQ(base->code, 4u);
    EXPECT_EQ(manager->getBaseValue(logo, "anchorPoint"), nullptr);  // not animated
    // The first button wiggles in the second timeline only through its rotation.
    const engine::LayoutNodeSequence* wiggle = manager->getNodeSequence(child(root, {6}), 1);
    ASSERT_NE(wiggle, nullptr);
    EXPECT_EQ(wiggle->properties[0].keyframes.size(), 4u);
}

TEST_F(LayoutReaderTest, ControlEventsSampleReadsItsShortenedNestedFile)
{
    library_->registerNodeLoader("TestButtons", layouttest::RecordingLayerLoader::loader());
    // The nested file has to exist under the name the sample refers to before the read starts,
    // since a nested file that is not found makes the whole read give null.
    ASSERT_TRUE(layouts_.writeFixture("TestHeader", "test-header"));
    auto* root = dynamic_cast<RecordingLayer*>(read(samplePath("control-events-nested")));
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(shape(root), "Layer[LayerGradient,Node[ControlButton,LabelBMFont],Layer[LabelTTF],LabelTTF,LabelTTF]");
    EXPECT_FALSE(root->isTouchEnabled());  // "isTouchEnabled" false
    // The nested root stands where the placeholder was, at its place: top-left of the root.
    Node* header = child(root, {2});
    EXPECT_EQ(header->getPosition(), engine::Point(0, 640));
    // The nested root resolves its size against 960 × 640, the size of the layer around it, and
    // not against the placeholder it replaces.
    EXPECT_EQ(header->getContentSize(), engine::Size(960, 60));  // measured against the placeholder's parent
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(static_cast<engine::LabelTTF*>(child(header, {0}))->getString(), "Header");
    // Each file read gets a manager of its own. The outer file's comes first and the nested one's
    // second, in the order the files are opened.
    ASSERT_EQ(reader_->getAnimationManagers().size(), 2u);
    EXPECT_EQ(reader_->getAnimationManagers()[1]->getRootNode(), header);

    // One selector for all nine control events.
    static_cast<engine::Control*>(child(root, {1, 0}))->sendActionsForControlEvents(511);
    // 511 is 1 + 2 + 4 and so on up to 256, all nine event bits. The button calls its target once
    // for each bit, lowest first.
    EXPECT_EQ(root->events, (std::vector<unsigned>{1, 2, 4, 8, 16, 32, 64, 128, 256}));
    // The name is resolved a single time during the read, although the selector then serves nine
    // events.
    EXPECT_THAT(root->asked, ElementsAre("control handleButton:event:"));
    EXPECT_THAT(root->members, ElementsAre("lblText=LabelBMFont"));

    auto* custom = static_cast<engine::LabelTTF*>(child(root, {3}));
    EXPECT_EQ(custom->getString(), "Custom TTF");
    EXPECT_EQ(custom->getFontName(), "comic andy.ttf");
    EXPECT_EQ(custom->getFontSize(), 50.0f);
    EXPECT_EQ(custom->getDimensions(), engine::Size(384, 128));
    EXPECT_EQ(custom->getPosition(), engine::Point(480, 500));
    EXPECT_EQ(custom->getHorizontalAlignment(), engine::TextAlignment::Center);
    EXPECT_FALSE(harness_.logged("unexpected"));
}

TEST_F(LayoutReaderTest, PluginClassesSampleReachesTheirOwnLoaders)
{
    // Two loader objects of one class stand behind the two plug-in names; both make PluginControl
    // nodes, which is what lets the casts below work.
    library_->registerNodeLoader("RCButtonScene", layouttest::RecordingLayerLoader::loader());
    library_->registerNodeLoader("RCImageButton", PluginControlLoader::loader());
    library_->registerNodeLoader("RCCheckButton", PluginControlLoader::loader());
    auto* root = dynamic_cast<RecordingLayer*>(read(samplePath("plugin-classes-cjk")));
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(shape(root), "Layer[LayerGradient,ParticleSystem,Node[ControlButton,LabelTTF,ControlButton,ControlButton,"
                           "ControlButton,ControlButton,LabelTTF],LabelTTF,LabelTTF,Control,Control,Control]");
    // The root takes itself under an empty name, before any child.
    EXPECT_THAT(root->members, ElementsAre("=Layer", "unselecedLabel=LabelTTF", "selecedLabel=LabelTTF",
                                           "checkButton=Control"));
    // The text "=Layer" gives only the class; comparing pointers shows that the node handed over
    // was the root itself and not another layer.
    EXPECT_EQ(root->memberNodes[0], root);
    EXPECT_THAT(static_cast<PluginControl*>(child(root, {5}))->notes,
                ElementsAre("imageDisplayFrame", "selectedColor=(150,150,150)"));
    // Properties are noted in file order, mixed types included. The control's ordinary position
    // and scale do not appear, since the loader passes those names on to its base class.
    EXPECT_THAT(static_cast<PluginControl*>(child(root, {7}))->notes,
                ElementsAre("string=勾选框", "fontName=Helvetica", "fontSize=35", "labelPosition=(100,0)",
                            "labelColor=(252,249,255)", "selectedLabelColor=(46,46,46)", "normalSpriteFrame",
                            "selectedSpriteFrame", "imageScale=(1.3,1.3)"));

    auto* back = static_cast<engine::ControlButton*>(child(root, {2, 0}));
    EXPECT_EQ(back->getTitleForState(engine::kControlStateNormal), "返回");
    EXPECT_EQ(back->getTag(), 1);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(child(root, {2, 1}))->getString(), "按 钮 展 示");
    EXPECT_FALSE(child(root, {4})->isVisible());
    // -1 stands for no sequence to start by itself; the three sequences are still there to be run
    // by name or id.
    EXPECT_EQ(reader_->getAnimationManager()->getAutoPlaySequenceId(), -1);
    EXPECT_EQ(reader_->getAnimationManager()->getSequences().size(), 3u);
    // The frame named from a sheet that is not there is logged, not fatal.
    EXPECT_TRUE(harness_.logged("u_mbutten01.png"));
}

}  // namespace

namespace {

// --- Positions, sizes and scales against the parent ---

struct PlacementCase {
    const char* name;
    // Pasted unchanged into the JSON list after the type name, so it must be valid JSON there: two
    // numbers, a comma and a type given as a quoted name or a number.
    const char* value;  // the property's values after its type
    // Worked out for the 200 × 100 parent: "topLeft" with 10, 20 gives y = 100 − 20 = 80, and
    // "topRight" also x = 200 − 10 = 190. As percent, 33.3 of 200 is 66.6 and becomes 66; −1.5 of
    // 100 becomes −1, where rounding down would give −2. A "resolution" position keeps its
    // fraction, 10.5.
    float x, y;        // the resulting position or size
    // Whether the reader must log an unknown type. It is compared for equality, so a row with
    // false also fails when a known type is logged.
    bool logs;
};

// The parent is 200 × 100.
const PlacementCase kPositionCases[] = {
    {"BottomLeft", "10, 20, \"bottomLeft\"", 10, 20, false},
    {"TopLeft", "10, 20, \"topLeft\"", 10, 80, false},
    {"TopRight", "10, 20, \"topRight\"", 190, 80, false},
    {"BottomRight", "10, 20, \"bottomRight\"", 190, 20, false},
    {"Percent", "25, 50, \"percent\"", 50, 50, false},
    {"PercentTruncates", "33.3, 33.3, \"percent\"", 66, 33, false},
    {"NegativePercentTruncatesTowardZero", "-0.6, -1.5, \"percent\"", -1, -1, false},
    {"Resolution", "10.5, 20, \"resolution\"", 10.5f, 20, false},
    {"UnknownType", "10, 20, 9", 0, 0, true},
};

// "relative" subtracts from the parent: 200 − 30 = 170 and 100 − 40 = 60. The one-sided percents
// touch a single axis, so 50 % of the width is 100 while the height 40 stays. An unknown size type
// keeps its raw numbers, unlike an unknown position type, which ends at (0, 0).
const PlacementCase kSizeCases[] = {
    {"Absolute", "30, 40, \"absolute\"", 30, 40, false},
    {"Percent", "50, 25, \"percent\"", 100, 25, false},
    {"RelativeContainer", "30, 40, \"relative\"", 170, 60, false},
    {"HorizontalPercent", "50, 40, \"horizontalPercent\"", 100, 40, false},
    {"VerticalPercent", "30, 50, \"verticalPercent\"", 30, 50, false},
    {"Resolution", "30, 40, \"resolution\"", 30, 40, false},
    {"UnknownType", "30, 40, 7", 30, 40, true},
};

// Builds a parent of 200 × 100 with one child that has a single property, for example ["position",
// "Position", 10, 20, "topLeft"]. The parent's size has to be in place when the child is read,
// because the child's values are resolved on the spot.
std::string placedChild(const char* property, const char* type, const char* value)
{
    return std::string(R"({"class": "CCNode", "properties": [["contentSize", "Size", 200, 100]], "children": [)") +
           R"({"class": "CCNode", "properties": [[")" + property + R"(", ")" + type + "\", " + value + "]]}]}";
}

// Shared base for the position and size tests: each run writes a layout for its own row and reads
// it with a new reader, so one row cannot leave anything in the reader for the next.
class LayoutReaderPlacementTest : public testing::TestWithParam<PlacementCase> {
protected:
    Node* readChild(const char* property, const char* type)
    {
        support::LayoutFixture layouts(harness_);
        EXPECT_TRUE(layouts.write("placed", placedChild(property, type, GetParam().value)));
        engine::LayoutReader reader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        // The reader goes away when this returns, but the tree was made autoreleased and the pool
        // is not cleared here, so the child remains valid for the test's checks.
        return child(reader.readNodeGraphFromFile("placed"), {0});
    }
    support::Harness harness_;
};

// gtest ties a table to a suite by the class name, so positions and sizes need two classes; with
// one, each table would run through both tests.
class LayoutReaderPositionTest : public LayoutReaderPlacementTest {};
class LayoutReaderSizeTest : public LayoutReaderPlacementTest {};

TEST_P(LayoutReaderPositionTest, PositionsResolveAgainstTheParentSize)
{
    Node* node = readChild("position", "Position");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), engine::Point(GetParam().x, GetParam().y));
    EXPECT_EQ(harness_.logged("unknown position type"), GetParam().logs);
}

TEST_P(LayoutReaderSizeTest, SizesResolveAgainstTheParentSize)
{
    Node* node = readChild("contentSize", "Size");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getContentSize(), engine::Size(GetParam().x, GetParam().y));
    EXPECT_EQ(harness_.logged("unknown size type"), GetParam().logs);
}

// Rows print as their names in test output.
void PrintTo(const PlacementCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Types, LayoutReaderPositionTest, testing::ValuesIn(kPositionCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Types, LayoutReaderSizeTest, testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no parent node, the size passed to the read takes its place: 50 % of 300 is 150 and 25 % of
// 200 is 50, while "topRight" puts the root at 300 − 10 and 200 − 10.
TEST_F(LayoutReaderTest, RootResolvesAgainstTheGivenContainerSize)
{
    Node* root = readJson(R"({"class": "CCNode", "properties": [["contentSize", "Size", 50, 25, "percent"],
                                                                 ["position", "Position", 10, 10, "topRight"]]})",
                          nullptr, engine::Size(300, 200));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), engine::Size(150, 50));
    EXPECT_EQ(root->getPosition(), engine::Point(290, 190));
}

// "absolute" and "resolution" must both give the file's numbers unchanged, a negative scale
// included. The second child sets the two rotation axes separately, which the first child's single
// rotation does not cover.
TEST_F(LayoutReaderTest, ScalesOfBothTypesUseResolutionScaleOne)
{
    Node* root = readJson(R"({"class": "CCNode", "children": [
        {"class": "CCNode", "properties": [["scale", "ScaleLock", 2, 3, "absolute"], ["rotation", "Degrees", 45]]},
        {"class": "CCNode", "properties": [["scale", "ScaleLock", 0.5, -1, "resolution"], ["skew", "FloatXY", 10, -5],
                                           ["rotationX", "Degrees", 30], ["rotationY", "Degrees", 60]]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(child(root, {0})->getScaleX(), 2.0f);
    EXPECT_EQ(child(root, {0})->getScaleY(), 3.0f);
    EXPECT_EQ(child(root, {0})->getRotation(), 45.0f);
    EXPECT_EQ(child(root, {1})->getScaleX(), 0.5f);
    EXPECT_EQ(child(root, {1})->getScaleY(), -1.0f);
    EXPECT_EQ(child(root, {1})->getSkewX(), 10.0f);
    EXPECT_EQ(child(root, {1})->getSkewY(), -5.0f);
    EXPECT_EQ(child(root, {1})->getRotationX(), 30.0f);
    EXPECT_EQ(child(root, {1})->getRotationY(), 60.0f);
}

// --- Order ---

class LoadedOrder : public engine::NodeLoaderListener {
public:
    // Notes "tag/children" at the moment of the call, so the text shows whether the tag was
    // applied and the children were added by then: "2/1" is the node with tag 2 holding one child.
    void onNodeLoaded(Node* node, engine::NodeLoader*) override
    {
        told.push_back(std::to_string(node->getTag()) + "/" + std::to_string(node->getChildrenCount()));
    }
    std::vector<std::string> told;
};

// Reading goes depth first: a node gets its properties, custom values and children, is reported,
// and only then is added to its parent. A parent's addChild can therefore rely on a complete
// child, and changing that order breaks nodes that look at the child as it arrives.
TEST_F(LayoutReaderTest, NodeIsCompleteBeforeItsParentAddsIt)
{
    LoadedOrder listener;
    // The listener is the fourth argument; the two nulls before it leave this reader without a
    // global member assigner and selector resolver.
    engine::LayoutReader reader(library_, nullptr, nullptr, &listener);
    ASSERT_TRUE(layouts_.write("order", R"({"class": "OrderNode", "properties": [["tag", "Integer", 1]], "children": [
        {"class": "OrderNode", "properties": [["tag", "Integer", 2]], "extra": [["Name", "String", "first"]],
         "children": [{"class": "CCNode", "properties": [["tag", "Integer", 3]]}]},
        {"class": "OrderNode", "properties": [["tag", "Integer", 4]], "extra": [["Name", "String", "second"]]}]})"));
    auto* root = dynamic_cast<OrderNode*>(reader.readNodeGraphFromFile("order"));
    ASSERT_NE(root, nullptr);
    // Through the three-argument addChild, with tag, custom values and children already in place.
    EXPECT_THAT(root->notes, ElementsAre("add tag=2 name=s:first children=1", "add tag=4 name=s:second children=0"));
    // The name is empty because this child is a plain CCNode in the layout, without custom values;
    // the tag is set all the same.
    EXPECT_THAT(static_cast<OrderNode*>(child(root, {0}))->notes, ElementsAre("add tag=3 name= children=0"));
    // Told child before parent, each with its children already added.
    EXPECT_THAT(listener.told, ElementsAre("3/0", "2/1", "4/0", "1/2"));
}

// A loader that makes a plain layer and a listening one in turn.
class AlternatingLoader : public engine::LayerLoader {
public:
    static AlternatingLoader* loader()
    {
        auto* made = new AlternatingLoader();
        made->autorelease();
        return made;
    }
    Node* createCCNode(Node*, engine::LayoutReader*) override
    {
        // The flag is turned before it is tested and starts as true, so the first node is plain,
        // the second listens, and so on.
        listening_ = !listening_;
        if (listening_) return layouttest::RecordingLayer::create();
        return engine::Layer::create();
    }

private:
    bool listening_ = true;
};

// One loader makes both kinds of node here, so whether a node is told itself has to be decided for
// each node. An answer remembered for the loader from its first node would send the second and
// fourth to the global listener.
TEST_F(LayoutReaderTest, ANodeThatListensIsToldItselfWhateverItsLoaderMadeBefore)
{
    library_->registerNodeLoader("Either", AlternatingLoader::loader());
    LoadedOrder listener;
    engine::LayoutReader reader(library_, nullptr, nullptr, &listener);
    ASSERT_TRUE(layouts_.write("either", R"({"class": "CCNode", "properties": [["tag", "Integer", 9]], "children": [
        {"class": "Either", "properties": [["tag", "Integer", 1]]},
        {"class": "Either", "properties": [["tag", "Integer", 2]]},
        {"class": "Either", "properties": [["tag", "Integer", 3]]},
        {"class": "Either", "properties": [["tag", "Integer", 4]]}]})"));
    Node* root = reader.readNodeGraphFromFile("either");
    ASSERT_NE(root, nullptr);
    // The listening layers (the second and the fourth) were told themselves; the global listener the rest.
    EXPECT_THAT(listener.told, ElementsAre("1/0", "3/0", "9/4"));
    // Child indices 1 and 3 are the nodes with tags 2 and 4. Each was told once, when it had no
    // children; their tags are absent from the listener's list, so no node is told twice.
    for (unsigned i : {1u, 3u}) {
        auto* layer = dynamic_cast<layouttest::RecordingLayer*>(child(root, {i}));
        ASSERT_NE(layer, nullptr) << i;
        EXPECT_THAT(layer->loaded, ElementsAre(0u)) << i;
    }
}

// Labels are measured and buttons laid out once their properties are all applied: they come out
// as the setters called in file order leave them, and the member variable sees them so.
struct LabelSizeCase {
    const char* name;
    // The inside of the JSON property list. The order of the entries is the point of the table, so
    // they must not be sorted.
    const char* properties;
    engine::Size expected;
};

const LabelSizeCase kLabelSizeCases[] = {
    {"TextAlone", R"(["string", "Text", "你好"], ["fontSize", "FloatScale", 20])", {40, 25}},
    {"ContentSizeAfterTheText",
     R"(["string", "Text", "ab"], ["fontSize", "FloatScale", 20], ["contentSize", "Size", 100, 10])", {100, 10}},
    {"ContentSizeBeforeTheText",
     R"(["contentSize", "Size", 100, 10], ["string", "Text", "ab"], ["fontSize", "FloatScale", 20])", {20, 25}},
    {"Dimensions", R"(["string", "Text", "ab cd"], ["dimensions", "Size", 30, 0], ["fontSize", "FloatScale", 20])",
     {30, 50}},
};

// Records what the member variable looks like when it is assigned.
class SeenAtAssignment : public engine::MemberVariableAssigner {
public:
    bool onAssignCCBMemberVariable(engine::Object*, const char*, Node* node) override
    {
        // For a button the title label is what gets looked at, since its position shows whether
        // the button has already been laid out.
        if (auto* button = dynamic_cast<engine::ControlButton*>(node)) node = button->getTitleLabel();
        auto* label = dynamic_cast<engine::LabelTTF*>(node);
        // False tells the reader that the variable was not taken, which is the right answer for
        // any node that is neither a label nor a button with such a label.
        if (!label) return false;
        text = label->getString();
        size = label->getContentSize();
        position = label->getPosition();
        return true;
    }
    std::string text;
    engine::Size size;
    engine::Point position;
};

// LayoutReaderTest is already a gtest fixture, so only the parameter interface is added; deriving
// from TestWithParam as well would bring in testing::Test a second time.
class LayoutReaderLabelSizeTest : public LayoutReaderTest, public testing::WithParamInterface<LabelSizeCase> {};

// The size is compared twice, after the read and as it was when the member variable was assigned.
// Measuring too late would pass the first check and fail the second.
TEST_P(LayoutReaderLabelSizeTest, LabelIsMeasuredAsItsSettersInFileOrderLeaveIt)
{
    SeenAtAssignment seen;
    engine::LayoutReader reader(library_, &seen);
    // The label names the member "title" on the root. The root is a plain node that takes no
    // members, so the request goes on to the assigner given to the reader.
    ASSERT_TRUE(layouts_.write("label", std::string(R"({"class": "CCNode", "children": [{"class": "CCLabelTTF",
        "member": ["root", "title"], "properties": [)") + GetParam().properties + "]}]}"));
    Node* root = reader.readNodeGraphFromFile("label");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(child(root, {0})->getContentSize(), GetParam().expected);
    EXPECT_EQ(seen.size, GetParam().expected);
}

void PrintTo(const LabelSizeCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Orders, LayoutReaderLabelSizeTest, testing::ValuesIn(kLabelSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The title, the size and the colour arrive one by one, and the label can be centred only when all
// of them are known. The layout has to run before the assignment, as a member variable may be used
// the moment it is set.
TEST_F(LayoutReaderTest, ButtonIsLaidOutBeforeItsMemberVariableIsAssigned)
{
    SeenAtAssignment seen;
    engine::LayoutReader reader(library_, &seen);
    ASSERT_TRUE(layouts_.write("button", R"({"class": "CCNode", "children": [{"class": "CCControlButton",
        "member": ["root", "ok"], "properties": [["title|1", "String", "确定"], ["preferedSize", "Size", 100, 40],
        ["titleColor|1", "Color3", 255, 0, 0]]}]})"));
    Node* root = reader.readNodeGraphFromFile("button");
    ASSERT_NE(root, nullptr);
    auto* button = dynamic_cast<engine::ControlButton*>(child(root, {0}));
    ASSERT_NE(button, nullptr);
    auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitleLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(100, 40));
    EXPECT_EQ(label->getString(), "确定");
    // Half of the 100 × 40 button. The same point is expected in seen.position, which was taken
    // during the read.
    EXPECT_EQ(label->getPosition(), engine::Point(50, 20));
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(seen.text, "确定");
    EXPECT_EQ(seen.position, engine::Point(50, 20));
}

// Custom values are gathered for one node at a time. Values of the first child left in the list
// would turn up on the second, which must hold its own single name and nothing else.
TEST_F(LayoutReaderTest, CustomValuesBelongToTheirOwnNode)
{
    Node* root = readJson(R"({"class": "CCNode", "children": [
        {"class": "OrderNode", "extra": [["Name", "String", "a"], ["Count", "Integer", 1], ["Ratio", "Float", 0.5],
                                         ["Shown", "Check", false]]},
        {"class": "OrderNode", "extra": [["Name", "String", "b"]]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_THAT(static_cast<OrderNode*>(child(root, {0}))->custom,
                ElementsAre("Name=s:a", "Count=i:1", "Ratio=d:0.5", "Shown=b:false"));
    EXPECT_THAT(static_cast<OrderNode*>(child(root, {1}))->custom, ElementsAre("Name=s:b"));
}

TEST_F(LayoutReaderTest, CustomValueNobodyTakesIsLoggedAndDropped)
{
    Node* root = readJson(R"({"class": "CCNode", "extra": [["mystery", "Integer", 7]]})");
    ASSERT_NE(root, nullptr);
    // ElementsAre over the whole log also asserts that there is no second line. The message
    // carries the property, the node's class and the file, which is what a person needs to find
    // the entry.
    EXPECT_THAT(harness_.logLines(), ElementsAre(R"(layout: custom property "mystery" of Node was not taken (test.ccbi))"));
}

TEST_F(LayoutReaderTest, UnknownNameOfAnotherTypeIsLoggedAndDropped)
{
    // The unknown property stands before a known one on purpose: its three colour bytes have to be
    // consumed although nobody wants them, or "visible" would be read from the wrong place.
    Node* root = readJson(R"({"class": "CCNode", "properties": [["glow", "Color3", 1, 2, 3], ["visible", "Check", false]]})");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isVisible());  // the reading went on
    EXPECT_THAT(harness_.logLines(), ElementsAre(R"(layout: unexpected Color3 property "glow" on Node (dropped))"));
}

// Values marked with platform 2 are passed over and the one marked 1 is applied. They must still
// be read in full, since "tag" stands between two skipped ones, and skipping is silent, so the log
// stays empty.
TEST_F(LayoutReaderTest, DesktopOnlyValuesAreReadAndNotApplied)
{
    Node* root = readJson(R"({"class": "CCLayer", "properties": [["visible", "Check", false, {"platform": 2}],
        ["tag", "Integer", 5, {"platform": 1}], ["isMouseEnabled", "Check", true, {"platform": 2}]]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(root->getTag(), 5);
    EXPECT_TRUE(harness_.logLines().empty());
}

// Pictures of the screen outline what a layout asked for and did not get, by the node.
TEST_F(LayoutReaderTest, PictureThatDoesNotLoadIsNotedForItsNode)
{
    // The five children cover a file that is not there, one that loads, a sheet entry, and two
    // buttons with a picture for several states. The first button lists its highlighted picture
    // before the normal one, so the answer cannot come from mere file order.
    Node* root = readJson(R"({"class": "CCNode", "children": [
        {"class": "CCSprite", "properties": [["displayFrame", "SpriteFrame", "", "ui/nowhere/zhuui_pic_gone.png"]]},
        {"class": "CCSprite", "properties": [["displayFrame", "SpriteFrame", "", "pictures/panel.png"]]},
        {"class": "CCScale9Sprite", "properties": [["spriteFrame", "SpriteFrame", "sheets/icons.plist", "icons/axe.png"]]},
        {"class": "CCControlButton", "properties": [
           ["backgroundSpriteFrame|2", "SpriteFrame", "", "ui/nowhere/lit.png"],
           ["backgroundSpriteFrame|1", "SpriteFrame", "", "ui/nowhere/normal.png"]]},
        {"class": "CCControlButton", "properties": [
           ["backgroundSpriteFrame|1", "SpriteFrame", "", "pictures/panel.png"],
           ["backgroundSpriteFrame|3", "SpriteFrame", "", "ui/nowhere/off.png"]]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine::missingPictureOf(child(root, {0})), "ui/nowhere/zhuui_pic_gone.png");
    EXPECT_EQ(engine::missingPictureOf(child(root, {1})), "");
    // For a picture out of a sheet the note holds the name of the frame, not the path of the
    // sheet.
    EXPECT_EQ(engine::missingPictureOf(child(root, {2})), "icons/axe.png");
    // A button's highlighted or disabled picture is not what it shows: only the normal one counts.
    EXPECT_EQ(engine::missingPictureOf(child(root, {3})), "ui/nowhere/normal.png");
    EXPECT_EQ(engine::missingPictureOf(child(root, {4})), "");
    // The notes are reached by free functions and belong to no reader, so they are cleared here to
    // keep them out of tests that run later in the same process.
    engine::forgetMissingPictures();
}

TEST_F(LayoutReaderTest, NoteGoesWithItsNode)
{
    engine::Ref<Node> kept = readJson(
        R"({"class": "CCNode", "children": [{"class": "CCSprite", "properties": [["displayFrame", "SpriteFrame", "", "ui/gone.png"]]}]})");
    ASSERT_NE(kept, nullptr);
    // A plain pointer that counts nothing. After the sprite is gone it serves only as a key for
    // the lookup and must not be dereferenced.
    const Node* sprite = child(kept, {0});
    EXPECT_EQ(engine::missingPictureOf(sprite), "ui/gone.png");
    // The weak reference tells when the sprite is really destroyed; without that check the last
    // expectation could pass or fail for the wrong reason.
    engine::WeakRef<Node> watch = child(kept, {0});
    kept->removeAllChildren();
    // Leaving the parent does not destroy the sprite while the autorelease pool still holds a
    // count for it, so the pool is drained first.
    harness_.drain();
    ASSERT_EQ(watch.get(), nullptr);
    // The address alone is asked about (a node made there later must not inherit the note).
    EXPECT_EQ(engine::missingPictureOf(sprite), "");
    engine::forgetMissingPictures();
}

// "touchEnabled" and "isTouchEnabled" must reach the same setter, for true and for false. The flag
// "keyboardEnabled" is known as a layer flag but not supported, so it gets a log line of its own
// and not the one for an unexpected property.
TEST_F(LayoutReaderTest, LayerFlagsComeInBothSpellings)
{
    Node* root = readJson(R"({"class": "CCNode", "children": [
        {"class": "CCLayer", "properties": [["touchEnabled", "Check", true]]},
        {"class": "CCLayer", "properties": [["isTouchEnabled", "Check", true]]},
        {"class": "CCLayer", "properties": [["isTouchEnabled", "Check", false], ["keyboardEnabled", "Check", true],
                                            ["isAccelerometerEnabled", "Check", false]]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(static_cast<engine::Layer*>(child(root, {0}))->isTouchEnabled());
    EXPECT_TRUE(static_cast<engine::Layer*>(child(root, {1}))->isTouchEnabled());
    EXPECT_FALSE(static_cast<engine::Layer*>(child(root, {2}))->isTouchEnabled());
    EXPECT_THAT(harness_.logLines(), ElementsAre(R"(layout: layer flag "keyboardEnabled" is not supported (ignored))"));
}

// --- Selectors and member variables ---

class GlobalResolver : public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    engine::ControlSelector onResolveCCBCCControlSelector(engine::Object* target, const char* name) override
    {
        // The suffix makes a call with a null target visible in the list, where it would otherwise
        // look like an ordinary one.
        asked.push_back(std::string("control ") + name + (target ? "" : " without target"));
        // The selector is a member of RecordingLayer, so events may be sent through it only to a
        // target of that class. The test that uses this resolver reads a plain CCLayer root and
        // sends none.
        return engine::selector<engine::ControlSelector>(&RecordingLayer::onControl);
    }
    bool onAssignCCBMemberVariable(engine::Object*, const char* name, Node* node) override
    {
        asked.push_back(std::string("member ") + name + "=" + node->getClassName());
        return true;
    }
    bool onAssignCCBCustomProperty(engine::Object*, const char* name, engine::Object* value) override
    {
        asked.push_back(std::string("custom ") + name + "=" + layouttest::valueText(value));
        return true;
    }
    std::vector<std::string> asked;
};

// Each button is sent the events 1, 32 and 256 but answers only to its own mask. 33 is 1 + 32, so
// the root hears two of them, and the owner hears 256 alone.
TEST_F(LayoutReaderTest, SelectorsGoToTheDocumentRootOrTheOwner)
{
    // create() returns an autoreleased node, so the Ref keeps the owner alive for the checks after
    // the read.
    engine::Ref<RecordingLayer> owner = RecordingLayer::create();
    auto* root = dynamic_cast<RecordingLayer*>(readJson(R"({"class": "RecordingLayer", "children": [
        {"class": "CCControlButton", "properties": [["ccControl", "BlockCCControl", "onRoot", "root", 33]]},
        {"class": "CCControlButton", "properties": [["ccControl", "BlockCCControl", "onOwner", "owner", 256]]}]})",
                                                        owner));
    ASSERT_NE(root, nullptr);
    EXPECT_THAT(root->asked, ElementsAre("control onRoot"));
    EXPECT_THAT(owner->asked, ElementsAre("control onOwner"));
    static_cast<engine::Control*>(child(root, {0}))->sendActionsForControlEvents(1 | 32 | 256);
    static_cast<engine::Control*>(child(root, {1}))->sendActionsForControlEvents(1 | 32 | 256);
    EXPECT_EQ(root->events, (std::vector<unsigned>{1, 32}));
    EXPECT_EQ(owner->events, (std::vector<unsigned>{256}));
}

// Four ways to end without a selector: a name the root does not know, an owner that was not given,
// an empty name and a target of "none". The first three are logged in file order; "none" is a
// legal choice and stays silent. The buttons are built in each case.
TEST_F(LayoutReaderTest, UnresolvedSelectorsAreLoggedAndTolerated)
{
    auto* root = dynamic_cast<RecordingLayer*>(readJson(R"({"class": "RecordingLayer", "children": [
        {"class": "CCControlButton", "properties": [["ccControl", "BlockCCControl", "unknownAction", "root", 32]]},
        {"class": "CCControlButton", "properties": [["ccControl", "BlockCCControl", "onOwner", "owner", 32]]},
        {"class": "CCControlButton", "properties": [["ccControl", "BlockCCControl", "", "root", 32]]},
        {"class": "CCControlButton", "properties": [["ccControl", "BlockCCControl", "ignored", "none", 32]]}]})"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 4u);
    EXPECT_THAT(harness_.logLines(),
                ElementsAre(HasSubstr(R"(layout: control selector "unknownAction" was not resolved at offset )"),
                            HasSubstr(R"(layout: control selector "onOwner" has no target (no owner) at offset )"),
                            HasSubstr("layout: control selector without a name at offset ")));
    // An unresolved button must do nothing when pressed, so sending the event neither crashes nor
    // reaches the root.
    for (Node* button : root->getChildren()) static_cast<engine::Control*>(button)->sendActionsForControlEvents(32);
    EXPECT_TRUE(root->events.empty());
}

// The root is a plain CCLayer that answers none of the three requests itself, so each falls
// through to the object given to the reader. The list also fixes the order: custom values of the
// root before its children, and a button's selector before its own member variable.
TEST_F(LayoutReaderTest, GlobalResolverAndAssignerAnswerWhatTheTargetDoesNot)
{
    GlobalResolver global;
    // One object serves twice, first as the member assigner and then as the selector resolver.
    engine::LayoutReader reader(library_, &global, &global);
    ASSERT_TRUE(layouts_.write("global", R"({"class": "CCLayer", "extra": [["rows", "Integer", 3]], "children": [
        {"class": "CCControlButton", "member": ["root", "okButton"],
         "properties": [["ccControl", "BlockCCControl", "onOk", "root", 32]]}]})"));
    Node* root = reader.readNodeGraphFromFile("global");
    ASSERT_NE(root, nullptr);
    EXPECT_THAT(global.asked, ElementsAre("custom rows=i:3", "control onOk", "member okButton=ControlButton"));
}

// "root" means the root of the file being read, "owner" the object passed to the read, and "none"
// asks nobody, so that name appears in neither list.
TEST_F(LayoutReaderTest, MemberVariablesGoToTheirTarget)
{
    engine::Ref<RecordingLayer> owner = RecordingLayer::create();
    auto* root = dynamic_cast<RecordingLayer*>(readJson(R"({"class": "RecordingLayer", "children": [
        {"class": "CCSprite", "member": ["root", "icon"]},
        {"class": "CCLabelTTF", "member": ["owner", "title"]},
        {"class": "CCNode", "member": ["none", "ignored"]}]})",
                                                        owner));
    ASSERT_NE(root, nullptr);
    EXPECT_THAT(root->members, ElementsAre("icon=Sprite"));
    EXPECT_THAT(owner->members, ElementsAre("title=LabelTTF"));
    EXPECT_EQ(owner->memberNodes[0], child(root, {1}));
}

// The reader lets go of its previous tree when the next read starts; what that read was given
// may belong to that tree.
TEST_F(LayoutReaderTest, OwnerAndSizeFromThePreviousReadOutliveTheNextRead)
{
    // The second layout needs the previous tree in two ways: as the owner that takes "title", and
    // as the place where the container size is stored. Its percent size gives 150 × 50 only if 300
    // × 200 can still be read.
    ASSERT_TRUE(layouts_.write("first", R"({"class": "RecordingLayer", "properties": [["contentSize", "Size", 300, 200]]})"));
    ASSERT_TRUE(layouts_.write("second", R"({"class": "CCNode", "properties": [["contentSize", "Size", 50, 25, "percent"]],
        "children": [{"class": "CCLabelTTF", "member": ["owner", "title"]}]})"));
    engine::WeakRef<RecordingLayer> previous = dynamic_cast<RecordingLayer*>(read("first"));
    ASSERT_NE(previous.get(), nullptr);
    engine::AutoreleasePool::current()->clear();  // the reader holds the only count
    // Still there with the pool empty, so the count that keeps the tree alive is the reader's.
    // This is the precondition for the rest of the test.
    ASSERT_NE(previous.get(), nullptr);
    // The owner takes its member mid-read; the size is read where the owner keeps it.
    Node* root = reader_->readNodeGraphFromFile("second", previous.get(), previous->getContentSize());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), engine::Size(150, 50));
    EXPECT_EQ(previous.get(), nullptr);  // gone with the read that replaced its tree
}

// The previous tree goes once the next file is decoded: a file that does not decode lets go of
// it too, and the reader keeps nothing of either.
TEST_F(LayoutReaderTest, AFileThatDoesNotReadLetsGoOfThePreviousTree)
{
    ASSERT_TRUE(layouts_.write("first", R"({"class": "RecordingLayer"})"));
    // The magic is right but the version is not: 0x06 has the bits 0, 1, 1 from the low end, which
    // is 3 less one, version 2. Decoding therefore stops right after the header.
    ASSERT_TRUE(layouts_.writeBytes("broken", {'i', 'b', 'c', 'c', 0x06, 0x00}));
    engine::WeakRef<Node> previous = read("first");
    engine::AutoreleasePool::current()->clear();  // the reader holds the only count
    ASSERT_NE(previous.get(), nullptr);
    EXPECT_EQ(reader_->readNodeGraphFromFile("broken"), nullptr);
    EXPECT_EQ(previous.get(), nullptr);
    // The managers of the earlier read must go too; they refer to nodes of a tree that no longer
    // exists.
    EXPECT_TRUE(reader_->getAnimationManagers().empty());
}

TEST_F(LayoutReaderTest, CallbackKeyframesResolveAsCallFuncSelectors)
{
    auto* root = dynamic_cast<RecordingLayer*>(readJson(R"({"autoPlay": 2, "root": {"class": "RecordingLayer"},
        "sequences": [{"name": "Intro", "id": 2, "duration": 3,
                       "callbacks": [[0.5, "onTick", "root"], [1, "unknownTick", "root"], [2, "onNothing", "none"]]}]})"));
    ASSERT_NE(root, nullptr);
    std::vector<engine::LayoutAnimationManager::Callback> callbacks = reader_->getAnimationManager()->getCallbacks(2);
    // Callbacks that cannot be resolved stay in the list with a null selector or target. Whoever
    // runs the sequence has to check both before calling.
    ASSERT_EQ(callbacks.size(), 3u);
    EXPECT_EQ(callbacks[0].target, root);
    EXPECT_NE(callbacks[0].selector, nullptr);
    EXPECT_EQ(callbacks[1].selector, nullptr);
    // A callback with the target "none" is not looked up at all: the root was asked for the other
    // two names only, and no line is logged for this one.
    EXPECT_EQ(callbacks[2].target, nullptr);
    EXPECT_THAT(root->asked, ElementsAre("callfunc onTick", "callfunc unknownTick"));
    EXPECT_THAT(harness_.logLines(),
                ElementsAre(R"(layout: call-func selector "unknownTick" of sequence "Intro" was not resolved (test.ccbi))"));
    EXPECT_EQ(reader_->getAnimationManager()->getAutoPlaySequenceId(), 2);
}

// The flag in the file turns off the lookup of selectors and member variables, since a script is
// to supply them. The tree itself is built as usual, and the entries must still be read past.
TEST_F(LayoutReaderTest, ScriptControlledFilesResolveNothing)
{
    auto* root = dynamic_cast<RecordingLayer*>(readJson(R"({"jsControlled": true, "root": {"class": "RecordingLayer",
        "controller": "MainController", "children": [{"class": "CCControlButton", "controller": "", "member": ["root", "ok"],
        "properties": [["ccControl", "BlockCCControl", "onOk", "root", 32]]}]}})"));
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->asked.empty());
    EXPECT_TRUE(root->members.empty());
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

// --- Nested files ---

TEST_F(LayoutReaderTest, NestedRootReplacesItsPlaceholder)
{
    // Written before the outer layout is read. The outer one refers to it as ccb/panel.ccb, and
    // the reader looks for the .ccbi file of that name.
    ASSERT_TRUE(layouts_.write("ccb/panel", R"({"class": "RecordingLayer", "member": ["root", "self"],
        "properties": [["contentSize", "Size", 50, 50, "percent"]], "extra": [["title", "String", "nested"]],
        "children": [{"class": "CCSprite", "member": ["root", "icon"]}]})"));
    // The placeholder gives the nested root its place: position, scale, rotation and tag are
    // carried over. Its custom values come after those of the nested file, so "outer" is the later
    // of the two titles, and the undeclared one is dropped without a log line.
    auto* root = dynamic_cast<RecordingLayer*>(readJson(R"({"class": "RecordingLayer",
        "properties": [["contentSize", "Size", 400, 200]], "children": [
        {"class": "CCBFile", "member": ["root", "panel"],
         "properties": [["position", "Position", 10, 20], ["scale", "ScaleLock", 2, 3], ["rotation", "Degrees", 90],
                        ["tag", "Integer", 8], ["visible", "Check", false], ["ccbFile", "CCBFile", "ccb/panel.ccb"]],
         "extra": [["title", "String", "outer"], ["undeclared", "Integer", 1]]}]})"));
    ASSERT_NE(root, nullptr);
    auto* nested = dynamic_cast<RecordingLayer*>(child(root, {0}));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->getPosition(), engine::Point(10, 20));
    EXPECT_EQ(nested->getScaleX(), 2.0f);
    EXPECT_EQ(nested->getScaleY(), 3.0f);
    EXPECT_EQ(nested->getRotation(), 90.0f);
    EXPECT_EQ(nested->getTag(), 8);
    // The placeholder's visible flag is the exception: it is false in the outer file, and the
    // nested root still shows.
    EXPECT_TRUE(nested->isVisible());
    EXPECT_EQ(nested->getContentSize(), engine::Size(200, 100));  // half the placeholder's parent
    // Its own file's members go to itself; the placeholder's member names the nested root.
    EXPECT_THAT(nested->members, ElementsAre("self=Layer", "icon=Sprite"));
    EXPECT_THAT(root->members, ElementsAre("panel=Layer"));
    // The placeholder's custom value passes on only for a name the nested root declares.
    EXPECT_THAT(nested->custom, ElementsAre("title=s:nested", "title=s:outer"));
    // Told once, inside its own read.
    EXPECT_THAT(nested->loaded, ElementsAre(1u));
    EXPECT_TRUE(harness_.logLines().empty());
}

// The outer file animates the placeholder, which is gone once the nested root stands in its place.
// Its sequences and base values must be moved to the new node.
TEST_F(LayoutReaderTest, PlaceholderAnimationsMoveToTheNestedRoot)
{
    ASSERT_TRUE(layouts_.write("part", R"({"class": "CCNode"})"));
    Node* root = readJson(R"({"sequences": [{"name": "T", "id": 0, "duration": 1}], "root": {"class": "CCNode",
        "children": [{"class": "CCBFile", "animations": [{"sequence": 0, "properties": [
            ["position", "Position", [[0, "linear", 0, 0], [1, "linear", 10, 10]]]]}],
         "properties": [["position", "Position", 5, 5], ["ccbFile", "CCBFile", "part.ccb"]]}]}})");
    ASSERT_NE(root, nullptr);
    engine::LayoutAnimationManager* manager = reader_->getAnimationManager();
    Node* nested = child(root, {0});
    ASSERT_NE(manager->getNodeSequence(nested, 0), nullptr);
    EXPECT_EQ(manager->getNodeSequence(nested, 0)->properties[0].keyframes.size(), 2u);
    ASSERT_NE(manager->getBaseValue(nested, "position"), nullptr);
    EXPECT_EQ(manager->getBaseValue(nested, "position")->numbers[0], 5.0f);
    // The nested root is the only animated node. An entry left behind for the placeholder would
    // refer to a node that is not in the tree.
    EXPECT_THAT(manager->getAnimatedNodes(), ElementsAre(nested));
}

// The failure is not limited to the placeholder: the outer read gives null as well. The line names
// the nested file with its real extension and the offset in the file that refers to it.
TEST_F(LayoutReaderTest, NestedFileThatCannotBeReadFailsTheRead)
{
    EXPECT_EQ(readJson(R"({"class": "CCNode", "children": [
        {"class": "CCBFile", "properties": [["ccbFile", "CCBFile", "ccb/missing.ccb"]]}]})"),
              nullptr);
    EXPECT_THAT(harness_.logLines(),
                ElementsAre(R"(layout: nested file "ccb/missing.ccbi" not found at offset 63 (test.ccbi))"));
}

// The layout is read from "test" and refers to test.ccb. Without a check of the files already
// open, the read would go on until the depth limit.
TEST_F(LayoutReaderTest, FileThatNestsItselfFailsTheRead)
{
    EXPECT_EQ(readJson(R"({"class": "CCNode", "children": [
        {"class": "CCBFile", "properties": [["ccbFile", "CCBFile", "test.ccb"]]}]})"),
              nullptr);
    EXPECT_TRUE(harness_.logged(R"(layout: nested file "test.ccbi" includes itself)"));
}

TEST_F(LayoutReaderTest, NestedFilesStopAtThirtyTwoLevels)
{
    // Text of a layout whose only child is a placeholder for the given file, named without its
    // extension.
    auto nesting = [](const std::string& file) {
        return R"({"class": "CCNode", "children": [{"class": "CCBFile", "properties": [["ccbFile", "CCBFile", ")" +
               file + R"(.ccb"]]}]})";
    };
    // The read file and `below` files under it, each nesting the next.
    auto chain = [&](const std::string& prefix, int below) {
        // For "fits" and 2 this writes fits1, which nests fits2, and fits2 as a plain node that
        // ends the chain. The names carry the prefix, so the two chains do not mix.
        for (int level = 1; level <= below; ++level) {
            const std::string name = prefix + std::to_string(level);
            EXPECT_TRUE(layouts_.write(
                name, level < below ? nesting(prefix + std::to_string(level + 1)) : R"({"class": "CCNode"})"));
        }
        return readJson(nesting(prefix + "1"));
    };
    // The file that starts the read counts too: 1 + 31 = 32 passes, while 1 + 32 = 33 is one over
    // the limit.
    EXPECT_NE(chain("fits", 31), nullptr) << "32 files open at once";
    // Has to be asked before the second chain is read, since that one puts the very line in the
    // log.
    EXPECT_FALSE(harness_.logged("deeper"));
    EXPECT_EQ(chain("deep", 32), nullptr);
    EXPECT_TRUE(harness_.logged("layout: nested files deeper than 32 levels"));
}

// A loader that reads another layout while its own node is being read.
class ReentrantLoader : public engine::NodeLoader {
public:
    static ReentrantLoader* loader()
    {
        auto* made = new ReentrantLoader();
        made->autorelease();
        return made;
    }
    void onHandlePropTypeString(Node* node, Node* parent, const char* name, const char* text,
                                engine::LayoutReader* reader) override
    {
        // The value of this property is the name of a layout. It is read with the reader that is
        // in the middle of the outer file, so the call enters readNodeGraphFromFile() a second
        // time.
        if (std::string(name) == "ccb") {
            // A null result adds nothing, and the outer read goes on without the inner tree.
            if (Node* inner = reader->readNodeGraphFromFile(text)) node->addChild(inner);
        } else {
            NodeLoader::onHandlePropTypeString(node, parent, name, text, reader);
        }
    }
};

// An inner read must leave the state of the outer one as it was. The three names show that the
// custom values were not mixed, and "after" shows that the outer file was continued at the right
// place.
TEST_F(LayoutReaderTest, LoaderMayReadAnotherLayoutMidRead)
{
    library_->registerNodeLoader("ListControl", ReentrantLoader::loader());
    ASSERT_TRUE(layouts_.write("cell", R"({"class": "OrderNode", "extra": [["Name", "String", "cell"]]})"));
    Node* root = readJson(R"({"class": "OrderNode", "extra": [["Name", "String", "outer"]], "children": [
        {"class": "ListControl", "extra": [["ccb", "String", "cell"]]},
        {"class": "OrderNode", "extra": [["Name", "String", "after"]]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_THAT(static_cast<OrderNode*>(root)->custom, ElementsAre("Name=s:outer"));
    EXPECT_THAT(static_cast<OrderNode*>(child(root, {0, 0}))->custom, ElementsAre("Name=s:cell"));
    EXPECT_THAT(static_cast<OrderNode*>(child(root, {1}))->custom, ElementsAre("Name=s:after"));
    // After the inner read the reader must return to the outer file's manager; otherwise this
    // would be the root of "cell".
    EXPECT_EQ(reader_->getAnimationManager()->getRootNode(), root);
}

// A loader that hands the "OrderNode" class to the plain node loader when it makes its node.
class SwappingLoader : public engine::NodeLoader {
public:
    static SwappingLoader* loader()
    {
        auto* made = new SwappingLoader();
        made->autorelease();
        return made;
    }
    Node* createCCNode(Node* parent, engine::LayoutReader* reader) override
    {
        // This takes effect while the reader is in the middle of a tree, so nodes of this class
        // before and after the one being made come from different loaders.
        reader->getNodeLoaderLibrary()->registerNodeLoader("OrderNode", engine::NodeLoader::loader());
        return NodeLoader::createCCNode(parent, reader);
    }
};

// The root and the first child precede the change and are OrderNodes; the third child follows it
// and is a plain node. A loader that the reader remembers for a class must therefore be looked up
// again once the library has changed.
TEST_F(LayoutReaderTest, NodesAfterALoaderChangesTheLibraryComeFromTheNewLoader)
{
    library_->registerNodeLoader("Swapper", SwappingLoader::loader());
    Node* root = readJson(R"({"class": "OrderNode", "children": [
        {"class": "OrderNode"}, {"class": "Swapper"}, {"class": "OrderNode"}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<OrderNode*>(root), nullptr);
    EXPECT_NE(dynamic_cast<OrderNode*>(child(root, {0})), nullptr);
    EXPECT_EQ(dynamic_cast<OrderNode*>(child(root, {2})), nullptr) << "made by the loader registered mid-read";
}

// --- Files that do not read ---

struct BrokenFileCase {
    const char* name;
    std::vector<uint8_t> bytes;  // empty: no file at all
    // Only the first line is compared, since a failure may be followed by others. The offset in
    // the text counts bytes from the start of the file.
    const char* line;            // the first log line
};

// Compiles the example layout and can overwrite one byte of it. Position 0 means no change, so the
// first byte cannot be patched; other positions must lie within the file, as there is no bounds
// check.
std::vector<uint8_t> compiledExample(size_t patchAt = 0, uint8_t value = 0)
{
    std::vector<uint8_t> bytes = support::compileLayout(support::layoutFixtureText("worked-example"));
    if (patchAt) bytes[patchAt] = value;
    return bytes;
}

std::vector<BrokenFileCase> brokenFileCases()
{
    // The cut at 100 bytes falls right behind a string's two count bytes at 98, so none of its 9
    // bytes are left. Byte 0x7D, which is 125, holds the index of the root's class name: 0x78 has
    // three zeros, then four ones, 15 less one, so index 14 of 10 strings. The unpatched file gets
    // past that byte and fails there for want of a loader.
    std::vector<uint8_t> example = compiledExample();
    return {
        {"Missing", {}, R"(layout: file "broken.ccbi" not found)"},
        {"Truncated", std::vector<uint8_t>(example.begin(), example.begin() + 100),
         "layout: string of 9 bytes runs past the end at offset 98 (broken.ccbi)"},
        {"WrongMagic", {'c', 'c', 'b', 'i', 0x0C, 0x00}, "layout: wrong magic (not a .ccbi file) at offset 0 (broken.ccbi)"},
        {"Version2", {'i', 'b', 'c', 'c', 0x06, 0x00}, "layout: unsupported version 2 at offset 4 (broken.ccbi)"},
        {"StringIndexOutOfRange", compiledExample(0x7D, 0x78),
         "layout: string index 14 out of range (10 strings) at offset 125 (broken.ccbi)"},
        {"UnknownPropertyType", support::compileLayout(R"({"class": "N", "properties": [["odd", 28]]})"),
         "layout: unknown property type 28 at offset 22 (broken.ccbi)"},
        // The worked example's root class has no loader.
        {"ClassWithoutLoader", example, R"(layout: no loader for class "DemoLayer" at offset 125 (broken.ccbi))"},
    };
}

class LayoutReaderBrokenFileTest : public testing::TestWithParam<BrokenFileCase> {
protected:
    support::Harness harness_;
};

// An empty row writes no file, which is how the "Missing" case arises; the others go to disk byte
// for byte. The read must give null and leave no manager behind, whatever stage it reached.
TEST_P(LayoutReaderBrokenFileTest, GivesNullWithALineNamingWhereAndWhy)
{
    support::LayoutFixture layouts(harness_);
    if (!GetParam().bytes.empty()) {
        ASSERT_TRUE(layouts.writeBytes("broken", GetParam().bytes));
    }
    engine::LayoutReader reader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    EXPECT_EQ(reader.readNodeGraphFromFile("broken"), nullptr);
    // Stops the test when nothing was logged, because the next line takes the first element.
    ASSERT_FALSE(harness_.logLines().empty());
    EXPECT_EQ(harness_.logLines()[0], GetParam().line);
    EXPECT_TRUE(reader.getAnimationManagers().empty());
}

// Rows print as their names in test output.
void PrintTo(const BrokenFileCase& row, std::ostream* out)
{
    *out << row.name;
}

// gtest calls brokenFileCases() while it registers the tests, before a fixture exists, so the
// table cannot use harness_ or layouts.
INSTANTIATE_TEST_SUITE_P(Files, LayoutReaderBrokenFileTest, testing::ValuesIn(brokenFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutReaderTest, NameMayCarryItsExtensionAndIsFoundThroughTheSearchPaths)
{
    ASSERT_TRUE(layouts_.write("ui/zhengshou", R"({"class": "CCSprite"})"));
    EXPECT_NE(read("ui/zhengshou"), nullptr);
    EXPECT_NE(read("ui/zhengshou.ccbi"), nullptr);
    // The file lies in ui/, so the bare name is found only once that folder is among the search
    // paths. The two reads above go by the name with its folder.
    engine::FileUtils::sharedFileUtils()->addSearchPath(layouts_.folder() + "ui/");
    EXPECT_NE(read("zhengshou"), nullptr);
}

}  // namespace
