// The investment popup ("ui/touzitankuang"): the server's offers for an area, with the area id
// its opener added to them.
#pragma once

#include "prompts/WKInfoPanel.h"

class WKRegionTouziPanel : public WKInfoPanel {
public:
    // Null when the layout cannot be read.
    static WKRegionTouziPanel* create(const char* layout, engine::Dictionary* data);

    WKRegionTouziPanel();
    ~WKRegionTouziPanel() override;
    const char* getClassName() const override;

    void customDict() override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
};
