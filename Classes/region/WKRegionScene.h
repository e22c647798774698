// The region map of one area, laid over the current world map at z 98 with tag 98: one scope of
// the area's player cities on a fixed grid of slots from "datafiles/Region.xml", paged between
// the scopes. It also keeps an information plate, three area buttons and a jump control current
// from the area replies, without putting them on the screen.
#pragma once

#include "framework/WKBaseScene.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class EditBox;
class Object;
class Sprite;
}  // namespace engine

class WKButton;
class WKCDTimerLabel;
class WKLabel;
class WKRegionCity;
class WKValueLabelAtlas;

class WKRegionScene : public WKBaseScene {
public:
    static constexpr float kDesignWidth = 571;
    static constexpr float kDesignHeight = 496;
    static constexpr const char* kSlotFile = "datafiles/Region.xml";

    // A scene of the window's size over the region design area, built; null when it does not
    // initialise.
    static WKRegionScene* create();
    static WKRegionScene* create(const engine::Size& windowSize, const engine::Size& designSize);

    WKRegionScene();
    ~WKRegionScene() override;
    const char* getClassName() const override;

    // Builds the backdrop, buttons, plates and one hidden slot per record of the slot file.
    void loadData();

    // Slot key (the record's "field2") to its city node.
    virtual engine::Dictionary* getCityDict() const;
    virtual void setCityDict(engine::Dictionary* cities);
    virtual WKButton* getPreButton() const;
    virtual void setPreButton(WKButton* button);
    virtual WKButton* getNextButton() const;
    virtual void setNextButton(WKButton* button);
    virtual WKButton* getGotoButton() const;
    virtual void setGotoButton(WKButton* button);
    virtual engine::EditBox* getScopeField() const;
    virtual void setScopeField(engine::EditBox* field);
    virtual WKLabel* getNameLabel() const;
    virtual void setNameLabel(WKLabel* label);
    virtual int getScopeCount() const { return scopeCount_; }
    virtual void setScopeCount(int count) { scopeCount_ = count; }
    virtual int getScopeId() const { return scopeId_; }
    virtual void setScopeId(int scopeId) { scopeId_ = scopeId; }
    virtual int getAreaId() const { return areaId_; }
    virtual void setAreaId(int areaId) { areaId_ = areaId; }
    // The player's own area, kept to undo a refused migration.
    virtual int getAreatempId() const { return areatempId_; }
    virtual void setAreatempId(int areaId) { areatempId_ = areaId; }
    // 0 the old world, 1 the new world.
    virtual int getWorldType() const { return worldType_; }
    virtual void setWorldType(int worldType) { worldType_ = worldType; }
    virtual WKButton* getTouziButton() const;
    virtual void setTouziButton(WKButton* button);
    virtual WKButton* getQianyiButton() const;
    virtual void setQianyiButton(WKButton* button);
    virtual WKButton* getQuzhanButton() const;
    virtual void setQuzhanButton(WKButton* button);
    virtual WKLabel* getFanrongLabel() const;
    virtual void setFanrongLabel(WKLabel* label);
    virtual WKLabel* getZhanyouLabel() const;
    virtual void setZhanyouLabel(WKLabel* label);
    virtual WKLabel* getTeselabel() const;
    virtual void setTeselabel(WKLabel* label);
    virtual WKLabel* getWujiaLabel() const;
    virtual void setWujiaLabel(WKLabel* label);
    virtual engine::Sprite* getNationTaskPic() const;
    virtual void setNationTaskPic(engine::Sprite* sprite);
    virtual WKLabel* getNationTaskLabel() const;
    virtual void setNationTaskLabel(WKLabel* label);
    virtual WKValueLabelAtlas* getIndexLabel() const;
    virtual void setIndexLabel(WKValueLabelAtlas* label);
    // Never set.
    virtual WKCDTimerLabel* getTranferCDLabel() const;
    virtual void setTranferCDLabel(WKCDTimerLabel* label);
    virtual WKButton* getGotoWorldButton() const;
    virtual void setGotoWorldButton(WKButton* button);

