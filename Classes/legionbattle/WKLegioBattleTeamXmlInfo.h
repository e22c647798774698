// The waiting-room state of a legion battle: the resource state, both teams' members and the
// leader flag, built from the first team-status reply and changed by each poll's reply.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
}

class WKLegioBattleResstatedtoInfo;
class WKLegioBattleWaitTeamInfo;

class WKLegioBattleTeamXmlInfo : public engine::Object {
public:
    // The record of a first reply, autoreleased (see `init`); null gives an empty record.
    static WKLegioBattleTeamXmlInfo* create(engine::Dictionary* reply = nullptr);

    WKLegioBattleTeamXmlInfo();
    ~WKLegioBattleTeamXmlInfo() override;
    // A reply without "resstatedto" is a fought battle: it is parsed as a report and stored as
    // the player's current legion report (an empty one when it holds no "battlereport"); this
    // record stays empty. A "resstatedto" that is no element leaves the record empty too.
    // Always true.
    bool init(engine::Dictionary* reply);
    // Applies a poll's reply: a report as in `init`, else a new resource state, new members
    // (only those with `Makemode` 0; the defending team is rebuilt for `Teamtype` 1 and 2) and
    // member operations (op 3 removes, op 2 sets the inspiration levels). `IsLeader` stays.
    void updateInfo(engine::Dictionary* reply);
    // The first member with that player id, or null.
    WKLegioBattleWaitTeamInfo* findAttackTeamInfo(int playerId) const;
    WKLegioBattleWaitTeamInfo* findDefendTeamInfo(int playerId) const;

    // Owned; null until a reply carries one.
    virtual WKLegioBattleResstatedtoInfo* getResstatedto() const;
    virtual void setResstatedto(WKLegioBattleResstatedtoInfo* info);
    // Of `WKLegioBattleWaitTeamInfo`, in arrival order; never null unless set so.
    virtual engine::Array* getAttackTeam() const;
    virtual void setAttackTeam(engine::Array* team);
    virtual engine::Array* getDefendTeam() const;
    virtual void setDefendTeam(engine::Array* team);
    // 1 when the player leads a team (a display hint only).
    virtual int getIsLeader() const { return isLeader_; }
    virtual void setIsLeader(int value) { isLeader_ = value; }

private:
    // True when the reply was a report and has been stored.
    static bool storeReport(engine::Dictionary* reply);
    void updateTeam(engine::Dictionary* team, engine::Array* members, bool rebuild);

    engine::Ref<WKLegioBattleResstatedtoInfo> resstatedto_;
    engine::Ref<engine::Array> attackTeam_;
    engine::Ref<engine::Array> defendTeam_;
    int isLeader_ = 0;
};
