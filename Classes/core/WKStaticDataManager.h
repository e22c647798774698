// The game's static tables from the property lists under "datafiles/": troop names, war-map
// army positions, legion-battle slots, item pictures, campaign positions, task and goal
// guides, silver-mine positions and war-map descriptions. Each is read on first use and kept;
// every lookup has a fixed answer for what its table lacks.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

class WKStaticDataManager : public engine::Object {
public:
    // Power ids whose army files "datafiles/powerid<id>.plist" are read: 1 to 28.
    static constexpr int kPowerCount = 28;

    static WKStaticDataManager* sharedInstance();
    static void killInstance();

    WKStaticDataManager();
    ~WKStaticDataManager() override;
    // Loads nothing: tables are read when first asked for.
    bool init();

    // The tables as read (owned); null until first needed.
    virtual engine::Dictionary* getTroopName() const;
    virtual void setTroopName(engine::Dictionary* value);
    virtual engine::Dictionary* getPowerid() const;
    virtual void setPowerid(engine::Dictionary* value);
    virtual engine::Array* getLegioTopPos() const;
    virtual void setLegioTopPos(engine::Array* value);
    virtual engine::Array* getLegioBottomPos() const;
    virtual void setLegioBottomPos(engine::Array* value);
    virtual engine::Dictionary* getStageInfoPos() const;
    virtual void setStageInfoPos(engine::Dictionary* value);
    virtual engine::Dictionary* getItemPic() const;
    virtual void setItemPic(engine::Dictionary* value);
    virtual engine::Dictionary* getCampaignPos() const;
    virtual void setCampaignPos(engine::Dictionary* value);
    virtual engine::Dictionary* getTaskGuide() const;
    virtual void setTaskGuide(engine::Dictionary* value);
    virtual engine::Array* getGoalGuide() const;
    virtual void setGoalGuide(engine::Array* value);
    virtual engine::Array* getSilverPos() const;
    virtual void setSilverPos(engine::Array* value);
    virtual engine::Dictionary* getMapInfo() const;
    virtual void setMapInfo(engine::Dictionary* value);

    // The troop type's name; "" for a type the table lacks.
    engine::String* getTroopName(int troopType);

    // Where an army of a war-map power stands: (-1, -1) for an unknown power or army.
    engine::Point getArmyXY(int powerId, int armyId);
    // The army's background picture; "" when unknown or absent.
    engine::String* getArmyBg(int powerId, int armyId);
    // The army's zero-based slot; 0 when unknown, absent or "0".
    int getArmyIndex(int powerId, int armyId);
    // The army's drawing order; 9999 for an unknown army so it sorts last, 0 when absent.
    int getArmyOrder(int powerId, int armyId);
    // Reads the power files once, when they are not read yet.
    void initArmyDict();

    // The slot list of "top" or "bottom"; a new empty list for any other side.
    engine::Array* getLegioPos(const char* side);
    // ("x", "y") of entry `index` of "datafiles/<name>.plist"; (-1, -1) when it has none.
    engine::Point getMapChooseXY(const char* name, int index);
    // A new text with the item's picture name; null for an item the table lacks.
    engine::String* getItemPic(const char* item);
    // ("x", "y") of campaign "zhanyi<n>" as whole numbers; (0, 0) when absent.
    engine::Point getCampaignPos(int campaign);

    // Task guides: "order" (0 for an unknown guide); new texts of "ccb", "name", "icon" (null
    // when the guide or the entry is absent) and "awardMsg" ("" when absent, null for an
    // unknown guide).
    int getTaskGuideOrder(int id);
    bool hasTaskGuide(int id);
    engine::String* getTaskGuideCcb(int id);
    engine::String* getTaskGuideName(int id);
    engine::String* getTaskGuideIcon(int id);
    engine::String* getTaskGuideMsg(int id);

    // The goal-guide entry at position i when it is a dictionary, else null.
    engine::Dictionary* getGoalGuideInfo(int i);
    engine::Array* getSilverPosArray();
    // The map's description dictionary, or null.
    engine::Dictionary* getMapInfo(int mapId);

private:
    engine::Dictionary* armyOf(int powerId, int armyId);
    engine::Dictionary* taskGuideOf(int id);
    engine::String* taskGuideText(int id, const char* key);

    engine::Ref<engine::Dictionary> troopName_;
    engine::Ref<engine::Dictionary> powerid_;
    engine::Ref<engine::Array> legioTopPos_;
    engine::Ref<engine::Array> legioBottomPos_;
    engine::Ref<engine::Dictionary> stageInfoPos_;
    engine::Ref<engine::Dictionary> itemPic_;
    engine::Ref<engine::Dictionary> campaignPos_;
    engine::Ref<engine::Dictionary> taskGuide_;
    engine::Ref<engine::Array> goalGuide_;
    engine::Ref<engine::Array> silverPos_;
    engine::Ref<engine::Dictionary> mapInfo_;
};
