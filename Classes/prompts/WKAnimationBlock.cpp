// Animation blocks: their frames, their pause and the hand-over to the panel.
#include "prompts/WKAnimationBlock.h"

#include "prompts/WKAnimationInfoPanel.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdlib>

WKAnimationBlock* WKAnimationBlock::create()
{
    // Starts with an empty rectangle; the size comes from the first picture when the block plays.
    return engine::createAutoreleased<WKAnimationBlock>(engine::Rect());
}

WKAnimationBlock::WKAnimationBlock() = default;

WKAnimationBlock::~WKAnimationBlock()
{
    framePic_.reset();
    frameIndexArray_.reset();
    textTagArray_.reset();
    textTagDict_.reset();
}

const char* WKAnimationBlock::getClassName() const
{
    return "WKAnimationBlock";
}

bool WKAnimationBlock::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setPosition(rect.origin);
    setContentSize(rect.size);
    return true;
}

engine::String* WKAnimationBlock::getFramePic() const { return framePic_; }
// The setters only store what playAnimation reads later, so the stem and the frame numbers must be
// set before the block is played.
void WKAnimationBlock::setFramePic(engine::String* stem) { framePic_ = stem; }
engine::Array* WKAnimationBlock::getFrameIndexArray() const { return frameIndexArray_; }
void WKAnimationBlock::setFrameIndexArray(engine::Array* numbers) { frameIndexArray_ = numbers; }
engine::Array* WKAnimationBlock::getTextTagArray() const { return textTagArray_; }
void WKAnimationBlock::setTextTagArray(engine::Array* tags) { textTagArray_ = tags; }
engine::Dictionary* WKAnimationBlock::getTextTagDict() const { return textTagDict_; }
void WKAnimationBlock::setTextTagDict(engine::Dictionary* tags) { textTagDict_ = tags; }

void WKAnimationBlock::reloadData(engine::Dictionary* data)
{
    WKControlConfig::reloadData(data);
}

void WKAnimationBlock::playAnimation(engine::Node* panel)
{
    // Stored before the early exit below, since endPlay needs the panel to hand over to.
    panel_ = panel;
    // Without a stem or a list of numbers the block ends at once, with no pause, so the panel's
    // chain of blocks is not held up.
    if (!framePic_ || !frameIndexArray_) {
        endPlay();
        return;
    }
    engine::Array* frames = engine::Array::create();
    engine::Sprite* sprite = nullptr;
    for (engine::Object* entry : *frameIndexArray_) {
        auto* number = dynamic_cast<engine::String*>(entry);
        if (!number) continue;
        // The number is parsed and written out again, so leading zeros are lost: stem "fx_" with
        // entry "03" gives "fx_3.png". An entry that does not start with a number counts as 0.
        const std::string file =
            framePic_->getString() + std::to_string(std::strtol(number->getCString(), nullptr, 10)) + ".png";
        engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file);
        // A picture that does not load is left out, which shortens the animation by one frame.
        if (!texture) continue;
        const engine::Size size = texture->getContentSize();
        frames->addObject(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height)));
        // The first usable picture makes the sprite and gives the block its size; later frames are
        // only shown through that sprite.
        if (!sprite) {
            sprite = engine::Sprite::create(file);
            if (sprite) {
                setContentSize(sprite->getContentSize());
                sprite->setAnchorPoint(engine::Point(0, 0));
                sprite->setPosition(engine::Point(0, 0));
                addChild(sprite);
            }
        }
    }
    engine::FiniteTimeAction* end =
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKAnimationBlock::endPlay));
    if (!sprite) {
        // No picture to show: the block still takes its time and hands over.
        const float frameSeconds = frameTime_ * static_cast<float>(frameIndexArray_->count());
        runAction(engine::Sequence::create(engine::DelayTime::create(frameSeconds + blockSpaceTime_), end, nullptr));
        return;
    }
    // The sprite runs the action while the final call goes to the block, so the frames come first,
    // then the pause, then endPlay.
    sprite->runAction(engine::Sequence::create(
        engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, frameTime_)),
        engine::DelayTime::create(blockSpaceTime_), end, nullptr));
}

void WKAnimationBlock::endPlay()
{
    // The panel must be advanced only once per block, and no method here clears the flag again, so
    // a block hands over a single time.
    if (ended_) return;
    ended_ = true;
    // Called from the block's own action: the block (and the sprite running that action) must
    // outlive this frame even when the panel closes and lets go of it.
    retain();
    // Balances the retain above, but only when the pool is drained, which is after this method has
    // returned.
    autorelease();
    auto* panel = dynamic_cast<WKAnimationInfoPanel*>(panel_.get());
    // If the panel is gone, or the node is of another type, the block finishes quietly and stays
    // where it is.
    if (!panel) return;
    panel->playNextAnimation();
    // The panel may already have taken the block off while starting the next one, hence the check
    // for a parent.
    if (getParent()) removeFromParentAndCleanup(false);
}
