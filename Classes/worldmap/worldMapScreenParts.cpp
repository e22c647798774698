/*
 * Puts small functions into shared registries: finders and actions for the guide, and one call for
 * the region screens. Each is stored under a key and looks up the scene on display only when it is
 * called, keeping no pointer between calls. Registration therefore needs no open world map, and a
 * lookup made while another scene is shown gives null or does nothing. The finders work on
 * WKWorldScene, while the region call works on WKNewWorldScene.
 */
#include "worldmap/worldMapScreenParts.h"

#include "core/TarvoMainScene.h"
#include "engine/ui/ControlButton.h"
#include "framework/WKButton.h"
#include "framework/WKPanel.h"
#include "region/WKRegionPanel.h"
#include "region/regionScreenCalls.h"
#include "tutorial/guideScreens.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKWorldChooseNationPanel.h"
#include "worldmap/WKWorldCity.h"
#include "worldmap/WKWorldCityInfoView.h"
#include "worldmap/WKWorldCityPanel.h"
#include "worldmap/WKWorldScene.h"

#include <string>

namespace {

// The back button and the buttons of the city strip and of its region panel by name.
engine::Node* worldButton(const std::string& name)
{
    auto* world = shownGuideScene<WKWorldScene>();
    if (!world) return nullptr;
    WKWorldCityPanel* strip = world->getCityInfoDown();
    if (name == "back") return world->getBackBtn();
    // These names are passed on unchanged as the names of the strip's children, so renaming such a
    // child breaks the lookup here.
    if (name == "touzi" || name == "qianyi" || name == "jinru") return strip ? strip->getChildByName(name, -1) : nullptr;
    // The close button belongs to the region panel, so it is found only while the strip has one;
    // otherwise the name falls through to null like an unknown one.
    if (name == "close" && strip && strip->getRegionPanel()) return strip->getRegionPanel()->getChildByName("close", -1);
    return nullptr;
}

void registerGuideParts()
{
    using namespace guideScreens;
    GuideNodeFinders& finders = guideNodeFinders();
    finders.add(kWorldButton, &worldButton);
    // Keys arrive as text even where the map counts in numbers; `guideKeyNumber` converts them,
    // here to a city id and in the next two finders to a button index.
    finders.add(kWorldCity, [](const std::string& id) -> engine::Node* {
        auto* world = shownGuideScene<WKWorldScene>();
        return world ? world->getCityByID(guideKeyNumber(id)) : nullptr;
    });
    finders.add(kWorldRegionButton, [](const std::string& index) -> engine::Node* {
        auto* world = shownGuideScene<WKWorldScene>();
        return world ? world->getButtonByIndex(guideKeyNumber(index)) : nullptr;
    });
    finders.add(kWorldCityInfoButton, [](const std::string& index) -> engine::Node* {
        auto* world = shownGuideScene<WKWorldScene>();
        // Two steps can fail, the scene and then its city view, and each is checked before the
        // next is asked.
        WKWorldCityInfoView* strip = world ? world->getWorldCityView() : nullptr;
        return strip ? strip->getButtonByIndex(guideKeyNumber(index)) : nullptr;
    });

    GuideActions& actions = guideActions();
    actions.add(kWorldChooseNation, [](const std::string&) {
        // The panel is shown only if it could be created; the key passed to the action plays no
        // part.
        if (WKWorldChooseNationPanel* panel = WKWorldChooseNationPanel::create("ui/xuanzeguojia", nullptr))
            panel->show(nullptr);
    });
    // The first nation chooser among the open panels starts over.
    actions.add(kWorldResetChooseNation, [](const std::string&) {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        if (!main) return;
        for (WKPanel* panel : panelsOf(main->getPanelLayer()))
            if (auto* chooser = dynamic_cast<WKWorldChooseNationPanel*>(panel)) {
                chooser->resetChoose();
                // Leaving at the first match keeps any further chooser untouched and ends the walk
                // over the panels right after the reset.
                return;
            }
    });
}

void registerCallsFromBelow()
{
    regionScreenCalls().add(regionScreens::kNewWorldClearActionModes, [](const std::string&) {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        auto* world = main ? dynamic_cast<WKNewWorldScene*>(main->getCurrentScene()) : nullptr;
        if (world) world->clearActionModes();
        // Tells the caller whether the new world was the current scene, and so whether the modes
        // were cleared at all.
        return world != nullptr;
    });
}

}  // namespace

void registerWorldMapScreenParts()
{
    registerGuideParts();
    registerCallsFromBelow();
}
