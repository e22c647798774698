/*
 * Builds a bar from a background sprite, a fill sprite and a text label, then drives it from a
 * repeating timer. Each tick raises a counter and hands it to the progress setter, which rewrites
 * the label and resizes the fill; the last step stops the timer. The fill and the label are
 * children of the background, so neither is made when the background cannot be created.
 */
#include "framework/WKProgressBar.h"

#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"

WKProgressBar* WKProgressBar::create() { return engine::createAutoreleased<WKProgressBar>(); }
WKProgressBar* WKProgressBar::_sprite() { return create(); }

WKProgressBar::WKProgressBar() = default;
WKProgressBar::~WKProgressBar() = default;

bool WKProgressBar::init()
{
    // The sprite's own set-up has to succeed first, because the next call adds children to it and
    // schedules a timer on it.
    if (!Sprite::init()) return false;
    initUI();
    return true;
}

const char* WKProgressBar::getClassName() const { return "WKProgressBar"; }

engine::Sprite* WKProgressBar::getProgressBg() const { return progressBg_; }
void WKProgressBar::setProgressBg(engine::Sprite* sprite) { progressBg_ = sprite; }
engine::Sprite* WKProgressBar::getProgressValue() const { return progressValue_; }
void WKProgressBar::setProgressValue(engine::Sprite* sprite) { progressValue_ = sprite; }
engine::LabelTTF* WKProgressBar::getBaseLabel() const { return baseLabel_; }
void WKProgressBar::setBaseLabel(engine::LabelTTF* label) { baseLabel_ = label; }
engine::LabelTTF* WKProgressBar::getValueLabel() const { return valueLabel_; }
void WKProgressBar::setValueLabel(engine::LabelTTF* label) { valueLabel_ = label; }

void WKProgressBar::initUI()
{
    counter_ = 0;
    winSize_ = engine::Director::getInstance()->getWinSize();

    setProgressBg(engine::Sprite::create("atkreg-1-2.png", engine::Rect(0, 0, 300, 30)));
    if (progressBg_) {
        progressBg_->setPosition(engine::Point(winSize_.width / 2, winSize_.height / 2));
        addChild(progressBg_, 0);

        // The fill starts with no width and is widened by the progress setter.
        setProgressValue(engine::Sprite::create("atkreg-1-1.png", engine::Rect(0, 0, 0, 30)));
        if (progressValue_) {
            // With its anchor and position at the background's lower left corner, the fill grows
            // to the right and its left edge stays put.
            progressValue_->setAnchorPoint(engine::Point(0, 0));
            progressValue_->setPosition(engine::Point(0, 0));
            progressBg_->addChild(progressValue_, 0);
        }

        setValueLabel(engine::LabelTTF::create("", "MarkerFelt-Thin", 20));
        if (valueLabel_) {
            const engine::Size size = progressBg_->getContentSize();
            valueLabel_->setPosition(engine::Point(size.width / 2, size.height / 2));
            valueLabel_->setColor(engine::Color3B(0, 0, 0));
            // Order 1 keeps the text above the fill, which sits at 0.
            progressBg_->addChild(valueLabel_, 1);
        }
    }
    schedule(engine::selector<engine::ScheduleSelector>(&WKProgressBar::randomNum), kStepInterval);
}

void WKProgressBar::randomNum(float)
{
    // Counting before showing makes the first tick read 1/500 and the last 500/500.
    ++counter_;
    setProgress(kSteps, counter_);
    if (counter_ >= kSteps) unschedule(engine::selector<engine::ScheduleSelector>(&WKProgressBar::randomNum));
}

void WKProgressBar::setProgress(int total, int current)
{
    // The label is written before the sprites are checked, so the text still advances when there
    // is no fill to resize.
    if (valueLabel_) valueLabel_->setString(engine::String::createWithFormat("%d/%d", current, total)->getString());
    if (!progressBg_ || !progressValue_) return;
    const engine::Size size = progressBg_->getContentSize();
    // A total of 0 has no share to show.
    const float width = total > 0 ? size.width * static_cast<float>(current) / static_cast<float>(total) : 0;
    // On a background 300 wide, 125 of 500 gives a width of 75. Changing the texture rectangle
    // uncovers more of the picture and does not stretch it.
    progressValue_->setTextureRect(engine::Rect(0, 0, width, size.height));
}

void WKProgressBar::touchesBegan(engine::TouchSet*, engine::Event*) {}
void WKProgressBar::touchesMoved(engine::TouchSet*, engine::Event*) {}
void WKProgressBar::touchesEnded(engine::TouchSet*, engine::Event*) {}
void WKProgressBar::touchesCancelled(engine::TouchSet*, engine::Event*) {}
