/*
 * Lays out a logo, a time text and a stop picture from left to right and redraws them as the
 * remaining time changes. The set-up methods share a layout cursor, each placing its part at the
 * cursor and moving it on, so their order decides the positions. startTimer puts the stop parts in
 * the row, registers the label with the shared WKLabelCommonTimer and draws through loadAll. A
 * time of zero or less makes loadAll show the end text, take the stop parts out and call
 * stopTimer, which deregisters the label and calls the stop target.
 */
#include "widgets/WKCDTimerLabel.h"

#include "engine/actions/Action.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "widgets/WKLabelCommonTimer.h"
#include "widgets/WKLabelFactory.h"
#include "widgets/WKLabelProtocol.h"
#include "widgets/WKStringLabel.h"
#include "widgets/WKTextureLabel.h"

#include <vector>

namespace {

// The vertical centre line of the row: half the frame height.
constexpr float kRowCentre = 12.5f;
// Space in front of the text and in front of the stop picture; loadAll has to use the same gaps as
// the set-up methods, or the row would shift at the first redraw.
constexpr int kGap = 5;

}  // namespace

WKCDTimerLabel* WKCDTimerLabel::create()
{
    return engine::createAutoreleased<WKCDTimerLabel>();
}

WKCDTimerLabel::WKCDTimerLabel() = default;

WKCDTimerLabel::~WKCDTimerLabel() = default;

bool WKCDTimerLabel::init()
{
    setFrameRect(engine::Rect(0, 0, 150, 25));
    if (!WKControl::init()) return false;
    setContentSize(engine::Size(150, 25));
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(0, 0));
    setInterval(0);
    return true;
}

const char* WKCDTimerLabel::getClassName() const
{
    return "WKCDTimerLabel";
}

engine::Sprite* WKCDTimerLabel::getStopPic() const { return stopPic_; }
void WKCDTimerLabel::setStopPic(engine::Sprite* picture) { stopPic_ = picture; }

// --- Building the row ---

void WKCDTimerLabel::setLogoPicProperty(const char* picture, float x, float y)
{
    if (!picture) return;
    const std::string path = WKResourceManager::sharedInstance()->getResPath(picture);
    // A path without a slash is taken as a sprite-frame name, one with a slash as a picture file.
    engine::Sprite* logo = path.find('/') == std::string::npos
                               ? WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(path.c_str())
                               : engine::Sprite::create(path);
    if (!logo) return;  // the caches have said why
    logo->setAnchorPoint(engine::Point(0, 0.5f));
    logo->setPosition(engine::Point(x, kRowCentre + y));
    addChild(logo);
    // Sets the cursor instead of adding to it, so the logo has to come first. The offset x moves
    // the picture alone.
    layoutX_ = static_cast<int>(logo->width());
    logoWidth_ = layoutX_;
}

void WKCDTimerLabel::setLabelProperty(float fontSize, const char* format1, const engine::Color3B& timeColor,
                                      const char* format2, const engine::Color3B& endColor,
                                      const engine::Color3B& flagColor, float x, float y)
{
    WKLabelProtocol* text = nullptr;
    engine::Node* node = nullptr;
    // The kind of label is chosen here, so setIsStringLabel has to be called earlier to have an
    // effect.
    if (isStringLabel_) {
        if (WKStringLabel* label = WKLabelFactory::createStringLabel()) {
            label->setString("00:00");
            label->setFontSize(fontSize);
            label->setHorizontalAlignment(engine::TextAlignment::Left);
            text = label;
            node = label;
        }
    } else if (WKTextureLabel* label = WKLabelFactory::createTextureLabel()) {
        label->setLabelString("00:00");
        text = label;
        node = label;
    }
    if (!node) return;
    // The old text goes only once a new one exists, so a failed creation leaves the former text in
    // place.
    if (engine::Node* old = timerLabelNode()) old->removeFromParent();
    node->setAnchorPoint(engine::Point(0, 0.5f));
    node->setPosition(engine::Point(layoutX_ + kGap + x, kRowCentre + y));
    text->setLabelColor(endColor);
    addChild(node);
    setTimerLabel(text);
    holdTimerLabel(node);

    setFormat1(engine::String::create(format1 ? format1 : ""));
    setFormat2(engine::String::create(format2 ? format2 : ""));
    timeColor_ = timeColor;
    endColor_ = endColor;
    flagColor_ = flagColor;
    const engine::Size size = text->getContentSize();
    // The width is that of the placeholder "00:00". With a logo 20 wide, x 0 and a text 40 wide,
    // the text stands at 25 and the cursor moves to 65.
    layoutX_ = static_cast<int>(layoutX_ + kGap + x + size.width);
    labelHeight_ = static_cast<int>(size.height);
}

