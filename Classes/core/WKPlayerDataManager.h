// The one store of what the client knows about the signed-in player beyond the server's
// replies: the player record, the general table, the last battle of each kind, stage
// bookkeeping, building lists, local city names, and a blackboard screens leave data on.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <type_traits>

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

class WKCampaignBattleXmlInfo;
class WKLegioBattleTeamXmlInfo;
class WKLegioBattleXmlInfo;
class WKPlayerInfo;
class WKSilverBattleXmlInfo;
class WKSingleBattleXmlInfo;
class WKWarMapInfo;

// A record's type as a setter takes it: named by the accessor, never deduced from the argument
// (so a null record is taken too).
template <typename T>
using StoredRecord = typename std::enable_if<true, T>::type;

class WKPlayerDataManager : public engine::Object {
public:
    // The one store, made on first use with an empty player record, an empty blackboard and the
    // local-name table read.
    static WKPlayerDataManager* sharedInstance();
    static void killInstance();

    WKPlayerDataManager();
    ~WKPlayerDataManager() override;

    // Object properties hold one reference; none is a valid value. The records of other
    // subsystems are held as engine objects: their typed accessors are compiled where they are
    // called, where the record's class is known.
    virtual engine::Dictionary* getTempInfo() const;
    virtual void setTempInfo(engine::Dictionary* value);
    virtual WKPlayerInfo* getPlayerInfo() const;
    virtual void setPlayerInfo(WKPlayerInfo* value);
    virtual engine::Dictionary* getGeneralInfo() const;
    virtual void setGeneralInfo(engine::Dictionary* value);
    template <typename T = WKWarMapInfo>
    T* getWarMapInfo() const { return static_cast<T*>(warMapInfo_.get()); }
    template <typename T = WKWarMapInfo>
    void setWarMapInfo(StoredRecord<T>* value) { warMapInfo_ = value; }
    template <typename T = WKSingleBattleXmlInfo>
    T* getSingleBattleXmlInfo() const { return static_cast<T*>(singleBattleXmlInfo_.get()); }
    template <typename T = WKSingleBattleXmlInfo>
    void setSingleBattleXmlInfo(StoredRecord<T>* value) { singleBattleXmlInfo_ = value; }
    template <typename T = WKLegioBattleXmlInfo>
    T* getLegioBattleXmlInfo() const { return static_cast<T*>(legioBattleXmlInfo_.get()); }
    template <typename T = WKLegioBattleXmlInfo>
    void setLegioBattleXmlInfo(StoredRecord<T>* value) { legioBattleXmlInfo_ = value; }
    template <typename T = WKLegioBattleTeamXmlInfo>
    T* getLegioBattleTeamXmlInfo() const { return static_cast<T*>(legioBattleTeamXmlInfo_.get()); }
    template <typename T = WKLegioBattleTeamXmlInfo>
    void setLegioBattleTeamXmlInfo(StoredRecord<T>* value) { legioBattleTeamXmlInfo_ = value; }
    template <typename T = WKCampaignBattleXmlInfo>
    T* getCampaignBattleXmlInfo() const { return static_cast<T*>(campaignBattleXmlInfo_.get()); }
    template <typename T = WKCampaignBattleXmlInfo>
    void setCampaignBattleXmlInfo(StoredRecord<T>* value) { campaignBattleXmlInfo_ = value; }
    template <typename T = WKSilverBattleXmlInfo>
    T* getSilverBattleXmlInfo() const { return static_cast<T*>(silverBattleXmlInfo_.get()); }
    template <typename T = WKSilverBattleXmlInfo>
    void setSilverBattleXmlInfo(StoredRecord<T>* value) { silverBattleXmlInfo_ = value; }
    virtual int getNextMainStageID() const { return nextMainStageID_; }
    virtual void setNextMainStageID(int value) { nextMainStageID_ = value; }
    virtual int getMaxStageID() const { return maxStageID_; }
    virtual void setMaxStageID(int value) { maxStageID_ = value; }
    virtual int getMapStageLimit() const { return mapStageLimit_; }
    virtual void setMapStageLimit(int value) { mapStageLimit_ = value; }
    virtual int getCurCantGoStageID() const { return curCantGoStageID_; }
    virtual void setCurCantGoStageID(int value) { curCantGoStageID_ = value; }
    virtual int getQueueStageID() const { return queueStageID_; }
    virtual void setQueueStageID(int value) { queueStageID_ = value; }
    virtual engine::Dictionary* getPowerLists() const;
    virtual void setPowerLists(engine::Dictionary* value);
    virtual engine::Dictionary* getLocalNameInfo() const;
    virtual void setLocalNameInfo(engine::Dictionary* value);
    virtual bool getShouldShowVipInfo() const { return shouldShowVipInfo_; }
    virtual void setShouldShowVipInfo(bool value) { shouldShowVipInfo_ = value; }
    virtual bool getchongji() const { return chongji_; }
    virtual void setchongji(bool value) { chongji_ = value; }
    virtual bool getGotoLianhua() const { return gotoLianhua_; }
    virtual void setGotoLianhua(bool value) { gotoLianhua_ = value; }
    virtual engine::Array* getBuildings() const;
    virtual void setBuildings(engine::Array* value);
    virtual engine::Array* getOutCityBuildings() const;
    virtual void setOutCityBuildings(engine::Array* value);

