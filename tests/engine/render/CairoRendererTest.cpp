/*
 * Paints small scenes into a 100 x 80 picture and checks single pixels or the extent of what was
 * painted. A test builds nodes, adds them to the harness's scene, calls draw() and then reads
 * world points, whose y runs upwards, so a picture's top row has the highest y. Probes sit a pixel
 * or two inside and outside an expected edge, which fixes both position and size without a stored
 * reference image. Where a rule has several variants, a table of rows feeds one parameterised
 * test, and the row's name ends up in the test's name. Layers, transforms, labels, timers,
 * clipping, JPEG files and placeholders for pictures that cannot be shown are covered in turn.
 */
#include "engine/render/CairoRenderer.h"

#include "engine/base/Ref.h"
#include "engine/layout/LayerGradient.h"
#include "engine/layout/missingPictures.h"
#include "engine/render/renderScene.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ScrollView.h"
#include "pixelChecks.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Point;
using engine::Rect;
using engine::Size;
using render_test::kBlack;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;
using render_test::kYellow;
using render_test::near;

// tests/fixtures/pictures/corners.png is 40 x 20: red top-left, green top-right, blue
// bottom-left and yellow bottom-right quarters of 20 x 10 each.
constexpr const char* kCorners = "pictures/corners.png";
// A 7 x 4 JPEG whose header is whole and whose pixels are cut off.
constexpr const char* kUndecodable = "pictures/undecodable.jpg";

// The ink of a region: every pixel that is not the black background.
struct Ink {
    // At 0 the box was not set and means nothing, so check the count before reading the box.
    int count = 0;
    Rect box;  // world rectangle around the ink pixels
};

// Googletest builds a fresh fixture for each test and each table row, so scene and renderer start
// anew and nodes need no removal at the end.
class CairoRendererTest : public testing::Test {
protected:
    // The coordinates written in the tests rely on this size: a probe beyond x 99 or y 79 would
    // fall outside the picture.
    CairoRendererTest() : renderer_(engine::CairoRenderer::create(100, 80)) {}

    // Pixels change only here. After altering a node, call this again before at() or inkIn(),
    // which read the picture as last painted.
    void draw() { engine::paintScene(harness_.scene(), renderer_); }
    Color4B at(float x, float y) const { return render_test::worldPixel(*renderer_, x, y); }
    // Hands the node back so that calls can be chained, but as a plain Node: setters of a derived
    // type need the caller's own typed pointer.
    engine::Node* add(engine::Node* node, int z = 0)
    {
        harness_.scene()->addChild(node, z);
        return node;
    }
    // The rectangle is in the space of the future parent, with its origin at the lower-left
    // corner. The layer is not added to the scene, so it can equally become the child of another
    // node.
    engine::LayerColor* layer(const Color4B& color, const Rect& rect) const
    {
        engine::LayerColor* made = engine::LayerColor::create(color, rect.size.width, rect.size.height);
        made->setPosition(rect.origin);
        return made;
    }
    // Scans whole pixels, taking the area's lower bounds in and leaving its upper bounds out. The
    // box has outer edges: a single ink pixel at (12, 30) gives x 12..13 and y 30..31, so a width
    // and height of 1.
    Ink inkIn(const Rect& area) const
    {
        Ink ink;
        // Starts far outside the picture and the wrong way round, so that the first ink pixel
        // replaces all four values.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y) {
            for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
                // The comparison is exact, so even a faint smoothed edge pixel counts as ink. That
                // makes the checks for no ink outside a box strict.
                if (at(static_cast<float>(x), static_cast<float>(y)) == kBlack) continue;
                ++ink.count;
                minX = std::min(minX, float(x)), maxX = std::max(maxX, float(x + 1));
                minY = std::min(minY, float(y)), maxY = std::max(maxY, float(y + 1));
            }
        }
        // Without ink the four extremes still hold their starting values and would give a
        // rectangle of huge negative size.
        if (ink.count) ink.box = Rect(minX, minY, maxX - minX, maxY - minY);
        return ink;
    }

    support::Harness harness_;
    // Declared after the harness, so it is created after it and released before it.
    engine::Ref<engine::CairoRenderer> renderer_;
};

// --- Layers ---

struct LayerCase {
    const char* name;
    Color4B color;  // the colour a layer over the black background is made with, its fill's alpha
    uint8_t opacity;  // the layer's own
    Color4B expected;
};

// Fill alpha and layer opacity multiply over black. Green 200 at alpha 128 gives 200 * 128 / 255,
// about 100; a layer opacity of 128 on top halves that again to about 50.
const LayerCase kLayerCases[] = {
    {"Opaque", {255, 0, 0, 255}, 255, {255, 0, 0, 255}},
    {"HalfOpaque", {0, 200, 0, 128}, 255, {0, 100, 0, 255}},
    {"Transparent", {0, 0, 255, 0}, 255, {0, 0, 0, 255}},
    {"HalfOpaqueFadedToHalf", {0, 200, 0, 128}, 128, {0, 50, 0, 255}},
    {"OpaqueFadedOut", {255, 0, 0, 255}, 0, {0, 0, 0, 255}},
};

// WithParamInterface adds the row to the shared fixture. TestWithParam would not do here, as it
// brings a second testing::Test base of its own.
class CairoRendererLayerTest : public CairoRendererTest, public testing::WithParamInterface<LayerCase> {};

