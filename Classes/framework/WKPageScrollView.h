// A scroll view that rests only on whole pages: at the end of a drag it moves to the previous
// or next page, or back, by how far and how fast the finger went, and reports page changes.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"

// Pages count from 1; page n rests at offset -(n - 1) x the page size along the direction.
// A view scrolling both ways, or neither, behaves as the plain scroll view.
class WKPageScrollView : public engine::ScrollView {
public:
    // Told the new page number.
    using PageChangedSelector = void (engine::Object::*)(float page);

    static WKPageScrollView* create();

    bool init() override;
    const char* getClassName() const override;

    // The snapping needs at least one whole point per page along the scrolling direction.
    void setPageSize(const engine::Size& size) { pageSize_ = size; }
    const engine::Size& getPageSize() const { return pageSize_; }
    // Points per second of the snapping move.
    void setSpeed(int speed) { speed_ = speed; }
    int getSpeed() const { return speed_; }
    // A slow drag changes the page past page size / this number.
    void setPrecentNum(int number) { precentNum_ = number; }
    int getPrencentNum() const { return precentNum_; }
    int getCurrentPage() const { return currentPage_; }

    // The target is not retained; one that has died is not called.
    void setPageChangedCallBack(engine::Object* target, PageChangedSelector handler);
    // Moves to the page over `duration` seconds without calling the handler.
    void scrollToPage(int page, float duration);
    // Calls the handler with the current page.
    void callHandler();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void touchTimedOut(float dt);
    // The offset of a page along the scrolling direction.
    engine::Point pageOffset(float position) const;
    bool isHorizontal() const { return getDirection() == engine::ScrollViewDirection::Horizontal; }

    engine::Size pageSize_{500, 500};
    int speed_ = 800;
    int precentNum_ = 2;
    int currentPage_ = 1;
    engine::Point settledOffset_;
    int quickSwipeDivisor_ = 8;
    bool touchTimedOut_ = true;
    engine::WeakRef<engine::Object> handlerTarget_;
    PageChangedSelector handler_ = nullptr;
};
