// The information panel of a silver mine: occupy, rush the harvest, abandon, with the paid
// clearing of the order cooldown before an attack goes again.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

namespace engine {
class Dictionary;
}

// The record handed to `create` is the marker's own dictionary: keys the panel adds land there.
class WKMineInfoPanel : public WKInfoPanel {
public:
    // Null when the layout's root is not a popup page.
    static WKMineInfoPanel* create(const char* layoutFile, engine::Dictionary* record);

    WKMineInfoPanel();
    ~WKMineInfoPanel() override;
    const char* getClassName() const override;

    // Shown on the panel layer.
    virtual void show();
    using WKInfoPanel::show;
    engine::Node* parentToShow() override;
    // The site actions by control name; other names do nothing.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override;

    // The attack; nothing is sent when the holder id is not a plain integer.
    void attackAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void fangqiCallBack(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The paid clearing of the order cooldown, once the player accepted its price.
    void clearTokenCD(engine::Object* sender = nullptr, unsigned controlEvents = 0);
};
