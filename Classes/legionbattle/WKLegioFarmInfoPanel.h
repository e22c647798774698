// A second popup over the team lobby's layout: it shows the layout and does nothing with its
// controls or replies.
#pragma once

#include "framework/WKInfoPanel.h"

namespace engine {
class Dictionary;
}

class WKLegioFarmInfoPanel : public WKInfoPanel {
public:
    static constexpr const char* kLayout = "ui/juntuankaifang";

    // Null when the layout does not load.
    static WKLegioFarmInfoPanel* create();

    const char* getClassName() const override;
    // Loads the layout; its page hands replies and control actions to the panel.
    bool init() override;
    // Nothing to adjust in the data.
    void customDict() override;
    // Ignored.
    void controlAction(engine::Object* sender) override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
