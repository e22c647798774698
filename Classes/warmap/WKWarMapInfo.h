// The record of the war map currently loaded: its powers, stages and armies.
#pragma once

#include "engine/base/Object.h"

class WKWarMapInfo : public engine::Object {
public:
    // An empty record, autoreleased.
    static WKWarMapInfo* create();

    WKWarMapInfo();
    ~WKWarMapInfo() override;
    bool init();

    // The id of the power the war map shows; 0 while none is chosen.
    virtual int getCurPowerId() const { return curPowerId_; }
    virtual void setCurPowerId(int id) { curPowerId_ = id; }

private:
    int curPowerId_ = 0;
};
