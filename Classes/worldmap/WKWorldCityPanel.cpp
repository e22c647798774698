#include "worldmap/WKWorldCityPanel.h"

WKWorldCityPanel::WKWorldCityPanel() = default;

WKWorldCityPanel::~WKWorldCityPanel() = default;

const char* WKWorldCityPanel::getClassName() const
{
    return "WKWorldCityPanel";
}

WKPanel* WKWorldCityPanel::getRegionPanel() const
{
    return regionPanel_;
}

void WKWorldCityPanel::setRegionPanel(WKPanel* panel)
{
    regionPanel_ = panel;
}
