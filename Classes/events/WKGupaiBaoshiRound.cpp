// A gem card reel: the roll, step by step.
#include "events/WKGupaiBaoshiRound.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ScrollView.h"

#include <cstdio>

namespace {

std::string facePicture(int face)
{
    char name[80];
    std::snprintf(name, sizeof name, "ui/ccbResources/gupaibaoshile/gupai_pic_%d.png", face);
    return name;
}

int randomFace()
{
    return static_cast<int>(engine::Random::nextU32() % 5) + 1;
}

}  // namespace

WKGupaiBaoshiRound* WKGupaiBaoshiRound::create(const engine::Rect& rect)
{
    return engine::createAutoreleased<WKGupaiBaoshiRound>(rect);
}

WKGupaiBaoshiRound::WKGupaiBaoshiRound() = default;
WKGupaiBaoshiRound::~WKGupaiBaoshiRound() = default;

bool WKGupaiBaoshiRound::init(const engine::Rect& rect)
{
    if (!WKSubView::init(rect)) return false;
    setColor(engine::Color3B(139, 0, 0));
    setFillAlpha(0);
    setTouchEnabled(false);
    engine::ScrollView* window = engine::ScrollView::create(rect.size);
    if (!window) return false;
    window->setPosition(engine::Point(-90, -53));
    addChild(window, 1, 0);
    engine::Sprite* first = engine::Sprite::create(facePicture(0));
    engine::Sprite* second = engine::Sprite::create(facePicture(randomFace()));
    if (!first || !second) {
        engine::log("gem cards: card picture missing");
        return false;
    }
    first->setAnchorPoint(engine::Point(0, 0));
    first->setPosition(engine::Point(0, 0));
    second->setAnchorPoint(engine::Point(0, 0));
    second->setPosition(engine::Point(0, first->getContentSize().height));
    window->addChild(first, 1);
    window->addChild(second, 1);
    setItemPic1(first);
    setItemPic2(second);
    setlengthMove(static_cast<int>(first->getContentSize().height));
    return true;
}

engine::Sprite* WKGupaiBaoshiRound::getItemPic1() const { return itemPic1_.get(); }
void WKGupaiBaoshiRound::setItemPic1(engine::Sprite* sprite) { itemPic1_ = sprite; }
engine::Sprite* WKGupaiBaoshiRound::getItemPic2() const { return itemPic2_.get(); }
void WKGupaiBaoshiRound::setItemPic2(engine::Sprite* sprite) { itemPic2_ = sprite; }

void WKGupaiBaoshiRound::beginRoll(int cardType, float duration, float stepTime)
{
    setCardType(cardType);
    setMoveSpeed(stepTime);
    // Single precision and truncated: 5 s in steps of 0.3 s is 16 steps, not 17.
    const volatile float steps = duration / moveSpeed_;
    setEndIndex(static_cast<int>(steps));
    engine::log("speed:%f", moveSpeed_);
    engine::log("endindex:%d", endIndex_);
    moveBgImg(itemPic1_.get());
}

void WKGupaiBaoshiRound::moveBgImg(engine::Sprite* sprite)
{
    if (!sprite || !itemPic1_ || !itemPic2_) return;
    ++indeMove_;
    if (indeMove_ > endIndex_) {
        indeMove_ = 0;
        return;
    }
    const engine::Point down(0, -static_cast<float>(lengthMove_));
    engine::Sprite* other = sprite == itemPic1_.get() ? itemPic2_.get() : itemPic1_.get();
    sprite->runAction(engine::Sequence::create(
        engine::MoveBy::create(moveSpeed_, down),
        engine::CallFuncN::create(this, engine::selector<engine::CallFuncNSelector>(&WKGupaiBaoshiRound::moveBgImgFinished)),
        nullptr));
    other->runAction(engine::MoveBy::create(moveSpeed_, down));
}

void WKGupaiBaoshiRound::moveBgImgFinished(engine::Node*)
{
    if (!itemPic1_ || !itemPic2_) return;
    const int face = endIndex_ == indeMove_ + 1 ? cardType_ : randomFace();
    const bool firstIsLower = itemPic1_->getPosition().y < itemPic2_->getPosition().y;
    engine::Sprite* lower = firstIsLower ? itemPic1_.get() : itemPic2_.get();
    engine::Sprite* upper = firstIsLower ? itemPic2_.get() : itemPic1_.get();
    lower->setPosition(engine::Point(lower->getPosition().x, itemPic1_->getContentSize().height));
    if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(facePicture(face))) {
        lower->setTexture(texture);
        const engine::Size size = texture->getContentSize();
        lower->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    }
    moveBgImg(upper);
}
