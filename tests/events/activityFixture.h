// The activity list and strip on the running main scene: layouts and pictures of
// tests/fixtures/events/activity read by the real reader, replies of its replies/ folder through
// the reply pipeline, and the event panels the buttons open recorded by class name.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "events/eventScreens.h"
#include "prompts/WKFloatingMessageInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"

#include <string>
#include <vector>

namespace eventstest {

constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";

// The panels of other branches stand in as recorders: "class layout key=value..." per opening.
class ActivityTest : public coretest::MainScenePageTest {
protected:
    ActivityTest() : MainScenePageTest("events/activity/")
    {
        showMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        for (const char* layout : {"huodongliebiao", "chongzhihd_shouchong", "chongzhihd_shuangbei", "qijihuodong",
                                   "huodongtishi", "huodongtishi_wuqueding", "tiaozhan"}) {
            EXPECT_TRUE(installLayout(layout)) << layout;
        }
        recorder_->answerStatic(kBridgeClass, "purchase", "(Ljava/lang/String;)V");
    }

    WKPlayerInfo* player() const { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The panel class opens as a recorded entry instead of its own panel.
    void recordOpenings(const char* className)
    {
        eventPanelOpeners().add(className, [this, className](const std::string& layout, engine::Dictionary* reply) {
            std::string line = std::string(className) + " " + layout;
            if (reply) {
                for (engine::Object* key : *reply->allKeys()) {
                    auto* name = dynamic_cast<engine::String*>(key);
                    auto* text = name ? dynamic_cast<engine::String*>(reply->objectForKey(name->getString())) : nullptr;
                    if (text) line += " " + name->getString() + "=" + text->getString();
                }
            } else {
                line += " null";
            }
            openings_.push_back(line);
            return true;
        });
    }

    // The floating texts handed to the main scene last.
    std::vector<std::string> floating() const
    {
        std::vector<std::string> shown;
        engine::Array* batch = main_->getMessageArr();
        if (!batch) return shown;
        for (engine::Object* object : *batch) {
            auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
            if (message && message->getMessage()) shown.push_back(message->getMessage()->getString());
        }
        return shown;
    }

    std::vector<std::string> purchaseNotes() const
    {
        std::vector<std::string> notes;
        for (const engine::JniCall& call : recorder_->getCallsTo("purchase")) {
            notes.push_back(call.args.empty() ? "" : call.args[0]);
        }
        return notes;
    }

    bool onPanelLayer(engine::Node* panel) const { return panel && panel->getParent() == main_->getPanelLayer(); }

    // A finger at a point of the node (its own coordinates), through the window.
    void tapAt(engine::Node* node, float x, float y)
    {
        if (!node) return;
        const engine::Point at = node->convertToWorldSpace(engine::Point(x, y));
        harness_.touchBegan(1, at.x, at.y);
        harness_.touchEnded(1, at.x, at.y);
    }

    std::vector<std::string> openings_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
};

}  // namespace eventstest
