#include "widgets/WKSprite.h"

#include "app/WKTouchDispatcher.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "widgets/WKScale9Sprite.h"
#include "widgets/WKScale9SpriteLoader.h"
#include "widgets/WKSpriteLoader.h"
#include "widgets/widgetTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using widgetstest::tap;

using widgetstest::dictFromJson;

// A swallowing layer that writes its name for each touch it takes.
class NamedLayer : public engine::Layer {
public:
    static NamedLayer* create(const std::string& name, std::vector<std::string>* log, engine::Size size)
    {
        NamedLayer* layer = engine::createAutoreleased<NamedLayer>();
        if (!layer) return nullptr;
        layer->name_ = name;
        layer->log_ = log;
        layer->setContentSize(size);
        layer->setSwallowsTouches(true);
        return layer;
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override
    {
        log_->push_back(name_);
        return true;
    }

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

// tests/fixtures/widgets/sprites.json over a full-window layer "below", on the game's touch
// dispatch: a 40 x 40 flag at (100, 100) shown for vip >= 3, one with touch off at (300, 100),
// one whose picture does not load, and a 200 x 100 nine-slice at (500, 100) with touch off,
// shown when "reward" exists.
class WKSpriteTest : public testing::Test {
protected:
    WKSpriteTest() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        library->registerNodeLoader("WKSprite", WKSpriteLoader::loader());
        library->registerNodeLoader("WKScale9Sprite", WKScale9SpriteLoader::loader());
        harness_.scene()->addChild(NamedLayer::create("below", &touched_, engine::Size(960, 640)));
        EXPECT_TRUE(layouts_.write("pictures", support::readFile(support::Harness::fixtureRoot() +
                                                                 "widgets/sprites.json")));
        engine::LayoutReader reader(library);
        page_ = reader.readNodeGraphFromFile("pictures");
        if (page_) harness_.scene()->addChild(page_, 1);
        WKTouchDispatcher::registerTouchDispatcher(harness_.scene());
        harness_.drain();
    }

    engine::Node* child(unsigned index) const { return page_ ? page_->getChildren()[index] : nullptr; }
    WKSprite* flag() const { return dynamic_cast<WKSprite*>(child(0)); }
    WKSprite* untouchable() const { return dynamic_cast<WKSprite*>(child(1)); }
    WKSprite* broken() const { return dynamic_cast<WKSprite*>(child(2)); }
    WKScale9Sprite* panel() const { return dynamic_cast<WKScale9Sprite*>(child(3)); }

    // A swallowing 20 x 20 node inside the picture, at its lower-left corner.
    void addInner(engine::Node* picture) { picture->addChild(NamedLayer::create("inner", &touched_, engine::Size(20, 20))); }


    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::Ref<engine::Node> page_;
    std::vector<std::string> touched_;
};

TEST_F(WKSpriteTest, LayoutGivesPicturesTouchFlagsAndBinding)
{
    ASSERT_NE(flag(), nullptr);
    ASSERT_NE(panel(), nullptr);
    EXPECT_THAT(flag()->getTexture()->getPath(), testing::EndsWith("controls/flag.png"));
    EXPECT_EQ(flag()->getContentSize(), engine::Size(40, 40));
    EXPECT_TRUE(flag()->isTouchEnabled());
    EXPECT_EQ(flag()->WKControlConfig::getName(), "vipFlag");
    EXPECT_FALSE(untouchable()->isTouchEnabled());
    EXPECT_FALSE(panel()->isTouchEnabled());
    EXPECT_EQ(panel()->getContentSize(), engine::Size(200, 100));
    EXPECT_FALSE(panel()->getFirstReload());
    EXPECT_EQ(broken()->getKey(), "icon");
}

TEST_F(WKSpriteTest, PictureThatDoesNotLoadLeavesAnEmptySprite)
{
    ASSERT_NE(broken(), nullptr);
    EXPECT_EQ(broken()->getTexture(), nullptr);
    EXPECT_EQ(broken()->getContentSize(), engine::Size(0, 0));
    EXPECT_FALSE(broken()->initWithFile("controls/missing.png"));
    EXPECT_TRUE(broken()->initWithFile("controls/flag.png"));
    EXPECT_EQ(broken()->getContentSize(), engine::Size(40, 40));
}

TEST_F(WKSpriteTest, ConditionedPicturesStayHiddenUntilTheDataShowsThem)
{
    ASSERT_NE(flag(), nullptr);
    EXPECT_FALSE(flag()->isVisible());
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(untouchable()->isVisible());

    engine::Ref<engine::Dictionary> poor = dictFromJson(R"({"vip": "1"})");
    flag()->reloadData(poor);
    panel()->reloadData(poor);
    EXPECT_FALSE(flag()->isVisible());
    EXPECT_FALSE(panel()->isVisible());

    engine::Ref<engine::Dictionary> rich = dictFromJson(R"({"vip": "4", "reward": "gold"})");
    flag()->reloadData(rich);
    panel()->reloadData(rich);
    EXPECT_TRUE(flag()->isVisible());
    EXPECT_TRUE(panel()->isVisible());
}

TEST_F(WKSpriteTest, EmptyConditionsDoNotHideForGood)
{
    WKSprite* made = WKSprite::create();
    ASSERT_NE(made, nullptr);
    made->setShowWhenExistsKey("");
    made->setShowConditions(nullptr);
    EXPECT_TRUE(made->isVisible());
}

TEST_F(WKSpriteTest, TouchOnReachesWhatTheSpriteHolds)
{
    ASSERT_NE(flag(), nullptr);
    flag()->setVisible(true);
    addInner(flag());
    tap(harness_, 110, 110);
    EXPECT_THAT(touched_, testing::ElementsAre("inner"));
}

TEST_F(WKSpriteTest, TouchOffLetsTouchesThroughToWhatLiesBelow)
{
    ASSERT_NE(untouchable(), nullptr);
    addInner(untouchable());
    panel()->setVisible(true);
    addInner(panel());
    tap(harness_, 310, 110);  // on the sprite's inner node
    tap(harness_, 510, 110);  // on the nine-slice's inner node
    tap(harness_, 650, 150);  // inside the nine-slice
    EXPECT_THAT(touched_, testing::ElementsAre("below", "below", "below"));
}

TEST_F(WKSpriteTest, CodeMadeSpritesStartEmptyAndTouchable)
{
    WKSprite* sprite = WKSprite::create();
    WKScale9Sprite* slices = WKScale9Sprite::create();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(slices, nullptr);
    EXPECT_TRUE(sprite->isTouchEnabled());
    EXPECT_TRUE(slices->isTouchEnabled());
    EXPECT_EQ(sprite->getTexture(), nullptr);
}

}  // namespace
