// One member of a legion battle's waiting team.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class String;
}

class WKLegioBattleWaitTeamInfo : public engine::Object {
public:
    // A member filled from a "member" element (missing keys read 0 or empty), autoreleased.
    static WKLegioBattleWaitTeamInfo* create(engine::Dictionary* values);
    // A member with empty texts and numbers 0, autoreleased.
    static WKLegioBattleWaitTeamInfo* create();

    WKLegioBattleWaitTeamInfo();
    ~WKLegioBattleWaitTeamInfo() override;
    bool init();

    virtual int getPlayerid() const { return playerid_; }
    virtual void setPlayerid(int value) { playerid_ = value; }
    virtual int getPlayerlevel() const { return playerlevel_; }
    virtual void setPlayerlevel(int value) { playerlevel_ = value; }
    virtual engine::String* getPlayername() const;
    virtual void setPlayername(engine::String* value);
    virtual engine::String* getFlag() const;
    virtual void setFlag(engine::String* value);
    virtual engine::String* getRole() const;
    virtual void setRole(engine::String* value);
    // Attack inspiration level.
    virtual int getAttlv() const { return attlv_; }
    virtual void setAttlv(int value) { attlv_ = value; }
    // Defence inspiration level.
    virtual int getDeflv() const { return deflv_; }
    virtual void setDeflv(int value) { deflv_ = value; }
    // An update adds a member only when it is 0.
    virtual int getMakemode() const { return makemode_; }
    virtual void setMakemode(int value) { makemode_ = value; }

private:
    int playerid_ = 0;
    int playerlevel_ = 0;
    engine::Ref<engine::String> playername_;
    engine::Ref<engine::String> flag_;
    engine::Ref<engine::String> role_;
    int attlv_ = 0;
    int deflv_ = 0;
    int makemode_ = 0;
};
