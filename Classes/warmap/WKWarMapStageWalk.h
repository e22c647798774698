// The walk over the server's power lists that both war-map scenes make before their stage
// chooser opens: from stage 1, one "powerList" request after the other, until a closed stage,
// a next stage of 0, a reply naming no way on, or a stage asked already.
#pragma once

#include <set>

namespace engine {
class Dictionary;
}

class ClientProtocol;

class WKWarMapStageWalk {
public:
    // No closed stage yet, stage 1 queued.
    void begin();
    // Asks for the queued stage's power list (reply tag "powerList") and answers false, or
    // answers true when the walk is over (the busy sign's extra showing hidden).
    bool next(ClientProtocol* requester);
    // The busy sign once more than the walk's requests, while the walk goes on.
    void holdBusySign();
    // A "powerList" reply: its powers stored by id, the first closed one or the last main stage
    // noted, the next stage queued (none when the reply names no way on).
    void readPowerList(engine::Dictionary* reply);
    // A refused "powerList": the extra busy sign goes and the walk stops.
    void failed();
    bool isWalking() const { return walking_; }

private:
    std::set<int> asked_;
    bool walking_ = false;
};
