// The base of every modal window: a view with a close button, a shadow over the whole screen
// and a touch block beneath it, shown with a short zoom-in and taken away by `close`.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

#include <string>

namespace engine {
class Scale9Sprite;
}

class WKButton;

// While the zoom runs the tutorial holds its next step; the end of the zoom lets it go on.
class WKPanel : public WKView {
public:
    // What a panel layer makes of a panel when another one is stacked over it.
    enum class PopupKind { Plain, Info, AnimatedInfo, Alert, NetworkTrouble };

    // Length of the zoom-in, in seconds of the engine clock.
    static constexpr float kZoomSeconds = 0.2f;
    // The tag of the zoom-in action; panels that zoom in their own way use it too.
    static constexpr int kZoomActionTag = 0x5a00;

    static WKPanel* create(const engine::Rect& rect);

    WKPanel();
    ~WKPanel() override;

    // The base view, anchor (0.5, 0.5), the close button, the touch block and the shadow.
    bool init(const engine::Rect& rect) override;
    const char* getClassName() const override;

    // Receiver of the close handler; not retained, and skipped once it is gone.
    virtual engine::Object* getPanelCloseTarget() const;
    virtual void setPanelCloseTarget(engine::Object* target);
    virtual engine::CallFuncSelector getPanelCloseHandler() const { return panelCloseHandler_; }
    virtual void setPanelCloseHandler(engine::CallFuncSelector handler) { panelCloseHandler_ = handler; }
    virtual WKButton* getCloseButton() const;
    virtual void setCloseButton(WKButton* button);
    // The full-window view put under the panel in the same parent while it is shown.
    virtual WKView* getBlock() const;
    virtual void setBlock(WKView* block);
    // The shadow, visible while the panel is shown.
    virtual engine::Scale9Sprite* getBackground() const;
    virtual void setBackground(engine::Scale9Sprite* background);

    // Where `show(null)` puts the panel: the main scene's panel layer (see `setDefaultParent`);
    // null before there is one.
    virtual engine::Node* parentToShow();
    // Shows the panel centred (9 points right of centre) on `view`, or on `parentToShow()` at the
    // panel screen scale; a panel layer also stacks it.
    virtual void show(engine::Node* view);
    // Takes the block and the panel away, the close handler first; a panel layer parent unstacks
    // it. The panel lives until the end of the frame.
    virtual void close();
    // The end of the zoom: the tutorial runs a step it held back meanwhile.
    virtual void scaleOver();
    // The close button's tap: the button sound, then `close`.
    virtual void closeButtonAction();
    // A hook for subclasses; nothing here.
    using WKView::requestDidFinish;
    virtual void requestDidFinish(engine::Dictionary* first, engine::Dictionary* second);
    // The named control of the panel (the index picks an element of a list, -1 none); the base
    // answers null.
    virtual engine::Node* getChildByName(const std::string& name, int index);
    // The kind the panel layer's replacement rules go by; the most derived class answers (a
    // plain panel here).
    virtual PopupKind popupKind() const;
    // Takes the panel away as the player would: `close` here, an alert runs its cancel action.
    virtual void dismiss();

    void loadPageData() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The layer `parentToShow` answers, set by the main scene when it makes its panel layer.
    // Not retained: it reads null once that layer is gone.
    static void setDefaultParent(engine::Node* parent);
    static engine::Node* getDefaultParent();

private:
    void closeButtonTapped(engine::Object* sender, unsigned controlEvents);
    void endZoomHold();

    engine::WeakRef<engine::Object> panelCloseTarget_;
    engine::CallFuncSelector panelCloseHandler_ = nullptr;
    engine::Ref<WKButton> closeButton_;
    engine::Ref<WKView> block_;
    engine::Ref<engine::Scale9Sprite> background_;
};
