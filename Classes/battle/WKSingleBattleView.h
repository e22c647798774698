// The full-screen player of the stored single battle: background and furniture, up to nine
// armies a side, the 0.04 s tick that plays the report's rounds, speed control and the hand-over
// to the result screen.
#pragma once

#include "framework/WKView.h"
#include "framework/WKAutoScaleView.h"

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

#include <memory>
#include <string>

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class Layer;
class Sprite;
}  // namespace engine

class CWTexture2DCache;
class WKSingleBattleArmy;
class WKSingleBattleReport;
class WKSingleBattleRound;
class WKSingleBattleTopLayer;
class WKSingleBattleXmlInfo;

class WKSingleBattleView : public WKAutoScaleView {
public:
    static constexpr float kUpdateInterval = 0.04f;
    static constexpr int kSplashTag = 777;
    static constexpr int kResultZOrder = 3;

    // The view of the record stored in the player data store; the design size passed is not used
    // (the battle is laid out on 1380 x 768). Null when set-up fails.
    static WKSingleBattleView* create(const engine::Size& windowSize, const engine::Size& designSize);

    // The factor of a speed: 1, 1.25, 1.75, 2 for speeds 1 to 4; 1 for anything else.
    static float factorOfSpeed(int speed);
    // The background picture name of a background key ("s30", "n1", ...).
    static std::string backgroundOfKey(const std::string& key);
    // Display name of a named general to the base name of its full-screen tactic picture.
    static engine::Dictionary* getScreenEffectDict();
    static void loadConfig();
    // A failed fight request's error text that the tutorial takes over: none.
    static bool isTriggerActionGuide(const std::string& text);
    // A text about having no war orders left: the tutorial's action guide 8 the first time, the
    // alert that the fight cannot go on later; other texts nothing.
    static void triggerActionGuide(const std::string& text);

    WKSingleBattleView();
    ~WKSingleBattleView() override;
    bool init(const engine::Size& windowSize, const engine::Size& designSize) override;
    using WKAutoScaleView::init;
    const char* getClassName() const override;
    // Coming back into a running scene speeds the engine up again while the battle plays;
    // leaving the scene in any way (removal, a replaced scene) puts the engine's speed back.
    void onEnter() override;
    void onExit() override;

    // --- Properties ---
    virtual engine::Object* getBattleBackTarget() const { return BattleBackTarget_.get(); }
    virtual void setBattleBackTarget(engine::Object* target) { BattleBackTarget_ = target; }
    virtual engine::MenuSelector getBattleBackHandler() const { return BattleBackHandler_; }
    virtual void setBattleBackHandler(engine::MenuSelector handler) { BattleBackHandler_ = handler; }
    virtual engine::Sprite* getplayercao() const;
    virtual engine::Sprite* getothercao() const;
    // A side's soldiers summed over its armies: wide, as nine armies of the report's int each
    // pass what an int holds.
    virtual long long getnowplayertotalhp() const { return nowplayertotalhp_; }
    virtual long long getnowothertotalhp() const { return nowothertotalhp_; }
    virtual long long getmaxplayertotalhp() const { return maxplayertotalhp_; }
    virtual long long getmaxothertotalhp() const { return maxothertotalhp_; }
    virtual engine::Layer* getUiLayer() const;
    virtual engine::Layer* getRenderLayer() const;
    virtual engine::Layer* getLogicLayer() const;
    virtual WKSingleBattleTopLayer* getViewLayer() const;
    virtual engine::Array* getArmyArray() const;
    virtual engine::Array* getEffectArray() const;
    virtual engine::Sprite* getDefendPicBg() const;
    virtual int getJunGong() const { return JunGong_; }
    virtual void setJunGong(int merit) { JunGong_ = merit; }
    virtual int getArmyId() const { return ArmyId_; }
    virtual void setArmyId(int id) { ArmyId_ = id; }
    virtual engine::ControlButton* getResultBtn() const;
    virtual bool getIsLocalXml() const { return IsLocalXml_; }
    virtual void setIsLocalXml(bool local) { IsLocalXml_ = local; }
    virtual engine::ControlButton* getSpeedBtn() const;
    virtual int getSpeed() const { return Speed_; }
    virtual void setSpeed(int speed) { Speed_ = speed; }
    virtual engine::Sprite* getAttackHead() const;
    virtual engine::Sprite* getDefendHead() const;
    // Kept for the callers; the view shows no defender picture from it.
    void setDefendPic(const std::string&) {}
    std::string getDefendPic() const { return std::string(); }

