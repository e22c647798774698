// The conquest war-map scene: one power as a row of route pages turned by two arrows or a
// swipe, an army marker per computer-controlled army, the army panel, the resource panel, the
// stage-chooser button, the reward box and the name plate; its requests load the power, claim
// the reward and walk the power lists to the stage chooser.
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
class WKVWarMapArmyPanel;
class WKVWarMapArmyView;
class WKVWarMapResourcePanel;
class WKVWarMapScene;
class WKWarMapArmyPanel;
class WKWarMapArmySpecialPanel;

// Turns horizontal swipes of 50 or more (design units) into page turns of its scene.
class WKVWarMapSceneTouchLayer : public WKView {
public:
    static WKVWarMapSceneTouchLayer* create();
    const char* getClassName() const override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    virtual engine::Point getTouchPos() const { return touchPos_; }
    virtual void setTouchPos(const engine::Point& position) { touchPos_ = position; }
    // Not retained; null once the scene is gone.
    virtual WKVWarMapScene* getScene() const;
    virtual void setScene(WKVWarMapScene* scene);

private:
    engine::Point touchPos_;
    engine::WeakRef<WKVWarMapScene> scene_;
};

class WKVWarMapScene : public WKBaseScene, public WKResourceManagerDelegate {
public:
    // The smallest horizontal swipe that turns a page.
    static constexpr float kSwipeDistance = 50;

    // The scene of the war map shown, else null.
    static WKVWarMapScene* getCurInstance();
    // A scene for the window at the design size 960 x 640, recorded as the current one; null
    // when it does not initialise.
    static WKVWarMapScene* create();
    // The same with the sizes given, not recorded.
    static WKVWarMapScene* create(const engine::Size& windowSize, const engine::Size& designSize);
    // The battle-refusal hook: the orders' cooldown offers its help once; other refusals show.
    static void canotBattleProcess(const std::string& error);

    WKVWarMapScene();
    ~WKVWarMapScene() override;
    bool init(const engine::Size& windowSize, const engine::Size& designSize) override;
    using WKBaseScene::init;
    const char* getClassName() const override;

    // --- Layout ---
    // The pages of the current power from its map description.
    void loadBg();
    // The markers of the record's armies on their pages, the legion button, the name plate and
    // the arrows.
    void loadArmys();
    // One page left or right; the sound and the tutorial's hook in any case.
    void pre(engine::Object* sender, unsigned controlEvents = 0);
    void next(engine::Object* sender, unsigned controlEvents = 0);
    // The army panel for marker `index`; nothing outside the markers.
    void showArmyPanel(int index);
    // The marker of an army on any page, or null.
    WKVWarMapArmyView* getArmyView(int armyId) const;
    // Turns until the marker's page shows.
    void moveToArmyView(WKVWarMapArmyView* marker);
    void closeArmyView(engine::Object* sender);
    void scaleRight();
    // The legion button: the army group's team-battle lobby.
    void legion(engine::Object* sender, unsigned controlEvents = 0);
    // The enemy-troop popup; no control of the scene is bound to it.
    void strategyBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void forceBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void moveBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void loadLastChooseArmy();
    // The speech bubble and glow on marker `index`, then its page.
    void moveToArmyViewIndex(int index);

