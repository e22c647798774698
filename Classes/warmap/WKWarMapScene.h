// The older war-map scene: one power as one large picture panned and zoomed in the scaled
// content, an army marker per army at its fixed point, the speech bubble and glow of the
// selected army, the army panel at the right edge, and the choose, advance and strategy
// buttons. Its requests load the power and walk the power lists to the stage chooser; a battle
// refused while the orders cool down offers to clear the cooldown for gold.
#pragma once

#include "core/WKResourceManager.h"
#include "framework/WKBaseScene.h"
#include "warmap/WKWarMapStageWalk.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class Sprite;
}  // namespace engine

class WKCDTimerLabel;
class WKWarMapArmyPanel;
class WKWarMapArmySpecialPanel;
class WKWarMapArmyView;

class WKWarMapScene : public WKBaseScene, public WKResourceManagerDelegate {
public:
    // The scene made by `create()` while it lives, else null.
    static WKWarMapScene* getCurInstance();
    // A scene for the window at the design size 1000 x 600, recorded as the current one; null
    // when it does not initialise.
    static WKWarMapScene* create();
    // The same with the sizes given, not recorded.
    static WKWarMapScene* create(const engine::Size& windowSize, const engine::Size& designSize);

    WKWarMapScene();
    ~WKWarMapScene() override;
    // The map button, the choose, strategy and advance buttons, the hidden army panel and the
    // hidden reward box; false (and nothing built) when the base does not initialise.
    bool init(const engine::Size& windowSize, const engine::Size& designSize) override;
    using WKBaseScene::init;
    const char* getClassName() const override;

    // --- Loading a map ---
    // Asks for a power (0: the player's current map, always with the busy sign).
    void loadUnits(int powerId, bool showBusy);
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The record from the reply, and its army dictionaries in army order.
    void loadMapData(engine::Dictionary* reply);
    // The power's picture as background; the power remembered as the last map entered.
    void loadBg();
    // A marker per army record in army order, the strategy button and the power's name.
    void loadArmys();

    // --- Selection ---
    // The marker of the next army to fight: the uncleared army of lowest order (type 5 aside),
    // else the last type-5 marker; null when there is none.
    WKWarMapArmyView* findCurNotCompleteArmyView() const;
    // Scrolls so that the marker stands in the middle, the picture's edges kept at the screen's.
    void moveToArmyView(WKWarMapArmyView* marker);
    // The speech bubble and glow on marker `index`, then the camera.
    void moveToArmyViewIndex(int index);
    // The army panel filled with army `index`.
    void showArmyPanel(int index);
    void closeArmyView(engine::Object* sender, unsigned controlEvents = 0);
    void loadLastChooseArmy();
    void moveBtnPress(engine::Object* sender, unsigned controlEvents = 0);

    // --- Stage walk ---
    void chooseBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void queueMaps();
    void loadPowerListData(engine::Dictionary* reply);

