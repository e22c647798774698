#include "worldmap/WKWorldChooseNationPanel.h"

WKWorldChooseNationPanel* WKWorldChooseNationPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    auto* panel = new WKWorldChooseNationPanel();
    if (!panel->init(layoutFile, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKWorldChooseNationPanel::getClassName() const
{
    return "WKWorldChooseNationPanel";
}

void WKWorldChooseNationPanel::resetChoose()
{
    chosenNation_ = 0;
}
