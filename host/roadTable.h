// The roads the host plays, one table: the command line's parser and usage, the line that
// refuses an unknown road and the road's set-up all read it.
#pragma once

#include <string>
#include <vector>

namespace host {

class Road;

struct RoadEntry {
    const char* name;     // as `--road` takes it
    const char* plays;    // what it plays, in a few words, for the usage
    const char* overlay;  // its replies over the main road's, below the fixtures; "" for none
    const char* player;   // the stand-in's player reply, below the fixtures
    int levelsGained;     // levels the road's city reply raises that player by
    // The command of the road a faults run fails twice, with a 500 and then a cut body, before
    // it answers: one the player sends again after the alert.
    const char* faultRoute;
    void (*setUp)(Road& road);  // what it plays after the city; null for the main road
};

// Every road, the main road first.
const std::vector<RoadEntry>& roads();
// The road of that name; null when there is none.
const RoadEntry* findRoad(const std::string& name);
// The roads' names joined by `separator`, in the table's order.
std::string roadNames(const char* separator);

}  // namespace host
