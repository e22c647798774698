// The main scene as a player finds it after entering the game: the start-up's requests answered
// and the login screens gone from the top layer (the busy indicator stays).
#pragma once

#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "core/app/TarvoMainScene.h"
#include "core/app/WKPanelLayer.h"
#include "engine/base/Array.h"
#include "framework/WKView.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "engine/scene/LabelTTF.h"

#include <string>
#include <vector>

namespace coretest {

// Runs the main scene's start-up and lets every request it sends be answered and handled; the
// start screen's own requests follow the version query's answer.
inline TarvoMainScene* startMainScene(support::Harness& harness)
{
    engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
    harness.stepFrame();  // the scene comes in and starts up
    harness.settleRequests();
    return TarvoMainScene::currentMainScene();
}

// The texts of the alerts on the alert layer, oldest first.
inline std::vector<std::string> alertTexts(TarvoMainScene* main)
{
    std::vector<std::string> texts;
    for (engine::Node* child : main->getAlertLayer()->getChildren()) {
        auto* alert = dynamic_cast<WKAlertPanel*>(child);
        if (alert && alert->getTextLabel()) texts.push_back(alert->getTextLabel()->getString());
    }
    return texts;
}

// The newest alert on the alert layer, or null.
inline WKAlertPanel* lastAlert(TarvoMainScene* main)
{
    WKAlertPanel* last = nullptr;
    for (engine::Node* child : main->getAlertLayer()->getChildren()) {
        if (auto* alert = dynamic_cast<WKAlertPanel*>(child)) last = alert;
    }
    return last;
}

inline TarvoMainScene* enterMainScene(support::Harness& harness)
{
    TarvoMainScene* main = startMainScene(harness);
    const std::vector<engine::Node*> screens = main->getTopLayer()->getChildren();
    for (engine::Node* screen : screens) {
        if (screen != WKActivityIndicator::sharedIndicator()) screen->removeFromParent();
    }
    return main;
}

}  // namespace coretest
