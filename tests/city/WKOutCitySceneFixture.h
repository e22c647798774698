// What the outer city tests share: a running main scene over the scripted transport (its
// start-up request answered and left out of every count), the outer city's files from
// tests/fixtures/city/outcity before the main city's plates and pictures, and its replies.
#pragma once

#include "core/TarvoMainScene.h"
#include "support/mainSceneTestSupport.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPanelLayer.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Ref.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace outcitytest {

inline std::string fixtureText(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "city/outcity/" + name);
}

class OutCityTest : public testing::Test {
protected:
    static constexpr const char* kSheet = "ui/ccbResources/waicheng/waicheng0Pak.plist";

    explicit OutCityTest(bool brokenBuildingFile = false)
    {
        jni_->answerStatic("com/brightmoor/TarvoMS/kx/TarvoKX", "pushNotification",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        main_ = coretest::startMainSceneAnswered(harness_, &scene_);
        startRequests_ = harness_.sentRequests();
        // The main scene's own search paths stay behind the test's files.
        std::vector<std::string> paths = {"city/outcity", "city/city", "framework", ""};
        if (brokenBuildingFile) paths.insert(paths.begin(), "city/outcity/broken");
        engine::FileUtils::sharedFileUtils()->setSearchPaths(paths);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
    }
    ~OutCityTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    static WKPlayerInfo* record() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The next request whose URL holds `urlPart` gets tests/fixtures/city/outcity/replies/<name>.
    void answer(const std::string& urlPart, const std::string& name)
    {
        harness_.http().queueReply(urlPart,
                                   support::ScriptedReply::ok(support::gzipReply(fixtureText("replies/" + name))));
    }

    // Waits for the answer to the test's `count`-th request and lets the client hand it over.
    void deliver(size_t count)
    {
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
    }

    // The test's game commands as "command.action?#tag" (module and time stamp left out), once the
    // transport has seen every request sent; the count a caller names is only what it expects.
    std::vector<std::string> commands(size_t /*expected*/)
    {
        harness_.sentRequests();
        std::vector<std::string> sent;
        const std::vector<support::RecordedRequest>& requests = harness_.http().requests();
        for (size_t i = startRequests_; i < requests.size(); ++i) {
            const std::string& url = requests[i].url;
            const size_t root = url.find("/root/");
            if (root == std::string::npos) continue;
            std::string command = url.substr(root + 6);
            command.erase(command.find('?') + 1);
            sent.push_back(command + "#" + requests[i].tag);
        }
        return sent;
    }

    std::vector<std::string> alertTexts() const { return coretest::alertTexts(main_); }

    support::Harness harness_;
    engine::JniRecorder* jni_ = engine::JniRecorder::install();
    engine::Ref<engine::Scene> scene_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
};

}  // namespace outcitytest
