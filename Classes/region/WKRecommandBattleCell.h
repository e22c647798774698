// The recommended opponents: a card per opponent of the challenge list (battle!getComboList),
// whose attack first finds the opponent's city among the listed scopes and then attacks it; the
// page that shows three cards and asks for its own list, and the popup that shows one card per
// opponent and opens the challenge history.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKPanelPage.h"
#include "framework/WKPanelPageLoader.h"
#include "framework/WKView.h"
#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKButton;
class WKLabel;

class WKRecommandBattleCell : public WKView {
public:
    static constexpr float kWidth = 260;
    static constexpr float kHeight = 400;

    static WKRecommandBattleCell* create();
    WKRecommandBattleCell();
    ~WKRecommandBattleCell() override;
    const char* getClassName() const override;
    bool init() override;
    // "getAllCity" replies look for the opponent's city; the one tagged "getAllCity_over"
    // decides; "attackOtherAreaCity" plays its fight.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* reply);
    virtual int getDictIndex() const { return dictIndex_; }
    virtual void setDictIndex(int index) { dictIndex_ = index; }
    virtual bool getFindPlayer() const { return findPlayer_; }
    virtual void setFindPlayer(bool found) { findPlayer_ = found; }
    virtual int getCityId() const { return cityId_; }
    virtual void setCityId(int id) { cityId_ = id; }
    virtual int getScopeId() const { return scopeId_; }
    virtual void setScopeId(int id) { scopeId_ = id; }
    virtual int getAreaId() const { return areaId_; }
    virtual void setAreaId(int id) { areaId_ = id; }
    virtual engine::Sprite* getNationPic() const;
    virtual void setNationPic(engine::Sprite* sprite);
    virtual engine::Sprite* getCityPic() const;
    virtual void setCityPic(engine::Sprite* sprite);
    virtual WKLabel* getLevelLabel() const;
    virtual void setLevelLabel(WKLabel* label);
    virtual WKLabel* getNameLabel() const;
    virtual void setNameLabel(WKLabel* label);
    virtual WKLabel* getLegionLabel() const;
    virtual void setLegionLabel(WKLabel* label);
    virtual WKLabel* getLocationLabel() const;
    virtual void setLocationLabel(WKLabel* label);
    virtual WKLabel* getFlagLabel() const;
    virtual void setFlagLabel(WKLabel* label);
    virtual WKButton* getGojiButton() const;
    virtual void setGojiButton(WKButton* button);

    // Shows opponent `index` of the reply's parallel lists; a list missing or too short keeps
    // what its part showed.
    void updateInfo(engine::Dictionary* reply, int index);
    // The attack: the search through the listed scopes.
    void gongjiBtnAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    void matchCities(engine::Dictionary* reply);

    engine::Ref<engine::Dictionary> infoDict_;
    int dictIndex_ = 0;
    bool findPlayer_ = false;
    int cityId_ = 0;
    int scopeId_ = 0;
    int areaId_ = 0;
    engine::Ref<engine::Sprite> nationPic_;
    engine::Ref<engine::Sprite> cityPic_;
    engine::Ref<WKLabel> levelLabel_;
    engine::Ref<WKLabel> nameLabel_;
    engine::Ref<WKLabel> legionLabel_;
    engine::Ref<WKLabel> locationLabel_;
    engine::Ref<WKLabel> flagLabel_;
    engine::Ref<WKButton> gojiButton_;
};

class WKRecommandBattlePage : public WKPanelPage {
public:
    static constexpr int kFirstCardTag = 1000;
    static WKRecommandBattlePage* create();
    const char* getClassName() const override;
    // Recognises "lishi_btn" and does nothing with any control.
    void controlAction(engine::Object* control) override;
    // "getComboList": the first three opponents on the cards, then the layout's controls.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void reloadControls(engine::Dictionary* data) override;
    // battle!getComboList, tag "getComboList".
    void requestList();
};

class WKRecommandBattlePageLoader : public WKPanelPageLoader {
public:
    static WKRecommandBattlePageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKRecommandBattlePanel : public WKInfoPanel {
public:
    // One card per opponent of the challenge list reply; not exclusive.
    static WKRecommandBattlePanel* create(const char* layout, engine::Dictionary* data);
    const char* getClassName() const override;
    // "lishi_btn" opens the history popup; other controls do nothing.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
};
