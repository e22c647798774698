// The network trouble panel: one of five styles of message that the link to the game server
// failed, shown on the main scene's alert layer over everything else, left only by its button.
#pragma once

#include "core/serviceHooks.h"
#include "framework/WKPanel.h"

#include <string>

// The styles are `WKTimeoutPanelStyle` (core/serviceHooks.h).
// Making one abandons the running tutorial, even when it is never shown.
class WKTimeoutPanel : public WKPanel {
public:
    static constexpr float kWidth = 893;
    static constexpr float kHeight = 607;

    // Null when the panel cannot be built.
    static WKTimeoutPanel* create(int style);

    const char* getClassName() const override;
    PopupKind popupKind() const override;
    // A 893 x 607 panel with a background, the title, the text and one button; no close button.
    virtual bool init(int style);

    virtual int getType() const { return type_; }
    virtual void setType(int style) { type_ = style; }

    // Scales the panel to the panel screen scale and answers the main scene's alert layer (null
    // before there is a main scene).
    engine::Node* parentToShow() override;
    // On the alert layer (through `parentToShow`), replacing any alert or network trouble panel
    // already there.
    using WKPanel::show;
    void show();

    // The texts of the current style; empty for a style outside the five.
    std::string getTitle() const;
    std::string getContent() const;

    // The button: the tap sound; the login starts over for a lost connection (styles 0, 2, 3;
    // 2 and 3 also drop the busy indicator); then the panel closes.
    void acceptButtonTapped(engine::Object* sender, unsigned controlEvents = 0);

    // The button, for the screens that check it.
    WKButton* getAcceptButton() const { return acceptButton_; }

private:
    void restartLogin();

    int type_ = kTimeoutConnectionLost;
    WKButton* acceptButton_ = nullptr;  // a child of the panel
};
