#include "warmap/WKVWarMapScene.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "prompts/WKInfoPanel.h"
#include "warmap/WKVWarMapResourcePanel.h"
#include "warmap/WKWarMapArmyView.h"

namespace {

WKVWarMapScene* current = nullptr;  // not retained: the scene clears it when it dies

}  // namespace

WKVWarMapScene* WKVWarMapScene::getCurInstance()
{
    return current;
}

WKVWarMapScene* WKVWarMapScene::create()
{
    auto* scene = new WKVWarMapScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

WKVWarMapScene::WKVWarMapScene()
{
    current = this;
}

WKVWarMapScene::~WKVWarMapScene()
{
    if (current == this) current = nullptr;
}

const char* WKVWarMapScene::getClassName() const
{
    return "WKVWarMapScene";
}

void WKVWarMapScene::loadUnits(int powerId, bool)
{
    loadedPowerId_ = powerId;
    ++loadCount_;
}

void WKVWarMapScene::canotBattleProcess(const std::string& error)
{
    lastRefusal_ = error;
}

void WKVWarMapScene::refreshResources()
{
    ++resourceRefreshCount_;
}

void WKVWarMapScene::closeArmyView(engine::Object*) {}

WKWarMapArmyView* WKVWarMapScene::getArmyView(int armyId) const
{
    if (!armyViews_) return nullptr;
    for (engine::Object* object : *armyViews_) {
        auto* marker = dynamic_cast<WKWarMapArmyView*>(object);
        if (marker && marker->getArmyId() == armyId) return marker;
    }
    return nullptr;
}

engine::Array* WKVWarMapScene::getArmyViews() const { return armyViews_; }
void WKVWarMapScene::setArmyViews(engine::Array* views) { armyViews_ = views; }

void WKVWarMapScene::moveToArmyView(WKWarMapArmyView* marker)
{
    if (marker) ++pageMoves_;
}

engine::ControlButton* WKVWarMapScene::getChooseBtn() const { return chooseBtn_; }
void WKVWarMapScene::setChooseBtn(engine::ControlButton* button) { chooseBtn_ = button; }
engine::ControlButton* WKVWarMapScene::getQPre() const { return qPre_; }
void WKVWarMapScene::setQPre(engine::ControlButton* button) { qPre_ = button; }
engine::ControlButton* WKVWarMapScene::getQNext() const { return qNext_; }
void WKVWarMapScene::setQNext(engine::ControlButton* button) { qNext_ = button; }
WKInfoPanel* WKVWarMapScene::getVArmyPanel() const { return vArmyPanel_; }
void WKVWarMapScene::setVArmyPanel(WKInfoPanel* panel) { vArmyPanel_ = panel; }
WKVWarMapResourcePanel* WKVWarMapScene::getVResourcePanel() const { return vResourcePanel_; }
void WKVWarMapScene::setVResourcePanel(WKVWarMapResourcePanel* panel) { vResourcePanel_ = panel; }
