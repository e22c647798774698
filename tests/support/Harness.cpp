#include "support/Harness.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/Singletons.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/GLView.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"
#include "app/TarvoMainSceneShell.h"
#include "support/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace support {

Harness::Harness(HarnessOptions options) : options_(options)
{
    engine::AutoreleasePool::current()->clear();
    liveAtStart_ = engine::Object::liveCount();
    engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });

    char pattern[] = "/tmp/tarvo-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    writablePath_ = made ? std::string(made) + "/" : std::string("/tmp/");

    // Files resolve against the fixtures; settings and written files go to the fresh folder.
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    files->setResourceRoot(fixtureRoot());
    files->setWritablePath(writablePath_);
    engine::Clock::install(&clock_);
    // The main scene the tests make is the shell's; none of the shell's hooks are installed.
    installTarvoMainSceneMaker();
    engine::Random::seed(1);
    engine::Device::setDPI(options_.dpi);
    // The director and its scheduler, action manager and dispatchers are singletons: the kill
    // in the destructor ends them, and the next harness boots fresh ones.
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    view->setFrameSize(options_.winWidth, options_.winHeight);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 30);
    director->runWithScene(engine::Scene::create());
    drain();  // tests start with an empty pool

    http_ = std::make_shared<ScriptedHttp>();
    engine::HttpClient::getInstance()->setTransport(http_);
    // From here on, what the test makes is listed, so a leak can be named by its class.
    if (options_.checkLeaks) engine::Object::setLiveTracking(true);
}

Harness::~Harness()
{
    drain();
    engine::killAllSingletons();
    drain();
    engine::setLogSink(nullptr);
    engine::Clock::install(nullptr);
    engine::Device::setDPI(160);
    if (options_.checkLeaks) {
        std::string classes;
        for (const auto& entry : engine::Object::liveClassCounts())
            classes += (classes.empty() ? "" : ", ") + entry.first + " x" + std::to_string(entry.second);
        EXPECT_EQ(engine::Object::liveCount(), liveAtStart_) << "engine objects leaked by this test: " << classes;
        engine::Object::setLiveTracking(false);
    }
    std::error_code error;
    if (writablePath_.rfind("/tmp/tarvo-test-", 0) == 0) std::filesystem::remove_all(writablePath_, error);
}

engine::Scene* Harness::scene() const
{
    return engine::Director::getInstance()->getRunningScene();
}

void Harness::stepFrame(float dt)
{
    engine::Director::getInstance()->stepFrame(dt);
}

void Harness::stepFrames(int count, float dt)
{
    for (int i = 0; i < count; ++i) stepFrame(dt);
}

size_t Harness::sentRequests()
{
    http_->waitForRequests(static_cast<size_t>(engine::HttpClient::getInstance()->getSentCount()));
    return http_->requests().size();
}

size_t Harness::settleRequests()
{
    // Bounded: a chain of requests that never ends (a poll) stops after this many frames.
    constexpr int kMostFrames = 50;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const uint64_t sent = engine::HttpClient::getInstance()->getSentCount();
        if (!http_->waitForSettled(static_cast<size_t>(sent))) break;
        stepFrame();
        if (engine::HttpClient::getInstance()->getSentCount() == sent) break;
    }
    return sentRequests();
}

namespace {
// The window takes top-left coordinates; tests think in GL ones.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

void sendTouch(TouchPhase phase, int id, float x, float y)
{
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return;
    float windowY = view->getFrameSize().height - y;
    switch (phase) {
    case TouchPhase::Began: view->handleTouchesBegin(1, &id, &x, &windowY); break;
    case TouchPhase::Moved: view->handleTouchesMove(1, &id, &x, &windowY); break;
    case TouchPhase::Ended: view->handleTouchesEnd(1, &id, &x, &windowY); break;
    case TouchPhase::Cancelled: view->handleTouchesCancel(1, &id, &x, &windowY); break;
    }
}
}  // namespace

void Harness::touchBegan(int id, float x, float y)
{
    sendTouch(TouchPhase::Began, id, x, y);
}

void Harness::touchMoved(int id, float x, float y)
{
    sendTouch(TouchPhase::Moved, id, x, y);
}

void Harness::touchEnded(int id, float x, float y)
{
    sendTouch(TouchPhase::Ended, id, x, y);
}

void Harness::touchCancelled(int id, float x, float y)
{
    sendTouch(TouchPhase::Cancelled, id, x, y);
}

bool Harness::logged(const std::string& part) const
{
    for (const std::string& line : logLines_) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

std::string Harness::fixtureRoot()
{
    return std::string(TARVO_FIXTURE_DIR) + "/";
}

std::string Harness::sharedRoot()
{
    // A checkout kept away from the shared folder names it in the environment.
    if (const char* dir = std::getenv("TARVO_SHARED_DIR"); dir && *dir) return std::string(dir) + "/";
    return std::string(TARVO_SHARED_DIR) + "/";
}

void Harness::drain()
{
    engine::AutoreleasePool::current()->clear();
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace support
