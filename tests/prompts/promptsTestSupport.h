// Shared pieces of the prompt tests: an opener that counts the callbacks the panels make, and
// the alert and panel layers the panels are shown on.
#pragma once

#include "framework/WKPanelLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "support/LayoutFixture.h"

#include <string>
#include <vector>

namespace support {
class Harness;
}

namespace prompts_test {

// tests/fixtures/prompts/<name> converted as the reply pipeline converts a reply's XML.
engine::Dictionary* replyFixture(const std::string& name);

// Receives alert actions and detail-panel callbacks; each call is recorded by name.
class Opener : public engine::Object {
public:
    void accepted(engine::Object* sender, unsigned events);
    void cancelled(engine::Object* sender, unsigned events);
    void finished();
    void acted(engine::Dictionary* reply);

    std::vector<std::string> calls;
    engine::Object* lastSender = nullptr;
    unsigned lastEvents = 0;
    engine::Ref<engine::Dictionary> lastReply;
};

// The main scene's panel and alert layers stood in for by two panel layers in the harness
// scene, set as the panels' default parent and the alerts' layer; the popup loaders registered
// with the shared loader library.
class Layers {
public:
    explicit Layers(support::Harness& harness);
    ~Layers();

    WKPanelLayer* panelLayer() const { return panelLayer_; }
    WKPanelLayer* alertLayer() const { return alertLayer_; }
    engine::Node* topLayer() const { return topLayer_; }
    // Writes tests/fixtures/prompts/layouts/<fixture>.json as the layout "ui/<fixture>".
    bool install(const std::string& fixture);
    // Panels on a layer in child order (other children skipped).
    static std::vector<engine::Node*> panelsOn(engine::Node* layer);

private:
    support::LayoutFixture files_;
    WKPanelLayer* panelLayer_;
    engine::Node* topLayer_;
    WKPanelLayer* alertLayer_;
};

}  // namespace prompts_test
