// Snapping to whole pages at the end of a drag.
#include "framework/WKPageScrollView.h"

#include "engine/base/Log.h"

#include <cmath>
#include <cstdlib>

namespace {

// A touch that ends sooner than this after it began is a quick swipe.
constexpr float kQuickTouchSeconds = 1;

}  // namespace

WKPageScrollView* WKPageScrollView::create()
{
    auto* view = new WKPageScrollView();
    view->init();  // the scroll view's own set-up; nothing in it can fail
    view->autorelease();
    return view;
}

bool WKPageScrollView::init()
{
    return ScrollView::init();
}

const char* WKPageScrollView::getClassName() const
{
    return "WKPageScrollView";
}

void WKPageScrollView::setPageChangedCallBack(engine::Object* target, PageChangedSelector handler)
{
    handlerTarget_ = target;
    handler_ = handler;
}

void WKPageScrollView::callHandler()
{
    engine::Object* target = handlerTarget_.get();
    // The handler receives the page number, counted from 1, as a float.
    if (target && handler_) (target->*handler_)(static_cast<float>(currentPage_));
}

engine::Point WKPageScrollView::pageOffset(float position) const
{
    return isHorizontal() ? engine::Point(position, 0) : engine::Point(0, position);
}

void WKPageScrollView::scrollToPage(int page, float duration)
{
    if (page == currentPage_) return;
    currentPage_ = page;
    const engine::ScrollViewDirection direction = getDirection();
    if (direction != engine::ScrollViewDirection::Horizontal && direction != engine::ScrollViewDirection::Vertical) {
        return;
    }
    const float length = isHorizontal() ? pageSize_.width : pageSize_.height;
    // Offsets run negative as pages advance: page 3 with a length of 320 lies at -640.
    const engine::Point target = pageOffset(-(page - 1) * length);
    setContentOffsetInDuration(target, duration);
    // Recorded at once, while the scroll may still be running, because the next drag is measured
    // from here. The page handler is not called for a scroll made by code.
    settledOffset_ = target;
}

bool WKPageScrollView::ccTouchBegan(engine::Touch* touch, engine::Event* event)
{
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKPageScrollView::touchTimedOut), kQuickTouchSeconds);
    touchTimedOut_ = false;
    return ScrollView::ccTouchBegan(touch, event);
}

void WKPageScrollView::touchTimedOut(float)
{
    touchTimedOut_ = true;
}

void WKPageScrollView::ccTouchEnded(engine::Touch* touch, engine::Event* event)
{
    ScrollView::ccTouchEnded(touch, event);
    const engine::ScrollViewDirection direction = getDirection();
    if (direction != engine::ScrollViewDirection::Horizontal && direction != engine::ScrollViewDirection::Vertical) {
        return;
    }
    // Cancels the quick-touch timer along with everything else scheduled on this view, so it has
    // to come before the snapping scroll is started.
    unscheduleAllSelectors();

    const bool horizontal = isHorizontal();
    const float length = horizontal ? pageSize_.width : pageSize_.height;
    const int wholeLength = static_cast<int>(length);
    if (wholeLength < 1) {
        // A remainder modulo no whole point cannot be taken: stay where the drag left the view.
        engine::log("page scroll view: page size below one point (%g)", length);
        return;
    }
    const float contentLength = horizontal ? getContentSize().width : getContentSize().height;
    const float offset = horizontal ? getContentOffset().x : getContentOffset().y;
    const float settled = horizontal ? settledOffset_.x : settledOffset_.y;
    const int drag = static_cast<int>(offset - settled);
    // A quick swipe needs both a short touch and enough distance: with a length of 320 and a
    // divisor of 8, more than 40 points.
    const bool quick = std::abs(drag) > length / quickSwipeDivisor_ && !touchTimedOut_;
    // Without a positive divisor no remainder is long enough: only quick drags turn the page.
    const float slowThreshold = precentNum_ > 0 ? length / precentNum_ : length;

    // Unless a neighbouring page is accepted below, the view returns to where it last settled.
    float target = settled;
    if (drag > 0 && ((drag % wholeLength) > slowThreshold || quick)) {
        // Offset of the page before: from page 3 with a length of 320 it is -320. From page 1 it
        // would be 320, which is rejected as lying before the content.
        const float previous = (2 - currentPage_) * length;
        if (previous <= 0) target = previous;
    } else if (drag < 0 && ((-drag % wholeLength) > slowThreshold || quick)) {
        const float next = -currentPage_ * length;
        // The last valid offset leaves one full page in view: content of 960 with a length of 320
        // stops at -640, so page 3 has no next.
        if (next >= -(contentLength - length)) target = next;
    }

    const int distance = static_cast<int>(std::fabs(target - offset));
    // Time follows distance, keeping the snapping speed constant; a speed of zero or less jumps at
    // once.
    const float duration = speed_ > 0 ? static_cast<float>(distance) / speed_ : 0;
    setContentOffsetInDuration(pageOffset(target), duration);

    // Inverse of the page offset: -640 over 320 gives 2, hence page 3.
    const int page = static_cast<int>(std::fabs(target / length)) + 1;
    settledOffset_ = pageOffset(target);
    // Snapping back to the same page stays silent. The new page and offset are stored before the
    // handler runs, so it sees the updated state.
    if (page != currentPage_) {
        currentPage_ = page;
        callHandler();
    }
}
