// The game's push button: the engine's control button with the binding part, a check of the
// text inputs beside it before a tap goes on, and taps reported to the tutorial.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ControlButton.h"
#include "framework/WKControlConfig.h"

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

// The pre-tap check of the text inputs among the button's siblings; any other value checks
// nothing.
enum WKButtonScheme {
    WKButtonSchemeNone = 100,
    WKButtonSchemeLegionFound = 101,        // edit box tagged 100 (name), text field tagged 101 (declaration)
    WKButtonSchemeLegionApplication = 102,  // text field tagged 100
    WKButtonSchemeLegionDeclaration = 103,  // text field tagged 100
    WKButtonSchemeLegionMessage = 104,      // text field tagged 100
};

class WKContinueControl;
class WKLabel;

class WKButton : public engine::ControlButton, public WKControlConfig {
public:
    // Empty normal title, title size 15, no zoom on touch down; null when it does not initialise.
    static WKButton* create();
    // Anchor and position (0, 0), preferred size 98 x 78, "del/r1image22.png" when disabled.
    static void setupRectButton(WKButton* button);
    // The dialog buttons; the dictionary's "text" is the normal title ("" without one).
    static WKButton* createRedButtonWithInfo(engine::Dictionary* info);
    static WKButton* createGreenButtonWithInfo(engine::Dictionary* info);
    static WKButton* createPurpleButtonWithInfo(engine::Dictionary* info);
    static WKButton* createTempButtonWithInfo(engine::Dictionary* info);

    WKButton();
    ~WKButton() override;
    bool init() override;
    const char* getClassName() const override;

    virtual int getBtnScheme() const { return btnScheme_; }
    virtual void setBtnScheme(int scheme) { btnScheme_ = scheme; }
    // Kept for screens that set one; the button neither makes nor draws it.
    virtual WKLabel* getStrokedTitleLabel() const;
    virtual void setStrokedTitleLabel(WKLabel* label);

    // The binding part's conditions, then the data becomes the button's `DictValue`.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    // Stored, and the button is disabled (or hidden) at once until a rebind decides.
    void setEnableConditions(engine::Array* conditions) override;
    void setShowConditions(engine::Array* conditions) override;
    void setShowWhenExistsKey(const std::string& keys) override;

    // Hold-to-repeat settings (1 turns it on).
    virtual int getContinue() const { return continue_; }
    virtual void setContinue(int value) { continue_ = value; }
    virtual engine::String* getBtnImageFile() const;
    virtual void setBtnImageFile(engine::String* file);
    virtual engine::String* getBtnName() const;
    virtual void setBtnName(engine::String* name);
    virtual int getContinueKeep() const { return continueKeep_; }
    virtual void setContinueKeep(int value) { continueKeep_ = value; }
    virtual engine::Array* getContinueKeepExArray() const;
    virtual void setContinueKeepExArray(engine::Array* texts);
    // True while the repeat overlay counts.
    virtual bool getEnableDoing() const { return enableDoing_; }
    virtual void setEnableDoing(bool counting) { enableDoing_ = counting; }
    // The overlay of the hold in progress; not retained (the top layer holds it), null once gone.
    virtual WKContinueControl* getContinueControl() const;
    virtual void setContinueControl(WKContinueControl* control);

    // A second after a press in hold-to-repeat mode: the repeat overlay over the whole top layer
    // (z 2, tag 1234), which then takes every touch. Nothing without a top layer (logged).
    void beStartCount(float elapsed = 0);
    // The end of the hold: the overlay's count stops and it asks how many times.
    void beDoingSth();

    // True when the tap may go on: every input of the scheme holds text once trimmed, and each
    // trimmed text is then the string value of its input's binding part. A missing parent or
    // input passes. A blank input shows the scheme's message in an alert.
    bool dealScheme();

    // Every control event passes through here: drag inside never reaches the targets; a tap
    // (touch up inside) runs the scheme check, then the targets, then tells the tutorial; a
    // touch cancel while the tutorial waits for a tap reaches the targets as a tap. In
    // hold-to-repeat mode (no tutorial running) a press starts the hold a second later instead of
    // reaching the targets; the next event other than drag inside ends a started hold (and goes
    // no further) or cancels the pending start (and is dispatched as usual).
    void sendActionsForControlEvents(engine::ControlEvent events) override;
    // The engine's layout; then a game label as the normal title stands with its lower-left
    // corner at the horizontal centre less half its width and half the button's height.
    void needsLayout() override;

private:
    void sendOne(engine::ControlEvent event);

    int btnScheme_ = WKButtonSchemeNone;
    engine::Ref<WKLabel> strokedTitleLabel_;
    int continue_ = 0;
    engine::Ref<engine::String> btnImageFile_;
    engine::Ref<engine::String> btnName_;
    int continueKeep_ = 0;
    engine::Ref<engine::Array> continueKeepExArray_;
    bool enableDoing_ = false;
    engine::WeakRef<WKContinueControl> continueControl_;
};
