/*
 * Puts the tutorial's marks on the war, world, farm and mine maps. A marking method looks its node
 * up through findGuideNode, with a guideScreens key for the kind of control and a text key for
 * which one, and a lookup that finds nothing draws no mark. The node then gets some mix of glow,
 * arrow and spotlight from the drawing methods shared across WKGuideManager, where a dir of -1
 * means no arrow. If the step has to wait for a tap, the node also goes through attachGuideNode,
 * which lists it among the nodes that taps are checked against. A few methods draw nothing and
 * pass a request on through runGuideAction.
 */
#include "tutorial/guideManagerParts.h"

using namespace guideManagerParts;

// --- War maps, world map, farm and mine maps -------------------------------------------------

namespace {

// The capital of a nation on the old world map.
int capitalOf(int nation)
{
    // A nation outside 1 to 3 gives 0, which markInvestableCity takes as no city to mark. Nation
    // 2, for example, gives area 14.
    return nation == 1 ? 3 : nation == 2 ? 14 : nation == 3 ? 25 : 0;
}

constexpr const char* kCapitalPicture = "bg/jiushijie/z1image9.png";

}  // namespace

engine::Node* findMapUI(const std::string& name)
{
    return findGuideNode(guideScreens::kOldWarMapButton, name);
}

engine::Node* findArmy(int armyId)
{
    return findGuideNode(guideScreens::kOldWarMapArmy, decimal(armyId));
}

void WKGuideManager::markMapUI(const std::string& name, const std::string& picture)
{
    engine::Node* button = findMapUI(name);
    if (!button) return;
    attachGuideNode(button);
    addGuideClipLayer(button, picture.c_str());
    // With no picture there is nothing to build a glow from, so the button's own opacity blinks
    // instead, 12 times at one second each.
    if (picture.empty()) {
        flashNode(button, 12);
    } else {
        glowOn(button, picture);
    }
}

void WKGuideManager::pressMapUI(const std::string& name)
{
    press(findMapUI(name));
}

void WKGuideManager::fingerMapUI(const std::string& name, int dir)
{
    fingerNode(findMapUI(name), dir, 1.0f);
}

void WKGuideManager::markArmy(int armyId)
{
    engine::Node* marker = findArmy(armyId);
    if (!marker) return;
    // This comes before addGuideClipLayer, which measures the marker's place on screen at the
    // moment it is called. If the marker moved after that, the lit hole would stay at the old
    // place.
    runGuideAction(guideScreens::kOldWarMapShowArmy, decimal(armyId));
    attachGuideNode(marker);
    const std::string picture = guideNodeText(guideScreens::kOldWarMapArmyPicture, marker);
    engine::Sprite* glow = createHighlightedSpriteFromFrame(
        WKResourceManager::sharedInstance()->getSpriteFrame(picture.c_str()), 3, engine::Color3B(255, 235, 50));
    auto* markerSprite = dynamic_cast<engine::Sprite*>(marker);
    if (glow && markerSprite) {
        // The glow is centred on the marker's texture area, not on its content size: an area of 60
        // by 40 puts it at (30, 20).
        const engine::Rect rect = markerSprite->getTextureRect();
        glow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        glow->setPosition(engine::Point(rect.size.width / 2, rect.size.height / 2));
        marker->addChild(glow, kGlowZ);
        flashNode(glow, -1);
        curDrawSprite_->addObject(glow);
    }
    addGuideClipLayer(marker, picture.c_str());
}

void WKGuideManager::fingerArmy(int armyId, int dir)
{
    // The arrow becomes a child of the marker, so the scene's scale factor is divided out of its
    // size. A factor of 2 gives the arrow a scale of 0.5.
    fingerNode(findArmy(armyId), dir, 1.0f / getSceneWinScaleSize(1));
}

void WKGuideManager::goWarMap(int mapId)
{
    runGuideAction(guideScreens::kOldWarMapLoad, decimal(mapId));
}

void WKGuideManager::markChooseMap(int tag, const std::string& picture, int dir)
{
    markFully(findGuideNode(guideScreens::kWarMapChooseTile, decimal(tag)), picture, dir);
}

// Without wait the army is just decorated: it stays out of curGuideNodes_, so a tap on it does not
// end the step through processNode.
void WKGuideManager::qMarkArmy(int armyId, const std::string& picture, bool wait, int dir)
{
    engine::Node* marker = findGuideNode(guideScreens::kWarMapArmy, decimal(armyId));
    if (!marker) return;
    runGuideAction(guideScreens::kWarMapShowArmy, decimal(armyId));
    glowOn(marker, picture);
    if (dir != -1) fingerNode(marker, dir, 1.0f);
    if (wait) {
        attachGuideNode(marker);
        addGuideClipLayer(marker, picture.c_str());
    }
}

