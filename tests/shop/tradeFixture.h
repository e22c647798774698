// The trade pages on the running main scene: their layouts of tests/fixtures/shop/trade read by
// the real reader (the loaders registered at start-up), replies of its replies/ folder scripted by
// URL part and handed over through the reply pipeline.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKTabPanel.h"
#include "prompts/WKFloatingMessageInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tradetest {

class TradeFixture : public coretest::MainScenePageTest {
protected:
    explicit TradeFixture(std::initializer_list<const char*> layouts) : MainScenePageTest("shop/trade/")
    {
        showMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        player()->setPlayerlevel(50);
        for (const char* layout : layouts) EXPECT_TRUE(installLayout(layout)) << layout;
    }

    WKPlayerInfo* player() const { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The tab panel of `key` shown; its page has sent its data request.
    WKTabPanel* openTab(const std::string& key)
    {
        WKTabPanel* panel = WKTabPanel::create(key);
        if (panel) panel->show();
        return panel;
    }

    // The page of the tab `key`, its page data answered with the reply fixture `pageData`.
    template <class Page>
    Page* openPage(const std::string& key, const std::string& urlPart, const std::string& pageData)
    {
        answer(urlPart, pageData);
        WKTabPanel* panel = openTab(key);
        auto* page = panel ? dynamic_cast<Page*>(panel->getContentView()) : nullptr;
        if (!page) return nullptr;
        deliver(1);
        harness_.stepFrame(0.3f);  // the panel has grown to its size
        return page;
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

    // `events_` counts the control's events of that kind from now on.
    void listen(engine::Control* control, unsigned events)
    {
        control->addTargetWithActionForControlEvents(
            &events_, engine::selector<engine::ControlSelector>(&support::EventCounter::changed), events);
    }

    static std::string textAt(engine::Dictionary* data, const char* key)
    {
        return data ? data->valueForKey(key)->getString() : "?";
    }

    support::EventCounter events_;
};

}  // namespace tradetest
