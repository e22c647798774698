// The current main scene and the making of one through the shell's maker.
#include "core/TarvoMainScene.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/scene/Scene.h"

namespace {

TarvoMainScene* gCurrent = nullptr;  // not retained: the engine scene holds it
TarvoMainSceneMaker gMaker = nullptr;

}  // namespace

void setTarvoMainSceneMaker(TarvoMainSceneMaker maker)
{
    gMaker = maker;
}

engine::Scene* TarvoMainScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    TarvoMainScene* main = create();
    if (main) {
        scene->addChild(main, 0);
        if (!gCurrent) engine::registerSingleton(&TarvoMainScene::killInstance);
        gCurrent = main;
    }
    return scene;
}

TarvoMainScene* TarvoMainScene::currentMainScene()
{
    return gCurrent;
}

TarvoMainScene* TarvoMainScene::create()
{
    if (!gMaker) {
        engine::log("main scene: no maker installed");
        return nullptr;
    }
    return gMaker();
}

void TarvoMainScene::killInstance()
{
    gCurrent = nullptr;
}

TarvoMainScene::TarvoMainScene() = default;
TarvoMainScene::~TarvoMainScene() = default;
