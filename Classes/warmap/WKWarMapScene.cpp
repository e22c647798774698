#include "warmap/WKWarMapScene.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/app/TarvoMainScene.h"
#include "tutorial/WKGuideFilmView.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "warmap/WKWarMapArmyView.h"

namespace {

WKWarMapScene* current = nullptr;  // not retained: the scene clears it when it dies

}  // namespace

WKWarMapScene* WKWarMapScene::getCurInstance()
{
    return current;
}

WKWarMapScene* WKWarMapScene::create()
{
    auto* scene = new WKWarMapScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

WKWarMapScene::WKWarMapScene()
{
    current = this;
}

WKWarMapScene::~WKWarMapScene()
{
    if (current == this) current = nullptr;
}

bool WKWarMapScene::init()
{
    return WKBaseScene::init();
}

const char* WKWarMapScene::getClassName() const
{
    return "WKWarMapScene";
}

engine::ControlButton* WKWarMapScene::getMoveBtn() const { return moveBtn_; }
void WKWarMapScene::setMoveBtn(engine::ControlButton* button) { moveBtn_ = button; }
engine::ControlButton* WKWarMapScene::getChooseBtn() const { return chooseBtn_; }
void WKWarMapScene::setChooseBtn(engine::ControlButton* button) { chooseBtn_ = button; }
engine::Array* WKWarMapScene::getArmyViews() const { return armyViews_; }
void WKWarMapScene::setArmyViews(engine::Array* views) { armyViews_ = views; }

void WKWarMapScene::moveToArmyView(WKWarMapArmyView* marker)
{
    engine::Node* map = marker ? marker->getParent() : nullptr;
    if (!map) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Point at = marker->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point shift(window.width / 2 - at.x, window.height / 2 - at.y);
    map->setPosition(engine::Point(map->getPosition().x + shift.x, map->getPosition().y + shift.y));
}

void WKWarMapScene::loadUnits(int mapId, bool)
{
    loadedMapId_ = mapId;
    engine::log("war map: units of map %d", mapId);
}

void WKWarMapScene::loadGuide()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!player || !main || !main->getTopLayer()) return;
    if (WKGuideFilmView::getState() != WKGuideFilmView::kStateNotShown || player->getPlayerlevel() > 19) return;
    WKGuideFilmView* film = WKGuideFilmView::create();
    if (!film) return;
    main->getTopLayer()->addChild(film, 100);
    engine::UserDefault::sharedUserDefault()->setIntegerForKey("singlebattle_speed", 1);
}
