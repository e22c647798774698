// The base of every game view: a transparent colour layer that resolves the layout's
// "controlAction" selector, owns its named controls and runs the actions they configure.
#pragma once

#include "core/ClientProtocol.h"

#include "engine/base/Ref.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/LayerColor.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Node;
}  // namespace engine

class WKControlConfig;
struct ViewConfirmation;

// Pages and sub-views register the controls they add (`registerControl`); the base view only
// owns the dictionaries. Requests are sent with the view as requester and detached from it when
// it is destroyed, so no reply reaches a dead view.
class WKView : public engine::LayerColor, public engine::SelectorResolver, public ClientProtocol {
public:
    // The tag of the tip bubble a control shows beside itself.
    static constexpr int kTipTag = 233;

    static WKView* create();
    static WKView* create(const engine::Rect& rect);

    WKView();
    ~WKView() override;

    // Cascading opacity on, then `init(rect)` with the zero rectangle.
    bool init() override;
    // Transparent black, the rectangle's size and origin, anchor (0, 0), empty `StateVariables`
    // and `Controls`, touch input on. False when the colour layer does not initialise.
    virtual bool init(const engine::Rect& rect);
    const char* getClassName() const override;

    // The binding part registered under `name` in the control's view (or this one), then in the
    // view that holds the control's chain of nested sub-views; null when none.
    virtual WKControlConfig* findControlWithName(engine::Node* control, const std::string& name);
    // The request parameters of the control's action; null when it has neither "post
    // key-values" nor "other post". A parameter named as an id ("id", "…Id", "…ID") goes out
    // only as a plain integer: the control's command is not sent while one is anything else.
    virtual engine::Dictionary* postKeys(engine::Node* control);

    // "controlAction" is resolved for menu items and controls whose target is this view.
    engine::MenuSelector onResolveCCBCCMenuItemSelector(engine::Object* target, const char* selectorName) override;
    engine::CallFuncNSelector onResolveCCBCCCallFuncSelector(engine::Object* target,
                                                             const char* selectorName) override;
    engine::ControlSelector onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName) override;

    // Runs the sender's configured action; a sender without a binding part only reaches the
    // tutorial's tap hook.
    virtual void controlAction(engine::Object* sender);
    // Pages load their data here; the base does nothing.
    virtual void loadPageData();

    virtual engine::Dictionary* getStateVariables() const;
    virtual void setStateVariables(engine::Dictionary* variables);
    virtual engine::Dictionary* getControls() const;
    virtual void setControls(engine::Dictionary* controls);
    virtual engine::Dictionary* getRootDict() const;
    virtual void setRootDict(engine::Dictionary* data);
    // Control nodes (and names, which the rebind skips) in rebinding order.
    virtual engine::Array* getControlsNeedToReload() const;
    virtual void setControlsNeedToReload(engine::Array* controls);
    // Not owned: reads null once the control is gone.
    virtual WKControlConfig* getCurrentControl() const;
    virtual void setCurrentControl(WKControlConfig* control);

    // Sends `command` of `module` (either may be empty; nothing is sent without a command)
    // with this view as requester and the busy indicator on.
    virtual void startRequest(const std::string& tag, const std::string& module, const std::string& command,
                              engine::Dictionary* parameters);
    // Enables or disables the current control; one whose last "enable when" failed stays off.
    virtual void setCurrentControlEnabled(bool enabled);
    // The reply handling subclasses override: an error is shown, the current control re-enabled.
    virtual void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error);
    // The reply callback: the current control's configured messages, then `__requestDidFinish`.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The accept and cancel callbacks of the confirmations `controlAction` opens.
    virtual void finishControlAction(engine::Object* sender);
    virtual void cancelControlAction(engine::Object* sender);
    // Rebinds every binding part of `ControlsNeedToReload` with `data` (kept as `RootDict`) and
    // sets their opposites to the inverse visibility. Nothing happens for null.
    virtual void reloadControls(engine::Dictionary* data);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Targeted, priority 0, not swallowing.
    void registerWithTouchDispatcher() override;

protected:
    // How pages and sub-views register a child they add: a named binding part under its name
    // (replacing an earlier one), and one marked "first reload" at the end of the reload list.
    void registerControl(engine::Node* child);

private:
    // The control selector form of `controlAction`.
    void controlActionForEvents(engine::Object* sender, unsigned controlEvents);
    void showTip(engine::Node* sender, const std::string& tip);
    void reloadRelatedControls(WKControlConfig* config);
    // The control's command with its posted values; refused (the control enabled again) when an
    // id among them is not a plain integer.
    void sendControlCommand(WKControlConfig* config, engine::Node* control);
    void showReplyMessages(WKControlConfig* config, engine::Dictionary* data);

    // The calls into the prompts (through the framework's hooks) and widget classes, one each;
    // the confirmations answer through the two adapters.
    ViewConfirmation confirmationOf(const std::string& text, engine::Dictionary* templateData);
    void confirmationAccepted(engine::Object* sender, unsigned controlEvents);
    void confirmationCancelled(engine::Object* sender, unsigned controlEvents);
    void showAlert(const std::string& text);
    void showConfirmation(const std::string& text, engine::Dictionary* templateData);
    void showGoldConfirmation(const std::string& text, engine::Dictionary* templateData, int confirmID);
    bool goldNeedsConfirm(int confirmID);
    void takeFloatingSnapshot(engine::Node* sender);
    void showFloatingMessages(engine::Dictionary* data, int scheme);
    void showPromptMessages(engine::Dictionary* data, int scheme, const std::string& animation, bool flag);
    engine::Node* createTipLabel(const std::string& tip);

    engine::Ref<engine::Dictionary> stateVariables_;
    engine::Ref<engine::Dictionary> controls_;
    engine::Ref<engine::Dictionary> rootDict_;
    engine::Ref<engine::Array> controlsNeedToReload_;
    engine::WeakRef<engine::Node> currentControl_;  // the control may be removed mid-request
};
