#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class SceneTest : public testing::Test {
protected:
    support::Harness harness_{[] {
        support::HarnessOptions options;
        options.winWidth = 480;
        options.winHeight = 320;
        return options;
    }()};
};

TEST_F(SceneTest, IsWindowSizedAndPlacedByItsLowerLeftCorner)
{
    engine::Scene* scene = engine::Scene::create();
    EXPECT_EQ(scene->getContentSize(), engine::Size(480, 320));
    EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(scene->convertToNodeSpace(engine::Point(10, 20)), engine::Point(10, 20));
    EXPECT_STREQ(scene->getClassName(), "Scene");
}

TEST_F(SceneTest, HarnessSceneIsRunning)
{
    ASSERT_NE(harness_.scene(), nullptr);
    EXPECT_TRUE(harness_.scene()->isRunning());
    EXPECT_EQ(harness_.scene(), engine::Director::getInstance()->getRunningScene());
}

}  // namespace
