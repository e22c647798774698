// The event panels on the running main scene: their layouts of tests/fixtures/events/<panel>/
// read by the real reader, game replies of its replies/ folder through the reply pipeline, the
// activity site's JSON answered as plain text, and the floating messages the panels hand over.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "framework/WKInfoPanel.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace eventstest {

class GiftPanelTest : public coretest::MainScenePageTest {
protected:
    GiftPanelTest(const std::string& folder, std::initializer_list<const char*> layouts)
        : MainScenePageTest("events/" + folder + "/")
    {
        showMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        for (const char* layout : layouts) EXPECT_TRUE(installLayout(layout)) << layout;
    }

    WKPlayerInfo* player() const { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The next web request whose URL holds `urlPart` is answered with the text as it is.
    void answerSite(const std::string& urlPart, const std::string& text)
    {
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(text));
    }

    // The floating messages handed to the main scene last, as "icon|text" ("|text" without one).
    std::vector<std::string> floating() const
    {
        std::vector<std::string> shown;
        engine::Array* batch = main_->getMessageArr();
        if (!batch) return shown;
        for (engine::Object* object : *batch) {
            auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
            if (!message) continue;
            const std::string icon = message->getIcon() ? message->getIcon()->getString() : "";
            const std::string text = message->getMessage() ? message->getMessage()->getString() : "";
            shown.push_back(icon + "|" + text);
        }
        return shown;
    }

    // The last button of the panel's page in layout order, where the layouts keep the one with
    // no name; null without one.
    static WKButton* lastPageButton(WKInfoPanel* panel)
    {
        WKInfoPanelPage* page = panel ? panel->getContentView() : nullptr;
        WKButton* last = nullptr;
        if (!page) return nullptr;
        for (engine::Node* child : page->getChildren()) {
            if (auto* button = dynamic_cast<WKButton*>(child)) last = button;
        }
        return last;
    }

    // Whether the panel is on the main scene's panel layer.
    bool onPanelLayer(engine::Node* panel) const
    {
        return panel && panel->getParent() == main_->getPanelLayer();
    }
};

}  // namespace eventstest
