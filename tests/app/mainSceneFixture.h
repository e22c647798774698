// The fixtures the main scene's tests share: a harness whose Java side takes notifications, and
// on top of it a running main scene entered the way a player enters the game.
#pragma once

#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"

#include "engine/platform/JniRecorder.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Layer.h"
#include "core/TarvoMainScene.h"
#include "prompts/WKActivityIndicator.h"

#include <string>
#include <vector>

namespace coretest {

constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";
constexpr const char* kPushSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// The Java side takes notifications; the main scene is built by the test when it asks.
class MainSceneFixture {
protected:
    explicit MainSceneFixture(support::HarnessOptions options = support::HarnessOptions()) : harness_(options)
    {
        recorder_->answerStatic(kBridgeClass, "pushNotification", kPushSignature);
    }

    // Each scheduled notification as "id after delay: text".
    std::vector<std::string> notifications() const
    {
        std::vector<std::string> seen;
        for (const engine::JniCall& call : recorder_->getCallsTo("pushNotification")) {
            if (call.args.size() == 3) seen.push_back(call.args[0] + " after " + call.args[1] + ": " + call.args[2]);
        }
        return seen;
    }

    support::Harness harness_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
};

// A running main scene made by the launch hook, with the pictures of these tests on the path.
class RunningMainScene : public MainSceneFixture {
protected:
    RunningMainScene()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("core");
        // Whatever the answers to the start-up's requests do is done before the test.
        main_ = startMainScene(harness_);
    }

    // The class names of the top layer's screens, in drawing order (the busy indicator that the
    // start-up's request brought up left out).
    std::vector<std::string> topScreens() const
    {
        std::vector<std::string> names;
        for (engine::Node* child : main_->getTopLayer()->getChildren()) {
            if (!dynamic_cast<WKActivityIndicator*>(child)) names.push_back(child->getClassName());
        }
        return names;
    }

    TarvoMainScene* main_ = nullptr;
};

}  // namespace coretest
