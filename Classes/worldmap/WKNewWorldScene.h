// The new world map: one city node per area of "datafiles/newWorldArea.xml" on a fixed grid,
// redrawn from every world!getNewArea reply, with the migration cooldown, the weaker-nation
// badge, the alliance banner, the city panel of the selected area and the buttons of the
// nation's chest, the approvals, the personal tokens, the nation tasks and the cooldown panel.
#pragma once

#include "framework/WKBaseScene.h"

#include "engine/base/Ref.h"

namespace engine {
class ControlButton;
class Dictionary;
class Node;
class Sprite;
}  // namespace engine

class WKButton;
class WKCDTimerLabel;
class WKFloatCloudsView;
class WKLabel;
class WKNewWorldArea;
class WKNewWorldCity;
class WKNewWorldCityInfoView;
class WKNewWorldCityPanel;
class WKWorldLeagueView;

// Holds its seven sprite packs (areas, icons, names, the old world's and the battle UI's) for
// its life.
class WKNewWorldScene : public WKBaseScene {
public:
    static constexpr float kDesignWidth = 960;
    static constexpr float kDesignHeight = 640;
    static constexpr int kCarriageActionTag = 1;
    static constexpr int kBignameTag = 45;
    // The places of the grid; a longer file's further rows fall on earlier places and below.
    static constexpr int kGridSlots = 34;

    // The map built and its first requests sent; null when the scene does not initialise.
    static WKNewWorldScene* create();
    // Only initialised with the sizes: nothing is built or asked for.
    static WKNewWorldScene* create(const engine::Size& windowSize, const engine::Size& designSize);
    // The design position of the city node of row `index` (from 0, in file order).
    static engine::Point cityGridPosition(int index);

    WKNewWorldScene();
    ~WKNewWorldScene() override;
    const char* getClassName() const override;

    virtual engine::Sprite* getBigname() const;
    virtual void setBigname(engine::Sprite* sprite);
    virtual engine::Sprite* getShangdi() const;
    virtual void setShangdi(engine::Sprite* sprite);
    virtual engine::Dictionary* getAreaDict() const;
    virtual void setAreaDict(engine::Dictionary* areas);
    virtual engine::Dictionary* getCityDict() const;
    virtual void setCityDict(engine::Dictionary* cities);
    virtual WKWorldLeagueView* getWorldLeagueView() const;
    virtual void setWorldLeagueView(WKWorldLeagueView* banner);
    virtual WKNewWorldCityInfoView* getWorldCityView() const;
    virtual void setWorldCityView(WKNewWorldCityInfoView* strip);
    virtual WKNewWorldCityPanel* getWorldCityPanel() const;
    virtual void setWorldCityPanel(WKNewWorldCityPanel* panel);
    virtual engine::ControlButton* getBackBtn() const;
    virtual void setBackBtn(engine::ControlButton* button);
    virtual WKButton* getBaoxiangButton() const;
    virtual void setBaoxiangButton(WKButton* button);
    virtual WKButton* getQujiushijieButton() const;
    virtual void setQujiushijieButton(WKButton* button);
    virtual WKButton* getQianyiButton() const;
    virtual void setQianyiButton(WKButton* button);
    virtual WKButton* getQingbaoButton() const;
    virtual void setQingbaoButton(WKButton* button);
    virtual WKButton* getShengqingButton() const;
    virtual void setShengqingButton(WKButton* button);
    virtual WKLabel* getMiaoshuLabel1() const;
    virtual void setMiaoshuLabel1(WKLabel* label);
    virtual WKLabel* getMiaoshuLabel2() const;
    virtual void setMiaoshuLabel2(WKLabel* label);
    virtual WKLabel* getMiaoshuLabel3() const;
    virtual void setMiaoshuLabel3(WKLabel* label);
    virtual engine::ControlButton* getBgButton() const;
    virtual void setBgButton(engine::ControlButton* button);
    virtual WKNewWorldCity* getCurrentSelectedCity() const;
    virtual void setCurrentSelectedCity(WKNewWorldCity* city);
    virtual WKNewWorldArea* getCurrentSelectedArea() const;
    virtual void setCurrentSelectedArea(WKNewWorldArea* area);
    virtual engine::Sprite* getWeakerBg() const;
    virtual void setWeakerBg(engine::Sprite* badge);
    virtual WKLabel* getWeakerBonusLabel() const;
    virtual void setWeakerBonusLabel(WKLabel* label);
    virtual engine::Sprite* getTranferCDBg() const;
    virtual void setTranferCDBg(engine::Sprite* strip);
    virtual WKCDTimerLabel* getTranferCDLabel() const;
    virtual void setTranferCDLabel(WKCDTimerLabel* label);
    virtual engine::Sprite* getTranferAnimateImg() const;
    virtual void setTranferAnimateImg(engine::Sprite* carriage);
    virtual engine::Sprite* getWorldRoadMap() const;
    virtual void setWorldRoadMap(engine::Sprite* picture);
    virtual float getFullScale() const { return fullScale_; }
    virtual void setFullScale(float scale) { fullScale_ = scale; }
    // The map's replies: the area list, the chest, the tokens and the nation's tasks.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    void loadData();
    // world!getNewArea again.
    void reloadData();
    void selectCity(int areaId);
    void offsetScene(WKNewWorldCity* city);
    void btnAction(engine::Object* sender, unsigned controlEvents = 0);
    // Every node into personal-token target mode, with the hint of how many can take it.
    void useTokenAction(int tokenKind, int tokenId);
    // Every node into nation-token target mode (1 attack, 2 defence).
    void useNationTokenAction(int nationTokenKind);
    // Every node out of its mode (a spent token is not offered again).
    void clearActionModes();
    void loadTranferCD();
    void tranferAnimation(float frameDelay);
    void tranferCallback(engine::Node* node);
    // The chest status text.
    void updateInfo();
    void back(engine::Object* sender, unsigned controlEvents = 0);
    void qujiushijieBtnFc(engine::Object* sender, unsigned controlEvents = 0);
    void baoxiangBtnFc(engine::Object* sender, unsigned controlEvents = 0);
    void shenqingBtnFc(engine::Object* sender, unsigned controlEvents = 0);
    void gerenlingBtnFc(engine::Object* sender, unsigned controlEvents = 0);
    void gongjianzhanBtnFc(engine::Object* sender, unsigned controlEvents = 0);
    void transferCDBtnFc(engine::Object* sender, unsigned controlEvents = 0);

