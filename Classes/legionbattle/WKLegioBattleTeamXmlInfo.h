// The team status of a legion battle, as its lobby last received it.
#pragma once

#include "engine/base/Object.h"

class WKLegioBattleTeamXmlInfo : public engine::Object {
public:
    // An empty record, autoreleased.
    static WKLegioBattleTeamXmlInfo* create();

    WKLegioBattleTeamXmlInfo();
    ~WKLegioBattleTeamXmlInfo() override;
    bool init();
};
