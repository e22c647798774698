// The shop pages on the running main scene: their layouts of tests/fixtures/shop read by the
// real reader (the loaders registered at start-up), replies of tests/fixtures/shop/replies
// scripted by URL part and handed over through the reply pipeline.
#pragma once

#include "support/mainSceneTestSupport.h"
#include "support/playedSounds.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPanelPage.h"
#include "framework/WKTabPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "framework/WKInfoPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace shoptest {

constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";

class ShopFixture : public coretest::MainScenePageTest {
protected:
    explicit ShopFixture(std::initializer_list<const char*> layouts) : MainScenePageTest("shop/")
    {
        showMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        for (const char* layout : layouts) EXPECT_TRUE(installLayout(layout)) << layout;
        recorder_->answerStatic(kBridgeClass, "purchase", "(Ljava/lang/String;)V");
    }

    WKPlayerInfo* player() const { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The page of the tab `key`, its data request answered with the reply fixture `pageData`.
    WKPanelPage* openPage(const std::string& key, const std::string& urlPart, const char* pageData)
    {
        answer(urlPart, pageData);
        WKTabPanel* panel = WKTabPanel::create(key);
        if (!panel) return nullptr;
        panel->show();
        auto* page = dynamic_cast<WKPanelPage*>(panel->getContentView());
        if (page) deliver(1);
        return page;
    }

    // The order notes handed to the platform's "purchase", in order.
    std::vector<std::string> purchaseNotes() const
    {
        std::vector<std::string> notes;
        for (const engine::JniCall& call : recorder_->getCallsTo("purchase")) {
            notes.push_back(call.args.empty() ? "" : call.args[0]);
        }
        return notes;
    }

    // The newest info panel on the panel layer holding a control named `control`, or null.
    WKInfoPanel* panelWith(const std::string& control) const
    {
        WKInfoPanel* found = nullptr;
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        if (!panels) return nullptr;
        for (engine::Object* object : *panels) {
            auto* panel = dynamic_cast<WKInfoPanel*>(object);
            if (panel && panel->getParent() && panel->getChildByName(control, -1)) found = panel;
        }
        return found;
    }

    // The text of the panel's control `name` (a label), "?" when there is none.
    static std::string textOf(WKInfoPanel* panel, const std::string& name)
    {
        auto* label = panel ? dynamic_cast<engine::LabelTTF*>(panel->getChildByName(name, -1)) : nullptr;
        return label ? label->getString() : "?";
    }

    // The texts of the floating messages handed to the main scene last.
    std::vector<std::string> floatingTexts() const
    {
        std::vector<std::string> texts;
        engine::Array* batch = main_->getMessageArr();
        if (!batch) return texts;
        for (engine::Object* object : *batch) {
            auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
            if (message && message->getMessage()) texts.push_back(message->getMessage()->getString());
        }
        return texts;
    }

    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
};

}  // namespace shoptest
