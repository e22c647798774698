// The miracle event panel: its layout's controls send their own commands; the panel gives the
// remaining time a default and shows error texts.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKQijiActivity : public WKInfoPanel {
public:
    // Not exclusive; a reply without "remaintime" gets "0" there. Null when the layout does not
    // load.
    static WKQijiActivity* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    // Every control goes to the info panel's own action, which sends what the layout configures.
    void controlAction(engine::Object* control) override;
    // An error text in a one-button alert; a success changes nothing, and the tapped control
    // stays disabled either way. The tag may be null.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;
    using WKInfoPanel::requestDidFinish;
    void customDict() override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
};
