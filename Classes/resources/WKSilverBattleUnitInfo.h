// One mine cell of the silver-mine battle: its place, the nation holding it and its description.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class String;
}

class WKSilverBattleUnitInfo : public engine::Object {
public:
    // A new record (numbers 0, texts "", lists empty), autoreleased.
    static WKSilverBattleUnitInfo* create();

    WKSilverBattleUnitInfo();
    ~WKSilverBattleUnitInfo() override;
    bool init();

    // Row.
    virtual int getX() const { return x_; }
    virtual void setX(int value) { x_ = value; }
    // Column.
    virtual int getY() const { return y_; }
    virtual void setY(int value) { y_ = value; }
    // The nation holding the cell; 0 = none.
    virtual int getNation() const { return nation_; }
    virtual void setNation(int value) { nation_ = value; }
    virtual engine::String* getDesc() const;
    virtual void setDesc(engine::String* value);

private:
    int x_ = 0;
    int y_ = 0;
    int nation_ = 0;
    engine::Ref<engine::String> desc_;
};
