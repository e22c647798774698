// The settings menu popup: log-out, the sound and display settings, the mailbox, the legion
// list, the credits and the platform's pages, each chosen by the tapped button's name. The
// same class serves as the plain recharge-result popup.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKConfigPanel : public WKInfoPanel {
public:
    // Null when the layout cannot be read.
    static WKConfigPanel* create(const std::string& layoutFile, engine::Dictionary* data);
    const char* getClassName() const override;

    // The button of that name opens its screen; unknown names do nothing.
    void controlAction(engine::Object* sender) override;
    // An error is shown in an alert; the log-out reply leaves the game.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override;
    // On the panel layer at the panel scale.
    virtual void show();
    using WKInfoPanel::show;

    // The log-out was confirmed: the chat polling stops and the platform's automatic login is
    // cancelled; the platform's log-out callback then leaves the game.
    void acceptAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
};
