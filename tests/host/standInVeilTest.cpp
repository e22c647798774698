// A modal panel over the host's stand-in pictures dims the screen behind it: the veil the panel
// cuts from "general/shadow.png" is dark where it is cut.
#include "framework/WKPanel.h"
#include "support/Harness.h"

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/renderScene.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class StandInVeilTest : public testing::Test {
protected:
    StandInVeilTest()
    {
        engine::FileUtils::sharedFileUtils()->setResourceRoot(TARVO_HOST_ASSETS_DIR);
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        width_ = static_cast<int>(window.width);
        height_ = static_cast<int>(window.height);
        harness_.scene()->addChild(
            engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), window.width, window.height));
    }

    // The screen's pixel at (x, y) from its top-left corner.
    engine::Color4B screenAt(int x, int y) const
    {
        engine::Ref<engine::CairoRenderer> renderer(engine::CairoRenderer::create(width_, height_));
        engine::paintScene(harness_.scene(), renderer.get());
        return renderer->pixelAt(x, y);
    }

    support::Harness harness_;
    int width_ = 0;
    int height_ = 0;
};

TEST_F(StandInVeilTest, ShownPanelDimsTheWhiteScreenBehindItToDark)
{
    ASSERT_EQ(screenAt(20, 20), engine::Color4B(255, 255, 255, 255)) << "no panel yet";

    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 300, 200));
    ASSERT_NE(panel, nullptr);
    panel->show(harness_.scene());
    harness_.stepFrames(30);

    // The veil at opacity 200 of 255 leaves at most 55 of the white, whatever dark it is.
    const engine::Color4B corner = screenAt(20, 20);
    EXPECT_LE(corner.r, 80);
    EXPECT_LE(corner.g, 80);
    EXPECT_LE(corner.b, 80);
}

}  // namespace
