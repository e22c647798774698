// The shared tap steps of the HUD's menus.
#include "hud/hudActions.h"

#include "core/WKPlayerDataManager.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "framework/WKPanel.h"
#include "framework/WKTabPanel.h"
#include "legionbattle/WKBattleManager.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstring>
#include <vector>

namespace {
constexpr const char* kClickSound = "music/anniu.mp3";

// Told apart by class name: both panel classes belong to other parts of the game.
bool isTabOrBuildingPanel(engine::Object* panel)
{
    auto* node = dynamic_cast<engine::Node*>(panel);
    if (!node) return false;
    // The match is on the exact text, so a subclass that reports its own class name is not closed
    // with these panels.
    const char* name = node->getClassName();
    return name && (std::strcmp(name, "WKTabPanel") == 0 || std::strcmp(name, "WKBuildingPanel") == 0);
}
}  // namespace

void playHudClick()
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
}

void reportHudTap(engine::Object* sender)
{
    // A sender that is not a node turns into null, and the hook is still called with it.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

int guideTempValue(const char* key)
{
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    // A missing dictionary, a missing key and a value that is not a string all give 0, so a caller
    // cannot tell them from a stored 0.
    auto* value = temp ? dynamic_cast<engine::String*>(temp->objectForKey(key)) : nullptr;
    return value ? value->intValue() : 0;
}

void closeTabAndBuildingPanels()
{
    TarvoMainScene* mainScene = TarvoMainScene::currentMainScene();
    WKPanelLayer* layer = mainScene ? mainScene->getPanelLayer() : nullptr;
    engine::Array* panels = layer ? layer->getPanels() : nullptr;
    if (!panels) return;
    // Closing takes a panel off the list: the ones to close are held and picked first.
    std::vector<engine::Ref<WKPanel>> closing;
    // Counts down with an unsigned index, reading i - 1 so that it never goes below zero: three
    // panels are visited as 2, 1, 0, and an empty list gives no pass.
    for (unsigned i = panels->count(); i > 0; --i) {
        engine::Object* panel = panels->objectAtIndex(i - 1);
        // The static cast relies on both names accepted by isTabOrBuildingPanel belonging to
        // WKPanel subclasses. A name added there must meet the same condition, since nothing
        // checks it here.
        if (isTabOrBuildingPanel(panel)) closing.emplace_back(static_cast<WKPanel*>(panel));
    }
    for (const engine::Ref<WKPanel>& panel : closing) panel->close();
}

bool openHudTabPanel(const std::string& key)
{
    // The key is passed on unchecked; a null panel is the one sign of failure handled here, and
    // then nothing is shown.
    WKTabPanel* panel = WKTabPanel::create(key);
    if (!panel) {
        engine::log("hud: no tab panel to open (%s)", key.c_str());
        return false;
    }
    engine::log("hud: opening the tab panel (%s)", key.c_str());
    panel->show();
    return true;
}

// True means that the name was known and the manager was called. What the manager then does is not
// reported back, so callers cannot take it as proof that the war was joined.
bool enterHudWar(const std::string& entry)
{
    WKBattleManager* battles = WKBattleManager::sharedInstance();
    if (entry == "enterResWar") {
        battles->enterResWar();
    } else if (entry == "enterAreaWar") {
        battles->enterAreaWar();
    } else if (entry == "enterMiner") {
        battles->enterMiner();
    } else if (entry == "enterBowlderResWar") {
        battles->enterBowlderResWar();
    } else {
        engine::log("hud: no battle entry to join (%s)", entry.c_str());
        return false;
    }
    return true;
}

// Names are matched exactly, and true only says that the main scene's method was called. A missing
// main scene answers false without a log line, whereas an unknown name is logged.
bool switchHudScene(const std::string& entry)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return false;
    if (entry == "showCity") {
        main->showCity();
        return true;
    }
    if (entry == "showOutCity") {
        main->showOutCity();
        return true;
    }
    if (entry == "showMap") {
        main->showMap(0);
        return true;
    }
    if (entry == "showWorld") {
        main->showWorld();
        return true;
    }
    if (entry == "showNewWorld") {
        main->showNewWorld();
        return true;
    }
    if (entry == "showBowlder") {
        main->showBowlder();
        return true;
    }
    if (entry == "showRegion") {
        // The player's own area, in the world the player lives in.
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        // Without a player record the area passed is 0.
        main->showRegion(-1, player ? player->getInnewarea() : 0, 0, 0);
        return true;
    }
    engine::log("hud: no scene switch to take (%s)", entry.c_str());
    return false;
}

void setHudButtonPicture(WKButton* button, const char* frame, unsigned states)
{
    if (!button) return;
    for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted,
                                       engine::kControlStateDisabled}) {
        // The mask picks the states: normal and disabled together give two sprites and leave the
        // highlighted background as it was, and a mask of 0 changes nothing.
        if (!(states & state)) continue;
        // One sprite per state: a background belongs to one state's place in the button.
        button->setBackgroundSpriteForState(WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(frame),
                                            state);
    }
}