// The layer covers x 10..40 and y 10..30. The first two probes are the pixels just inside opposite
// corners, the last two lie just left of it and just above it.
TEST_P(CairoRendererLayerTest, FillsItsBoxWithItsColourAtItsAlphaTimesItsOpacity)
{
    add(layer(GetParam().color, Rect(10, 10, 30, 20)))->setOpacity(GetParam().opacity);
    draw();
    // EXPECT_PRED3 prints its three arguments when it fails, so the actual colour shows up. The
    // tolerance of 1 absorbs rounding in the alpha arithmetic.
    EXPECT_PRED3(near, at(11, 11), GetParam().expected, 1);
    EXPECT_PRED3(near, at(39, 29), GetParam().expected, 1);
    EXPECT_EQ(at(9, 11), kBlack);
    EXPECT_EQ(at(20, 30), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Layers, CairoRendererLayerTest, testing::ValuesIn(kLayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct GradientCase {
    const char* name;
    Point vector;
    Point startSide;  // world points near the start and the end of the gradient
    Point endSide;
};

// The vector points from the start colour to the end colour, y upwards, so (0, -1) starts at the
// top. The half-length vector must still span the whole box: its row expects pure colours at both
// edges, just as the full-length rows do.
const GradientCase kGradientCases[] = {
    {"DownwardsByDefault", {0, -1}, {50, 79}, {50, 0}},
    {"LeftToRight", {1, 0}, {0, 40}, {99, 40}},
    {"UpwardsAtHalfTheVector", {0, 0.5f}, {50, 0}, {50, 79}},
};

class CairoRendererGradientTest : public CairoRendererTest, public testing::WithParamInterface<GradientCase> {};

TEST_P(CairoRendererGradientTest, RunsFromTheStartColourToTheEndColourAlongItsVector)
{
    add(engine::LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255), GetParam().vector))
        ->setContentSize(Size(100, 80));
    draw();
    Color4B start = at(GetParam().startSide.x, GetParam().startSide.y);
    Color4B end = at(GetParam().endSide.x, GetParam().endSide.y);
    // An edge pixel's centre lies half a pixel into the gradient, so its colour is not quite pure:
    // across 100 pixels red starts near 254. The limits 245 and 10 leave room for that.
    EXPECT_GT(start.r, 245);
    EXPECT_LT(start.b, 10);
    EXPECT_LT(end.r, 10);
    EXPECT_GT(end.b, 245);
    // Halfway between the probes, for example (49.5, 40) for the horizontal row. One pixel changes
    // a channel by about 2.6 across the width and 3.2 up the height, so a tolerance of 6 covers
    // being off by one pixel.
    Color4B middle = at((GetParam().startSide.x + GetParam().endSide.x) / 2,
                        (GetParam().startSide.y + GetParam().endSide.y) / 2);
    EXPECT_NEAR(middle.r, 128, 6);
    EXPECT_NEAR(middle.b, 128, 6);
}

INSTANTIATE_TEST_SUITE_P(Gradients, CairoRendererGradientTest, testing::ValuesIn(kGradientCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CairoRendererTest, GradientOpacitiesFadeEachEnd)
{
    // Both ends have the same red and differ only in alpha, so the fall from bright to dark can
    // come only from the alpha being blended along the way.
    add(engine::LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(255, 0, 0, 0), Point(1, 0)))
        ->setContentSize(Size(100, 80));
    draw();
    EXPECT_GT(at(0, 40).r, 245);
    EXPECT_LT(at(99, 40).r, 10);
}

// --- Visibility, order, opacity ---

TEST_F(CairoRendererTest, InvisibleNodeAndItsChildrenLeaveTheBackground)
{
    engine::Node* hidden = add(layer(kRed, Rect(0, 0, 50, 50)));
    hidden->addChild(layer(kGreen, Rect(10, 10, 10, 10)));
    hidden->setVisible(false);
    draw();
    // Here only the hidden parent would paint; at (15, 15) its child would too, although the child
    // itself was never made invisible.
    EXPECT_EQ(at(5, 5), kBlack);
    EXPECT_EQ(at(15, 15), kBlack);
}

// The layers overlap in x and y 20..40. Red is added first yet has the higher z, so painting in
// order of adding would leave blue at (30, 30). The probe at (50, 50) shows that blue was painted
// at all.
TEST_F(CairoRendererTest, HigherZPaintsOverLowerWhateverTheOrderOfAdding)
{
    add(layer(kRed, Rect(0, 0, 40, 40)), 1);
    add(layer(kBlue, Rect(20, 20, 40, 40)), 0);
    draw();
    EXPECT_EQ(at(30, 30), kRed);
    EXPECT_EQ(at(50, 50), kBlue);
}

// The same overlap as above with both z at 0, where the order of adding decides.
TEST_F(CairoRendererTest, AmongEqualZTheLaterAddedPaintsOver)
{
    add(layer(kRed, Rect(0, 0, 40, 40)));
    add(layer(kBlue, Rect(20, 20, 40, 40)));
    draw();
    EXPECT_EQ(at(30, 30), kBlue);
}

TEST_F(CairoRendererTest, NegativeZChildPaintsUnderItsParent)
{
    engine::Node* parent = add(layer(kRed, Rect(0, 0, 40, 40)));
    // The child is larger than its parent and starts at the same corner. It shows only beyond 40 x
    // 40, and painted after the parent it would cover the parent completely.
    parent->addChild(layer(kBlue, Rect(0, 0, 60, 60)), -1);
    draw();
    EXPECT_EQ(at(30, 30), kRed);
    EXPECT_EQ(at(50, 50), kBlue);
}

TEST_F(CairoRendererTest, CascadingOpacityDimsTheChildren)
{
    // Two groups with the same opacity of 128 differ only in the cascade switch. Red 255 * 128 /
    // 255 gives 128 in the first; the second hands nothing down, and its child stays fully red.
    engine::Node* dimmed = add(engine::Node::create());
    dimmed->setCascadeOpacityEnabled(true);
    dimmed->addChild(layer(kRed, Rect(0, 0, 20, 20)));
    dimmed->setOpacity(128);
    engine::Node* plain = add(engine::Node::create());
    plain->setOpacity(128);
    plain->addChild(layer(kRed, Rect(30, 0, 20, 20)));
    draw();
    EXPECT_PRED3(near, at(10, 10), Color4B(128, 0, 0, 255), 1);
    EXPECT_EQ(at(40, 10), kRed);
}

// A view made transparent, as the framework's are: what it holds shows at its own opacity, set
// after it was added; a fade of the view to 0 and back takes it along and leaves the view's fill
// unpainted.
TEST_F(CairoRendererTest, TransparentViewShowsWhatItHoldsAndStaysTransparentWhenFadedIn)
{
    // The fill's alpha of 0 and the node's opacity are separate values. Only the opacity reaches
    // the children: if the fill's alpha cascaded as well, the red child would vanish with the blue
    // fill.
    engine::LayerColor* view = layer(Color4B(0, 0, 255, 0), Rect(0, 0, 100, 80));
    view->setCascadeOpacityEnabled(true);
    add(view);
    engine::LayerColor* child = layer(kRed, Rect(10, 10, 20, 20));
    view->addChild(child);
    // Both calls come after the child was added, so the child's shown opacity has to be worked out
    // again from its own value and the view's each time.
    child->setOpacity(0);
    child->setOpacity(255);  // a fade-in that ends where it started
    draw();
    EXPECT_EQ(at(15, 15), kRed);
    EXPECT_EQ(at(60, 60), kBlack);

    view->setOpacity(0);
    draw();
    EXPECT_EQ(at(15, 15), kBlack);
    // Raising the opacity again must bring back the child without turning the view's blue fill
    // opaque, hence the second probe, away from the child.
    view->setOpacity(255);
    draw();
    EXPECT_EQ(at(15, 15), kRed);
    EXPECT_EQ(at(60, 60), kBlack) << "the view's own fill stays transparent";
}

// --- Sprites and the full transform ---

TEST_F(CairoRendererTest, SpriteShowsItsPictureAroundItsAnchor)
{
    add(engine::Sprite::create(kCorners))->setPosition(50, 40);  // covers x 30..70, y 30..50
    draw();
    EXPECT_EQ(at(31, 49), kRed);
    EXPECT_EQ(at(69, 49), kGreen);
    EXPECT_EQ(at(31, 31), kBlue);
    EXPECT_EQ(at(69, 31), kYellow);
    EXPECT_EQ(at(29, 40), kBlack);
    EXPECT_EQ(at(50, 51), kBlack);
}

TEST_F(CairoRendererTest, QuarterTurnClockwiseMovesTheTopLeftCornerToTheTopRight)
{
    engine::Node* sprite = add(engine::Sprite::create(kCorners));
    sprite->setPosition(50, 40);
    // Positive angles turn clockwise. The top-left corner is (-20, 10) from the centre and moves
    // to (10, 20), which is world (60, 60), so red appears at (58, 58). The top-right corner goes
    // to (60, 20) and takes green with it.
    sprite->setRotation(90);  // now 20 wide and 40 high: x 40..60, y 20..60
    draw();
    EXPECT_EQ(at(58, 58), kRed);
    EXPECT_EQ(at(58, 22), kGreen);
    EXPECT_EQ(at(42, 58), kBlue);
    EXPECT_EQ(at(42, 22), kYellow);
    EXPECT_EQ(at(35, 45), kBlack);  // inside the unturned picture, outside the turned one
    EXPECT_EQ(at(50, 62), kBlack);
}

// The place function runs after the sprite was added to the parent and may move either one. A row
// that leaves the parent alone keeps it at the origin, so the sprite's position is then a world
// position.
struct TransformCase {
    const char* name;
    std::function<void(engine::Node* parent, engine::Sprite* sprite)> place;
};

const TransformCase kTransformCases[] = {
    {"Plain", [](engine::Node*, engine::Sprite* s) { s->setPosition(50, 40); }},
    {"TurnedAndScaled",
     [](engine::Node*, engine::Sprite* s) {
         s->setPosition(50, 40);
         s->setRotation(-30);
         // The picture becomes 60 x 30. Turned by 30 degrees it reaches about 33.5 to each side
         // and 28 up and down from (50, 40), which still fits in 100 x 80.
         s->setScale(1.5f);
     }},
    {"MirroredByANegativeScale",
     [](engine::Node*, engine::Sprite* s) {
         s->setPosition(50, 40);
         s->setScaleX(-1);
     }},
    {"Skewed",
     [](engine::Node*, engine::Sprite* s) {
         s->setPosition(50, 40);
         s->setSkewX(20);
         s->setSkewY(10);
     }},
    {"AnchoredAtItsCornerIgnoringTheAnchor",
     [](engine::Node*, engine::Sprite* s) {
         s->setAnchorPoint(Point(1, 1));
         s->ignoreAnchorPointForPosition(true);
         s->setPosition(20, 15);
     }},
    {"InsideATurnedScaledParent",
     [](engine::Node* parent, engine::Sprite* s) {
         parent->setPosition(50, 40);
         parent->setRotation(45);
         // Unequal scales together with a turn depend on the order in which they are applied, so
         // swapping scale and rotation in the parent's transform would move the probes.
         parent->setScaleX(0.8f);
         parent->setScaleY(1.2f);
         s->setPosition(5, -5);
     }},
};

class CairoRendererTransformTest : public CairoRendererTest, public testing::WithParamInterface<TransformCase> {};

// Pictures match hit tests: a point of the picture lands where the node's own conversion to
// world space puts it.
TEST_P(CairoRendererTransformTest, PictureLandsWhereTheNodeConvertsToWorldSpace)
{
    // The expected places are not written down: the node's own conversion supplies them, so
    // drawing and conversion are held against each other in every row.
    engine::Node* parent = add(engine::Node::create());
    engine::Sprite* sprite = engine::Sprite::create(kCorners);
    parent->addChild(sprite);
    GetParam().place(parent, sprite);
    draw();
    struct Probe {
        Point local;  // node space, origin at the picture's lower-left corner
        Color4B colour;
    };
    // The first four points are the centres of the colour quarters, at least 5 units from an edge,
    // where smoothing cannot reach. The last two lie close to opposite corners and catch a wrong
    // scale or shift that the centres would survive.
    for (const Probe& probe : {Probe{{10, 15}, kRed}, Probe{{30, 15}, kGreen}, Probe{{10, 5}, kBlue},
                               Probe{{30, 5}, kYellow}, Probe{{4, 16}, kRed}, Probe{{36, 3}, kYellow}}) {
        Point world = sprite->convertToWorldSpace(probe.local);
        // Names the probe in the failure text; inside a loop the line alone would not tell which
        // of the six failed.
        SCOPED_TRACE(testing::Message() << "local (" << probe.local.x << ", " << probe.local.y << ")");
        EXPECT_EQ(at(world.x, world.y), probe.colour);
    }
}

INSTANTIATE_TEST_SUITE_P(Transforms, CairoRendererTransformTest, testing::ValuesIn(kTransformCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CairoRendererTest, FlippedSpriteMirrorsItsPicture)
{
    engine::Sprite* sprite = engine::Sprite::create(kCorners);
    sprite->setPosition(50, 40);
    // The flips mirror the picture within its box, which stays at x 30..70 and y 30..50. Both
    // together amount to a half turn, so yellow and red change places.
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    add(sprite);
    draw();
    EXPECT_EQ(at(31, 49), kYellow);
    EXPECT_EQ(at(69, 31), kRed);
}

// A card turned by its orbit camera and a face on it turned about y: each half turn mirrors the
// picture, both together read right again.
struct CardTurnCase {
    const char* name;
    float cameraTurn;  // the card's camera swing, degrees
    float faceTurn;    // the face's y rotation, degrees
    Color4B topLeft;   // what shows at the card's top-left corner
    Color4B topRight;
};

// A mirror image swaps left and right only, so green shows at the top left. Two mirrorings cancel
// out, which is why the last row expects the same colours as the first.
const CardTurnCase kCardTurnCases[] = {
    {"NeitherTurned", 0, 0, kRed, kGreen},
    {"FaceTurnedOnly", 0, 180, kGreen, kRed},
    {"CardTurnedOnly", 180, 0, kGreen, kRed},
    {"BothTurnedReadRight", 180, 180, kRed, kGreen},
};

class CairoRendererCardTurnTest : public CairoRendererTest, public testing::WithParamInterface<CardTurnCase> {};

TEST_P(CairoRendererCardTurnTest, HalfTurnsMirrorThePicture)
{
    engine::Node* card = add(engine::Node::create());
    card->setContentSize(engine::Size(40, 20));
    card->setAnchorPoint(Point(0.5f, 0.5f));
    card->setPosition(50, 40);  // covers x 30..70, y 30..50
    engine::NodeCamera camera;
    // This angle swings the card about its upright axis, not within the picture plane: at 180 the
    // top-left corner turns green. A half turn within the plane would put yellow there.
    camera.angleZ = GetParam().cameraTurn;
    card->setCamera(camera);
    engine::Sprite* face = engine::Sprite::create(kCorners);
    // The centre of the 40 x 20 card. Face and card then turn about the same axis, and the
    // mirrored picture covers the same pixels as the plain one.
    face->setPosition(20, 10);
    face->setRotationY(GetParam().faceTurn);
    card->addChild(face);
    draw();
    EXPECT_EQ(at(31, 49), GetParam().topLeft);
    EXPECT_EQ(at(69, 49), GetParam().topRight);
}

INSTANTIATE_TEST_SUITE_P(Turns, CairoRendererCardTurnTest, testing::ValuesIn(kCardTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CairoRendererTest, CardSwungEdgeOnDrawsNothing)
{
    engine::Node* card = add(engine::Node::create());
    card->setContentSize(engine::Size(40, 20));
    card->setAnchorPoint(Point(0.5f, 0.5f));
    card->setPosition(50, 40);
    engine::NodeCamera camera;
    // At a quarter turn the card is seen from its edge and its width shrinks to practically
    // nothing. The probe is on the axis itself, where a leftover sliver would show.
    camera.angleZ = 90;
    card->setCamera(camera);
    engine::Sprite* face = engine::Sprite::create(kCorners);
    face->setPosition(20, 10);
    card->addChild(face);
    draw();
    EXPECT_EQ(at(50, 40), kBlack);
}

TEST_F(CairoRendererTest, SpriteColourTintsItsPicture)
{
    engine::Sprite* sprite = engine::Sprite::create(kCorners);
    sprite->setPosition(50, 40);
    // The tint multiplies each channel: yellow's green of 255 becomes 128 and its red stays 255.
    // Blue meets a tint without blue and turns black, so the black pixel at (31, 31) is the
    // painted picture and not a gap.
    sprite->setColor(Color3B(255, 128, 0));
    add(sprite);
    draw();
    EXPECT_PRED3(near, at(69, 31), Color4B(255, 128, 0, 255), 1);  // yellow × tint
    EXPECT_EQ(at(31, 31), kBlack);                                  // blue × tint
}

TEST_F(CairoRendererTest, FrameStoredTurnedInItsSheetShowsUpright)
{
    // The sheet's right half (green over yellow, 20 x 20) read as a frame stored a quarter turn
    // clockwise: turned back upright, green is on the left and yellow on the right.
    engine::Sprite* source = engine::Sprite::create(kCorners);
    // The frame is square, so its size is the same turned or upright and only the direction of the
    // turn can go wrong. Turned the wrong way, yellow would end up on the left.
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(source->getTexture(), Rect(20, 0, 20, 20), true,
                                                                        Point(), Size(20, 20));
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
    sprite->setPosition(50, 40);  // x 40..60, y 30..50
    add(sprite);
    draw();
    EXPECT_EQ(at(42, 48), kGreen);
    EXPECT_EQ(at(58, 48), kYellow);
    EXPECT_EQ(at(42, 32), kGreen);
    EXPECT_EQ(at(58, 32), kYellow);
}

TEST_F(CairoRendererTest, PictureThatDoesNotDecodeShowsAsALabelledBoxOfItsSize)
{
    // Creation succeeds because the whole header gives the size, 7 x 4. The bad pixels matter only
    // when the sprite is painted, so the placeholder can take the right size.
    engine::Sprite* sprite = engine::Sprite::create(kUndecodable);
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 10);
    sprite->setScale(10);  // x 10..80, y 10..50
    add(sprite);
    draw();
    EXPECT_EQ(at(13, 13), Color4B(128, 128, 128, 255));
    EXPECT_EQ(at(77, 47), Color4B(128, 128, 128, 255));
    EXPECT_EQ(at(9, 30), kBlack);
    EXPECT_EQ(at(81, 30), kBlack);
    // The box is a flat grey of 128, so a red value above 160 can only come from the writing on
    // it.
    int lighter = 0;
    for (int x = 11; x < 80; ++x) {
        for (int y = 11; y < 50; ++y) lighter += at(float(x), float(y)).r > 160;
    }
    EXPECT_GT(lighter, 0) << "the file's name is written in the box";
    EXPECT_TRUE(harness_.logged("render: \"pictures/undecodable.jpg\" does not decode as a PNG or JPEG picture"));
}

TEST_F(CairoRendererTest, EmptySpriteShowsNothing)
{
    // It has a size but no picture. Unlike a picture that fails to decode, this is no error, so
    // neither a box nor a label may appear.
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setContentSize(Size(50, 50));
    sprite->setPosition(30, 30);
    add(sprite);
    draw();
    EXPECT_EQ(at(30, 30), kBlack);
}

TEST_F(CairoRendererTest, NodeScaledFlatDrawsNothing)
{
    engine::Node* flat = add(layer(kRed, Rect(10, 10, 30, 30)));
    // A scale of 0 gives a matrix that cannot be inverted. Cairo answers such a matrix with an
    // error that stays on the context and silences all later drawing, which is what the blue
    // layer, painted afterwards, would reveal.
    flat->setScaleY(0);
    add(layer(kBlue, Rect(50, 10, 30, 30)));
    draw();
    EXPECT_EQ(at(20, 10), kBlack);
    EXPECT_EQ(at(60, 20), kBlue);  // the renderer keeps drawing after the flat node
}

// --- Nine-slices ---

TEST_F(CairoRendererTest, NineSliceStretchesItsPictureOverItsWholeBox)
{
    // The inner rectangle leaves margins of 5 on each side. Stretched to 80 x 40 the corners keep
    // their 5 x 5, while the 30 x 10 centre grows to 70 x 30. The colours still meet at x 50 and y
    // 40, because the source splits in its middle.
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create(kCorners, Rect(0, 0, 40, 20), Rect(5, 5, 30, 10));
    ASSERT_NE(panel, nullptr);
    panel->setPreferredSize(Size(80, 40));
    panel->setPosition(50, 40);  // x 10..90, y 20..60
    add(panel);
    draw();
    EXPECT_EQ(at(11, 59), kRed);  // corners
    EXPECT_EQ(at(89, 59), kGreen);
    EXPECT_EQ(at(11, 21), kBlue);
    EXPECT_EQ(at(89, 21), kYellow);
    EXPECT_EQ(at(30, 50), kRed);  // the stretched centre
    EXPECT_EQ(at(70, 30), kYellow);
    EXPECT_EQ(at(9, 40), kBlack);
    EXPECT_EQ(at(91, 40), kBlack);
}

TEST_F(CairoRendererTest, NineSliceWhosePictureDoesNotDecodeShowsAsABoxOfItsWholeSize)
{
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create(kUndecodable);
    ASSERT_NE(panel, nullptr);
    // The placeholder must cover the preferred size as one box. Probes at two opposite corners
    // would differ if the slices or the picture's own 7 x 4 size decided its extent.
    panel->setPreferredSize(Size(60, 30));
    panel->setAnchorPoint(Point(0, 0));
    panel->setPosition(20, 20);  // x 20..80, y 20..50
    add(panel);
    draw();
    EXPECT_EQ(at(22, 22), Color4B(128, 128, 128, 255));
    EXPECT_EQ(at(78, 48), Color4B(128, 128, 128, 255));
    EXPECT_EQ(at(81, 35), kBlack);
    EXPECT_EQ(at(50, 51), kBlack);
}

TEST_F(CairoRendererTest, NineSliceOpacityAppliesToEverySlice)
{
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create(kCorners, Rect(0, 0, 40, 20), Rect(5, 5, 30, 10));
    panel->setPreferredSize(Size(80, 40));
    panel->setPosition(50, 40);
    // One probe is in a corner slice and one in the stretched centre, as both must fade alike. Red
    // 255 at 128 gives 128.
    panel->setOpacity(128);
    add(panel);
    draw();
    EXPECT_PRED3(near, at(11, 59), Color4B(128, 0, 0, 255), 1);
    EXPECT_PRED3(near, at(30, 50), Color4B(128, 0, 0, 255), 1);
}

// --- Labels ---

struct AlignmentCase {
    const char* name;
    engine::TextAlignment horizontal;
    engine::VerticalTextAlignment vertical;
};

// Three rows are enough to use each horizontal and each vertical alignment once, as the two
// directions are judged separately.
const AlignmentCase kAlignmentCases[] = {
    {"TopLeft", engine::TextAlignment::Left, engine::VerticalTextAlignment::Top},
    {"Centred", engine::TextAlignment::Center, engine::VerticalTextAlignment::Center},
    {"BottomRight", engine::TextAlignment::Right, engine::VerticalTextAlignment::Bottom},
};

class CairoRendererLabelTest : public CairoRendererTest, public testing::WithParamInterface<AlignmentCase> {};

TEST_P(CairoRendererLabelTest, InkStaysInsideTheBoxOnTheAlignedSide)
{
    engine::LabelTTF* label = engine::LabelTTF::create("你好ab", "Helvetica", 16, Size(90, 60), GetParam().horizontal,
                                                       GetParam().vertical);
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(5, 10);  // box x 5..95, y 10..70
    add(label);
    draw();
    const Rect box(5, 10, 90, 60);
    // The box lies wholly inside the picture, so equal counts mean that no ink pixel is outside
    // it.
    EXPECT_EQ(inkIn(Rect(0, 0, 100, 80)).count, inkIn(box).count) << "no ink outside the box";
    Ink ink = inkIn(box);
    // Stops here when hardly anything was painted: the margins below would be measured from a box
    // that was never set.
    ASSERT_GT(ink.count, 40);
    const float left = ink.box.getMinX() - box.getMinX(), right = box.getMaxX() - ink.box.getMaxX();
    // World y grows upwards, so the gap at the top is measured from the highest y of both
    // rectangles.
    const float top = box.getMaxY() - ink.box.getMaxY(), bottom = ink.box.getMinY() - box.getMinY();
    // At size 16 the text takes about 48 x 20, with wide characters as wide as the size and Latin
    // ones half of that. Some 42 units stay free across and 40 up and down. An aligned side must
    // be nearly closed while the opposite side keeps most of that space.
    switch (GetParam().horizontal) {
    case engine::TextAlignment::Left: EXPECT_LT(left, 4); EXPECT_GT(right, 20); break;
    case engine::TextAlignment::Center: EXPECT_NEAR(left, right, 4); break;
    case engine::TextAlignment::Right: EXPECT_LT(right, 4); EXPECT_GT(left, 20); break;
    }
    switch (GetParam().vertical) {
    case engine::VerticalTextAlignment::Top: EXPECT_LT(top, 8); EXPECT_GT(bottom, 30); break;
    case engine::VerticalTextAlignment::Center: EXPECT_NEAR(top, bottom, 5); break;
    case engine::VerticalTextAlignment::Bottom: EXPECT_LT(bottom, 8); EXPECT_GT(top, 30); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, CairoRendererLabelTest, testing::ValuesIn(kAlignmentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CairoRendererTest, LabelInkFillsItsNaturalBoxInItsColour)
{
    engine::LabelTTF* label = engine::LabelTTF::create("三国abc", "Helvetica", 20);
    // Two wide characters of 20 and three Latin ones of 10 make 70; the line height is 1.25 times
    // the size, so 25. The rectangles below depend on this measure, hence the assertion.
    ASSERT_EQ(label->getContentSize(), Size(70, 25));
    label->setColor(Color3B(255, 0, 0));
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(10, 20);  // box x 10..80, y 20..45
    add(label);
    draw();
    const Rect box(10, 20, 70, 25);
    Ink ink = inkIn(box);
    EXPECT_EQ(inkIn(Rect(0, 0, 100, 80)).count, ink.count) << "no ink outside the box";
    EXPECT_GT(ink.box.size.width, 55) << "the text spans most of its measured width";
    EXPECT_GT(ink.box.size.height, 12);
    // Smoothing over black only darkens red and never adds green or blue. A pixel with either
    // would mean a wrong text colour or coloured edge smoothing, and lands in the second counter.
    int red = 0, other = 0;
    for (int x = 10; x < 80; ++x) {
        for (int y = 20; y < 45; ++y) {
            Color4B c = at(float(x), float(y));
            if (c == kBlack) continue;
            (c.g == 0 && c.b == 0 ? red : other) += 1;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(other, 0);
}

TEST_F(CairoRendererTest, WrappedLabelKeepsEveryLineInItsBox)
{
    // A height of 0 leaves the height to the text. Each character is 10 wide, so four fit into 40,
    // and two lines of 12.5 give 25.
    engine::LabelTTF* label = engine::LabelTTF::create("一二三四五六七八", "", 10, Size(40, 0), engine::TextAlignment::Left);
    ASSERT_EQ(label->getContentSize(), Size(40, 25));  // two lines of four
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(10, 10);
    add(label);
    draw();
    EXPECT_EQ(inkIn(Rect(0, 0, 100, 80)).count, inkIn(Rect(10, 10, 40, 25)).count);
    // The lower half of the box holds the second line because y runs upwards. The lines meet at y
    // 22.5, so the two areas leave out the pixel row at 22.
    EXPECT_GT(inkIn(Rect(10, 10, 40, 12)).count, 0) << "the second line";
    EXPECT_GT(inkIn(Rect(10, 23, 40, 12)).count, 0) << "the first line";
}

TEST_F(CairoRendererTest, TurnedLabelTurnsItsInk)
{
    engine::LabelTTF* label = engine::LabelTTF::create("国国国", "", 20);  // 60 x 25
    label->setPosition(50, 40);
    label->setRotation(90);  // now 25 wide and 60 high: x 37.5..62.5, y 10..70
    add(label);
    draw();
    Ink ink = inkIn(Rect(0, 0, 100, 80));
    ASSERT_GT(ink.count, 0);
    // The limits are 37.5 and 62.5 rounded outwards to whole pixels. The height check then shows
    // that the long side of the text now stands upright.
    EXPECT_GE(ink.box.getMinX(), 37);
    EXPECT_LE(ink.box.getMaxX(), 63);
    EXPECT_GT(ink.box.size.height, 45);
}

TEST_F(CairoRendererTest, RichLabelPaintsEachRunInItsColour)
{
    // The colour codes start with alpha: ffff0000 is opaque red and ff0000ff opaque blue. Four
    // characters of 20 make the width of 80.
    engine::RichLabel* label = engine::RichLabel::create("[color=ffff0000]红红[/color][color=ff0000ff]蓝蓝[/color]", "", 20);
    ASSERT_EQ(label->getContentSize(), Size(80, 25));
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(10, 20);
    add(label);
    draw();
    // Adds the predicate's true or false as 1 or 0 for each pixel of the area.
    auto countWhere = [&](const Rect& area, auto test) {
        int n = 0;
        for (int x = int(area.getMinX()); x < int(area.getMaxX()); ++x) {
            for (int y = int(area.getMinY()); y < int(area.getMaxY()); ++y) n += test(at(float(x), float(y)));
        }
        return n;
    };
    // Both predicates ask for one channel and the absence of the other, so black is ignored and
    // even a faint edge pixel counts for its run.
    auto reddish = [](const Color4B& c) { return c.r > 0 && c.b == 0; };
    auto bluish = [](const Color4B& c) { return c.b > 0 && c.r == 0; };
    // The runs meet at x 50. Each area stops 2 pixels short of that, so smoothing at the boundary
    // cannot count as the wrong colour.
    EXPECT_GT(countWhere(Rect(10, 20, 38, 25), reddish), 20);
    EXPECT_EQ(countWhere(Rect(10, 20, 38, 25), bluish), 0);
    EXPECT_GT(countWhere(Rect(52, 20, 38, 25), bluish), 20);
    EXPECT_EQ(countWhere(Rect(52, 20, 38, 25), reddish), 0);
}

TEST_F(CairoRendererTest, AtlasLabelShowsOneCellPerCharacter)
{
    // corners.png as a 2 x 2 atlas of 20 x 10 cells from '0': 0 red, 1 green, 2 blue, 3 yellow.
    engine::LabelAtlas* label = engine::LabelAtlas::create("31x2", kCorners, 20, 10, '0');
    ASSERT_NE(label, nullptr);
    label->setPosition(10, 30);  // cells at x 10, 30, 50, 70; y 30..40
    add(label);
    draw();
    EXPECT_EQ(at(20, 35), kYellow);
    EXPECT_EQ(at(40, 35), kGreen);
    EXPECT_EQ(at(60, 35), kBlack);  // "x" is outside the atlas: its cell stays empty
    EXPECT_EQ(at(80, 35), kBlue);
}

// --- Progress timers ---

TEST_F(CairoRendererTest, BarTimerShowsItsPercentageFromTheMidpoint)
{
    engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(kCorners));
    bar->setType(engine::ProgressTimerType::Bar);
    bar->setMidpoint(Point(0, 0));
    // Only the width follows the percentage, and the midpoint at the left edge stays fixed. 25 %
    // of 40 is 10, so the full height shows from x 30 to 40.
    bar->setBarChangeRate(Point(1, 0));
    bar->setPercentage(25);
    bar->setPosition(50, 40);  // x 30..70, y 30..50: 25 % is x 30..40
    add(bar);
    draw();
    EXPECT_EQ(at(31, 49), kRed);
    EXPECT_EQ(at(31, 31), kBlue);
    EXPECT_EQ(at(39, 40), kRed);
    EXPECT_EQ(at(41, 45), kBlack);
    EXPECT_EQ(at(69, 31), kBlack);
}

TEST_F(CairoRendererTest, RadialTimerShowsAWedgeClockwiseFromTwelve)
{
    engine::ProgressTimer* timer = engine::ProgressTimer::create(engine::Sprite::create(kCorners));
    // No type is set, so this also fixes the default, radial. 25 % is a turn of 90 degrees from
    // straight up to the right; the wedge covers just the green quarter.
    timer->setPercentage(25);  // the top-right quarter around the centre
    timer->setPosition(50, 40);
    add(timer);
    draw();
    EXPECT_EQ(at(60, 45), kGreen);
    EXPECT_EQ(at(40, 45), kBlack);
    EXPECT_EQ(at(60, 35), kBlack);
}

// --- Clipping ---

struct ClipCase {
    const char* name;
    // Makes the clipping node holding `child`; whatever it makes is added at (20, 20).
    std::function<engine::Node*(engine::Node* child)> make;
    // The child covers both points, so a black pixel at the hidden one comes from the clip and not
    // from the child ending there.
    Point shown;   // world points: inside the clip, the child shows
    Point hidden;  // outside it, the background stays
};

// A filled square without a border whose lower-left corner is its own origin, so its position
// alone decides which area it cuts out.
engine::DrawNode* square(float side)
{
    engine::DrawNode* shape = engine::DrawNode::create();
    const Point points[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    shape->drawPolygon(points, 4, engine::Color4F(1, 1, 1, 1), 0, engine::Color4F());
    return shape;
}

// With the clip node at (20, 20) the child reaches from 0 to 60 in x and y. The 20 x 20 views then
// show x and y 20..40, which puts 39 inside and 41 outside.
const ClipCase kClipCases[] = {
    {"RectangleNode",
     [](engine::Node* child) {
         engine::Node* clip = engine::ClippingRectNode::create(Size(20, 20));
         clip->addChild(child);
         return clip;
     },
     {25, 25},
     {45, 45}},
    {"ScrollViewClippingToItsView",
     [](engine::Node* child) {
         engine::ScrollView* view = engine::ScrollView::create(Size(20, 20));
         view->addChild(child);
         return static_cast<engine::Node*>(view);
     },
     {39, 39},
     {41, 41}},
    {"StencilSquare",
     [](engine::Node* child) {
         engine::ClippingNode* clip = engine::ClippingNode::create(square(10));
         // The stencil's position counts in the clipping node's space: 20 + 5 puts the square at
         // 25..35, so (23, 23) is inside the node's corner but outside the stencil.
         clip->getStencil()->setPosition(5, 5);
         clip->addChild(child);
         return static_cast<engine::Node*>(clip);
     },
     {30, 30},
     {23, 23}},
    {"InvertedStencilSquare",
     [](engine::Node* child) {
         engine::ClippingNode* clip = engine::ClippingNode::create(square(10));
         // Inverted, the stencil at 20..30 becomes the hole: the child is hidden there and shows
         // around it.
         clip->setInverted(true);
         clip->addChild(child);
         return static_cast<engine::Node*>(clip);
     },
     {35, 35},
     {25, 25}},
    {"TurnedRectangleNode",
     [](engine::Node* child) {
         engine::Node* clip = engine::ClippingRectNode::create(Size(20, 20));
         // The point (22, 30) would lie inside the unturned square, but at x 22 the diamond
         // reaches only from y 18 to 22. A clip that ignores the rotation would show red there.
         clip->setRotation(45);  // a diamond from (20, 20) to (48.3, 20), 14.1 above and below
         clip->addChild(child);
         return clip;
     },
     {34, 20},
     {22, 30}},
};

class CairoRendererClipTest : public CairoRendererTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(CairoRendererClipTest, ChildShowsOnlyInsideTheClip)
{
    // Starts at negative coordinates so that the child sticks out of the clip on all four sides.
    engine::Node* clip = GetParam().make(layer(kRed, Rect(-20, -20, 60, 60)));
    clip->setPosition(20, 20);
    add(clip);
    draw();
    EXPECT_EQ(at(GetParam().shown.x, GetParam().shown.y), kRed);
    EXPECT_EQ(at(GetParam().hidden.x, GetParam().hidden.y), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Clips, CairoRendererClipTest, testing::ValuesIn(kClipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CairoRendererTest, ClippingStopsAtTheClippedChildren)
{
    engine::Node* clip = add(engine::ClippingRectNode::create(Size(10, 10)));
    clip->addChild(layer(kRed, Rect(0, 0, 40, 40)));
    // Added after the clipping node and far outside it. It shows only if the clip is lifted again
    // once the node's children are painted.
    add(layer(kBlue, Rect(50, 50, 20, 20)));
    draw();
    EXPECT_EQ(at(5, 5), kRed);
    EXPECT_EQ(at(20, 20), kBlack);
    EXPECT_EQ(at(60, 60), kBlue);
}

TEST_F(CairoRendererTest, ScrollViewWithClippingOffLetsItsContentShow)
{
    engine::ScrollView* view = engine::ScrollView::create(Size(20, 20));
    // The content is 40 x 40 in a 20 x 20 view, so (30, 30) shows only when the view does not cut
    // it off.
    view->setClippingToBounds(false);
    view->addChild(layer(kRed, Rect(0, 0, 40, 40)));
    add(view);
    draw();
    EXPECT_EQ(at(30, 30), kRed);
}

TEST_F(CairoRendererTest, DrawNodeFillsItsPolygons)
{
    engine::DrawNode* shape = engine::DrawNode::create();
    // The long side runs along x + y = 70. The point (15, 15) is below that line; (50, 50) is
    // above it yet inside the bounding box, so filling the box instead of the shape would be
    // noticed.
    const Point triangle[] = {{10, 10}, {60, 10}, {10, 60}};
    shape->drawPolygon(triangle, 3, engine::Color4F(0, 1, 0, 1), 0, engine::Color4F());
    add(shape);
    draw();
    EXPECT_EQ(at(15, 15), kGreen);
    EXPECT_EQ(at(50, 50), kBlack);
}

// --- JPEG pictures ---

// Writes a `width` x `height` baseline JPEG whose pixels `colourAt(x, y)` gives (y from the top).
bool writeJpeg(const std::string& path, int width, int height, const std::function<Color3B(int, int)>& colourAt)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error manager must be in place before the compressor is created, because creation can
    // already report errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its settings from the input colour space, so that field has to be set first; the
    // quality call then changes what was set here.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    // The library advances next_scanline with each row written. All rows must be written before
    // compression can be finished.
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            const Color3B colour = colourAt(x, static_cast<int>(info.next_scanline));
            row[3 * x] = colour.r, row[3 * x + 1] = colour.g, row[3 * x + 2] = colour.b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes the last compressed bytes to the file, so it has to come before the file is closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes what is still buffered, so a late write failure turns up here and the caller
    // gets false.
    return std::fclose(out) == 0;
}

TEST_F(CairoRendererTest, JpegShowsItsPixels)
{
    // 32 x 16: red left half, blue right half, on 16-pixel blocks so the halves stay clean.
    const std::string path = harness_.writablePath() + "halves.jpg";
    ASSERT_TRUE(writeJpeg(path, 32, 16, [](int x, int) { return x < 16 ? Color3B(255, 0, 0) : Color3B(0, 0, 255); }));
    engine::Sprite* sprite = engine::Sprite::create(path);
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 10);
    sprite->setScale(2);  // x 10..74, y 10..42
    add(sprite);
    draw();
    // JPEG is lossy even at quality 100, hence the wider tolerance. Doubled in size, the halves
    // meet at x 42, far from both probes.
    EXPECT_PRED3(near, at(20, 26), kRed, 12);
    EXPECT_PRED3(near, at(64, 26), kBlue, 12);
    EXPECT_EQ(at(8, 26), kBlack);
    EXPECT_EQ(at(76, 26), kBlack);
    EXPECT_FALSE(harness_.logged("does not decode"));
}

TEST_F(CairoRendererTest, JpegCutShortInsideItsPixelsShowsAsABox)
{
    const std::string whole = harness_.writablePath() + "whole.jpg";
    // A colour that changes from pixel to pixel keeps the compressed data long, so that cutting
    // off a third removes pixel data and leaves the header whole. The highest value is 63 * 4 =
    // 252, which fits a byte.
    ASSERT_TRUE(writeJpeg(whole, 64, 64, [](int x, int y) { return Color3B(x * 4, y * 4, 128); }));
    std::string bytes = support::readFile(whole);
    const std::string cut = harness_.writablePath() + "cut.jpg";
    // The unnamed stream is destroyed at the end of the statement, which writes and closes the
    // file before the sprite opens it.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 3);
    engine::Sprite* sprite = engine::Sprite::create(cut);
    ASSERT_NE(sprite, nullptr);  // the header is whole
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 10);
    add(sprite);
    draw();
    // Grey near the lower-left corner: rows decoded before the cut must not show, as the whole
    // picture gives way to the placeholder.
    EXPECT_EQ(at(12, 12), Color4B(128, 128, 128, 255));
    EXPECT_TRUE(harness_.logged("does not decode as a PNG or JPEG picture"));
}

// --- Missing pictures outlined ---

const Color4B kOutline(255, 214, 96, 255);

class CairoRendererOutlineTest : public CairoRendererTest {
protected:
    CairoRendererOutlineTest() { renderer_->setOutlineMissing(true); }
    // The notes of missing pictures are kept outside the fixture and would carry over into the
    // next test. This runs before the base class releases the scene and renderer.
    ~CairoRendererOutlineTest() override { engine::forgetMissingPictures(); }

    // Light ink (the name) inside the area.
    int lightInk(const Rect& area) const
    {
        // The outline is light too, so the area passed in must stay clear of it or the line would
        // be counted as writing.
        int count = 0;
        for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y) {
            for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
                count += at(float(x), float(y)).r > 128;
            }
        }
        return count;
    }
};

TEST_F(CairoRendererOutlineTest, NodeWithoutSizeWhosePictureIsMissingShowsA48SquareOutlineAndTheBaseName)
{
    engine::Node* node = add(engine::Node::create());
    // A node without a size gets a square of 48 centred on its position: 50 - 24 = 26 and 50 + 24
    // = 74. The last pixel on the line is therefore 73, and 75 is outside.
    node->setPosition(50, 40);  // the outline runs x 26..74, y 16..64
    engine::noteMissingPicture(node, "ui/ccbResources/zhuui/zhuui_btn_wujiang.png");
    draw();
    EXPECT_PRED3(near, at(26, 40), kOutline, 2);
    EXPECT_PRED3(near, at(73, 40), kOutline, 2);
    EXPECT_EQ(at(25, 40), kBlack);
    EXPECT_EQ(at(75, 40), kBlack);
    EXPECT_EQ(at(50, 24), kBlack) << "only a line and the name: the box stays empty";
    EXPECT_GT(lightInk(Rect(28, 50, 44, 13)), 0) << "the name along the top edge";
}

TEST_F(CairoRendererOutlineTest, SizedNodeShowsTheOutlineOfItsBox)
{
    engine::Node* node = add(engine::Node::create());
    node->setContentSize(Size(60, 30));
    node->setAnchorPoint(Point(0, 0));
    node->setPosition(20, 20);  // x 20..80, y 20..50
    engine::noteMissingPicture(node, "bg/battle_bg/p5.jpg");
    draw();
    EXPECT_PRED3(near, at(20, 30), kOutline, 2);
    EXPECT_PRED3(near, at(79, 30), kOutline, 2);
    EXPECT_EQ(at(19, 30), kBlack);
    EXPECT_EQ(at(50, 24), kBlack);
    // The area is a strip below the top edge of the box, drawn in by 2 units at the sides so that
    // it misses the outline.
    EXPECT_GT(lightInk(Rect(22, 37, 56, 12)), 0);
}

TEST_F(CairoRendererOutlineTest, PictureThatDoesNotDecodeShowsAsALabelledOutline)
{
    engine::Sprite* sprite = engine::Sprite::create(kUndecodable);
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 10);
    sprite->setScale(10);  // x 10..80, y 10..50
    // No missing picture is noted here: failing to decode is enough to bring the outline, which in
    // this mode replaces the grey box.
    add(sprite);
    draw();
    EXPECT_PRED3(near, at(10, 30), kOutline, 2);
    EXPECT_PRED3(near, at(79, 30), kOutline, 2);
    EXPECT_EQ(at(45, 15), kBlack) << "no grey box";
    EXPECT_GT(lightInk(Rect(12, 30, 66, 19)), 0);
}

TEST_F(CairoRendererOutlineTest, SpriteGivenAPictureSinceShowsItAndNoOutline)
{
    engine::Sprite* sprite = engine::Sprite::create(kCorners);
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(30, 30);  // x 30..70, y 30..50
    add(sprite);
    // The note is made although the sprite has a picture, and the picture wins. The probes at x 30
    // and 69 are on the columns where an outline would run.
    engine::noteMissingPicture(sprite, "ui/missing.png");
    draw();
    EXPECT_EQ(at(30, 45), kRed);
    EXPECT_EQ(at(69, 35), kYellow);
    EXPECT_EQ(at(29, 40), kBlack);
}

TEST_F(CairoRendererTest, PlainPicturesLeaveMissingPicturesOut)
{
    engine::Node* node = add(engine::Node::create());
    node->setPosition(50, 40);
    engine::noteMissingPicture(node, "ui/missing.png");
    draw();
    // The outline is off unless asked for, so the noted node must leave the entire picture black.
    EXPECT_EQ(inkIn(Rect(0, 0, 100, 80)).count, 0);
    // The plain fixture does not clear the notes as the outline fixture does, so this test has to
    // do it itself.
    engine::forgetMissingPictures();
}

// --- The picture ---

TEST_F(CairoRendererTest, EveryFrameStartsFromBlack)
{
    engine::Node* red = add(layer(kRed, Rect(0, 0, 100, 80)));
    draw();
    // Makes sure the first frame really was red; otherwise black in the second frame would prove
    // nothing.
    ASSERT_EQ(at(50, 40), kRed);
    red->setVisible(false);
    draw();
    EXPECT_EQ(at(50, 40), kBlack);
}

TEST_F(CairoRendererTest, PixelsOutsideThePictureAreTransparent)
{
    draw();
    // Valid pixels are x 0..99 and y 0..79. The three probes are the first ones past the left
    // side, the right side and the end of the y range.
    EXPECT_EQ(renderer_->pixelAt(-1, 0), Color4B());
    EXPECT_EQ(renderer_->pixelAt(100, 0), Color4B());
    EXPECT_EQ(renderer_->pixelAt(0, 80), Color4B());
}

struct SizeCase {
    const char* name;
    int width, height;
};

// Each row spoils one dimension and leaves the other at 10, so a refusal can be traced to a single
// value.
const SizeCase kBadSizes[] = {{"ZeroWide", 0, 10}, {"NegativeHigh", 10, -1}, {"TooWide", 16385, 10}};

// Has no ready renderer, since creating one is what is checked here; the harness is needed for its
// log.
class CairoRendererSizeTest : public testing::TestWithParam<SizeCase> {
protected:
    support::Harness harness_;
};

TEST_P(CairoRendererSizeTest, SizeOutOfRangeGivesNullAndOneLogLine)
{
    EXPECT_EQ(engine::CairoRenderer::create(GetParam().width, GetParam().height), nullptr);
    EXPECT_TRUE(harness_.logged("render: picture size out of range"));
    // Exactly one line: a refused size must not set off further messages.
    EXPECT_EQ(harness_.logLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CairoRendererSizeTest, testing::ValuesIn(kBadSizes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
