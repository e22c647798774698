// The full-window layer that keeps the stack of open panels and removes the popups a new panel
// replaces. The main scene has two: the panel layer and the alert layer.
#pragma once

#include "framework/WKPanel.h"
#include "framework/WKView.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Scale9Sprite;
}  // namespace engine

class WKButton;

// The stack and the children are two collections: `WKPanel::show` stacks a panel before it
// adds it as a child, and the replacement rules look at the children.
class WKPanelLayer : public WKView {
public:
    static WKPanelLayer* create(const engine::Rect& rect);

    WKPanelLayer();
    ~WKPanelLayer() override;
    const char* getClassName() const override;

    // Open panels, oldest first; null until the first `addPanel`.
    virtual engine::Array* getPanels() const;
    virtual void setPanels(engine::Array* panels);
    // A backdrop shown while the stack holds panels (only the alert layer has one).
    virtual engine::Scale9Sprite* getBackground() const;
    virtual void setBackground(engine::Scale9Sprite* background);
    // A full-layer button made by the first `addPanel`, kept hidden.
    virtual WKButton* getCloseButton() const;
    virtual void setCloseButton(WKButton* button);

    // Stacks the panel and takes away the popups it replaces (every alert, network trouble panel
    // and exclusive popup, and a popup of the same layout, for a new popup; nothing for an
    // animated popup or a plain panel). A replaced popup still runs its cancel or close
    // handling. Null does nothing.
    void addPanel(WKPanel* panel);
    // Takes the panel off the layer and the stack; an empty stack hides the backdrop and the
    // button and stops swallowing touches.
    void removePanel(WKPanel* panel);
    // Closes the top panel (an alert through its cancel action); one already off the screen only
    // leaves the stack.
    void removeLastPanel();
    // Closes every panel among the children, in child order; other children stay.
    void removeAllPanels();

private:
    using PopupKind = WKPanel::PopupKind;

    bool isExclusive(engine::Node* panel) const;
    std::string contentLayoutOf(engine::Node* panel) const;

    // Whether `child` is one of the popups `panel` (of kind `incoming`) replaces.
    bool replaces(WKPanel* panel, PopupKind incoming, engine::Node* child) const;
    void dismissReplaced(WKPanel* panel);
    void settleIfEmpty();

    engine::Ref<engine::Array> panels_;
    engine::Ref<engine::Scale9Sprite> background_;
    engine::Ref<WKButton> closeButton_;
};