    // --- Refusals and other buttons ---
    // The orders' cooldown asks the server its price; a help topic's text runs its help; any
    // other text shows.
    void canotBattleProcess(std::string errorText);
    // The accept of the cooldown question: "cdRecoverConfirm".
    void clearTokenCD(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void forceBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void strategyBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void canotEnter(engine::Object* sender, unsigned controlEvents = 0);
    void scaleRight();
    void resourceManagerDidFinishDownloadingWithSavedPath(int mapId, const char* path) override;
    void resourceManagerDownloadFailed(int mapId) override;
    void loadTokenCD();
    void refreshTokenCD();
    void cdCallback(engine::Object* sender, engine::Object* data);
    void stopTimerCallBack(engine::Object* sender, engine::Object* data);

    // --- Map-loaded steps ---
    // The tutorial start of the first powers and the intro film of a new player.
    void loadGuide();
    // The campaign entries: the new-campaign button above power 22, else one per campaign link.
    void loadCampaignBtns();
    void campaignBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void newCampaignBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    // The capture show after a won battle against a general's army (from power 3 on).
    void loadCapture();
    void showCapturePanel(engine::Object* node);
    void closeCapturePanel(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The help tab the result screen chose after a lost battle, once.
    void loadFailHelpPanel();
    // The reward box of a fully conquered power whose reward waits.
    void refeshRewardsButton(engine::Dictionary* reply);
    void rewardsButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    // The team-battle lobby of the player's army group, when the map lists it.
    void loadLegioPanel();
    // The campaign team room of a campaign the player fights in.
    void loadCampaignPanel();
    // Asks the activity site whether the player has a returning-player gift; the answer runs
    // the gift's script or "1101".
    void getOldPlayerAwardInfo();
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override;

    // --- Properties ---
    virtual engine::Array* getArmyInfos() const;
    virtual void setArmyInfos(engine::Array* infos);
    virtual engine::Array* getArmyViews() const;
    virtual void setArmyViews(engine::Array* views);
    virtual WKWarMapArmyPanel* getArmyPanel() const;
    virtual void setArmyPanel(WKWarMapArmyPanel* panel);
    virtual WKWarMapArmySpecialPanel* getSpecialArmyPanel() const;
    virtual void setSpecialArmyPanel(WKWarMapArmySpecialPanel* panel);
    virtual engine::ControlButton* getForceAttackBtn() const;
    virtual void setForceAttackBtn(engine::ControlButton* button);
    virtual engine::ControlButton* getMoveBtn() const;
    virtual void setMoveBtn(engine::ControlButton* button);
    virtual int getQueueMapID() const { return queueMapID_; }
    virtual void setQueueMapID(int id) { queueMapID_ = id; }
    virtual bool getIsForceAttack() const { return isForceAttack_; }
    virtual void setIsForceAttack(bool force) { isForceAttack_ = force; }
    virtual engine::Sprite* getArmyTalk() const;
    virtual void setArmyTalk(engine::Sprite* talk);
    virtual engine::ControlButton* getChooseBtn() const;
    virtual void setChooseBtn(engine::ControlButton* button);
    virtual engine::Point getCameraOffset() const { return cameraOffset_; }
    virtual void setCameraOffset(const engine::Point& offset) { cameraOffset_ = offset; }
    virtual engine::ControlButton* getBtn() const;
    virtual void setBtn(engine::ControlButton* button);
    virtual engine::Sprite* getHightLightArmy() const;
    virtual void setHightLightArmy(engine::Sprite* glow);
    virtual WKCDTimerLabel* getTokenCDLabel() const;
    virtual void setTokenCDLabel(WKCDTimerLabel* label);
    virtual engine::Sprite* getTokenCDBg() const;
    virtual void setTokenCDBg(engine::Sprite* background);
    virtual int getLastChooseArmyIndex() const { return lastChooseArmyIndex_; }
    virtual void setLastChooseArmyIndex(int index) { lastChooseArmyIndex_ = index; }
    virtual engine::Array* getCampaignBtns() const;
    virtual void setCampaignBtns(engine::Array* buttons);
    virtual engine::ControlButton* getRewardsButton() const;
    virtual void setRewardsButton(engine::ControlButton* button);
    virtual int getTryTime() const { return tryTime_; }
    virtual void setTryTime(int tries) { tryTime_ = tries; }
    virtual bool getIsGuideFightOver() const { return isGuideFightOver_; }
    virtual void setIsGuideFightOver(bool over) { isGuideFightOver_ = over; }
    virtual engine::ControlButton* getStrategyBtn() const;
    virtual void setStrategyBtn(engine::ControlButton* button);
    virtual engine::Dictionary* getNewCampaignInfo() const;
    virtual void setNewCampaignInfo(engine::Dictionary* info);

private:
    int powerId() const;
    // The marker's frame: the grey one of a defeated army.
    static std::string armyFrameName(WKWarMapArmyView* marker);

    engine::Ref<engine::Array> armyInfos_;
    engine::Ref<engine::Array> armyViews_;
    engine::Ref<WKWarMapArmyPanel> armyPanel_;
    engine::Ref<WKWarMapArmySpecialPanel> specialArmyPanel_;
    engine::Ref<engine::ControlButton> forceAttackBtn_;
    engine::Ref<engine::ControlButton> moveBtn_;
    int queueMapID_ = 0;
    bool isForceAttack_ = false;
    engine::Ref<engine::Sprite> armyTalk_;
    engine::Ref<engine::ControlButton> chooseBtn_;
    engine::Point cameraOffset_{1, 1};
    engine::Ref<engine::ControlButton> btn_;
    engine::Ref<engine::Sprite> hightLightArmy_;
    engine::Ref<WKCDTimerLabel> tokenCDLabel_;
    engine::Ref<engine::Sprite> tokenCDBg_;
    int lastChooseArmyIndex_ = -1;
    engine::Ref<engine::Array> campaignBtns_;
    engine::Ref<engine::ControlButton> rewardsButton_;
    int tryTime_ = 0;
    bool isGuideFightOver_ = false;
    engine::Ref<engine::ControlButton> strategyBtn_;
    engine::Ref<engine::Dictionary> newCampaignInfo_;
    WKWarMapStageWalk stageWalk_;
};
