// What the world map tests share: a running main scene over the scripted transport (its
// start-up answered and left out of every count), the map files, pictures and layouts of
// tests/fixtures/worldmap ahead of the other fixtures, a fresh player record, and helpers to
// answer requests with the fixture replies, read the commands sent and press alert buttons.
#pragma once

#include "core/TarvoMainScene.h"
#include "framework/WKBaseScene.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "framework/WKInfoPanel.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/mainSceneTestSupport.h"
#include "worldmap/WKWorldCity.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dirent.h>
#include <string>
#include <vector>

namespace worldtest {

inline std::string fixtureText(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "worldmap/" + name);
}

// The layouts of tests/fixtures/worldmap/ui, every one written as "ui/<name>".
inline void writeLayouts(support::LayoutFixture& layouts)
{
    const std::string folder = support::Harness::fixtureRoot() + "worldmap/ui/";
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() < 6 || name.compare(name.size() - 5, 5, ".json") != 0) continue;
        EXPECT_TRUE(layouts.write("ui/" + name.substr(0, name.size() - 5), fixtureText("ui/" + name))) << name;
    }
    closedir(dir);
}

class WorldMapTest : public testing::Test {
protected:
    WorldMapTest()
    {
        jni_->answerStatic("com/brightmoor/TarvoMS/kx/TarvoKX", "pushNotification",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        writeLayouts(layouts_);
        harness_.http().queueReply("version.php", support::ScriptedReply::ok(""));
        scene_ = TarvoMainScene::scene();
        main_ = TarvoMainScene::currentMainScene();
        engine::Director::getInstance()->replaceScene(scene_.get());
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        EXPECT_TRUE(harness_.http().waitForAnswers(1));
        // Every start-up request is in before the test counts its own.
        startRequests_ = harness_.settleRequests();
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.insert(paths.begin(), "worldmap");
        files->setSearchPaths(paths);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        WKWorldCity::resetLastTap();
    }
    ~WorldMapTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    static WKPlayerInfo* record() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The next request whose URL holds `urlPart` gets tests/fixtures/worldmap/replies/<name>.
    void answer(const std::string& urlPart, const std::string& name)
    {
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(fixtureText("replies/" + name))));
    }
    void answerWithText(const std::string& urlPart, const std::string& xml)
    {
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(xml)));
    }

    // Waits for the answers to the test's first `count` requests and lets the client hand them over.
    void deliver(size_t count)
    {
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
        if (count > delivered_) delivered_ = count;
    }

    // The test's game commands as "module!command.action?parameters#tag" (time stamp left out).
    std::vector<std::string> commands(size_t expected)
    {
        harness_.http().waitForRequests(startRequests_ + expected);
        // Every request the client has sent is in, not only the first `expected` (a picture's
        // download may come between the commands).
        harness_.sentRequests();
        std::vector<std::string> sent;
        const std::vector<support::RecordedRequest>& requests = harness_.http().requests();
        for (size_t i = startRequests_; i < requests.size(); ++i) {
            const std::string& url = requests[i].url;
            const size_t root = url.find("/root/");
            if (root == std::string::npos) continue;
            std::string command = url.substr(root + 6);
            const size_t query = command.find('?');
            const size_t lastParameter = command.rfind('&');
            command.erase(lastParameter != std::string::npos && lastParameter > query ? lastParameter + 1 : query + 1);
            sent.push_back(command + "#" + requests[i].tag);
        }
        return sent;
    }
    // The test's requests so far, counted without waiting on the worker: the ones delivered and
    // the ones the client still waits for.
    size_t sentCount()
    {
        const size_t sent = delivered_ + WKWebServiceClient::sharedInstance()->getRequests()->count();
        harness_.http().waitForRequests(startRequests_ + sent);
        return sent;
    }

    std::vector<std::string> alertTexts() const { return coretest::alertTexts(main_); }

    std::vector<std::string> floatingTexts() const
    {
        std::vector<std::string> texts;
        for (engine::Object* object : *main_->getMessageArr())
            texts.push_back(static_cast<WKFloatingMessageInfo*>(object)->getMessage()->getCString());
        return texts;
    }

    // Presses the accept ("1") or cancel ("0") button of the newest alert.
    void answerAlert(const char* which)
    {
        WKAlertPanel* last = coretest::lastAlert(main_);
        ASSERT_NE(last, nullptr);
        auto* control = dynamic_cast<engine::Control*>(last->getChildByName(which, 0));
        ASSERT_NE(control, nullptr);
        control->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        harness_.stepFrame();
    }

    // Taps a named control of a panel's page.
    static void press(WKInfoPanel* panel, const char* name)
    {
        auto* button = dynamic_cast<WKButton*>(panel ? panel->getChildByName(name, -1) : nullptr);
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    // The panels open on the panel layer whose class is `T`.
    template <typename T>
    T* openPanel() const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        if (!panels) return nullptr;
        for (engine::Object* object : *panels) {
            if (auto* panel = dynamic_cast<T*>(object)) {
                if (panel->getParent()) return panel;
            }
        }
        return nullptr;
    }

    static std::string text(engine::Dictionary* data, const char* key)
    {
        auto* value = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
        return value ? value->getString() : "(unset)";
    }

    support::Harness harness_;
    engine::JniRecorder* jni_ = engine::JniRecorder::install();
    support::LayoutFixture layouts_{harness_};
    engine::Ref<engine::Scene> scene_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
    size_t delivered_ = 0;
};

}  // namespace worldtest
