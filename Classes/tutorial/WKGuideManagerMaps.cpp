#include "tutorial/guideManagerParts.h"

using namespace guideManagerParts;

// --- War maps, world map, farm and mine maps -------------------------------------------------

namespace {

template <typename Scene>
Scene* shownScene()
{
    TarvoMainScene* main = mainScene();
    return main ? dynamic_cast<Scene*>(main->getCurrentScene()) : nullptr;
}

// The first child of the top layer of that class.
template <typename View>
View* topLayerChild()
{
    engine::Node* layer = topLayer();
    if (!layer) return nullptr;
    for (engine::Node* child : layer->getChildren())
        if (auto* view = dynamic_cast<View*>(child)) return view;
    return nullptr;
}

// The capital of a nation on the old world map.
int capitalOf(int nation)
{
    return nation == 1 ? 3 : nation == 2 ? 14 : nation == 3 ? 25 : 0;
}

constexpr const char* kCapitalPicture = "bg/jiushijie/z1image9.png";

}  // namespace

engine::Node* findMapUI(const std::string& name)
{
    WKWarMapScene* map = WKWarMapScene::getCurInstance();
    if (!map) return nullptr;
    if (name == "jinjun") return map->getMoveBtn();
    if (name == "choose") return map->getChooseBtn();
    return nullptr;
}

WKWarMapArmyView* findArmy(int armyId)
{
    WKWarMapScene* map = WKWarMapScene::getCurInstance();
    engine::Array* markers = map ? map->getArmyViews() : nullptr;
    if (!markers) return nullptr;
    for (engine::Object* object : *markers) {
        auto* marker = dynamic_cast<WKWarMapArmyView*>(object);
        if (marker && marker->getArmyId() == armyId) return marker;
    }
    return nullptr;
}

