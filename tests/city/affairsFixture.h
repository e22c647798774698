// The government affairs and tax pages on the running main scene: their layouts of
// tests/fixtures/city/affairs read by the real reader (the loaders are registered at start-up),
// replies scripted by URL part and handed over through the reply pipeline.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "framework/WKTabPanel.h"
#include "prompts/WKFloatingMessageInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace citytest {

class AffairsFixture : public coretest::MainScenePageTest {
protected:
    AffairsFixture() : MainScenePageTest("city/affairs/")
    {
        showMainScene();
        // The version query's answer is handed over before the pages' requests are counted.
        harness_.http().waitForAnswers(1);
        harness_.stepFrame();
        startRequests_ = harness_.http().requests().size();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        for (const char* layout : {"zhengwu", "zhengwu_cell", "zhengshou"})
            EXPECT_TRUE(installLayout(layout)) << layout;
    }

    WKPlayerInfo* player() const { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The tab panel of `key` shown; its page has sent its data request.
    WKTabPanel* openTab(const std::string& key)
    {
        WKTabPanel* panel = WKTabPanel::create(key);
        if (panel) panel->show();
        return panel;
    }

    // The floating messages handed to the main scene last, as "icon|text" ("|text" without icon).
    std::vector<std::string> floatingMessages() const
    {
        std::vector<std::string> texts;
        engine::Array* batch = main_->getMessageArr();
        if (!batch) return texts;
        for (engine::Object* object : *batch) {
            auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
            if (!message) continue;
            const std::string icon = message->getIcon() ? message->getIcon()->getString() : "";
            texts.push_back(icon + "|" + (message->getMessage() ? message->getMessage()->getString() : ""));
        }
        return texts;
    }

    // The class names of the panels open on the panel layer, oldest first.
    std::vector<std::string> openPanelNames() const
    {
        std::vector<std::string> names;
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        if (!panels) return names;
        for (engine::Object* panel : *panels) {
            auto* node = dynamic_cast<engine::Node*>(panel);
            if (node && node->getParent()) names.push_back(node->getClassName());
        }
        return names;
    }
};

// A dictionary read from XML text as the reply pipeline reads a reply (below "results").
inline engine::Dictionary* dictFromXml(const std::string& xml)
{
    XmlParser parser;
    if (!parser.parse(xml)) return nullptr;
    return parser.getDictionary();
}

}  // namespace citytest
