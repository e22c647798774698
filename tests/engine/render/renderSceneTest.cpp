/*
 * Paints scene graphs to pictures and PNG files without stepping the director, and checks the
 * result by size, by pixel or by log line. One fixture puts a red rectangle into the harness's
 * running scene; its tests write below the harness's writable path and load the file back as a
 * sprite. The failure cases are a table of callables, each run with a new harness so that its log
 * can be counted.
 */
#include "engine/render/renderScene.h"

#include "engine/base/Ref.h"
#include "engine/render/CairoRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "pixelChecks.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::Color4B;
using render_test::kBlack;
using render_test::kBlue;
using render_test::kRed;

class RenderSceneTest : public testing::Test {
protected:
    RenderSceneTest()
    {
        // The harness member is built before this body runs, so its scene already exists here.
        engine::LayerColor* red = engine::LayerColor::create(kRed, 100, 50);
        red->setPosition(10, 20);
        harness_.scene()->addChild(red);
    }

    support::Harness harness_;
};

TEST_F(RenderSceneTest, WritesThePictureOfTheRunningSceneAtTheWindowSize)
{
    const std::string path = harness_.writablePath() + "screen.png";
    ASSERT_TRUE(engine::renderRunningSceneToPng(engine::Director::getInstance(), path));

    // Read back through the engine itself: the written file is a picture like any other.
    engine::Sprite* shot = engine::Sprite::create(path);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getContentSize(), engine::Size(960, 640));
    engine::Ref<engine::CairoRenderer> reader = engine::CairoRenderer::create(960, 640);
    // With the anchor at the lower-left corner and no position set, a pixel of the picture keeps
    // its world coordinates, so the fixture's numbers can be probed directly.
    shot->setAnchorPoint(engine::Point(0, 0));
    engine::Ref<engine::Scene> stage = engine::Scene::create();
    stage->addChild(shot);
    engine::paintScene(stage, reader);
    EXPECT_EQ(render_test::worldPixel(*reader, 10, 20), kRed);
    // The last red pixel: 10 + 100 - 1 = 109 across and 20 + 50 - 1 = 69 up. Columns 110 and 9 are
    // the first ones outside.
    EXPECT_EQ(render_test::worldPixel(*reader, 109, 69), kRed);
    EXPECT_EQ(render_test::worldPixel(*reader, 110, 20), kBlack);
    EXPECT_EQ(render_test::worldPixel(*reader, 9, 20), kBlack);
}

TEST_F(RenderSceneTest, PaintingLeavesTheFrameRendererCurrent)
{
    engine::Renderer* frame = engine::Director::getInstance()->getRenderer();
    // The painting happens inside an open frame, so paintScene has to put the previous current
    // renderer back, not clear it.
    frame->beginFrame();
    engine::Ref<engine::CairoRenderer> renderer = engine::CairoRenderer::create(20, 20);
    engine::paintScene(harness_.scene(), renderer);
    EXPECT_EQ(engine::Renderer::current(), frame);
    frame->endFrame();
}

TEST_F(RenderSceneTest, SceneOfAnyNodeIsDrawnInWorldPixels)
{
    engine::LayerColor* blue = engine::LayerColor::create(kBlue, 4, 4);
    blue->setPosition(2, 2);
    const std::string path = harness_.writablePath() + "small.png";
    // The layer is passed bare, with no Scene around it.
    ASSERT_TRUE(engine::renderSceneToPng(blue, path, 8, 8));
    EXPECT_EQ(engine::Sprite::create(path)->getContentSize(), engine::Size(8, 8));
}

struct FailureCase {
    const char* name;
    // Gets a usable scene and path, so a case replaces just the argument it breaks.
    std::function<bool(engine::Scene* scene, const std::string& path)> render;
    const char* logged;
};

const FailureCase kFailureCases[] = {
    {"NoScene", [](engine::Scene*, const std::string& path) { return engine::renderSceneToPng(nullptr, path, 10, 10); },
     "render: no scene to draw"},
    {"NoDirector", [](engine::Scene*, const std::string& path) { return engine::renderRunningSceneToPng(nullptr, path); },
     "render: no running scene"},
    {"NoSize",
     [](engine::Scene* scene, const std::string& path) { return engine::renderSceneToPng(scene, path, 0, 640); },
     "render: picture size out of range (0 x 640)"},
    {"UnwritablePath",
     [](engine::Scene* scene, const std::string&) {
         return engine::renderSceneToPng(scene, "/nonexistent-folder/x.png", 10, 10);
     },
     "render: cannot write \"/nonexistent-folder/x.png\""},
};

class RenderSceneFailureTest : public testing::TestWithParam<FailureCase> {
protected:
    support::Harness harness_;
};

TEST_P(RenderSceneFailureTest, GivesFalseAndOneLogLine)
{
    EXPECT_FALSE(GetParam().render(harness_.scene(), harness_.writablePath() + "none.png"));
    EXPECT_TRUE(harness_.logged(GetParam().logged));
    // One line in all: the running-scene variant must not add the "no scene to draw" message to
    // its own.
    EXPECT_EQ(harness_.logLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Failures, RenderSceneFailureTest, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
