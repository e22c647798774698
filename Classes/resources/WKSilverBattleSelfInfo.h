// The player's own state in the silver-mine battle; countdowns in milliseconds.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class String;
}

class WKSilverBattleSelfInfo : public engine::Object {
public:
    // A new record (numbers 0, texts "", lists empty), autoreleased.
    static WKSilverBattleSelfInfo* create();

    WKSilverBattleSelfInfo();
    ~WKSilverBattleSelfInfo() override;
    bool init();

    // The mining reply: "miningcd" and "copper", each only when present.
    void updateInfo(engine::Dictionary* reply);

    // Row of the army's cell.
    virtual int getX() const { return x_; }
    virtual void setX(int value) { x_ = value; }
    // Column of the army's cell.
    virtual int getY() const { return y_; }
    virtual void setY(int value) { y_ = value; }
    // Milliseconds until the army may move or attack again; 0 = it may act.
    virtual int getActioncd() const { return actioncd_; }
    virtual void setActioncd(int value) { actioncd_ = value; }
    // Milliseconds until the player may mine again; 0 = it may mine.
    virtual int getMiningcd() const { return miningcd_; }
    virtual void setMiningcd(int value) { miningcd_ = value; }
    // The allied nation (1 to 3); anything else = no ally.
    virtual int getMnation() const { return mnation_; }
    virtual void setMnation(int value) { mnation_ = value; }
    // Attacks defended.
    virtual int getDefnum() const { return defnum_; }
    virtual void setDefnum(int value) { defnum_ = value; }
    // Mining information line, shown unchanged.
    virtual engine::String* getMininginfo() const;
    virtual void setMininginfo(engine::String* value);
    // The player's nation, 1 to 3.
    virtual int getNation() const { return nation_; }
    virtual void setNation(int value) { nation_ = value; }
    // 1 = a decoy may be created.
    virtual int getCancreateshadow() const { return cancreateshadow_; }
    virtual void setCancreateshadow(int value) { cancreateshadow_ = value; }
    // Move tokens.
    virtual int getToken1() const { return token1_; }
    virtual void setToken1(int value) { token1_ = value; }
    // Conscription tokens.
    virtual int getToken2() const { return token2_; }
    virtual void setToken2(int value) { token2_ = value; }
    // Harassment tokens.
    virtual int getToken3() const { return token3_; }
    virtual void setToken3(int value) { token3_ = value; }
    // Raid tokens.
    virtual int getToken4() const { return token4_; }
    virtual void setToken4(int value) { token4_ = value; }
    // Silver gained by the last mining.
    virtual int getCopper() const { return copper_; }
    virtual void setCopper(int value) { copper_ = value; }

private:
    int x_ = 0;
    int y_ = 0;
    int actioncd_ = 0;
    int miningcd_ = 0;
    int mnation_ = 0;
    int defnum_ = 0;
    engine::Ref<engine::String> mininginfo_;
    int nation_ = 0;
    int cancreateshadow_ = 0;
    int token1_ = 0;
    int token2_ = 0;
    int token3_ = 0;
    int token4_ = 0;
    int copper_ = 0;
};
