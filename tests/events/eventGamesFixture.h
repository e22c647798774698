// The event games' panels on the running main scene: their layouts of tests/fixtures/events/games
// read by the real reader, their replies scripted by URL part and handed over through the reply
// pipeline, the gold confirmations loaded from the shared reply.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "prompts/WKGoldConfirmManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace eventstest {

class EventGamesFixture : public coretest::MainScenePageTest {
protected:
    explicit EventGamesFixture(std::initializer_list<const char*> layouts)
        : MainScenePageTest("events/games/")
    {
        showMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        WKGoldConfirmManager::sharedInstance()->loadData(reply("shared/confirmations.xml"));
        for (const char* layout : layouts) EXPECT_TRUE(installLayout(layout)) << layout;
    }

    WKPlayerInfo* player() const { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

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

    // The gold confirmation on show, or null.
    WKConsumptionConfirmPanel* confirmation() const { return dynamic_cast<WKConsumptionConfirmPanel*>(lastAlert()); }

    // Accepts or cancels the alert on show by its button, as the player would.
    void answerAlert(bool accept)
    {
        WKAlertPanel* alert = lastAlert();
        ASSERT_NE(alert, nullptr);
        harness_.stepFrame(0.3f);
        tap(alert->getChildByTag(accept ? WKAlertPanel::kAcceptTag : WKAlertPanel::kCancelTag));
    }

    static std::string text(engine::Dictionary* data, const char* key)
    {
        return data ? data->valueForKey(key)->getString() : "(none)";
    }
};

}  // namespace eventstest