    // --- For armies, soldiers and effects ---
    WKSingleBattleArmy* getArmyByIndex(int index) const;
    CWTexture2DCache* getCache() const { return cache_.get(); }
    int getRoundIndex() const { return roundIndex_; }
    float get_update_interval() const { return kUpdateInterval; }
    // The record stored when the view was made, kept by the view: a record stored later (a new
    // fight) does not change the battle playing. Null when none was stored.
    WKSingleBattleXmlInfo* getRecord() const;
    // The report of that record, or null.
    WKSingleBattleReport* getReport() const;
    // The round at `getRoundIndex`, or null past the last.
    WKSingleBattleRound* getCurrentRound() const;
    bool hasEnded() const { return ended_; }
    float speedToFactor() const { return factorOfSpeed(Speed_); }

    // --- Set-up steps ---
    std::string getBackGroundPic() const;
    void loadUI();
    void loadResource();
    void createArmy();
    void hideResultButton(bool flag);

    // --- The loop ---
    void mainLine(float dt);
    void round();
    void update();
    void render();
    void refreshTurn(WKSingleBattleRound* round);
    void zhanfa_over();
    void speed(engine::Object* sender);
    void speedTapped(engine::Object* sender, unsigned controlEvent);
    void endTapped(engine::Object* sender, unsigned controlEvent);
    // Stops the battle and opens the result screen; once per view.
    void end(engine::Object* sender);
    void endAfterDelay();

private:
    void showSplash(WKSingleBattleRound* round);
    engine::Sprite* makeBar(bool attacker);
    void makePlate(bool attacker, engine::Sprite* bar);
    engine::Sprite* makeHead(bool attacker);
    void setSpeedButtonPicture();

    // Not retained: the screen that started the battle may go while it plays; then it reads null.
    engine::WeakRef<engine::Object> BattleBackTarget_;
    engine::MenuSelector BattleBackHandler_ = nullptr;
    engine::Ref<engine::Sprite> playercao_;
    engine::Ref<engine::Sprite> othercao_;
    long long nowplayertotalhp_ = 0;
    long long nowothertotalhp_ = 0;
    long long maxplayertotalhp_ = 0;
    long long maxothertotalhp_ = 0;
    engine::Ref<engine::Layer> UiLayer_;
    engine::Ref<engine::Layer> RenderLayer_;
    engine::Ref<engine::Layer> LogicLayer_;
    engine::Ref<WKSingleBattleTopLayer> ViewLayer_;
    engine::Ref<engine::Array> ArmyArray_;
    engine::Ref<engine::Array> EffectArray_;
    engine::Ref<engine::Sprite> DefendPicBg_;
    int JunGong_ = 0;
    int ArmyId_ = 0;
    engine::Ref<engine::ControlButton> ResultBtn_;
    bool IsLocalXml_ = false;
    engine::Ref<engine::ControlButton> SpeedBtn_;
    int Speed_ = 1;
    engine::Ref<engine::Sprite> AttackHead_;
    engine::Ref<engine::Sprite> DefendHead_;

    engine::Ref<WKSingleBattleXmlInfo> record_;
    std::unique_ptr<CWTexture2DCache> cache_;
    float threshold_ = 7;
    float counter_ = 0;
    int roundIndex_ = 0;
    bool ended_ = false;    // all rounds played (closing) or ended
    bool resultShown_ = false;
    bool speedApplied_ = false;  // this view set the engine's time scale and must put it back
};
