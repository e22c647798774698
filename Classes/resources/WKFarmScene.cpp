#include "resources/WKFarmScene.h"

#include "engine/runtime/Random.h"
#include "engine/ui/ControlButton.h"

WKFarmScene* WKFarmScene::create()
{
    auto* scene = new WKFarmScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

WKFarmScene::WKFarmScene() = default;

WKFarmScene::~WKFarmScene() = default;

const char* WKFarmScene::getClassName() const
{
    return "WKFarmScene";
}

engine::ControlButton* WKFarmScene::getGotoMineBtn() const
{
    return gotoMineBtn_;
}

void WKFarmScene::setGotoMineBtn(engine::ControlButton* button)
{
    gotoMineBtn_ = button;
}

void WKFarmScene::addFarmArea(engine::Node* plot, bool held)
{
    if (!plot) return;
    plots_.emplace_back(plot, held);
    if (!plot->getParent()) addChild(plot);
}

engine::Node* WKFarmScene::getFarmArea(const char*) const
{
    std::vector<engine::Node*> free;
    for (const auto& plot : plots_)
        if (!plot.second) free.push_back(plot.first);
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(engine::Random::nextInt(static_cast<int>(free.size())))];
}
