// The old world map: the realm's areas from "datafiles/WorldArea.xml" on a scrolling, zooming
// map, their live state from world!getArea, the resource-site tiles, the new-world way, the
// migration cooldown and the carriage played after a migration, and the chosen area's panels.
#pragma once

#include "framework/WKBaseScene.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class Node;
class Sprite;
}  // namespace engine

class WKApplyToNewWorldPanel;
class WKButton;
class WKCDTimerLabel;
class WKInfoPanel;
class WKWorldCity;
class WKWorldCityInfoView;
class WKWorldCityPanel;

// The scene holds the three sprite packs "ui/ccbResources/zhandouui/zhandouuiPak0.plist",
// "ui/ccbResources/oldworld/jiushijie.plist" and "bg/jiushijie/jiushijiePak.plist" for its life.
class WKWorldScene : public WKBaseScene {
public:
    static constexpr float kDesignWidth = 1150;
    static constexpr float kDesignHeight = 780;
    static constexpr int kCarriageActionTag = 1;

    // The whole map built and its area list asked for; null when the scene does not initialise.
    static WKWorldScene* create();
    // Only initialised with the sizes: nothing is built or asked for.
    static WKWorldScene* create(const engine::Size& windowSize, const engine::Size& designSize);

    WKWorldScene();
    ~WKWorldScene() override;
    const char* getClassName() const override;

    virtual engine::Array* getCityArray() const;
    virtual void setCityArray(engine::Array* rows);
    virtual engine::Dictionary* getCityDict() const;
    virtual void setCityDict(engine::Dictionary* nodes);
    virtual engine::Dictionary* getFarmDict() const;
    virtual void setFarmDict(engine::Dictionary* tiles);
    virtual WKButton* getYinkuangzhanButton() const;
    virtual void setYinkuangzhanButton(WKButton* button);
    virtual WKButton* getQuxinshijieButton() const;
    virtual void setQuxinshijieButton(WKButton* button);
    virtual WKButton* getTouziButton() const;
    virtual void setTouziButton(WKButton* button);
    virtual WKButton* getQianyiButton() const;
    virtual void setQianyiButton(WKButton* button);
    virtual WKButton* getQuzhanButton() const;
    virtual void setQuzhanButton(WKButton* button);
    virtual WKButton* getZhenchaButton() const;
    virtual void setZhenchaButton(WKButton* button);
    virtual WKButton* getQutiankuangButton() const;
    virtual void setQutiankuangButton(WKButton* button);
    virtual WKWorldCityInfoView* getWorldCityView() const;
    virtual void setWorldCityView(WKWorldCityInfoView* strip);
    virtual engine::ControlButton* getBgButton() const;
    virtual void setBgButton(engine::ControlButton* button);
    virtual WKWorldCity* getCurrentSelectedCity() const;
    virtual void setCurrentSelectedCity(WKWorldCity* city);
    virtual engine::Sprite* getTranferCDBg() const;
    virtual void setTranferCDBg(engine::Sprite* box);
    virtual WKCDTimerLabel* getTranferCDLabel() const;
    virtual void setTranferCDLabel(WKCDTimerLabel* label);
    virtual engine::Sprite* getTranferAnimateImg() const;
    virtual void setTranferAnimateImg(engine::Sprite* carriage);
    virtual int getNewareaopened() const { return newareaopened_; }
    virtual void setNewareaopened(int opened) { newareaopened_ = opened; }
    virtual int getApplystate() const { return applystate_; }
    virtual void setApplystate(int state) { applystate_ = state; }
    virtual float getFullScale() const { return fullScale_; }
    virtual void setFullScale(float scale) { fullScale_ = scale; }
    virtual engine::ControlButton* getBackBtn() const;
    virtual void setBackBtn(engine::ControlButton* button);
    virtual engine::Sprite* getCurrentHand() const;
    virtual void setCurrentHand(engine::Sprite* hand);
    virtual WKInfoPanel* getCityInfoUp() const;
    virtual void setCityInfoUp(WKInfoPanel* panel);
    virtual WKWorldCityPanel* getCityInfoDown() const;
    virtual void setCityInfoDown(WKWorldCityPanel* panel);
    // "getArea" applies the area list; "miner" opens the silver-mine battle. An error is shown
    // and changes nothing.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Builds the map, its panels and buttons, then asks for the area list.
    void loadData();
    // world!getArea again.
    void reloadData();

    // The background (0) and the four action-mode buttons (1 to 4).
    void btnAction(engine::Object* sender, unsigned controlEvents = 0);
    void mineButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    void quxinshijieBtnFc(engine::Object* sender, unsigned controlEvents = 0);
    void qutiankuangBtnFc(engine::Object* sender, unsigned controlEvents = 0);
    void back(engine::Object* sender, unsigned controlEvents = 0);

    // The cooldown box, once.
    void loadTranferCD();
    // An area for an action mode: the strip shows it and the map centres on it.
    void selectCity(int areaId);
    // Scrolls so that the node is centred, never past the map's edges.
    void offsetScene(WKWorldCity* city);
    // The hand over the area and both panels filled with its entry.
    void chooseWorldCity(WKWorldCity* city);
    // The carriage: twelve frames of `delay`, then a reload.
    void tranferAnimation(float delay);
    void tranferCallback(engine::Node* node);

    // For the tutorial: the node (the map scrolled to it), or null without scrolling.
    WKWorldCity* getCityByID(int areaId);
    // 0 the button for going to the fields; null otherwise.
    WKButton* getButtonByIndex(int index);

private:
    void placeRow(engine::Node* node, engine::Dictionary* row);
    void buildFixedButtons();
    void applyAreaList(engine::Dictionary* data);
    void showNewWorldButtonIf(engine::Dictionary* data);

    engine::Ref<engine::Array> cityArray_;
    engine::Ref<engine::Dictionary> cityDict_;
    engine::Ref<engine::Dictionary> farmDict_;
    engine::Ref<WKButton> yinkuangzhanButton_;
    engine::Ref<WKButton> quxinshijieButton_;
    engine::Ref<WKButton> touziButton_;
    engine::Ref<WKButton> qianyiButton_;
    engine::Ref<WKButton> quzhanButton_;
    engine::Ref<WKButton> zhenchaButton_;
    engine::Ref<WKButton> qutiankuangButton_;
    engine::Ref<WKWorldCityInfoView> worldCityView_;
    engine::Ref<engine::ControlButton> bgButton_;
    engine::Ref<WKWorldCity> currentSelectedCity_;
    engine::Ref<engine::Sprite> tranferCDBg_;
    engine::Ref<WKCDTimerLabel> tranferCDLabel_;
    engine::Ref<engine::Sprite> tranferAnimateImg_;
    int newareaopened_ = 0;
    int applystate_ = 0;
    float fullScale_ = 1.0f;
    engine::Ref<engine::ControlButton> backBtn_;
    engine::Ref<engine::Sprite> currentHand_;
    engine::Ref<WKInfoPanel> cityInfoUp_;
    engine::Ref<WKWorldCityPanel> cityInfoDown_;
};
