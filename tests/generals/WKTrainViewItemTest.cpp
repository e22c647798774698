/*
 * Checks a single training tile without its grid: what it shows when new, where its child nodes
 * stand, and how a finished touch reaches its target. Tiles are built on the locked picture with a
 * small counting object as target, so a call through the selector can be seen as a number. The
 * tile does not own that target, and the last test destroys it to see that the tile then skips the
 * call.
 */
#include "generals/WKTrainViewItem.h"

#include "framework/WKButton.h"
#include "support/Harness.h"

#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stands in for the grid where only the tile's own behaviour matters.
class Counter : public engine::Object {
public:
    void clicked() { ++clicks; }
    int clicks = 0;
};

class WKTrainViewItemTest : public testing::Test {
protected:
    WKTrainViewItemTest()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/trainground");
        locked_ = engine::TextureCache::sharedTextureCache()->addImage(
            "ui/ccbResources/wujiangmokuai/wujiang_pic_weijiesuo.png");
        // `new` gives a count of one and the Ref adds another, so the release leaves `counter_` as
        // the sole owner. Clearing `counter_` then destroys the object, which the test of a gone
        // target depends on.
        counter_ = new Counter();
        counter_->release();
    }

    WKTrainViewItem* makeTile(engine::Object* target)
    {
        // The selector is tied to Counter, so a target passed in has to be a Counter, or a touch
        // end would call the method on the wrong type.
        WKTrainViewItem* tile = WKTrainViewItem::_trainViewItem(
            locked_, target, engine::selector<engine::CallFuncSelector>(&Counter::clicked));
        if (tile) tile->initUI();
        return tile;
    }

    support::Harness harness_;
    engine::Texture2D* locked_ = nullptr;
    engine::Ref<Counter> counter_;
};

TEST_F(WKTrainViewItemTest, ATileShowsItsTextureWholeAndStartsLockedAndEmpty)
{
    ASSERT_NE(locked_, nullptr);
    // The tile is added to no parent, so this Ref is what keeps it alive for the length of the
    // test.
    engine::Ref<WKTrainViewItem> tile(makeTile(counter_));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getTex(), locked_);
    EXPECT_EQ(tile->getTexture(), locked_);
    EXPECT_EQ(tile->getTextureRect(), engine::Rect(0, 0, 120, 100));
    EXPECT_EQ(tile->getContentSize(), engine::Size(120, 100));
    EXPECT_TRUE(tile->getSwallowsTouches());
    EXPECT_EQ(tile->getTarget(), counter_.get());
    EXPECT_EQ(tile->getUnlock(), 0);
    EXPECT_EQ(tile->getMarkId(), 0);
    EXPECT_EQ(tile->getIsHighLight(), 0);
    EXPECT_EQ(tile->getTrainPosId(), 0);
    EXPECT_EQ(tile->getIsTrainingId(), 0);
    EXPECT_FALSE(tile->getVipConfine());
    EXPECT_EQ(tile->getGeneralInfo(), nullptr);
}

TEST_F(WKTrainViewItemTest, TheUpgradeButtonStartsDisabledBelowTheCentre)
{
    engine::Ref<WKTrainViewItem> tile(makeTile(counter_));
    WKButton* button = tile->getUpgradeBtn();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), tile.get());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->getZoomOnTouchDown());
    EXPECT_EQ(button->getPreferredSize(), engine::Size(86, 24));
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // The tile is 120 x 100 with its centre at (60, 50), so the button sits 10 left of the centre
    // and 40 below it.
    EXPECT_EQ(button->getPosition(), engine::Point(50, 10));
    ASSERT_NE(button->getBackgroundSpriteForState(engine::kControlStateNormal), nullptr);
    // The level-0 picture is 40 wide.
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateNormal)->getOriginalSize().width, 40);
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateHighlighted)->getOriginalSize().width, 40);
}

TEST_F(WKTrainViewItemTest, ThePortraitSitsInItsFrameWithAHiddenSelectionAndRebirthMark)
{
    engine::Ref<WKTrainViewItem> tile(makeTile(counter_));
    // The question mark is 70 x 72.
    engine::Sprite* frame = tile->getGeneralTitleBg();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getParent(), tile.get());
    EXPECT_EQ(frame->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(frame->getPosition(), engine::Point(55, 71));

    engine::Sprite* select = tile->getSelectFrame();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getParent(), frame);
    EXPECT_EQ(select->getZOrder(), 10);
    EXPECT_FLOAT_EQ(select->getScale(), 0.75f);
    // Half of the 70 x 72 frame, so the selection is centred on it, while the portrait below
    // stands slightly off centre at (36, 39).
    EXPECT_EQ(select->getPosition(), engine::Point(35, 36));
    EXPECT_FALSE(select->isVisible());

    engine::Sprite* portrait = tile->getGeneralTitle();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getParent(), frame);
    EXPECT_EQ(portrait->getPosition(), engine::Point(36, 39));
    EXPECT_EQ(portrait->getContentSize(), engine::Size(70, 72));

    engine::Sprite* shift = tile->getShift();
    ASSERT_NE(shift, nullptr);
    EXPECT_EQ(shift->getParent(), tile.get());
    // Anchored by its lower right corner, so (96, 60) is where the mark's right edge ends,
    // whatever its picture's width.
    EXPECT_EQ(shift->getAnchorPoint(), engine::Point(1, 0));
    EXPECT_EQ(shift->getPosition(), engine::Point(96, 60));
    EXPECT_EQ(shift->getZOrder(), 1);
    EXPECT_FALSE(shift->isVisible());
}

TEST_F(WKTrainViewItemTest, ATouchEndCallsTheSelectorOnTheTarget)
{
    engine::Ref<WKTrainViewItem> tile(makeTile(counter_));
    // Null is passed for the touch and the event, so the tile must decide without reading either.
    // Returning true claims the touch, which is what lets the end of it arrive.
    EXPECT_TRUE(tile->ccTouchBegan(nullptr, nullptr));
    tile->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ(counter_->clicks, 1);
}

TEST_F(WKTrainViewItemTest, ATargetThatIsGoneIsSkipped)
{
    engine::Ref<WKTrainViewItem> tile(makeTile(counter_));
    counter_ = nullptr;
    EXPECT_EQ(tile->getTarget(), nullptr);
    EXPECT_TRUE(tile->ccTouchBegan(nullptr, nullptr));
    tile->ccTouchEnded(nullptr, nullptr);
    // An upgrade call must also get by without a target. There is no result to compare: the test
    // holds if the call returns.
    tile->upgrade();
}

}  // namespace
