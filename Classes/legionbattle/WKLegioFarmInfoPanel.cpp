// The farm info panel: the lobby's layout with nothing behind its controls.
#include "legionbattle/WKLegioFarmInfoPanel.h"

#include "framework/WKInfoPanelPage.h"

#include "engine/base/Ref.h"

// Loads the lobby's layout into a popup that stays inert: replies and control actions are routed
// past the page to the panel, whose handlers are empty.
WKLegioFarmInfoPanel* WKLegioFarmInfoPanel::create()
{
    return engine::createAutoreleased<WKLegioFarmInfoPanel>();
}

const char* WKLegioFarmInfoPanel::getClassName() const
{
    return "WKLegioFarmInfoPanel";
}

bool WKLegioFarmInfoPanel::init()
{
    if (!WKInfoPanel::init(kLayout, nullptr, nullptr)) return false;
    WKInfoPanelPage* page = getContentView();
    // A layout whose content is no popup page fails here too, so create returns null.
    if (!page) return false;
    page->setProceedReloadingBySelf(false);
    page->setProceedControlActionBySelf(false);
    return true;
}

void WKLegioFarmInfoPanel::customDict() {}

void WKLegioFarmInfoPanel::controlAction(engine::Object*) {}

void WKLegioFarmInfoPanel::__requestDidFinish(const char*, engine::Dictionary*, const char*) {}