    // The drifting clouds over the map.
    WKFloatCloudsView* getCloudsView() const;

private:
    void buildRows();
    void applyAreaList(engine::Dictionary* data);
    void send(const char* command, const char* tag);

    engine::Ref<engine::Sprite> bigname_;
    engine::Ref<engine::Sprite> shangdi_;
    engine::Ref<engine::Dictionary> areaDict_;
    engine::Ref<engine::Dictionary> cityDict_;
    engine::Ref<WKWorldLeagueView> worldLeagueView_;
    engine::Ref<WKNewWorldCityInfoView> worldCityView_;
    engine::Ref<WKNewWorldCityPanel> worldCityPanel_;
    engine::Ref<engine::ControlButton> backBtn_;
    engine::Ref<WKButton> baoxiangButton_;
    engine::Ref<WKButton> qujiushijieButton_;
    engine::Ref<WKButton> qianyiButton_;
    engine::Ref<WKButton> qingbaoButton_;
    engine::Ref<WKButton> shengqingButton_;
    engine::Ref<WKLabel> miaoshuLabel1_;
    engine::Ref<WKLabel> miaoshuLabel2_;
    engine::Ref<WKLabel> miaoshuLabel3_;
    engine::Ref<engine::ControlButton> bgButton_;
    engine::Ref<WKNewWorldCity> currentSelectedCity_;
    engine::Ref<WKNewWorldArea> currentSelectedArea_;
    engine::Ref<engine::Sprite> weakerBg_;
    engine::Ref<WKLabel> weakerBonusLabel_;
    engine::Ref<engine::Sprite> tranferCDBg_;
    engine::Ref<WKCDTimerLabel> tranferCDLabel_;
    engine::Ref<engine::Sprite> tranferAnimateImg_;
    engine::Ref<engine::Sprite> worldRoadMap_;
    engine::Ref<WKFloatCloudsView> cloudsView_;
    float fullScale_ = 1.0f;
};
