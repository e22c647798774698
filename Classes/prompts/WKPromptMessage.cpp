// Picture prompts: the frame animation, the result lines and the close at the end.
#include "prompts/WKPromptMessage.h"

#include "framework/WKButton.h"
#include "framework/WKLabel.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace {

// Lines alternate below and above the middle: 0, -25, +25, -50, +50, ...
float lineOffset(unsigned i)
{
    if (i == 0) return 0;
    // Whole-number division pairs the indexes: 3 gives (3 + 1) / 2 = 2 and so -50, 4 gives 4 / 2 =
    // 2 and so +50.
    if (i % 2 == 1) return -25.0f * static_cast<float>((i + 1) / 2);
    return 25.0f * static_cast<float>(i / 2);
}

// Copies the list but shares its entries, so later changes to the caller's array do not reach the
// prompt. Null gives an empty array, which lets `runAnimation` loop over the frames without a null
// check.
engine::Array* copyOf(engine::Array* source)
{
    engine::Array* copy = engine::Array::create();
    if (source) {
        for (engine::Object* entry : *source) copy->addObject(entry);
    }
    return copy;
}

}  // namespace

WKPromptMessage* WKPromptMessage::create(engine::String* background, engine::Array* frames, engine::Array* texts,
                                         bool swallowsTouches)
{
    return engine::createAutoreleased<WKPromptMessage>(background, frames, texts, swallowsTouches);
}

WKPromptMessage::WKPromptMessage() = default;

WKPromptMessage::~WKPromptMessage()
{
    bgImg_.reset();
    infoArray_.reset();
    animateArray_.reset();
}

const char* WKPromptMessage::getClassName() const
{
    return "WKPromptMessage";
}

engine::Sprite* WKPromptMessage::getBgImg() const { return bgImg_; }
void WKPromptMessage::setBgImg(engine::Sprite* sprite) { bgImg_ = sprite; }
engine::Array* WKPromptMessage::getAnimateArray() const { return animateArray_; }
void WKPromptMessage::setAnimateArray(engine::Array* frames) { animateArray_ = frames; }
engine::Array* WKPromptMessage::getInfoArray() const { return infoArray_; }
void WKPromptMessage::setInfoArray(engine::Array* texts) { infoArray_ = texts; }

bool WKPromptMessage::init(engine::String* background, engine::Array* frames, engine::Array* texts,
                           bool swallowsTouches)
{
    if (!WKPanel::init(engine::Rect(0, 0, 960, 640))) return false;
    if (WKButton* close = getCloseButton()) close->setVisible(false);
    setAnimateArray(copyOf(frames));
    setInfoArray(copyOf(texts));
    setSwallowsTouches(swallowsTouches);
    if (!background || background->getString().empty()) return false;
    engine::Sprite* picture = engine::Sprite::create(background->getString());
    if (!picture) return false;  // the texture cache has said why
    picture->setPosition(engine::Point(480, 320));
    addChild(picture);
    // Has to come before `runAnimation`, which returns at once without a background and would then
    // never schedule the close.
    setBgImg(picture);
    runAnimation();
    return true;
}

void WKPromptMessage::show()
{
    WKPanel::show(nullptr);
}

void WKPromptMessage::runAnimation()
{
    if (!bgImg_) return;
    const float w = bgImg_->width();
    const float h = bgImg_->height();

    engine::Array* frames = engine::Array::create();
    engine::Sprite* sprite = nullptr;
    for (engine::Object* entry : *animateArray_) {
        auto* name = dynamic_cast<engine::String*>(entry);
        engine::Texture2D* texture = name ? engine::TextureCache::sharedTextureCache()->addImage(name->getString()) : nullptr;
        if (!texture) continue;  // a frame that does not load is left out
        const engine::Size size = texture->getContentSize();
        // Each picture file is one whole frame, so the rectangle covers the full texture.
        frames->addObject(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height)));
        // The first frame that loads makes the sprite, and its width places the animation. If the
        // sprite is still null after the loop, no frame has loaded.
        if (!sprite) sprite = engine::Sprite::createWithTexture(texture);
    }

    engine::FiniteTimeAction* showLines =
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKPromptMessage::showInfoCall));
    engine::FiniteTimeAction* end =
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKPromptMessage::endBackCall));
    if (!sprite) {
        // Nothing to play: the lines stand for the length of the fade, then the prompt goes.
        bgImg_->runAction(engine::Sequence::create(showLines, engine::DelayTime::create(kFadeSeconds), end, nullptr));
        return;
    }
    sprite->setScale(1);
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The anchor is the centre, so taking off half the width puts the right edge at three fifths
    // of the background. On a 500 by 280 background, a sprite 100 wide is centred at x = 300 - 50
    // = 250 and y = 160.
    sprite->setPosition(engine::Point(w * 3 / 5 - sprite->width() / 2, h * 4 / 7));
    bgImg_->addChild(sprite, 1);
    // The steps run one after another and the two calls take no time: ten frames play for 1.5 s,
    // the fade adds 1 s, and the prompt closes after 2.5 s. The trailing null ends the argument
    // list.
    engine::Action* play = engine::Sequence::create(
        showLines, engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kFrameSeconds)),
        engine::FadeOut::create(kFadeSeconds), end, nullptr);
    play->setTag(kAnimationTag);
    sprite->runAction(play);
}

// Runs as the first step of either sequence, so the lines are added once per prompt.
void WKPromptMessage::showInfoCall()
{
    if (!bgImg_ || !infoArray_) return;
    const float w = bgImg_->width();
    const float h = bgImg_->height();
    for (unsigned i = 0; i < infoArray_->count(); ++i) {
        auto* text = dynamic_cast<engine::String*>(infoArray_->objectAtIndex(i));
        if (!text) continue;
        WKLabel* label = WKLabel::create(text->getString(), "Helvetice-Bold", 20);
        if (!label) continue;
        label->setAnchorPoint(engine::Point(0, 0.5f));
        // The left anchor makes all lines start at the same x. On a 500 by 280 background that is
        // x = 260, with the first three lines at y = 140, 115 and 165. The offset goes by the
        // index, so a skipped entry leaves its place empty.
        label->setPosition(engine::Point(w * 13 / 25, h / 2 + lineOffset(i)));
        // The lines hang on the background and not on the frame sprite, so the fade does not touch
        // them and they stay until the close.
        bgImg_->addChild(label, 1);
    }
}

void WKPromptMessage::endBackCall()
{
    if (bgImg_) bgImg_->stopActionByTag(kAnimationTag);
    // The close lets go of the prompt; nothing of it is touched afterwards.
    close();
}
