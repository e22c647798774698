// A cell of the silver-mine battle that carries the double-mining bonus.
#pragma once

#include "engine/base/Object.h"

class WKSilverBattleBuffInfo : public engine::Object {
public:
    // A new record (numbers 0, texts "", lists empty), autoreleased.
    static WKSilverBattleBuffInfo* create();

    WKSilverBattleBuffInfo();
    ~WKSilverBattleBuffInfo() override;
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
