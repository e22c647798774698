#include "engine/ui/ControlSlider.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

namespace {
// Written out rather than std::clamp: a range the game inverted must not be undefined.
float limit(float value, float low, float high)
{
    return std::max(low, std::min(high, value));
}
}  // namespace

ControlSlider* ControlSlider::create(const std::string& backgroundFile, const std::string& progressFile,
                                     const std::string& thumbFile)
{
    Sprite* background = Sprite::create(backgroundFile);
    Sprite* progress = Sprite::create(progressFile);
    Sprite* thumb = Sprite::create(thumbFile);
    if (!background || !progress || !thumb) return nullptr;
    return create(background, progress, thumb);
}

ControlSlider* ControlSlider::create(Sprite* background, Sprite* progress, Sprite* thumb)
{
    auto* slider = new ControlSlider();
    if (!slider->initWithSprites(background, progress, thumb)) {
        slider->release();
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

ControlSlider::ControlSlider() = default;

ControlSlider::~ControlSlider() = default;

bool ControlSlider::initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb)
{
    if (!background || !progress || !thumb) {
        log("slider: a sprite is missing (background %p, progress %p, thumb %p)", static_cast<void*>(background),
            static_cast<void*>(progress), static_cast<void*>(thumb));
        return false;
    }
    if (!Control::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));

    background_ = background;
    progress_ = progress;
    thumb_ = thumb;
    progressRect_ = progress->getTextureRect();

    const Size size = background->getContentSize();
    Control::setContentSize(size);
    background->setAnchorPoint(Point(0.5f, 0.5f));
    background->setPosition(Point(size.width / 2, size.height / 2));
    addChild(background);
    progress->setAnchorPoint(Point(0, 0.5f));
    progress->setPosition(Point(0, size.height / 2));
    addChild(progress);
    thumb->setPosition(Point(0, size.height / 2));
    addChild(thumb);

    needsLayout();
    return true;
}

const char* ControlSlider::getClassName() const
{
    return "ControlSlider";
}

// --- Values ---

void ControlSlider::setMinimumValue(float value)
{
    minimum_ = value;
    minimumAllowed_ = value;
    if (minimum_ >= maximum_) {
        maximum_ = minimum_ + 1;
        maximumAllowed_ = maximum_;
    }
    setValue(value_);
}

void ControlSlider::setMaximumValue(float value)
{
    maximum_ = value;
    maximumAllowed_ = value;
    if (maximum_ <= minimum_) {
        minimum_ = maximum_ - 1;
        minimumAllowed_ = minimum_;
    }
    setValue(value_);
}

void ControlSlider::setValue(float value)
{
    value_ = limit(value, minimum_, maximum_);
    needsLayout();
    sendActionsForControlEvents(kControlEventValueChanged);
}

void ControlSlider::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    if (thumb_) thumb_->setOpacity(enabled ? 255 : kDisabledThumbOpacity);
}

void ControlSlider::needsLayout()
{
    if (!thumb_ || !progress_ || !background_) return;
    const float range = maximum_ - minimum_;
    const float share = range > 0 ? (value_ - minimum_) / range : 0;
    const float x = share * background_->getContentSize().width;
    thumb_->setPosition(Point(x, thumb_->getPosition().y));
    Rect shown = progressRect_;
    shown.size.width = std::min(x, progressRect_.size.width);
    progress_->setTextureRect(shown);
}

Sprite* ControlSlider::getBackgroundSprite() const
{
    return background_.get();
}

Sprite* ControlSlider::getProgressSprite() const
{
    return progress_.get();
}

Sprite* ControlSlider::getThumbSprite() const
{
    return thumb_.get();
}

// --- Touches ---

float ControlSlider::valueForLocation(const Point& local) const
{
    const float width = getContentSize().width;
    const float share = width > 0 ? limit(local.x, 0, width) / width : 0;
    return limit(minimum_ + share * (maximum_ - minimum_), minimumAllowed_, maximumAllowed_);
}

bool ControlSlider::ccTouchBegan(Touch* touch, Event*)
{
    if (!touch || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    const Point local = convertTouchToNodeSpace(touch);
    if (!isTouchInside(touch) && !(thumb_ && thumb_->boundingBox().containsPoint(local))) return false;
    setValue(valueForLocation(local));
    return true;
}

void ControlSlider::ccTouchMoved(Touch* touch, Event*)
{
    if (!touch || !isEnabled()) return;
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
}

void ControlSlider::ccTouchEnded(Touch*, Event*) {}

void ControlSlider::ccTouchCancelled(Touch*, Event*) {}

}  // namespace engine
