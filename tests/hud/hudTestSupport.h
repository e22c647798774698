// Small helpers shared by the HUD tests: the tutorial waiting on a node, the player's world area
// (the clicks heard are counted by support/playedSounds.h).
#pragma once

#include "support/playedSounds.h"

namespace engine {
class Node;
}

namespace hudtest {

// The tutorial waits for a tap on `node`; `tutorialSawTap` is then true once it was reported.
void tutorialWaitsOn(engine::Node* node);
bool tutorialSawTap();
// A player record in the store whose "innewarea" is 1 or 0.
void setPlayerInNewWorld(bool inNewWorld);

}  // namespace hudtest

#include "framework/WKPanel.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace hudtest {

// A panel that answers to the class name it is given and notes when it closes.
class NamedPanel : public WKPanel {
public:
    static NamedPanel* create(const char* className, std::vector<std::string>* closed);
    const char* getClassName() const override { return className_; }
    void close() override;

private:
    const char* className_ = "WKPanel";
    std::vector<std::string>* closed_ = nullptr;
};

// Puts panels of these class names on the main scene's panel layer, oldest first.
void openPanels(const std::vector<const char*>& classNames, std::vector<std::string>* closed);
// The class names of the panels still open, oldest first.
std::vector<std::string> openPanelNames();

}  // namespace hudtest

#include "support/LayoutFixture.h"

class WKPanelLayer;
namespace support {
class Harness;
}

namespace hudtest {

// A panel layer (the panels' default parent) and an alert layer on the harness scene, and the
// HUD's layout fixtures installed as "ui/<name>".
class Layers {
public:
    explicit Layers(support::Harness& harness);
    ~Layers();
    WKPanelLayer* panelLayer() const { return panelLayer_; }
    WKPanelLayer* alertLayer() const { return alertLayer_; }
    // Writes tests/fixtures/hud/layouts/<fixture>.json as "ui/<fixture>".
    bool install(const std::string& fixture);
    // The text of the newest alert, "" when none is open.
    std::string lastAlertText() const;
    int alertCount() const;

private:
    support::LayoutFixture files_;
    WKPanelLayer* panelLayer_;
    WKPanelLayer* alertLayer_;
};

}  // namespace hudtest