    // The level of the city (outer-city) building of that id in the list, from the first entry
    // whose "buildid" matches; -1 without a list or a match.
    int levelOfBuilding(int buildingId) const;
    int levelOfOutCityBuilding(int buildingId) const;

    // (Re)reads "datafiles/city_name.xml" into the local-name table; a missing or broken file
    // gives an empty table.
    void initlocalNameInfo();
    // A city's local display name: "" for a name the table lacks, null before any table.
    engine::String* getLocalName(const char* name) const;

    // The hostess picture of the current season, for the recharge page (`common` false) or
    // the shared one.
    const char* vipDiffSeasonGirl(bool common) const;

    // War states read from the player record.
    bool hasResWar() const;
    bool hasAreaWar() const;
    bool hasMiner() const;
    bool hasBowlderResWar() const;
    bool hasAreaWarTeam() const;
    bool hasResWarTeam() const;
    bool hasBowlderResWarTeam() const;

    // The last fallback of a request's parameter lookup: the store supplies none.
    engine::String* valueForKey(engine::String* key) const;
    // Called with every "playerupdateinfo" a reply carries; the store keeps nothing of it.
    void updatePlayerBattleInfo(engine::Dictionary* update);

private:
    engine::Ref<engine::Dictionary> tempInfo_;
    engine::Ref<WKPlayerInfo> playerInfo_;
    engine::Ref<engine::Dictionary> generalInfo_;
    engine::Ref<engine::Object> warMapInfo_;
    engine::Ref<engine::Object> singleBattleXmlInfo_;
    engine::Ref<engine::Object> legioBattleXmlInfo_;
    engine::Ref<engine::Object> legioBattleTeamXmlInfo_;
    engine::Ref<engine::Object> campaignBattleXmlInfo_;
    engine::Ref<engine::Object> silverBattleXmlInfo_;
    int nextMainStageID_ = 0;
    int maxStageID_ = 0;
    int mapStageLimit_ = 16;
    int curCantGoStageID_ = 0;
    int queueStageID_ = 0;
    engine::Ref<engine::Dictionary> powerLists_;
    engine::Ref<engine::Dictionary> localNameInfo_;
    bool shouldShowVipInfo_ = false;
    bool chongji_ = true;
    bool gotoLianhua_ = false;
    engine::Ref<engine::Array> buildings_;
    engine::Ref<engine::Array> outCityBuildings_;
};
