// The resource-state part of a legion battle's team status.
#pragma once

#include "engine/base/Object.h"

class WKLegioBattleResstatedtoInfo : public engine::Object {
public:
    // An empty record (every value 0), autoreleased.
    static WKLegioBattleResstatedtoInfo* create();

    WKLegioBattleResstatedtoInfo();
    ~WKLegioBattleResstatedtoInfo() override;
    bool init();

    // 1 while inspiration cools down.
    virtual int getCdflag() const { return cdflag_; }
    virtual void setCdflag(int value) { cdflag_ = value; }

private:
    int cdflag_ = 0;
};
