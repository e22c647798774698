// What the HUD's menus and bubble do around a tap: the click, closing the open tab and building
// panels, opening a tab panel or a war, and the report to the tutorial.
#pragma once

#include <string>

namespace engine {
class Node;
class Object;
}  // namespace engine

// "music/anniu.mp3" on the audio engine.
void playHudClick();
// The tap to the tutorial's hook; the sender may be null or not a node.
void reportHudTap(engine::Object* sender);
// A tutorial value of the player data's temporary dictionary as an integer; 0 when missing.
int guideTempValue(const char* key);
// Closes, newest first, every open tab panel and building panel of the main scene's panel
// layer; other panels stay. Nothing without a main scene or a panel list.
void closeTabAndBuildingPanels();
// Opens the tab panel of a key ("group.page"). False (logged) when it cannot be opened.
bool openHudTabPanel(const std::string& key);
// Joins a war through the battle entries ("enterAreaWar" and the like). False (logged) when
// there is no entry to take it.
bool enterHudWar(const std::string& entry);
// Switches the full-screen scene through the main scene's entry of that name ("showCity" and
// the like). Nothing without a main scene; false (logged) when the entry cannot be taken.
bool switchHudScene(const std::string& entry);

namespace engine {
class Array;
}
class WKButton;

// A menu button as the side menus build them: a green button carrying the sprite frame as its
// background in each of the given states (a bit mask of control states).
void setHudButtonPicture(WKButton* button, const char* frame, unsigned states);
