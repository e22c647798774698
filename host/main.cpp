// The desktop host: starts the library headless through the same entries as the app (load hook,
// native init at 960 x 640), runs frames until the start-up has settled, then prints the scene
// tree and the requests sent.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Singletons.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/sceneDump.h"
#include "jni/entries.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 640;
// Ten seconds of frames at most: start-up actions (the start picture's 3 s) end well before.
constexpr int kMaxFrames = 300;

// Passes every transfer on to the real network and keeps its URL for the report.
class RecordingTransport : public engine::HttpTransport {
public:
    explicit RecordingTransport(std::shared_ptr<engine::HttpTransport> inner) : inner_(std::move(inner)) {}

    void perform(const engine::HttpTransfer& transfer, Completion done) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            urls_.push_back(transfer.url);
        }
        inner_->perform(transfer, std::move(done));
    }

    std::vector<std::string> urls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return urls_;
    }

private:
    std::shared_ptr<engine::HttpTransport> inner_;
    std::mutex mutex_;
    std::vector<std::string> urls_;
};

unsigned runningActions(const engine::Node* node)
{
    unsigned count = node->getNumberOfRunningActions();
    for (const engine::Node* child : node->getChildren()) count += runningActions(child);
    return count;
}

}  // namespace

int main()
{
    // The host has no Java VM; it talks to real servers through libcurl.
    JNI_OnLoad(nullptr, nullptr);
    auto transport = std::make_shared<RecordingTransport>(std::make_shared<engine::CurlTransport>());
    engine::HttpClient::getInstance()->setTransport(transport);

    Java_org_tarvo_engine_EngineRenderer_nativeInit(nullptr, nullptr, kWindowWidth, kWindowHeight);

    engine::Director* director = engine::Director::getInstance();
    float dt = static_cast<float>(director->getAnimationInterval());
    int frames = 0;
    do {
        director->stepFrame(dt);
        ++frames;
    } while (frames < kMaxFrames && director->getRunningScene() && runningActions(director->getRunningScene()) > 0);

    std::printf("frames: %d\n", frames);
    std::fputs(engine::dumpSceneTree(director->getRunningScene()).c_str(), stdout);
    std::vector<std::string> urls = transport->urls();
    std::printf("requests sent: %zu\n", urls.size());
    for (const std::string& url : urls) std::printf("  %s\n", url.c_str());

    engine::killAllSingletons();
    engine::AutoreleasePool::current()->clear();
    return 0;
}