    // The token the map was opened with (0 and 0: none).
    virtual int getTokenType() const { return tokenType_; }
    virtual int getTokenId() const { return tokenId_; }
    // Hands the token kind and id to every slot; 0 and 0 end token mode.
    void setUseTokenInfo(int tokenType, int tokenId);

    // world!lookAreaCity for the area (−1: the player's own), tag "lookAreaCity".
    void getRegionInfo(int areaId);
    // area!getAllCity for one scope of the area, tag "getAllCity".
    void getRegionInfo(int areaId, int scopeId);
    // The scope shown, asked for again.
    void reloadData();
    // The information plate's area list: world!getNewArea in the new world, else world!getArea.
    void getWorldInfo();

    // Errors are shown in an alert; "lookAreaCity" and "getAllCity" show their cities, the area
    // lists fill the plate, and the area actions' replies follow them.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The page buttons (tags 1 previous, 2 next, 3 jump).
    void gotoPageAction(engine::Object* sender, unsigned controlEvents = 0);
    // Page buttons' states, the scope field and the scope number.
    void updateInfo();
    void qianyiAction(engine::Object* sender, unsigned controlEvents = 0);
    void sendQianyiCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void touziAction(engine::Object* sender, unsigned controlEvents = 0);
    void quzhanAction(engine::Object* sender, unsigned controlEvents = 0);
    void sendQuzhanCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // Does nothing.
    void loadTranferCD(int seconds);
    // The close button: the scene leaves its parent.
    void gotoWorldButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    // 1 investment, 2 migration, 3 area war; else null.
    WKButton* getButtonByIndex(int index) const;

    // The display names of the area-type, nation and new-area-type tables.
    static std::string getAreaType(int type);
    static std::string getNation(int nation);
    static std::string getNewAreaType(int type);

    // Slot grid position of record `index` for the window size and scale.
    static engine::Point slotPosition(int index, const engine::Size& window, float scale);

private:
    // Puts back the area the player had before a migration still waiting for its answer.
    void restoreAreaId();
    void showCities(engine::Dictionary* reply);
    void showAreaName(engine::Dictionary* holder);
    void fillPlate(engine::Dictionary* area, bool newWorld);

    engine::Ref<engine::Dictionary> cityDict_;
    engine::Ref<WKButton> preButton_;
    engine::Ref<WKButton> nextButton_;
    engine::Ref<WKButton> gotoButton_;
    engine::Ref<engine::EditBox> scopeField_;
    engine::Ref<WKLabel> nameLabel_;
    engine::Ref<WKButton> touziButton_;
    engine::Ref<WKButton> qianyiButton_;
    engine::Ref<WKButton> quzhanButton_;
    engine::Ref<WKLabel> fanrongLabel_;
    engine::Ref<WKLabel> zhanyouLabel_;
    engine::Ref<WKLabel> teselabel_;
    engine::Ref<WKLabel> wujiaLabel_;
    engine::Ref<engine::Sprite> nationTaskPic_;
    engine::Ref<WKLabel> nationTaskLabel_;
    engine::Ref<WKValueLabelAtlas> indexLabel_;
    engine::Ref<WKCDTimerLabel> tranferCDLabel_;
    engine::Ref<WKButton> gotoWorldButton_;
    engine::Ref<engine::Sprite> infoPlate_;
    int scopeCount_ = 0;
    int scopeId_ = 0;
    int areaId_ = 0;
    int areatempId_ = 0;
    bool migrating_ = false;  // a migration sent and not yet answered
    int worldType_ = 0;
    int tokenType_ = 0;
    int tokenId_ = 0;
    // Set by the first city-list reply: paging needs the area the server named.
    bool shown_ = false;
    // City-list requests sent and not yet answered: only the last one's reply is shown.
    int pagingInFlight_ = 0;
};
