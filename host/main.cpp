// The desktop host: runs the library headless as the app would, steps a few frames and prints
// the scene tree.
#include "engine/actions/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Singletons.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/sceneDump.h"

#include <cstdio>
#include <memory>

namespace {

constexpr float kWindowWidth = 960;
constexpr float kWindowHeight = 640;
constexpr double kFrameInterval = 1.0 / 30;
constexpr int kFrames = 10;

// Until the game's start-up takes over: a backdrop and one marker that moves to the right.
engine::Scene* makeScene()
{
    engine::Scene* scene = engine::Scene::create();
    engine::LayerColor* backdrop = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    backdrop->setName("backdrop");
    scene->addChild(backdrop, 0, 1);
    engine::Node* marker = engine::Node::create();
    marker->setName("marker");
    marker->setContentSize(engine::Size(32, 32));
    marker->setAnchorPoint(engine::Point(0.5f, 0.5f));
    marker->setPosition(100, 320);
    backdrop->addChild(marker, 1, 2);
    marker->runAction(engine::MoveBy::create(static_cast<float>(kFrames * kFrameInterval), engine::Point(100, 0)));
    return scene;
}

}  // namespace

int main()
{
    // The host talks to real servers; tests use a scripted transport instead.
    engine::HttpClient::getInstance()->setTransport(std::make_shared<engine::CurlTransport>());
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    view->setFrameSize(kWindowWidth, kWindowHeight);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    director->setAnimationInterval(kFrameInterval);
    director->setDisplayStats(false);
    director->runWithScene(makeScene());

    float dt = static_cast<float>(director->getAnimationInterval());
    for (int frame = 0; frame < kFrames; ++frame) director->stepFrame(dt);

    std::fputs(engine::dumpSceneTree(director->getRunningScene()).c_str(), stdout);
    engine::killAllSingletons();
    engine::AutoreleasePool::current()->clear();
    return 0;
}
