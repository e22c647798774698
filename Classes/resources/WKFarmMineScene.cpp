// The farm and mine switch scene.
#include "resources/WKFarmMineScene.h"

#include "framework/WKButton.h"
#include "resources/WKFarmScene.h"
#include "resources/WKMineScene.h"
#include "resources/siteMapParts.h"

#include "engine/base/Selectors.h"
#include "engine/runtime/Director.h"

// Holds one of two maps at a time, with a button to switch between them. The button's tag is the
// switch state: 1 leads to the mine map next, 2 to the farm map. Both maps go in through
// showScene, which swaps the child node and the reference in currentScene_ together. Each switch
// creates a new map, so the state of the previous one is not carried over.
WKFarmMineScene* WKFarmMineScene::create()
{
    return create(engine::Director::getInstance()->getWinSize(), engine::Size(sites::kMapWidth, sites::kMapHeight));
}

WKFarmMineScene* WKFarmMineScene::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    auto* scene = new WKFarmMineScene();
    if (!scene->init(windowSize, designSize)) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

WKFarmMineScene::WKFarmMineScene() = default;
WKFarmMineScene::~WKFarmMineScene() = default;

const char* WKFarmMineScene::getClassName() const
{
    return "WKFarmMineScene";
}

bool WKFarmMineScene::init(const engine::Size& windowSize, const engine::Size& designSize)
{
    if (!WKBaseScene::init(windowSize, designSize)) return false;
    // If the button cannot be made, the scene still opens with the farm map, and
    // farmMineButtonAction returns early.
    if (WKButton* button = WKButton::createGreenButtonWithInfo(nullptr)) {
        const engine::Size size = getContentSize();
        button->setPosition(engine::Point(size.width / 2, size.height / 2));
        button->setTitleForState("田矿", engine::kControlStateNormal);
        button->setTag(1);
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKFarmMineScene::farmMineButtonAction),
            engine::kControlEventTouchUpInside);
        // Above the maps, which showScene adds at z 1, so that a new map does not cover the
        // button.
        addChild(button, 2);
        setFarmMineButton(button);
    }
    showFarmScene();
    return true;
}

WKBaseScene* WKFarmMineScene::getCurrentScene() const { return currentScene_; }
void WKFarmMineScene::setCurrentScene(WKBaseScene* scene) { currentScene_ = scene; }
WKButton* WKFarmMineScene::getFarmMineButton() const { return farmMineButton_; }
void WKFarmMineScene::setFarmMineButton(WKButton* button) { farmMineButton_ = button; }

void WKFarmMineScene::showScene(WKBaseScene* scene)
{
    if (!scene) return;
    addChild(scene, 1);
    // currentScene_ still holds the old map while it is taken out; the setter below then replaces
    // that reference. Passing the map already shown would add it a second time, so callers bring a
    // new one.
    if (currentScene_) currentScene_->removeFromParent();
    setCurrentScene(scene);
}

void WKFarmMineScene::showFarmScene()
{
    WKFarmScene* farm = WKFarmScene::create();
    // When no map can be made, the one shown before stays in place.
    if (!farm) return;
    farm->setBackgroud("farm_bg.jpg");
    farm->setSwallowsTouches(false);
    showScene(farm);
}

void WKFarmMineScene::showMineScene()
{
    WKMineScene* mine = WKMineScene::create();
    if (!mine) return;
    mine->setBackgroud("mine_bg.jpg");
    mine->setSwallowsTouches(false);
    showScene(mine);
}

void WKFarmMineScene::farmMineButtonAction(engine::Object*, unsigned)
{
    if (!farmMineButton_) return;
    // From the start, the first tap finds tag 1, shows the mine map and sets 2; the second finds
    // 2, shows a new farm map and sets 1 again.
    if (farmMineButton_->getTag() == 1) {
        showMineScene();
        farmMineButton_->setTag(2);
    } else {
        showFarmScene();
        farmMineButton_->setTag(1);
    }
}