    // --- Requests and replies ---
    // Loads a power (0: the player's current map).
    void loadUnits(int powerId, bool showBusy);
    // A loaded map ("enter") replaces the record, the pages and markers, then the campaign
    // entries, and last opens the room of a campaign under way.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void loadMapData(engine::Dictionary* reply);
    void loadFailHelpPanel();
    void refeshRewardsButton(engine::Dictionary* reply);
    void rewardsButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    void clearTokenCD(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void canotEnter(engine::Object* sender, unsigned controlEvents = 0);
    void loadTokenCD();
    void refreshTokenCD();
    void cdCallback(engine::Object* sender, engine::Object* dictionary);
    void stopTimerCallBack(engine::Object* sender, engine::Object* dictionary);

    // --- Stage queue and campaign entry ---
    void chooseBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void queueMaps();
    void loadPowerListData(engine::Dictionary* reply);
    void newCampaignBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void campaignBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    // The entries again from the record: "新战役" above power 22, else one per named campaign link.
    void loadCampaignBtns();
    // The team room of the player's campaign when the record says one is under way.
    void loadCampaignPanel();
    // The team lobby of each listed army that is the player's army group.
    void loadLegioPanel();

    // --- Tutorial start ---
    void loadGuide();
    WKVWarMapArmyView* findCurNotCompleteArmyView() const;
    // Asks the activity site whether the player has a returning-player gift (the tutorial waits
    // meanwhile); its answer runs the gift's script or "1101".
    void getOldPlayerAwardInfo();
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override;
    // The capture show after a won battle against a general's army (from power 3 on); its
    // general's panel opens after 6.5 s and closing it ends the show.
    void loadCapture();
    void showCapturePanel(engine::Object* node);
    void closeCapturePanel(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The lookup's address: the activity site's base (only a web address with a host), the
    // platform account name and id, the system and server; every value percent-encoded. Empty
    // when the base is not a web address.
    static std::string oldPlayerAwardURL(const std::string& base);

    void resourceManagerDidFinishDownloadingWithSavedPath(int mapId, const char* path) override;
    void resourceManagerDownloadFailed(int mapId) override;

    // --- Properties ---
    virtual engine::Array* getArmyInfos() const;
    virtual void setArmyInfos(engine::Array* infos);
    virtual engine::Array* getArmyViews() const;
    virtual void setArmyViews(engine::Array* views);
    virtual bool getIsForceAttack() const { return isForceAttack_; }
    virtual void setIsForceAttack(bool force) { isForceAttack_ = force; }
    virtual engine::Sprite* getArmyTalk() const;
    virtual void setArmyTalk(engine::Sprite* talk);
    virtual engine::ControlButton* getChooseBtn() const;
    virtual void setChooseBtn(engine::ControlButton* button);
    virtual engine::ControlButton* getMoveBtn() const;
    virtual void setMoveBtn(engine::ControlButton* button);
    // The older design's army panels; this scene never fills them.
    virtual WKWarMapArmyPanel* getArmyPanel() const;
    virtual void setArmyPanel(WKWarMapArmyPanel* panel);
    virtual WKWarMapArmySpecialPanel* getSpecialArmyPanel() const;
    virtual void setSpecialArmyPanel(WKWarMapArmySpecialPanel* panel);
    virtual engine::ControlButton* getForceAttackBtn() const;
    virtual void setForceAttackBtn(engine::ControlButton* button);
    virtual engine::Sprite* getHightLightArmy() const;
    virtual void setHightLightArmy(engine::Sprite* glow);
    virtual int getLastChooseArmyIndex() const { return lastChooseArmyIndex_; }
    virtual void setLastChooseArmyIndex(int index) { lastChooseArmyIndex_ = index; }
    virtual engine::Array* getCampaignBtns() const;
    virtual void setCampaignBtns(engine::Array* buttons);
    virtual engine::ControlButton* getRewardsButton() const;
    virtual void setRewardsButton(engine::ControlButton* button);
    virtual int getTryTime() const { return tryTime_; }
    virtual void setTryTime(int tries) { tryTime_ = tries; }
    virtual engine::Dictionary* getNewCampaignInfo() const;
    virtual void setNewCampaignInfo(engine::Dictionary* info);
    virtual engine::Array* getVLineBg() const;
    virtual void setVLineBg(engine::Array* pages);
    virtual int getVMapIndex() const { return vMapIndex_; }
    virtual void setVMapIndex(int index) { vMapIndex_ = index; }
    virtual engine::Array* getVMapList() const;
    virtual void setVMapList(engine::Array* names);
    virtual engine::ControlButton* getVPre() const;
    virtual void setVPre(engine::ControlButton* button);
    virtual engine::ControlButton* getVNext() const;
    virtual void setVNext(engine::ControlButton* button);
    virtual engine::Sprite* getVMapName() const;
    virtual void setVMapName(engine::Sprite* name);
    virtual engine::Sprite* getVMapNameBg() const;
    virtual void setVMapNameBg(engine::Sprite* plate);
    virtual WKVWarMapArmyPanel* getVArmyPanel() const;
    virtual void setVArmyPanel(WKVWarMapArmyPanel* panel);
    virtual WKVWarMapResourcePanel* getVResourcePanel() const;
    virtual void setVResourcePanel(WKVWarMapResourcePanel* panel);
    virtual engine::ControlButton* getLegionBtn() const;
    virtual void setLegionBtn(engine::ControlButton* button);
    virtual engine::Dictionary* getLegionArmyInfo() const;
    virtual void setLegionArmyInfo(engine::Dictionary* info);

private:
    int powerId() const;
    // Moves every page by `pages` page widths (negative: left), animated or at once.
    void movePages(int pages, bool animated);

    engine::Ref<engine::Array> armyInfos_;
    engine::Ref<engine::Array> armyViews_;
    bool isForceAttack_ = false;
    engine::Ref<engine::Sprite> armyTalk_;
    engine::Ref<engine::ControlButton> chooseBtn_;
    engine::Ref<engine::ControlButton> moveBtn_;
    engine::Ref<WKWarMapArmyPanel> armyPanel_;
    engine::Ref<WKWarMapArmySpecialPanel> specialArmyPanel_;
    engine::Ref<engine::ControlButton> forceAttackBtn_;
    engine::Ref<engine::Sprite> hightLightArmy_;
    engine::Ref<WKCDTimerLabel> tokenCDLabel_;
    int lastChooseArmyIndex_ = -1;
    engine::Ref<engine::Array> campaignBtns_;
    engine::Ref<engine::ControlButton> rewardsButton_;
    int tryTime_ = 0;
    engine::Ref<engine::Dictionary> newCampaignInfo_;
    engine::Ref<engine::Array> vLineBg_;
    int vMapIndex_ = 0;
    engine::Ref<engine::Array> vMapList_;
    engine::Ref<engine::ControlButton> vPre_;
    engine::Ref<engine::ControlButton> vNext_;
    engine::Ref<engine::Sprite> vMapName_;
    engine::Ref<engine::Sprite> vMapNameBg_;
    engine::Ref<WKVWarMapArmyPanel> vArmyPanel_;
    engine::Ref<WKVWarMapResourcePanel> vResourcePanel_;
    engine::Ref<engine::ControlButton> legionBtn_;
    engine::Ref<engine::Dictionary> legionArmyInfo_;
    WKWarMapStageWalk stageWalk_;
};