void WKGuideManager::markMapUI(const std::string& name, const std::string& picture)
{
    engine::Node* button = findMapUI(name);
    if (!button) return;
    attachGuideNode(button);
    addGuideClipLayer(button, picture.c_str());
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
    WKWarMapArmyView* marker = findArmy(armyId);
    if (!marker) return;
    WKWarMapScene::getCurInstance()->moveToArmyView(marker);
    attachGuideNode(marker);
    WkWarMapArmyInfo* info = marker->getInfo();
    const int type = info ? info->getType() : 0;
    const bool complete = info && info->getComplete() == 1;
    const std::string picture = "warMapArmy" + decimal(type) + (complete ? "Gray" : "") + ".png";
    engine::Sprite* glow = createHighlightedSpriteFromFrame(
        WKResourceManager::sharedInstance()->getSpriteFrame(picture.c_str()), 3, engine::Color3B(255, 235, 50));
    if (glow) {
        const engine::Rect rect = marker->getTextureRect();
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
    fingerNode(findArmy(armyId), dir, 1.0f / getSceneWinScaleSize(1));
}

void WKGuideManager::goWarMap(int mapId)
{
    if (WKWarMapScene* map = WKWarMapScene::getCurInstance()) map->loadUnits(mapId, true);
}

void WKGuideManager::markChooseMap(int tag, const std::string& picture, int dir)
{
    auto* chooser = topLayerChild<WKWarMapChooseView>();
    engine::ScrollView* content = chooser ? chooser->getScaledContentView() : nullptr;
    engine::Node* container = content ? content->getContainer() : nullptr;
    markFully(container ? container->getChildByTag(tag) : nullptr, picture, dir);
}

void WKGuideManager::qMarkArmy(int armyId, const std::string& picture, bool wait, int dir)
{
    WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
    WKVWarMapArmyView* marker = map ? map->getArmyView(armyId) : nullptr;
    if (!marker) return;
    map->moveToArmyView(marker);
    glowOn(marker, picture);
    if (dir != -1) fingerNode(marker, dir, 1.0f);
    if (wait) {
        attachGuideNode(marker);
        addGuideClipLayer(marker, picture.c_str());
    }
}

void WKGuideManager::qMarkUI(const std::string& name, const std::string& picture, bool wait, int dir)
{
    engine::Node* target = nullptr;
    if (WKVWarMapScene* map = WKVWarMapScene::getCurInstance()) {
        if (name == "choose") target = map->getChooseBtn();
        else if (name == "pre") target = map->getVPre();
        else if (name == "next") target = map->getVNext();
        else if (name == "fight" && map->getVArmyPanel()) target = map->getVArmyPanel()->getChildByName("fight", -1);
        else if ((name == "shibing" || name == "liangcao" || name == "jinbi") && map->getVResourcePanel())
            target = map->getVResourcePanel()->getChildByName(name, -1);
        else if (name == "cd" && map->getVResourcePanel()) target = map->getVResourcePanel()->getCdLabel();
    }
    if (!target) {
        if (auto* world = shownScene<WKWorldScene>()) {
            if (name == "back") target = world->getBackBtn();
            else if ((name == "touzi" || name == "qianyi" || name == "jinru") && world->getCityInfoDown())
                target = world->getCityInfoDown()->getChildByName(name, -1);
            else if (name == "close" && world->getCityInfoDown() && world->getCityInfoDown()->getRegionPanel())
                target = world->getCityInfoDown()->getRegionPanel()->getChildByName("close", -1);
        }
    }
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
    auto* world = shownScene<WKWorldScene>();
    engine::Node* city = world ? world->getCityByID(areaId) : nullptr;
    if (!city) return;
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
    auto* world = shownScene<WKWorldScene>();
    markFully(world ? world->getButtonByIndex(index) : nullptr, picture, dir);
}

void WKGuideManager::markWorldCityInfoUI(int index, const std::string& picture, int dir)
{
    auto* world = shownScene<WKWorldScene>();
    WKWorldCityInfoView* strip = world ? world->getWorldCityView() : nullptr;
    markFully(strip ? strip->getButtonByIndex(index) : nullptr, picture, dir);
}

void WKGuideManager::showChooseNationPanel()
{
    if (WKWorldChooseNationPanel* panel = WKWorldChooseNationPanel::create("ui/xuanzeguojia", nullptr)) panel->show(nullptr);
}

void WKGuideManager::resetChooseNationPanel()
{
    TarvoMainScene* main = mainScene();
    if (!main) return;
    for (WKPanel* panel : panelsOf(main->getPanelLayer()))
        if (auto* chooser = dynamic_cast<WKWorldChooseNationPanel*>(panel)) {
            chooser->resetChoose();
            return;
        }
}

void WKGuideManager::markGotoMine(const std::string& picture, int dir)
{
    auto* farm = shownScene<WKFarmScene>();
    markFully(farm ? farm->getGotoMineBtn() : nullptr, picture, dir);
}

void WKGuideManager::markMineArea(const std::string& mineId, const std::string& picture, int dir, bool wait)
{
    auto* mine = shownScene<WKMineScene>();
    engine::Node* plot = mine ? mine->getMineArea(mineId) : nullptr;
    if (!plot) return;
    if (wait) {
        attachGuideNode(plot);
        addGuideClipLayer(plot, picture.c_str());
    }
    hightLightNode(plot, picture.c_str());
    if (dir != -1) fingerNode(plot, dir, 1.0f);
}

bool WKGuideManager::markFarmArea(const std::string& name, const std::string& picture, int dir, bool wait)
{
    auto* farm = shownScene<WKFarmScene>();
    if (wait && !farm) return true;
    engine::Node* plot = farm ? farm->getFarmArea(name.c_str()) : nullptr;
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
    engine::Node* layer = topLayer();
    if (!layer) return;
    std::vector<engine::Ref<WKSilverBattleView>> views;
    for (engine::Node* child : layer->getChildren())
        if (auto* view = dynamic_cast<WKSilverBattleView*>(child)) views.emplace_back(view);
    for (auto& view : views) view->markSilverBattle(name);
}
