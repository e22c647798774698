// Small helpers shared by the HUD tests: clicks heard, the tutorial waiting on a node, the
// player's world area.
#pragma once

namespace engine {
class Node;
}

namespace hudtest {

// How many times "music/anniu.mp3" has played.
int clicks();
// The tutorial waits for a tap on `node`; `tutorialSawTap` is then true once it was reported.
void tutorialWaitsOn(engine::Node* node);
bool tutorialSawTap();
// A player record in the store whose "innewarea" is 1 or 0.
void setPlayerInNewWorld(bool inNewWorld);

}  // namespace hudtest
