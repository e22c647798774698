// One finding of a detection: how many players stand at a cell around the army.
#pragma once

#include "engine/base/Object.h"

class WKSilverBattleDetectRoundInfo : public engine::Object {
public:
    // A new record (numbers 0, texts "", lists empty), autoreleased.
    static WKSilverBattleDetectRoundInfo* create();

    WKSilverBattleDetectRoundInfo();
    ~WKSilverBattleDetectRoundInfo() override;
    bool init();

    // Row.
    virtual int getX() const { return x_; }
    virtual void setX(int value) { x_ = value; }
    // Column.
    virtual int getY() const { return y_; }
    virtual void setY(int value) { y_ = value; }
    virtual int getCount() const { return count_; }
    virtual void setCount(int value) { count_ = value; }

private:
    int x_ = 0;
    int y_ = 0;
    int count_ = 0;
};
