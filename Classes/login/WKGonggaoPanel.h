// The announcement panel of the start screens: the login site's activity list, shown from the
// layout "ui/gonggao".
#pragma once

#include "framework/WKInfoPanel.h"

class WKGonggaoPanel : public WKInfoPanel {
public:
    static constexpr const char* kLayout = "ui/gonggao";

    // Null when the info panel cannot be built.
    static WKGonggaoPanel* create(const std::string& layoutFile, engine::Dictionary* data);
    const char* getClassName() const override;

    // On `view`, or on `parentToShow()` when null, at the smaller-fit scale, 20 points below
    // the centre; only a panel layer stacks it.
    void show(engine::Node* view) override;
    void customDict() override;
    void controlAction(engine::Object* sender) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    using WKInfoPanel::requestDidFinish;
};
