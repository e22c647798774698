// The nodes and actions of the screens above the tutorial that its scripts mark, press and drive:
// each screen folder adds its own entries when the shell starts, so the tutorial includes none of
// them. An entry answers null (or does nothing) while its screen is not shown; a name no folder
// added logs one line and answers the same.
#pragma once

#include "core/TarvoMainScene.h"
#include "core/namedCalls.h"
#include "framework/WKBaseScene.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

class WKPanel;
class WKPanelLayer;

// A node of a screen by a key (a name, an id or an index as its decimal text).
using GuideNodeFinders = NamedCalls<engine::Node*(const std::string& key)>;
// Something a screen does for a script, with one argument text ("" when it takes none).
using GuideActions = NamedCalls<void(const std::string& argument)>;
// A node the tutorial already holds, asked for a part of it or for a text about it.
using GuideNodeParts = NamedCalls<engine::Node*(engine::Node* node)>;
using GuideNodeTexts = NamedCalls<std::string(engine::Node* node)>;

GuideNodeFinders& guideNodeFinders();
GuideActions& guideActions();
GuideNodeParts& guideNodeParts();
GuideNodeTexts& guideNodeTexts();

engine::Node* findGuideNode(const char* finder, const std::string& key = std::string());
bool runGuideAction(const char* action, const std::string& argument = std::string());
engine::Node* guideNodePart(const char* part, engine::Node* node);
std::string guideNodeText(const char* text, engine::Node* node);

// Whether the main scene's current scene is of that class (by its class name).
bool isGuideSceneShown(const char* className);

// For the entries: the main scene's current scene when it is a `Scene`, else null.
template <typename Scene>
Scene* shownGuideScene()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? dynamic_cast<Scene*>(main->getCurrentScene()) : nullptr;
}

// The open panels of a panel layer, in opening order; its children that are panels when none is
// listed.
std::vector<WKPanel*> panelsOf(WKPanelLayer* layer);

// A key's number (an id or an index the tutorial wrote as decimal text); 0 for none.
int guideKeyNumber(const std::string& key);

// The names of the entries, shared by the tutorial and the folders that fill them.
namespace guideScreens {

// The HUD (hud/).
constexpr const char kHudView[] = "hud.view";                // the HUD itself
constexpr const char kHudCell[] = "hud.cell";                // a menu cell by name, made visible
constexpr const char kHudHiddenCell[] = "hud.hiddenCell";    // the same, hidden
constexpr const char kHudEnabledCell[] = "hud.enabledCell";  // a menu cell by name, enabled
constexpr const char kHudDisabledCell[] = "hud.disabledCell";
constexpr const char kHudMarkNode[] = "hud.markNode";        // the mark table's buttons by name
constexpr const char kHudPressNode[] = "hud.pressNode";      // the press table's buttons by name
constexpr const char kHudPart[] = "hud.part";                // pictures and buttons by name
constexpr const char kHudMainButton[] = "hud.mainButton";    // the scene-switch buttons by index
constexpr const char kHudToggleMilitary[] = "hud.toggleMilitary";
constexpr const char kHudCloseMenus[] = "hud.closeMenus";    // the military and internal menus

// The city (city/).
constexpr const char kCityBuilding[] = "city.building";      // by building id
constexpr const char kCityOpenBuilding[] = "city.openBuilding";
constexpr const char kCityButton[] = "city.button";          // by index
constexpr const char kCityTechListScroll[] = "city.techListScroll";  // of a tech list

// The war maps (warmap/): the older one, the conquest one and their stage chooser.
constexpr const char kOldWarMapButton[] = "oldWarMap.button";      // "jinjun", "choose"
constexpr const char kOldWarMapArmy[] = "oldWarMap.army";          // an army marker by army id
constexpr const char kOldWarMapShowArmy[] = "oldWarMap.showArmy";  // scrolls to the army's marker
constexpr const char kOldWarMapArmyPicture[] = "oldWarMap.armyPicture";  // of an army marker
constexpr const char kOldWarMapLoad[] = "oldWarMap.load";          // the units of a power id
constexpr const char kWarMapChooseTile[] = "warMap.chooseTile";    // the stage chooser's by tag
constexpr const char kWarMapArmy[] = "warMap.army";
constexpr const char kWarMapShowArmy[] = "warMap.showArmy";
constexpr const char kWarMapButton[] = "warMap.button";  // controls and panel buttons by name
// After a battle a script fought: the units again and the army panel closed.
constexpr const char kWarMapAfterBattle[] = "warMap.afterBattle";

// The old world map (worldmap/).
constexpr const char kWorldButton[] = "world.button";        // "back", the city strip's buttons
constexpr const char kWorldCity[] = "world.city";            // by area id
constexpr const char kWorldRegionButton[] = "world.regionButton";      // by index
constexpr const char kWorldCityInfoButton[] = "world.cityInfoButton";  // by index
constexpr const char kWorldChooseNation[] = "world.chooseNation";
constexpr const char kWorldResetChooseNation[] = "world.resetChooseNation";

// The farm, mine and silver-mine battle screens (resources/).
constexpr const char kFarmGotoMine[] = "farm.gotoMine";
constexpr const char kFarmArea[] = "farm.area";              // by name
constexpr const char kMineArea[] = "mine.area";              // by mine id
constexpr const char kSilverBattleMark[] = "silverBattle.mark";

}  // namespace guideScreens
