// A view nested in a page or another view that its parent rebinds like a control: it picks its
// slice of the data, shows or hides itself by it, and rebinds its own controls with it.
#pragma once

#include "framework/WKControlConfig.h"
#include "framework/WKView.h"

// Taps on its controls go to the enclosing view that is not a sub-view, unless a control asks
// ("related in subview" 1) for the sub-view to run them.
class WKSubView : public WKView, public WKControlConfig {
public:
    static WKSubView* create();
    static WKSubView* create(const engine::Rect& rect);

    const char* getClassName() const override;

    // The binding part's name, not the node's dump name.
    using WKControlConfig::getName;
    using WKControlConfig::setName;

    // For the code that fills the sub-view; the sub-view never reads it.
    virtual bool getLoaded() const { return loaded_; }
    virtual void setLoaded(bool loaded) { loaded_ = loaded; }

    // Conditions first; a "show when exists" key then decides the visibility and, when it holds
    // a dictionary, the slice the controls are rebound with (otherwise the whole data).
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;

    // Registers a child with a binding part (by name, and in the reload list when it asks).
    using WKView::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

    void controlAction(engine::Object* sender) override;
    // The node hit test, applied to the sub-view itself.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

private:
    bool loaded_ = false;
};