void WKCDTimerLabel::setStopPicProperty(const char* picture)
{
    engine::Sprite* stop = picture ? engine::Sprite::create(picture) : nullptr;
    if (stop) {
        stop->setAnchorPoint(engine::Point(0, 0.5f));
        stop->setPosition(engine::Point(static_cast<float>(layoutX_ + kGap), kRowCentre));
        stop->setTag(kStopPicTag);
        // Held here but not yet added to the row: startTimer adds it and loadAll removes it at the
        // end, and this reference keeps it for the next start.
        stopPic_ = stop;
        layoutX_ += kGap + static_cast<int>(stop->width());
        stopPicWidth_ = static_cast<int>(stop->width());
    } else {
        layoutX_ += kGap;
    }

    WKButton* button = WKButton::create();
    if (!button) return;
    // The cursor now equals the row's width: from 65, a picture 15 wide stands at 70 and the
    // button becomes 85 wide. The button is 20 taller than the text.
    const engine::Size size(static_cast<float>(layoutX_), static_cast<float>(labelHeight_ + 20));
    button->setPreferredSize(size);
    button->setContentSize(size);
    button->setAnchorPoint(engine::Point(0, 0.5f));
    button->setPosition(engine::Point(0, static_cast<float>(labelHeight_ / 2)));
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKTimerLabel::stopBtnClick), engine::kControlEventTouchUpInside);
    button->setTag(kStopButtonTag);
    setStopButton(button);
}

// --- Counting ---

void WKCDTimerLabel::startTimer(double milliseconds, int type)
{
    setInterval(milliseconds);
    setTimerType(type);
    if (milliseconds > 0) {
        // The tag lookup keeps a restart during a running countdown from adding the picture or the
        // button a second time.
        if (stopPic_ && !getChildByTag(kStopPicTag)) addChild(stopPic_);
        if (WKButton* button = getStopButton(); button && !getChildByTag(kStopButtonTag)) addChild(button);
    }
    // Registration has to come before loadAll: with a time of zero or less loadAll deregisters the
    // label through stopTimer, and the reverse order would leave an ended countdown registered.
    WKLabelCommonTimer::sharedInstance()->addLabel(this);
    loadAll(milliseconds, type);
}

void WKCDTimerLabel::loadAll(double milliseconds, int type)
{
    WKLabelProtocol* text = getTimerLabel();
    if (milliseconds <= 0) {
        if (WKButton* button = getStopButton()) button->removeFromParent();
        if (stopPic_) stopPic_->removeFromParent();
        if (text) {
            text->setLabelColor(endColor_);
            text->setLabelString(getFormat2() ? getFormat2()->getString() : std::string());
        }
        // Comes last because the target called from there may free this label; no member may be
        // touched between this call and the return.
        stopTimer();
        return;
    }
    setInterval(milliseconds);
    setTimerType(type);
    if (!text) return;
    // Type 1 runs in the flag colour, any other type in the time colour.
    text->setLabelColor(type == 1 ? flagColor_ : timeColor_);
    text->setLabelString(runningText(milliseconds));
    const float textWidth = text->getContentSize().width;
    // Measured anew at each redraw because the text's width can change with its digits. A logo of
    // 20, a text of 40 and a picture of 15 give 20 + 5 + 40 + 5 + 15 = 85, cut to whole units.
    const float rowWidth = static_cast<float>(static_cast<int>(logoWidth_ + kGap + textWidth + kGap + stopPicWidth_));
    if (WKButton* button = getStopButton()) {
        const engine::Size size(rowWidth, button->height());
        button->setContentSize(size);
        button->setPreferredSize(size);
        setContentSize(size);
    }
    // Found by its tag, so the picture is moved only while it is in the row; in the example above
    // it goes to 70.
    if (engine::Node* stop = getChildByTag(kStopPicTag)) {
        stop->setPositionX(logoWidth_ + kGap + textWidth + kGap);
    }
}

void WKCDTimerLabel::stopTimer()
{
    // Deregistering before the callback lets the target call startTimer from it: the new
    // registration is not removed afterwards.
    WKLabelCommonTimer::sharedInstance()->removeLabel(this);
    // The target may free this label; nothing of it is read after the call.
    engine::Object* target = getStopTarget();
    WKTimerCallback action = stopTimerAction_;
    if (target && action) (target->*action)(nullptr, nullptr);
}

void WKCDTimerLabel::runOwnAction(engine::Action* action)
{
    if (!action) return;
    // The loop walks its own copy of the list, so a change to the children while actions start
    // does not disturb it.
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        // Each child runs its own copy, so the action passed in is never started itself. The stop
        // parts take part only while they are in the row.
        if (engine::Action* copy = action->copy()) child->runAction(copy);
    }
}
