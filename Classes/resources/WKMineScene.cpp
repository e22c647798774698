#include "resources/WKMineScene.h"

WKMineScene* WKMineScene::create()
{
    auto* scene = new WKMineScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

WKMineScene::WKMineScene() = default;

WKMineScene::~WKMineScene() = default;

const char* WKMineScene::getClassName() const
{
    return "WKMineScene";
}

void WKMineScene::addMineArea(const std::string& mineId, engine::Node* plot)
{
    if (!plot) return;
    plots_[mineId] = plot;
    if (!plot->getParent()) addChild(plot);
}

engine::Node* WKMineScene::getMineArea(const std::string& mineId) const
{
    auto it = plots_.find(mineId);
    return it == plots_.end() ? nullptr : it->second.get();
}
