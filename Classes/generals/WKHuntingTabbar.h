// One tab of the general-hunting bar: a button with the pictures of its hunting mode that selects
// itself in its bar when touched.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"

namespace engine {
class LabelTTF;
class Object;
}  // namespace engine

class WKHuntingView;

class WKHuntingTabbar : public WKButton {
public:
    // Null when the tab does not initialise.
    static WKHuntingTabbar* create(int index);

    WKHuntingTabbar();
    ~WKHuntingTabbar() override;
    const char* getClassName() const override;

    // The pictures of mode `index` (0 to 3; another index leaves the tab without pictures), sized
    // to the natural size of the normal picture, anchored at (0, 0); a touch-down selects it.
    virtual bool init(int index);
    using WKButton::init;
    // Kept for the screens that name the mode; the tab does not show it.
    virtual engine::LabelTTF* getTitle() const;
    virtual void setTitle(engine::LabelTTF* title);
    // The bar that holds the tab as its child (not owned: null once the bar is gone).
    virtual WKHuntingView* getTarget() const;
    virtual void setTarget(WKHuntingView* bar);
    // The mode the tab stands for, 0 to 3.
    virtual int getMarkTag() const { return markTag_; }
    virtual void setMarkTag(int tag) { markTag_ = tag; }

    // Selects this tab in its bar and publishes its mode as the bar's string value; the click
    // sound plays only for a tab not selected yet, and never for the bar's first selection.
    void btnClick();

private:
    void btnClickForEvents(engine::Object* sender, unsigned controlEvents);

    engine::Ref<engine::LabelTTF> title_;
    engine::WeakRef<WKHuntingView> target_;
    int markTag_ = 0;
};
