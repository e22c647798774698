// The chat ticker strip: a clipped line that scrolls, waits and gives way to the next.
#include "hud/WKChatRollView.h"

#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "hud/WKChatRollLogInfo.h"
#include "hud/WKNoticeRollInfo.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

#include <algorithm>

namespace {
// Shared by the view, the stencil and the clipping node, so the three cover the same area.
const engine::Size kStripSize(670, 35);
constexpr const char* kBackgroundFrame = "zhuui_pic_liaotiandi.png";
// Lets rollLabel stop the running line without touching the fades, which run on the same label
// without this tag.
constexpr int kLineActionTag = 1;
constexpr float kNoticeShift = 20;
// A line twice as wide as the strip scrolls for this many seconds.
constexpr float kScrollSecondsPerStripWidth = 10;
constexpr float kFadeOutSeconds = 1.5f;
// Short enough to pass unnoticed: this fade runs on hidden nodes to bring their opacity back.
constexpr float kReshowFadeSeconds = 0.01f;
}  // namespace

WKChatRollView* WKChatRollView::create()
{
    auto* view = new WKChatRollView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Builds a chain of view, clipping node, background, and on the background the text and the tap
// button. Hiding the background therefore hides the whole line. It must have run before any
// append, because rollLabel uses the background, the label and the queue without checks.
bool WKChatRollView::init()
{
    if (!WKView::init(engine::Rect(0, 0, kStripSize.width, kStripSize.height))) return false;
    // A see-through strip: touches between its own buttons reach what lies below.
    setSwallowsTouches(false);
    setColor(engine::Color3B(150, 0, 0));
    setLogArray(engine::Array::create());

    // The filled rectangle marks the area in which the line may be seen; a longer text is cut off
    // at its edges.
    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Point corners[4] = {engine::Point(0, 0), engine::Point(kStripSize.width, 0),
                                      engine::Point(kStripSize.width, kStripSize.height),
                                      engine::Point(0, kStripSize.height)};
    const engine::Color4F white(1, 1, 1, 1);
    stencil->drawPolygon(corners, 4, white, 1, white);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setContentSize(kStripSize);
    clip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    clip->setPosition(engine::Point(kStripSize.width / 2, kStripSize.height / 2));
    addChild(clip, 1);

    engine::Sprite* background = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(kBackgroundFrame);
    // Without the frame (nor the placeholder) the strip still works, with a background of no size.
    if (!background) background = engine::Sprite::create();
    background->setPosition(engine::Point(kStripSize.width / 2, kStripSize.height / 2));
    // Hidden until rollLabel shows the first line.
    background->setVisible(false);
    clip->addChild(background, 1);
    setBgImg(background);
    // The text and button are placed by the background's size, not the strip's. With the empty
    // fallback sprite that size is zero, so both sit at its origin.
    const engine::Size& bgSize = background->getContentSize();

    WKLabel* label = WKLabel::create();
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(engine::Point(bgSize.width / 2, bgSize.height / 2));
    label->setFontSize(20);
    background->addChild(label, 1);
    setChatLabel(label);

    WKButton* button = WKButton::create();
    // Without the button the ticker still rolls; it just can't be hidden by a tap.
    if (button) {
        button->setPreferredSize(bgSize);
        button->setPosition(engine::Point(bgSize.width / 2, bgSize.height / 2));
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKChatRollView::bgButtonFc),
            engine::kControlEventTouchUpInside);
        background->addChild(button);
    }
    return true;
}

// The new line goes to the end, but rollLabel restarts the one at currentIndex_. Appending B while
// A is running starts A again from its first position, and B follows when A is done. In an empty
// queue the new line is itself at index 0 and shows at once.
void WKChatRollView::appendChatLog(const std::string& text, int type, float delay)
{
    WKChatRollLogInfo* record = WKChatRollLogInfo::create();
    record->setLogContent(engine::String::create(text));
    record->setLogType(type);
    record->setLogDelay(delay);
    logArray_->addObject(record);
    rollLabel();
}

void WKChatRollView::appendNotice(engine::Dictionary* notice)
{
    // The state is compared as text, so a notice without exactly "active" is dropped.
    if (!notice || std::string(notice->valueForKey("state")->getCString()) != "active") return;
    WKNoticeRollInfo* repeater = WKNoticeRollInfo::create();
    if (!repeater) return;
    addChild(repeater);
    repeater->appendNoticeInfo(notice);
}

