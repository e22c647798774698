/*
 * Builds a fixed panel of five touchable frames and marks a frame as selected when it is touched.
 * init sizes the control, then makes each button with its two pictures, binds it to buttonTapped
 * and places it. From then on control runs only from a touch to buttonTapped, which acts on the
 * sender. No data feeds the frames, since reloadData is empty and the stored dictionary is not
 * read.
 */
#include "city/WKPifuControl.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Scale9Sprite.h"
#include "framework/WKButton.h"

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kFramePicture = "ui/ccbResources/chongzhi/chongzhi_pic_zhuchengkuang.png";
constexpr const char* kSelectedFramePicture = "ui/ccbResources/chongzhi/chongzhi_pic_zhuchengxuanzhong.png";

const engine::Size kControlSize(802, 512);
// The frames fit the control: the top row ends at 348 + 164 = 512, and the rightmost frame at 534
// + 240 = 774 of 802.
const engine::Size kFrameSize(240, 164);

// Columns 267 apart (a frame and a gap of 27); the top row stands 164 below the control's top.
const engine::Point kFramePositions[WKPifuControl::kFrameCount] = {
    {0, 348}, {267, 348}, {534, 348}, {0, 0}, {267, 0},
};

}  // namespace

WKPifuControl* WKPifuControl::create() { return engine::createAutoreleased<WKPifuControl>(engine::Rect()); }

WKPifuControl::WKPifuControl() = default;
WKPifuControl::~WKPifuControl() = default;

const char* WKPifuControl::getClassName() const { return "WKPifuControl"; }

engine::Dictionary* WKPifuControl::getBtnDict() const { return btnDict_; }
void WKPifuControl::setBtnDict(engine::Dictionary* buttons) { btnDict_ = buttons; }

bool WKPifuControl::init(const engine::Rect&)
{
    if (!WKControl::init()) return false;
    setContentSize(kControlSize);
    setPosition(engine::Point(0, 0));
    for (int number = 0; number < kFrameCount; ++number) {
        WKButton* frame = WKButton::create();
        // One frame that cannot be made fails the whole control, so an initialised one has five.
        if (!frame) return false;
        // A missing picture leaves that state without a background; the frame still takes taps.
        if (engine::Scale9Sprite* normal = engine::Scale9Sprite::create(kFramePicture))
            frame->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
        if (engine::Scale9Sprite* selected = engine::Scale9Sprite::create(kSelectedFramePicture))
            frame->setBackgroundSpriteForState(selected, engine::kControlStateSelected);
        frame->setPreferredSize(kFrameSize);
        frame->setContentSize(kFrameSize);
        // Bound to touch down, so the frame reacts at the press and not at the release.
        frame->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKPifuControl::buttonTapped),
            engine::kControlEventTouchDown);
        addChild(frame, 0);
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(kFramePositions[number]);
    }
    return true;
}

void WKPifuControl::reloadData(engine::Dictionary*) {}

void WKPifuControl::buttonTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    if (auto* frame = dynamic_cast<WKButton*>(sender)) frame->setSelected(true);
}
