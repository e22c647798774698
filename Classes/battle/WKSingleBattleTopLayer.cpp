/*
 * Pops up the hero card of the army under the finger and draws the tutorial's blinking frame. A
 * touch is turned into top-origin design coordinates and handed to showHeroCardAt, which walks the
 * view's army list, places the one shared card by the matching army and lets it fade away. Both
 * the card and the frame need the view, so setView has to run before either can appear.
 */
#include "battle/WKSingleBattleTopLayer.h"

#include "battle/WKSingleBattleArmy.h"
#include "battle/WKSingleBattleHeroView.h"
#include "battle/WKSingleBattleView.h"
#include "tutorial/WKGuideManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scale9Sprite.h"

WKSingleBattleTopLayer* WKSingleBattleTopLayer::create()
{
    auto* layer = new WKSingleBattleTopLayer();
    if (!layer->init()) {
        // Drops the reference that came with new, so a layer that failed to initialise is
        // destroyed here instead of leaking.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

WKSingleBattleTopLayer::WKSingleBattleTopLayer()
{
    HeroView_ = WKSingleBattleHeroView::create();
}

WKSingleBattleTopLayer::~WKSingleBattleTopLayer() = default;

bool WKSingleBattleTopLayer::init()
{
    return engine::Layer::init();
}

const char* WKSingleBattleTopLayer::getClassName() const
{
    return "WKSingleBattleTopLayer";
}

WKSingleBattleHeroView* WKSingleBattleTopLayer::getHeroView() const
{
    return HeroView_.get();
}

void WKSingleBattleTopLayer::setHeroView(WKSingleBattleHeroView* view)
{
    HeroView_ = view;
}

bool WKSingleBattleTopLayer::ccTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (!touch) return true;
    engine::Point local = convertTouchToNodeSpace(touch);
    // The layer's y grows upwards, the armies' y downwards: with a design height of 768, a touch
    // at local y 700 becomes 68.
    float designHeight = view_ ? view_->getDesignSize().height : getContentSize().height;
    showHeroCardAt(engine::Point(local.x, designHeight - local.y));
    return true;
}

void WKSingleBattleTopLayer::ccTouchEnded(engine::Touch*, engine::Event*) {}

bool WKSingleBattleTopLayer::showHeroCardAt(const engine::Point& designPoint)
{
    if (!HeroView_) return false;
    // The old card goes before the search starts, so touching empty ground dismisses it. The
    // opacity is reset because an earlier fade may have left it at 0.
    HeroView_->removeFromParentAndCleanup(true);
    HeroView_->setOpacity(255);
    if (!view_ || !view_->getArmyArray()) return false;
    float designHeight = view_->getDesignSize().height;
    bool shown = false;
    for (engine::Object* object : *view_->getArmyArray()) {
        auto* army = static_cast<WKSingleBattleArmy*>(object);
        engine::Point pos = army->getPos();
        // An army at (300, 200) answers to x from 250 to 350 and y from 155 to 245.
        engine::Rect area(pos.x - 50, pos.y - 45, 100, 90);
        if (!area.containsPoint(designPoint)) continue;
        if (!HeroView_->getParent()) addChild(HeroView_.get());
        HeroView_->setAnchorPoint(engine::Point(0, 0));
        HeroView_->ignoreAnchorPointForPosition(false);
        // The card's lower-left corner sits 90 left of and 45 above the army's point, on top of
        // its touch area; the army's y counts downwards, so it is turned into the layer's upward y.
        engine::Point corner(pos.x - 90, designHeight - (pos.y - 45));
        engine::Point world = convertToWorldSpace(corner);
        float windowWidth = engine::Director::getInstance()->getWinSize().width;
        float cardWidth = HeroView_->getContentSize().width;
        // The card is kept inside the window in world units: with a window 1000 wide and a card
        // 200 wide, an x of 900 becomes 800.
        if (windowWidth <= world.x + cardWidth)
            world.x = windowWidth - cardWidth;
        else if (world.x - 20 <= 0)
            world.x = 20;
        HeroView_->setPosition(convertToNodeSpace(world));
        HeroView_->setInfo(army->getArmyInfo(), army->getMorale(), army->getHp());
        // Two overlapping areas can match in one pass; the first fade is dropped so that a single
        // one runs.
        HeroView_->stopAllActions();
        HeroView_->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::FadeTo::create(3, 0),
                                                      engine::RemoveSelf::create(), nullptr));
        shown = true;
    }
    return shown;
}

void WKSingleBattleTopLayer::drawGuideRect()
{
    if (guideDrawn_ || !view_ || view_->getIsLocalXml()) return;
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (!guide->isCurRunFunc("introSingleBattleHeroView")) return;
    engine::Scale9Sprite* rect = engine::Scale9Sprite::create("general/guide_rect.png", engine::Rect(0, 0, 20, 20),
                                                              engine::Rect(6, 6, 6, 6));
    if (rect) {
        rect->setContentSize(engine::Size(160, 110));
        rect->setAnchorPoint(engine::Point(0, 1));
        rect->setPosition(302, getContentSize().height - 450);
        addChild(rect, 3);
        guide->flashNode(rect, 12);
        guide->getCurDrawSprite()->addObject(rect);
    }
    // Set even when the picture could not be made, so the next tick does not try again.
    guideDrawn_ = true;
}
