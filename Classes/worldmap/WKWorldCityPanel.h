// The old world map's city panel, as far as the tutorial marks it: its own controls by name and
// the region panel it opens.
#pragma once

#include "prompts/WKInfoPanel.h"

#include "engine/base/Ref.h"

class WKWorldCityPanel : public WKInfoPanel {
public:
    WKWorldCityPanel();
    ~WKWorldCityPanel() override;
    const char* getClassName() const override;

    virtual WKPanel* getRegionPanel() const;
    virtual void setRegionPanel(WKPanel* panel);

private:
    engine::Ref<WKPanel> regionPanel_;
};
