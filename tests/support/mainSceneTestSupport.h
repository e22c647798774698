// The main scene for tests: as a player finds it after entering the game (the start-up's requests
// answered and the login screens gone from the top layer, the busy indicator staying), or started
// the two shorter ways the screen suites use; and the page test every screen suite starts from.
#pragma once

#include "support/EventCounter.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/failureForms.h"
#include "support/playedSounds.h"

#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKView.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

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

// The main scene replaced and run for a frame, alerts on its alert layer, the start-up's requests
// answered and handled, then its top layer emptied (start screen and busy indicator).
TarvoMainScene* showMainScene(support::Harness& harness);

// The main scene replaced, alerts on its alert layer, the start-up's version query answered with
// an empty reply and every request of the start-up handled; the start screen stays. `held` (when
// given) keeps the scene.
TarvoMainScene* startMainSceneAnswered(support::Harness& harness, engine::Ref<engine::Scene>* held = nullptr);

using support::EventCounter;

// A screen test on the running main scene. Its layouts, pictures and replies are one folder of
// tests/fixtures (on the search path for the pictures), read through the real layout reader and
// the reply pipeline; replies are scripted by URL part, the screens' requests counted from the
// moment the scene is entered, and taps go through the window.
class MainScenePageTest : public testing::Test {
protected:
    // `folder` below tests/fixtures, ending in "/" ("city/tech/"); `replies` the folder of its
    // replies below it ("replies/", or "" when they lie beside the layouts).
    explicit MainScenePageTest(std::string folder, std::string replies = "replies/");
    // Once a scene was started: the screens taken off its top and panel layers, alerts no longer
    // shown on it, the main scene let go.
    ~MainScenePageTest() override;

    // The main scene as `coretest::showMainScene` leaves it; the start-up's requests left out of
    // the count.
    void showMainScene();
    // The main scene as `enterMainScene` leaves it, alerts on its alert layer; the start-up's
    // requests left out of the count.
    void enterMainScene();

    // tests/fixtures/<folder><name> as text; "" when missing.
    std::string fixtureText(const std::string& name) const;
    // tests/fixtures/<folder><name>.json as the layout "ui/<name>".
    bool installLayout(const std::string& name);
    // tests/fixtures/<folder><replies><name> as the reply pipeline converts it.
    engine::Dictionary* reply(const std::string& name) const;

    // The next request whose URL holds `urlPart` is answered with the reply fixture `name`.
    void answer(const std::string& urlPart, const std::string& name);
    // The same with the XML itself.
    void answerWith(const std::string& urlPart, const std::string& xml);
    // A refusal with the server's message.
    void refuseWith(const std::string& urlPart, const std::string& message);
    // The next request whose URL holds `urlPart` fails in that form (`support::kFailureForms`),
    // with the server's message where the form carries one.
    void failWith(const std::string& urlPart, support::FailureForm form, const std::string& message);
    // Waits until the screens' `count`-th reply has reached the client and hands it over.
    void deliver(size_t count);

    // The URLs of the screens' requests, once at least `count` of them have arrived (and every
    // other one sent so far).
    std::vector<std::string> requestUrls(size_t count = 0);
    // The screens' requests so far, each as "<module>!<command>?<parameters>#<tag>" without the
    // time stamp at the end.
    std::vector<std::string> sent();
    // The queries of the screens' requests ("<module>!<command>.action?..."), without the time.
    std::vector<std::string> queries();
    // The same once at least `count` of them have arrived.
    std::vector<std::string> queriesAfter(size_t count);
    // True when the screens have sent no request beyond the first `count`.
    bool noRequestBeyond(size_t count);

    // A tap through the window at the centre of the node.
    void tap(engine::Node* node);
    // Whether the sprite shows the whole picture at that path.
    static bool shows(const engine::Sprite* sprite, const std::string& path);

    std::vector<std::string> alertTexts() const { return coretest::alertTexts(main_); }
    WKAlertPanel* lastAlert() const { return coretest::lastAlert(main_); }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;

private:
    std::string folder_;
    std::string replies_;
};

}  // namespace coretest
