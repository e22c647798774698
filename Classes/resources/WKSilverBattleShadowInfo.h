// The cell of one of the player's decoys in the silver-mine battle.
#pragma once

#include "engine/base/Object.h"

class WKSilverBattleShadowInfo : public engine::Object {
public:
    // A new record (numbers 0, texts "", lists empty), autoreleased.
    static WKSilverBattleShadowInfo* create();

    WKSilverBattleShadowInfo();
    ~WKSilverBattleShadowInfo() override;
    bool init();

    // Row.
    virtual int getX() const { return x_; }
    virtual void setX(int value) { x_ = value; }
    // Column.
    virtual int getY() const { return y_; }
    virtual void setY(int value) { y_ = value; }

private:
    int x_ = 0;
    int y_ = 0;
};
