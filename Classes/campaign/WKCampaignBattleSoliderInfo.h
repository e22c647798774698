// The army standing on one block of a real-time campaign grid, as the team-info reply gives it.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
// A forward declaration is enough for the pointers here; code that reads the string itself
// includes String.h.
class String;
}

// Plain data without checks: the setters store what they are given. The campaign view compares an
// army's name and id with those of its map nodes to decide whether a node is kept or a new one is
// made.
class WKCampaignBattleSoliderInfo : public engine::Object {
public:
    // A record with an empty name and every number 0, autoreleased.
    static WKCampaignBattleSoliderInfo* create();

    // The constructor and destructor are defined in the .cpp, where String is a complete type for
    // the `name_` member.
    WKCampaignBattleSoliderInfo();
    ~WKCampaignBattleSoliderInfo() override;
    bool init();

    // Needed besides the name to tell armies apart, since two armies may share an owner.
    virtual int getId() const { return id_; }
    virtual void setId(int value) { id_ = value; }
    // The owner's name; never null once `init` ran.
    virtual engine::String* getName() const;
    // After a null here `getName` returns null, while `nameText` still gives "".
    virtual void setName(engine::String* name);
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int value) { level_ = value; }
    virtual int getFx() const { return fx_; }
    virtual void setFx(int value) { fx_ = value; }
    virtual int getKonum() const { return konum_; }
    virtual void setKonum(int value) { konum_ = value; }
    virtual int getMaxforcesnum() const { return maxforcesnum_; }
    virtual void setMaxforcesnum(int value) { maxforcesnum_ = value; }
    virtual int getCurrforcesnum() const { return currforcesnum_; }
    virtual void setCurrforcesnum(int value) { currforcesnum_ = value; }
    virtual int getTrapcd() const { return trapcd_; }
    virtual void setTrapcd(int value) { trapcd_ = value; }
    virtual int getDizzinesscd() const { return dizzinesscd_; }
    virtual void setDizzinesscd(int value) { dizzinesscd_ = value; }
    virtual int getActioncd() const { return actioncd_; }
    virtual void setActioncd(int value) { actioncd_ = value; }
    virtual int getCityskin() const { return cityskin_; }
    virtual void setCityskin(int value) { cityskin_ = value; }
    virtual int getSkin() const { return skin_; }
    virtual void setSkin(int value) { skin_ = value; }
    virtual int getSkillid() const { return skillid_; }
    virtual void setSkillid(int value) { skillid_ = value; }
    virtual int getSkillcd() const { return skillcd_; }
    virtual void setSkillcd(int value) { skillcd_ = value; }

    // The name as text ("" for none).
    const std::string& nameText() const;

private:
    int id_ = 0;
    // Null between construction and `init`, which stores the first string.
    engine::Ref<engine::String> name_;
    int level_ = 0;
    int fx_ = 0;
    int konum_ = 0;
    int maxforcesnum_ = 0;
    int currforcesnum_ = 0;
    int trapcd_ = 0;
    int dizzinesscd_ = 0;
    int actioncd_ = 0;
    int cityskin_ = 0;
    int skin_ = 0;
    int skillid_ = 0;
    int skillcd_ = 0;
};
