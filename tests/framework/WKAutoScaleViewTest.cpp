/*
 * Checks how a view fits a design area to its window. A table of window and design sizes drives
 * one test, in which the first scalable child brings a scroll view into being and fixes its zoom
 * range. A second test adds another child and expects the same scroll view, still at the zoom it
 * was given in between.
 */
#include "framework/WKAutoScaleView.h"

#include "support/Harness.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ZoomCase {
    const char* name;
    float winWidth, winHeight;
    float designWidth, designHeight;
    // The larger side ratio wins: 1280 / 960 = 1.333 beats 720 / 640 = 1.125. In the first three
    // rows maxZoom is 1.7 times zoom, as in 1.2 * 1.7 = 2.04; the zero height leaves both at 1.
    float zoom, maxZoom;
};

const ZoomCase kZoomCases[] = {  // worked out by hand: the limiting side covers the window
    {"WiderWindowFitsTheWidth", 1280, 720, 960, 640, 1.3333333f, 2.2666667f},
    {"NarrowerWindowFitsTheHeight", 1024, 768, 960, 640, 1.2f, 2.04f},
    {"SameAspectScalesBothAlike", 960, 640, 480, 320, 2, 3.4f},
    {"ZeroSideLeavesTheZoomAlone", 960, 640, 960, 0, 1, 1},
};

class WKAutoScaleViewZoomTest : public testing::TestWithParam<ZoomCase> {
protected:
    WKAutoScaleViewZoomTest() : harness_(options()) {}
    // Static because it runs in the initialiser list, before harness_ exists; the window size has
    // to be settled by then.
    static support::HarnessOptions options()
    {
        support::HarnessOptions options;
        options.winWidth = GetParam().winWidth;
        options.winHeight = GetParam().winHeight;
        return options;
    }
    support::Harness harness_;
};

TEST_P(WKAutoScaleViewZoomTest, FirstScalableChildMakesTheZoomedContent)
{
    const ZoomCase& row = GetParam();
    auto* view = engine::createAutoreleased<WKAutoScaleView>(engine::Size(row.designWidth, row.designHeight));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), engine::Size(row.winWidth, row.winHeight)) << "the window as first size";
    engine::Node* map = engine::Node::create();

    view->addScalableChild(map, 3);

    engine::ScrollView* content = view->getScaledContentView();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getParent(), view);
    EXPECT_EQ(content->getZOrder(), 1);
    EXPECT_EQ(content->getViewSize(), engine::Size(row.winWidth, row.winHeight));
    EXPECT_EQ(content->getContentSize(), engine::Size(row.designWidth, row.designHeight));
    EXPECT_FALSE(content->isBounceable());
    EXPECT_NEAR(content->getZoomScale(), row.zoom, 1e-5);
    EXPECT_NEAR(content->getMinScale(), row.zoom, 1e-5);
    EXPECT_NEAR(content->getMaxScale(), row.maxZoom, 1e-5);
    EXPECT_EQ(map->getParent(), content->getContainer());
    EXPECT_EQ(map->getZOrder(), 3);
}

INSTANTIATE_TEST_SUITE_P(Windows, WKAutoScaleViewZoomTest, testing::ValuesIn(kZoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WKAutoScaleViewTest, SecondScalableChildReusesTheContentAndItsZoom)
{
    support::Harness harness;
    WKAutoScaleView* view = WKAutoScaleView::create(engine::Size(960, 640), engine::Size(1470, 768));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDesignSize(), engine::Size(1470, 768));
    view->addScalableChild(engine::Node::create());
    engine::ScrollView* content = view->getScaledContentView();
    // By the table's rule 1470 x 768 covers 960 x 640 at 640 / 768 = 0.833, so 1.2 survives only
    // if the second add does not fit again.
    content->setZoomScale(1.2f);

    view->addScalableChild(engine::Node::create());

    EXPECT_EQ(view->getScaledContentView(), content);
    EXPECT_FLOAT_EQ(content->getZoomScale(), 1.2f);
    EXPECT_EQ(content->getContainer()->getChildrenCount(), 2u);
}

}  // namespace
