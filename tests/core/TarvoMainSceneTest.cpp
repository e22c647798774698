/*
 * Checks what callers get when no maker is installed: create() returns null and logs one line.
 */
#include "core/TarvoMainScene.h"

#include "support/Harness.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TarvoMainSceneTest, WithoutAMakerThereIsNoMainSceneAndOneLogLine)
{
    support::Harness harness;
    setTarvoMainSceneMaker(nullptr);

    EXPECT_EQ(TarvoMainScene::create(), nullptr);
    EXPECT_EQ(harness.logLines(), std::vector<std::string>{"main scene: no maker installed"});

    // The wrapping scene is still built, so callers receive an empty scene, not null.
    engine::Scene* scene = TarvoMainScene::scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_EQ(TarvoMainScene::currentMainScene(), nullptr);
}

}  // namespace
