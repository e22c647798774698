// The resource state of a legion battle's waiting room: the contested resource, both sides'
// counts, the countdown, the inspiration costs and cooldown, and the player's buffs.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class String;
}

class WKLegioBattleResstatedtoInfo : public engine::Object {
public:
    // A state filled from a "resstatedto" element (missing keys read 0 or empty), autoreleased.
    static WKLegioBattleResstatedtoInfo* create(engine::Dictionary* values);
    // An empty state (texts empty, numbers 0), autoreleased.
    static WKLegioBattleResstatedtoInfo* create();

    WKLegioBattleResstatedtoInfo();
    ~WKLegioBattleResstatedtoInfo() override;
    bool init();

    virtual engine::String* getResname() const;
    virtual void setResname(engine::String* value);
    // Milliseconds until the battle starts.
    virtual int getTime() const { return time_; }
    virtual void setTime(int value) { time_ = value; }
    virtual int getAttnum() const { return attnum_; }
    virtual void setAttnum(int value) { attnum_ = value; }
    virtual int getAttmaxnum() const { return attmaxnum_; }
    virtual void setAttmaxnum(int value) { attmaxnum_ = value; }
    virtual engine::String* getAttacker() const;
    virtual void setAttacker(engine::String* value);
    virtual int getDefnum() const { return defnum_; }
    virtual void setDefnum(int value) { defnum_ = value; }
    virtual int getDefmaxnum() const { return defmaxnum_; }
    virtual void setDefmaxnum(int value) { defmaxnum_ = value; }
    virtual engine::String* getDefender() const;
    virtual void setDefender(engine::String* value);
    virtual int getForces() const { return forces_; }
    virtual void setForces(int value) { forces_ = value; }
    // Sent back as "time" with the next team-status request.
    virtual double getTimestamp() const { return timestamp_; }
    virtual void setTimestamp(double value) { timestamp_ = value; }
    // Milliseconds.
    virtual float getInspirecd() const { return inspirecd_; }
    virtual void setInspirecd(float value) { inspirecd_ = value; }
    // 1 while inspiration cools down.
    virtual int getCdflag() const { return cdflag_; }
    virtual void setCdflag(int value) { cdflag_ = value; }
    virtual engine::String* getDisgoldinspire() const;
    virtual void setDisgoldinspire(engine::String* value);
    virtual int getDeflv() const { return deflv_; }
    virtual void setDeflv(int value) { deflv_ = value; }
    virtual int getAttlv() const { return attlv_; }
    virtual void setAttlv(int value) { attlv_ = value; }
    // Buff numbers 1 to 4 separated by ",".
    virtual engine::String* getAbility() const;
    virtual void setAbility(engine::String* value);
    // Gold one gold inspiration spends.
    virtual int getGold() const { return gold_; }
    virtual void setGold(int value) { gold_ = value; }
    // Military merit one merit inspiration spends.
    virtual int getJungong() const { return jungong_; }
    virtual void setJungong(int value) { jungong_ = value; }
    // 1 and 2 make an update rebuild the defending team.
    virtual int getTeamtype() const { return teamtype_; }
    virtual void setTeamtype(int value) { teamtype_ = value; }

private:
    engine::Ref<engine::String> resname_;
    int time_ = 0;
    int attnum_ = 0;
    int attmaxnum_ = 0;
    engine::Ref<engine::String> attacker_;
    int defnum_ = 0;
    int defmaxnum_ = 0;
    engine::Ref<engine::String> defender_;
    int forces_ = 0;
    double timestamp_ = 0;
    float inspirecd_ = 0;
    int cdflag_ = 0;
    engine::Ref<engine::String> disgoldinspire_;
    int deflv_ = 0;
    int attlv_ = 0;
    engine::Ref<engine::String> ability_;
    int gold_ = 0;
    int jungong_ = 0;
    int teamtype_ = 0;
};
