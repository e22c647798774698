#include "warmap/WKVWarMapScene.h"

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
