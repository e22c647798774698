// What the rank ladder and promotion page suites share: the folder of their office files and
// pictures as a search path, the player's nation, and a recorder of a control's value-changed
// events with the row published each time.
#pragma once

#include "support/Harness.h"
#include "support/playedSounds.h"

#include "engine/base/Object.h"
#include "engine/base/Selectors.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace rankstest {

// tests/fixtures/city/ranks becomes a search path, so "shu.xml" and the ladder's pictures load;
// the player is of nation 2 (whose offices are "shu.xml") unless a test says otherwise.
void useRankFixtures(int nation = 2);

// The "mingcheng", "can_up" and "can_show" of each published row, as "name up show".
class PublishRecorder : public engine::Object {
public:
    static PublishRecorder* create();
    bool init() { return true; }
    void onEvent(engine::Object* sender, unsigned event);
    static engine::ControlSelector action();

    std::vector<std::string> rows;
};

// A tap through the window at the centre of the node.
void tap(support::Harness& harness, engine::Node* node);
// The picture file a sprite child shows, "" when there is no such sprite.
std::string pictureOf(engine::Node* node);

}  // namespace rankstest
