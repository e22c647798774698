#include "worldmap/WKWorldScene.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "core/nodeFactories.h"
#include "tutorial/WKGuideManager.h"
#include "worldmap/WKWorldCityInfoView.h"
#include "worldmap/WKWorldCityPanel.h"

WKWorldScene* WKWorldScene::create()
{
    auto* scene = new WKWorldScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

WKWorldScene::WKWorldScene() = default;

WKWorldScene::~WKWorldScene() = default;

bool WKWorldScene::init()
{
    if (!WKBaseScene::init()) return false;
    guideBtn_ = createButton(engine::Scale9Sprite::create(), engine::Size(80, 80));
    if (!guideBtn_) return false;
    guideBtn_->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKWorldScene::guideButtonTapped),
        engine::kControlEventTouchUpInside);
    addChild(guideBtn_);
    return true;
}

const char* WKWorldScene::getClassName() const
{
    return "WKWorldScene";
}

void WKWorldScene::addCity(int areaId, engine::Node* city)
{
    if (!city) return;
    cities_[areaId] = city;
    if (!city->getParent()) addChild(city);
}

engine::Node* WKWorldScene::getCityByID(int areaId)
{
    auto it = cities_.find(areaId);
    if (it == cities_.end()) return nullptr;
    engine::Node* city = it->second;
    // The map scrolls so that the city stands at the window's centre.
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Point at = city->convertToWorldSpace(engine::Point(0, 0));
    setPosition(engine::Point(getPosition().x + window.width / 2 - at.x, getPosition().y + window.height / 2 - at.y));
    return city;
}

engine::ControlButton* WKWorldScene::getButtonByIndex(int index) const
{
    return index == 0 ? guideBtn_.get() : nullptr;
}

void WKWorldScene::guideButtonTapped(engine::Object* sender, unsigned)
{
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

WKWorldCityInfoView* WKWorldScene::getWorldCityView() const { return worldCityView_; }
void WKWorldScene::setWorldCityView(WKWorldCityInfoView* view) { worldCityView_ = view; }
engine::ControlButton* WKWorldScene::getBackBtn() const { return backBtn_; }
void WKWorldScene::setBackBtn(engine::ControlButton* button) { backBtn_ = button; }
WKWorldCityPanel* WKWorldScene::getCityInfoDown() const { return cityInfoDown_; }
void WKWorldScene::setCityInfoDown(WKWorldCityPanel* panel) { cityInfoDown_ = panel; }