// Shows one record: style and start position first, then the text, then the scroll. It does not
// advance the index; that is left to endBackCall at the end of the action.
void WKChatRollView::rollLabel()
{
    // The sign is tested first because a negative index cast to unsigned would become a huge
    // number.
    if (currentIndex_ < 0 || static_cast<unsigned>(currentIndex_) >= logArray_->count()) return;
    auto* record = static_cast<WKChatRollLogInfo*>(logArray_->objectAtIndex(static_cast<unsigned>(currentIndex_)));
    const engine::Size& bgSize = bgImg_->getContentSize();
    // Types other than 2 are all treated as chat lines. Both branches set the position anew, since
    // the previous scroll left the label shifted.
    if (record->getLogType() == 2) {
        chatLabel_->setColor(engine::Color3B(0, 255, 0));
        chatLabel_->setPosition(engine::Point(bgSize.width / 2 + kNoticeShift, bgSize.height / 2));
    } else {
        chatLabel_->setColor(engine::Color3B(255, 255, 255));
        chatLabel_->setPosition(engine::Point(bgSize.width / 2, bgSize.height / 2));
    }
    // Must come before the width is measured below. A record without content shows an empty line.
    chatLabel_->setString(record->getLogContent() ? record->getLogContent()->getCString() : "");
    // Runs for each line, so a strip hidden by a tap comes back with the next one.
    animteVisible(true);

    // A background of no width gives no room to scroll into: the line stands still.
    float overflow = 0;
    float duration = 0;
    if (bgSize.width > 0) {
        // On a background 670 wide, a text of 1340 overflows by 670 and takes 10 s; one of 1005
        // overflows by 335 and takes 5 s. A text that fits gives 0 for both and stands still. The
        // label is centred, so moving it left by half the overflow brings its right end to the
        // right edge.
        overflow = std::max(0.0f, chatLabel_->getContentSize().width - bgSize.width);
        duration = overflow * kScrollSecondsPerStripWidth / bgSize.width;
    }
    engine::Sequence* line = engine::Sequence::create(
        engine::MoveBy::create(duration, engine::Point(-overflow / 2, 0)),
        engine::DelayTime::create(record->getLogDelay()),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKChatRollView::endBackCall)),
        nullptr);
    line->setTag(kLineActionTag);
    // The old line has to be stopped first; otherwise its endBackCall would also fire and advance
    // the index a second time.
    chatLabel_->stopActionByTag(kLineActionTag);
    chatLabel_->runAction(line);
}

// With three records the index goes 1, 2, 3; at 3 there is no more to show and the queue starts
// over.
void WKChatRollView::endBackCall()
{
    ++currentIndex_;
    if (static_cast<unsigned>(currentIndex_) < logArray_->count()) {
        rollLabel();
        return;
    }
    // Index and queue are reset together, so the next appended line lands at index 0 and is the
    // one rollLabel picks.
    currentIndex_ = 0;
    setLogArray(engine::Array::create());
}

void WKChatRollView::animteVisible(bool visible)
{
    if (visible) {
        bgImg_->setVisible(true);
        chatLabel_->setVisible(true);
        return;
    }
    // Background and text fade side by side for the same time. The background's sequence alone
    // carries the call to fadeOutCall, so it runs once.
    bgImg_->runAction(engine::Sequence::create(
        engine::FadeOut::create(kFadeOutSeconds),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKChatRollView::fadeOutCall)),
        nullptr));
    chatLabel_->runAction(engine::FadeOut::create(kFadeOutSeconds));
}

// Hides both nodes first and then fades them in unseen, so that a later animteVisible(true), which
// only sets visibility, finds them opaque again.
void WKChatRollView::fadeOutCall()
{
    bgImg_->setVisible(false);
    chatLabel_->setVisible(false);
    bgImg_->runAction(engine::FadeIn::create(kReshowFadeSeconds));
    chatLabel_->runAction(engine::FadeIn::create(kReshowFadeSeconds));
}

void WKChatRollView::bgButtonFc(engine::Object*, unsigned)
{
    bgImg_->setVisible(false);
}
