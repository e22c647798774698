/*
 * Checks a scene that shows one background picture centred on its design area. The fixture builds
 * a scene with a window size and a larger design size, and the tests set pictures that load or
 * fail and then look at the sprite. The first picture creates the sprite, and later ones change
 * its texture in place.
 */
#include "framework/WKBaseScene.h"

#include "support/Harness.h"

#include "engine/runtime/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace {

class WKBaseSceneTest : public testing::Test {
protected:
    // harness_ is declared before city_, so the engine is up when the scene is made. The scene is
    // autoreleased and city_ holds no count, so a test that drains the pool would have to retain
    // it first.
    WKBaseSceneTest() : city_(engine::createAutoreleased<WKBaseScene>(engine::Size(960, 640), engine::Size(1470, 768)))
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");  // the placeholder picture
    }

    support::Harness harness_;
    WKBaseScene* city_;
};

TEST_F(WKBaseSceneTest, CreateGivesAnEmptyTransparentScene)
{
    WKBaseScene* scene = WKBaseScene::create();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getFillAlpha(), 0);
    EXPECT_EQ(scene->getDesignSize(), engine::Size(0, 0));
    EXPECT_EQ(scene->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(scene->getBgSprite(), nullptr);
    EXPECT_EQ(scene->getScaledContentView(), nullptr);
}

TEST_F(WKBaseSceneTest, BackgroundIsCentredOnTheDesignArea)
{
    ASSERT_NE(city_, nullptr);
    city_->setBackgroud("pictures/panel.png");

    engine::Sprite* background = city_->getBgSprite();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getParent(), city_->getScaledContentView()->getContainer());
    // Half the design size, not half the window: 1470 / 2 = 735 and 768 / 2 = 384.
    EXPECT_EQ(background->getPosition(), engine::Point(735, 384));
    EXPECT_EQ(background->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(background->getContentSize(), engine::Size(20, 20));
}

TEST_F(WKBaseSceneTest, PictureThatDoesNotLoadGivesThePlaceholder)
{
    // Each path needs a fresh scene, since a scene that already has a picture keeps it when the
    // next one fails to load.
    for (const char* path : {"", "pictures/missing.png"}) {
        SCOPED_TRACE(path);
        WKBaseScene* scene = engine::createAutoreleased<WKBaseScene>(engine::Size(960, 640), engine::Size(1470, 768));
        scene->setBackgroud(path);

        engine::Sprite* background = scene->getBgSprite();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getContentSize(), engine::Size(1000, 600));
        EXPECT_EQ(background->getPosition(), engine::Point(735, 384));
    }
}

TEST_F(WKBaseSceneTest, LaterBackgroundSwapsOnlyThePicture)
{
    city_->setBackgroud("pictures/panel.png");
    engine::Sprite* background = city_->getBgSprite();
    engine::Texture2D* first = background->getTexture();

    city_->setBackgroud("pictures/missing.png");
    EXPECT_EQ(background->getTexture(), first) << "a picture that does not load keeps the old one";

    city_->setBackgroud("pictures/sample.png");
    EXPECT_EQ(city_->getBgSprite(), background);
    EXPECT_NE(background->getTexture(), first);
    // Both pictures measure 20 x 20, so the size cannot show the swap; the texture comparison
    // does.
    EXPECT_EQ(background->getContentSize(), engine::Size(20, 20));
    EXPECT_EQ(background->getPosition(), engine::Point(735, 384));
}

}  // namespace
