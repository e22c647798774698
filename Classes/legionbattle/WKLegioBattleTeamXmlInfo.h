// The team status of a legion battle, as its lobby last received it.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

class WKLegioBattleResstatedtoInfo;

class WKLegioBattleTeamXmlInfo : public engine::Object {
public:
    // An empty record, autoreleased.
    static WKLegioBattleTeamXmlInfo* create();

    WKLegioBattleTeamXmlInfo();
    ~WKLegioBattleTeamXmlInfo() override;
    bool init();

    // The resource-state part (owned), or null.
    virtual WKLegioBattleResstatedtoInfo* getResstatedto() const;
    virtual void setResstatedto(WKLegioBattleResstatedtoInfo* info);

private:
    engine::Ref<WKLegioBattleResstatedtoInfo> resstatedto_;
};
