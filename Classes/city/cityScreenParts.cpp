/*
 * Registers the callbacks through which the HUD and the tutorial reach the city by key. Each
 * callback looks up the shown scene when it runs, so registration needs no city and no scene
 * pointer is kept. When the city is not shown, the building and button finders give null and the
 * opening action does nothing.
 */
#include "city/cityScreenParts.h"

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"
#include "city/WKBuilding.h"
#include "city/WKCityHPPanel.h"
#include "city/WKCityScene.h"
#include "city/WKTechList.h"
#include "framework/WKButton.h"
#include "hud/hudScreenCalls.h"
#include "tutorial/guideScreens.h"

#include <string>

namespace {

WKBuilding* building(const std::string& id)
{
    auto* city = shownGuideScene<WKCityScene>();
    return city ? city->getBuildingByID(guideKeyNumber(id)) : nullptr;
}

}  // namespace

void registerCityScreenParts()
{
    hudScreenCalls().add(hudScreens::kCityShowWallPanel, [](const std::string&) {
        WKCityHPPanel* panel = WKCityHPPanel::create("ui/chengfang", nullptr);
        if (panel) panel->show();
        // Tells the HUD whether the panel could be made.
        return panel != nullptr;
    });

    using namespace guideScreens;
    guideNodeFinders().add(kCityBuilding, [](const std::string& id) -> engine::Node* { return building(id); });
    guideNodeFinders().add(kCityButton, [](const std::string& index) -> engine::Node* {
        auto* city = shownGuideScene<WKCityScene>();
        return city ? city->getButtonByIndex(guideKeyNumber(index)) : nullptr;
    });
    // Opened as a tap on it opens it.
    guideActions().add(kCityOpenBuilding, [](const std::string& id) {
        WKBuilding* found = building(id);
        if (!found) return;
        // Holds a reference during the tap, which may lead to the building's removal while its own
        // method is still running.
        engine::Ref<WKBuilding> held(found);
        found->touchAction(found);
    });
    guideNodeParts().add(kCityTechListScroll, [](engine::Node* node) -> engine::Node* {
        auto* list = dynamic_cast<WKTechList*>(node);
        return list ? list->getScrollBg() : nullptr;
    });
}
