// The server list container: the design area, letting touches through.
#include "login/WKSeverListView.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

TEST(WKSeverListViewTest, IsTheDesignAreaAndLetsTouchesThrough)
{
    support::Harness harness;
    WKSeverListView* view = WKSeverListView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), engine::Size(960, 640));
    EXPECT_FALSE(view->getSwallowsTouches());
}

}  // namespace
