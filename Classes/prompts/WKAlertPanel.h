// The game's one message and confirmation dialog: a text and one or two buttons, built in code
// and shown at once on the main scene's alert layer above every other panel.
#pragma once

#include "framework/WKPanel.h"

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

#include <string>

namespace engine {
class Dictionary;
class LabelTTF;
class Scale9Sprite;
}  // namespace engine

// Callers pass 0 or 1; the panel only keeps it.
enum WKAlertPanelStyle {
    WKAlertPanelStyleDefault = 0,
    WKAlertPanelStyleOther = 1,
};

// Accept and cancel actions are called on the target (not retained, skipped once it is gone)
// with the panel as sender and the touch-up-inside mask, before the panel closes.
class WKAlertPanel : public WKPanel {
public:
    static constexpr int kAcceptTag = 1001;
    static constexpr int kCancelTag = 1000;
    static constexpr float kWidth = 893;
    static constexpr float kHeight = 607;

    // One button; the large form when `big`. A text about logging in or a failed connection
    // clears the running tutorial.
    static WKAlertPanel* create(const std::string& text, bool big);
    static WKAlertPanel* create(const std::string& text, bool twoButtons, engine::Object* target,
                                engine::ControlSelector acceptAction, bool big);
    static WKAlertPanel* create(const std::string& text, engine::Object* target, engine::ControlSelector acceptAction,
                                engine::ControlSelector cancelAction);
    // The template is the message and, after each ",", a key path whose value fills the next "&"
    // (from the dictionary, else from the player record).
    static WKAlertPanel* create(const std::string& textTemplate, engine::Object* target,
                                engine::ControlSelector acceptAction, engine::ControlSelector cancelAction,
                                engine::Dictionary* dictionary);
    static WKAlertPanel* create(WKAlertPanelStyle style, const std::string& text, bool twoButtons,
                                engine::Object* target, engine::ControlSelector acceptAction,
                                engine::ControlSelector cancelAction);
    static WKAlertPanel* create(WKAlertPanelStyle style, const std::string& text, bool twoButtons,
                                engine::Object* target, engine::ControlSelector acceptAction);

    // The layers the alert uses, set by the main scene when it makes them; not retained.
    static void setAlertLayer(engine::Node* layer);
    static engine::Node* getAlertLayer();
    static void setTopLayer(engine::Node* layer);
    static engine::Node* getTopLayer();

    WKAlertPanel();
    ~WKAlertPanel() override;
    const char* getClassName() const override;
    PopupKind popupKind() const override;
    // Runs the cancel action, as the cancel button would.
    void dismiss() override;

    // False only when the panel base does not initialise.
    virtual bool init(WKAlertPanelStyle style, const std::string& text, bool twoButtons, engine::Object* target,
                      engine::ControlSelector acceptAction, engine::ControlSelector cancelAction);
    virtual bool init(WKAlertPanelStyle style, const std::string& textTemplate, bool twoButtons,
                      engine::Object* target, engine::ControlSelector acceptAction,
                      engine::ControlSelector cancelAction, engine::Dictionary* dictionary);
    using WKPanel::init;

    virtual engine::Scale9Sprite* getBgSprite() const;
    virtual void setBgSprite(engine::Scale9Sprite* sprite);
    virtual engine::Scale9Sprite* getM1Sprite() const;
    virtual void setM1Sprite(engine::Scale9Sprite* sprite);
    virtual engine::LabelTTF* getTextLabel() const;
    virtual void setTextLabel(engine::LabelTTF* label);
    virtual engine::LabelTTF* getLabel() const;
    virtual void setLabel(engine::LabelTTF* label);
    virtual engine::ControlSelector getAcceptAction() const { return acceptAction_; }
    virtual void setAcceptAction(engine::ControlSelector action) { acceptAction_ = action; }
    virtual engine::ControlSelector getCancelAction() const { return cancelAction_; }
    virtual void setCancelAction(engine::ControlSelector action) { cancelAction_ = action; }
    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);
    virtual WKAlertPanelStyle getStyle() const { return style_; }
    virtual void setStyle(WKAlertPanelStyle style) { style_ = style; }
    // Whether the accept button closes the panel (true by default).
    virtual bool getIsYesClose() const { return isYesClose_; }
    virtual void setIsYesClose(bool closes) { isYesClose_ = closes; }

    // The sound, the accept action, the login handling (once per alert, for a message about
    // logging in), the tutorial's tap hook, then the close when `IsYesClose`.
    virtual void acceptButtonTapped(engine::Object* sender);
    // The sound, the cancel action, the tutorial's tap hook, the close. A cancel that arrives
    // while the accept action runs (a newer alert replacing this one) only closes.
    virtual void cancelButtonTapped(engine::Object* sender);
    // Registers with the alert layer (older alerts go) and shows the panel at once, centred.
    virtual void show();
    using WKPanel::show;

    // The panel scale, then the alert layer (null before there is one).
    engine::Node* parentToShow() override;
    // "1" the accept button, "0" the cancel button, else null.
    engine::Node* getChildByName(const std::string& name, int index) override;
    // Closes once; later calls do nothing.
    void close() override;

protected:
    // The large form: bigger warm text in the middle of a larger picture.
    void makeBig();

private:
    void acceptTapped(engine::Object* sender, unsigned controlEvents);
    void cancelTapped(engine::Object* sender, unsigned controlEvents);
    void runLoginHandling();

    engine::Ref<engine::Scale9Sprite> bgSprite_;
    engine::Ref<engine::Scale9Sprite> m1Sprite_;
    engine::Ref<engine::LabelTTF> textLabel_;
    engine::Ref<engine::LabelTTF> label_;
    engine::ControlSelector acceptAction_ = nullptr;
    engine::ControlSelector cancelAction_ = nullptr;
    engine::WeakRef<engine::Object> target_;
    WKAlertPanelStyle style_ = WKAlertPanelStyleDefault;
    bool isYesClose_ = true;
    bool accepting_ = false;
    bool loginHandled_ = false;
    bool closed_ = false;
};