void WKGuideManager::qMarkUI(const std::string& name, const std::string& picture, bool wait, int dir)
{
    // The conquest map's controls first, then the old world map's.
    engine::Node* target = findGuideNode(guideScreens::kWarMapButton, name);
    if (!target) target = findGuideNode(guideScreens::kWorldButton, name);
    if (!target) return;
    engine::Sprite* glow = getHighLightSprite(target, picture.c_str());
    if (glow) {
        if (!contains(picture, "yindao_hongkuang.png")) target->addChild(glow, kGlowZ);
        flashNode(glow, -1);
        curDrawSprite_->addObject(glow);
    }
    if (dir != -1) fingerNode(target, dir, 1.0f);
    if (wait) {
        attachGuideNode(target);
        addGuideClipLayer(target, picture.c_str());
    }
}

void WKGuideManager::markCity(int areaId, const std::string& picture, int dir, bool wait)
{
    engine::Node* city = findGuideNode(guideScreens::kWorldCity, decimal(areaId));
    if (!city) return;
    // A city gets no spotlight even when the step waits for it, so the rest of the map is not
    // dimmed.
    if (wait) attachGuideNode(city);
    hightLightNode(city, picture.c_str());
    if (dir != -1) fingerNode(city, dir, 1.0f);
}

void WKGuideManager::markAttackableCity()
{
    WKPlayerInfo* record = player();
    if (!record) return;
    const int nation = record->getNation();
    const int league = record->getLeague();
    // The alliance value names the pair of nations at peace: 1 nations 1 and 2, 2 nations 1
    // and 3, 3 nations 2 and 3; the capital marked is one of a nation outside the alliance.
    int area = 0;
    if (nation == 1) area = league == 1 ? 0 : 14;
    else if (nation == 2) area = league == 1 ? 0 : 3;
    else if (nation == 3) area = league == 3 ? 0 : 3;
    // Area 0 means no mark, and then nothing is attached either. Nation 2 with league 3 gets area
    // 3, while league 1 leaves the area at 0.
    if (area) markCity(area, kCapitalPicture, 0, true);
}

void WKGuideManager::markInvestableCity()
{
    WKPlayerInfo* record = player();
    if (!record || record->getSeason() != 4) return;
    const int capital = capitalOf(record->getNation());
    if (capital) markCity(capital, kCapitalPicture, 0, true);
}

void WKGuideManager::markRegionUI(int index, const std::string& picture, int dir)
{
    markFully(findGuideNode(guideScreens::kWorldRegionButton, decimal(index)), picture, dir);
}

void WKGuideManager::markWorldCityInfoUI(int index, const std::string& picture, int dir)
{
    markFully(findGuideNode(guideScreens::kWorldCityInfoButton, decimal(index)), picture, dir);
}

void WKGuideManager::showChooseNationPanel()
{
    runGuideAction(guideScreens::kWorldChooseNation);
}

void WKGuideManager::resetChooseNationPanel()
{
    runGuideAction(guideScreens::kWorldResetChooseNation);
}

void WKGuideManager::markGotoMine(const std::string& picture, int dir)
{
    markFully(findGuideNode(guideScreens::kFarmGotoMine), picture, dir);
}

void WKGuideManager::markMineArea(const std::string& mineId, const std::string& picture, int dir, bool wait)
{
    engine::Node* plot = findGuideNode(guideScreens::kMineArea, mineId);
    if (!plot) return;
    // Attaching and the spotlight depend on wait here, whereas markFully does both for any node it
    // is given.
    if (wait) {
        attachGuideNode(plot);
        addGuideClipLayer(plot, picture.c_str());
    }
    hightLightNode(plot, picture.c_str());
    if (dir != -1) fingerNode(plot, dir, 1.0f);
}

// Returns false in one case: the step waits, the farm scene is shown and the named plot is not
// found. Without wait a missing plot still gives true, though nothing is drawn.
bool WKGuideManager::markFarmArea(const std::string& name, const std::string& picture, int dir, bool wait)
{
    // A farm map not shown yet: the step waits for it.
    if (wait && !isGuideSceneShown("WKFarmScene")) return true;
    engine::Node* plot = findGuideNode(guideScreens::kFarmArea, name);
    if (!plot) return !wait;
    if (wait) {
        attachGuideNode(plot);
        addGuideClipLayer(plot, picture.c_str());
    }
    hightLightNode(plot, picture.c_str());
    if (dir != -1) fingerNode(plot, dir, 1.0f);
    return true;
}

void WKGuideManager::markSilverBattle(const std::string& name)
{
    runGuideAction(guideScreens::kSilverBattleMark, name);
}
