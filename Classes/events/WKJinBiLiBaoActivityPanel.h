// The gold gift-box event: the boxes along the gold scale, each a control of the layout that
// shows its own box and claims it; the panel prepares the reply for them.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKJinBiLiBaoActivityPanel : public WKInfoPanel {
public:
    // Null when the info panel does not initialise.
    static WKJinBiLiBaoActivityPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);
    const char* getClassName() const override { return "WKJinBiLiBaoActivityPanel"; }

    // The boxes act by themselves: nothing here.
    void controlAction(engine::Object* control) override;
    // An error is shown in an alert.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Copies the event's gold and next box into every box, and adds "totalgold" and "getbox".
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
};
