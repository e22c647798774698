// The silver-mine battle: a zoomable map of mine cells filled from the server, polled every
// 5 seconds, with the army, the marks on the cells, fight replays, the end of the battle and
// leaving. The battle state itself is the player data manager's `WKSilverBattleXmlInfo`.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "framework/WKAutoScaleView.h"

#include <string>

namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class LayerColor;
class Sprite;
}

class WKBattleTimerLabel;
class WKDraughtView;

class WKSilverBattleView : public WKAutoScaleView {
public:
    // The design size both openers use.
    static constexpr float kDesignWidth = 1000;
    static constexpr float kDesignHeight = 640;
    static constexpr float kPollInterval = 5.0f;
    static constexpr int kArmyMoveTag = 1;

    // A new view that asks for the battle ("silver_init") and polls it; null when it cannot be built.
    static WKSilverBattleView* create(const engine::Size& windowSize, const engine::Size& designSize);

    WKSilverBattleView();
    ~WKSilverBattleView() override;
    bool init(const engine::Size& windowSize, const engine::Size& designSize) override;
    const char* getClassName() const override;

    // The reply router: an error text shows in an alert and nothing else happens; otherwise the
    // tag decides. Until a first fill has succeeded only "silver_init" (and "quit") are read.
    void requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error) override;

    // The map decorations of "datafiles/silverPos.plist".
    void loadSilverPics();
    // The poll: "refresh" tagged "silver_update" without the busy sign, or "silver_init" again
    // while no first fill has succeeded.
    void refreshSilver(float dt);
    // Asks the player to confirm leaving; `sendCmdQuit` sends "quit".
    void cmdQuit();
    void sendCmdQuit();

    // --- The board ---
    // Map x of the marks of a cell in `column`; map-picture y below the top of the marks of (row, column).
    static int getPosX(int column);
    static int getPosY(int row, int column);
    void addSilverUnits();
    void updateSilverUnits();
    void addSelfArmyView();
    // Glides the army marker to the cell in 0.5 s (action tagged 1) when it is elsewhere, then
    // renews the footprints.
    void moveArmyView(int row, int column);
    void showBoots();
    void updateFlagAndSword();
    void showFlag(int row, int column, int nation);
    void showSword(int row, int column);
    void updateShadows();
    void addShadows();
    void updateDoubleBuff();
    // Green counts of the last detection, each fading out over 8 s.
    void updateDetectRound();

    // --- Status panel ---
    // The status panel (background, title, troops, ability buttons, defence count, levels,
    // countdowns) and the controls at the window's edges: the inspiration countdown and
    // buttons, conscription, back, the mine, decoy and detect buttons, the three hints, the
    // nation bonus, the mining line and the alliance pictures.
    void loadUI();
    // Countdowns in whole seconds of the state's milliseconds, restarted.
    void updateActionCD();
    // Also the mine button: disabled with its other picture while mining cools down.
    void updateMiningCD();
    void updateMiningInfo();
    // `InspireTimer` from the inspiration's cooldown, restarted.
    void updateInspireCD();
    // `SoldierNum`: the player's troops over their maximum.
    void updateForces();
    // The own nation's bonus level (last record wins) and the alliance picture.
    void updateNationBuff();
    // Ability k lit when "k" is among the comma-separated numbers of the inspiration's `Ability`.
    void updateAbility();
    bool isHaveAbility(int ability) const;
    // The tooltip of an ability button (its tag), fading out over 3 s; it replaces the one before.
    void showAbilityTip(engine::Object* sender, unsigned event);

    // --- Orders ---
    // The buttons of the tokens held, from the bottom-left corner 58 s apart; a mode's button
    // lit while its mode is on. A token that runs out takes its hint with it.
    void updateTokens();
    void cmdMove(engine::Object* sender, unsigned event);
    void cmdMolest(engine::Object* sender, unsigned event);
    void cmdAttack(engine::Object* sender, unsigned event);
    // Conscription without a mode; with one, the token only cancels it.
    void cmdRepopulation(engine::Object* sender, unsigned event);
    // A tap on empty map switches every mode off; the touch goes on as found.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;
    void cmdMine(engine::Object* sender, unsigned event);
    // Inspiration for merit at once; for gold only after the player accepts its price.
    void cmdNormalInspire(engine::Object* sender, unsigned event);
    // The conscription page "zhengbing" over the view, with a close button; closing it shows the
    // troops conscripted there.
    void cmdDraught(engine::Object* sender, unsigned event);
    void closeDraughtView(engine::Object* sender, unsigned event);
    void cmdGoldInsprite(engine::Object* sender, unsigned event);
    void cmdDetect(engine::Object* sender, unsigned event);
    void sendCmdDetect(engine::Object* sender, unsigned event);
    void cmdShadow(engine::Object* sender, unsigned event);
    void sendCmdShadow(engine::Object* sender, unsigned event);

    virtual void moveSilver(int row, int column, int useToken);
    virtual void attackSilver(int row, int column, int useToken);
    virtual void molest(int row, int column);
    // A centred message in `colour` that fades out over 4 s.
    virtual void showTip(const std::string& text, const engine::Color3B& colour);

    // Tutorial marks: "mine" lights the mine button; "home" frames the three home cells on the
    // map and "cd" the action countdown, both among the guide's drawn marks; anything else nothing.
    void markSilverBattle(const std::string& part);

    // The map picture: parent of the cells and of every mark.
    virtual engine::Sprite* getContentView() const;
    virtual void setContentView(engine::Sprite* view);
    // Of `WKSilverUnit`, in the order of the state's cell list.
    virtual engine::Array* getSilverUnits() const;
    virtual void setSilverUnits(engine::Array* units);
    virtual engine::Sprite* getArmyView() const;
    virtual void setArmyView(engine::Sprite* view);
    virtual bool getDidAttackToken() const { return didAttackToken_; }
    virtual void setDidAttackToken(bool on) { didAttackToken_ = on; }
    virtual bool getDidMolestToken() const { return didMolestToken_; }
    virtual void setDidMolestToken(bool on) { didMolestToken_ = on; }
    virtual bool getDidMoveToken() const { return didMoveToken_; }
    virtual void setDidMoveToken(bool on) { didMoveToken_ = on; }
    virtual engine::Array* getTokenArray() const;
    virtual void setTokenArray(engine::Array* buttons);
    virtual engine::Array* getFlagArray() const;
    virtual void setFlagArray(engine::Array* flags);
    virtual engine::Array* getSwordArray() const;
    virtual void setSwordArray(engine::Array* swords);
    virtual engine::Array* getShadowArray() const;
    virtual void setShadowArray(engine::Array* shadows);
    virtual engine::Sprite* getDoubleBuffView() const;
    virtual void setDoubleBuffView(engine::Sprite* mark);
    virtual engine::Array* getAbilitys() const;
    virtual void setAbilitys(engine::Array* buttons);

    virtual engine::ControlButton* getMineBtn() const;
    virtual void setMineBtn(engine::ControlButton* button);
    virtual engine::ControlButton* getDetectBtn() const;
    virtual void setDetectBtn(engine::ControlButton* button);
    // Null when the player may not create a decoy.
    virtual engine::ControlButton* getShadowBtn() const;
    virtual void setShadowBtn(engine::ControlButton* button);
    virtual engine::LayerColor* getHudView() const;
    virtual void setHudView(engine::LayerColor* view);
    virtual WKBattleTimerLabel* getActionTimer() const;
    virtual void setActionTimer(WKBattleTimerLabel* label);
    virtual WKBattleTimerLabel* getMiningTimer() const;
    virtual void setMiningTimer(WKBattleTimerLabel* label);
    virtual engine::LabelTTF* getAttackLv() const;
    virtual void setAttackLv(engine::LabelTTF* label);
    virtual engine::LabelTTF* getDefendLv() const;
    virtual void setDefendLv(engine::LabelTTF* label);
    virtual engine::LabelTTF* getDefNum() const;
    virtual void setDefNum(engine::LabelTTF* label);
    virtual engine::Sprite* getWeiShuAlly() const;
    virtual void setWeiShuAlly(engine::Sprite* sprite);
    virtual engine::Sprite* getWeiWuAlly() const;
    virtual void setWeiWuAlly(engine::Sprite* sprite);
    virtual engine::Sprite* getWuShuAlly() const;
    virtual void setWuShuAlly(engine::Sprite* sprite);
    virtual engine::LabelTTF* getNationBuffDesc() const;
    virtual void setNationBuffDesc(engine::LabelTTF* label);
    virtual engine::Sprite* getNationBuffPic() const;
    virtual void setNationBuffPic(engine::Sprite* sprite);
    virtual engine::LabelTTF* getMiningInfo() const;
    virtual void setMiningInfo(engine::LabelTTF* label);
    virtual engine::ControlButton* getNormalInspire() const;
    virtual void setNormalInspire(engine::ControlButton* button);
    // Hidden for VIP levels up to 4.
    virtual engine::ControlButton* getGoldInspire() const;
    virtual void setGoldInspire(engine::ControlButton* button);
    virtual engine::ControlButton* getPopulation() const;
    virtual void setPopulation(engine::ControlButton* button);
    // The conscription page last opened, or null.
    virtual WKDraughtView* getDraughtView() const;
    virtual void setDraughtView(WKDraughtView* page);
    virtual engine::LabelTTF* getSoldierNum() const;
    virtual void setSoldierNum(engine::LabelTTF* label);
    virtual engine::Sprite* getAbilityTip() const;
    virtual void setAbilityTip(engine::Sprite* tip);
    virtual engine::LabelTTF* getMolestTip() const;
    virtual void setMolestTip(engine::LabelTTF* label);
    virtual engine::LabelTTF* getAttackTip() const;
    virtual void setAttackTip(engine::LabelTTF* label);
    virtual engine::LabelTTF* getMoveTip() const;
    virtual void setMoveTip(engine::LabelTTF* label);
    virtual WKBattleTimerLabel* getInspireTimer() const;
    virtual void setInspireTimer(WKBattleTimerLabel* label);

    // The back button at the top-right corner (its tap asks to leave); null before the first fill.
    engine::ControlButton* backButton() const;


    // True once a "silver_init" reply has filled the view.
    bool isFilled() const { return filled_; }

private:
    void firstFill(engine::Dictionary* reply);
    void refreshReply(engine::Dictionary* reply);
    void updateSequence();
    // Stores the fight of `reply` (which holds "battlereport") and opens the battle player over
    // the view unless one plays already.
    void replayFight(engine::Dictionary* reply);
    void leave();
    // Flips one mode; switching it on switches the others off.
    void switchMode(bool* flag, engine::LabelTTF* hint, engine::Object* sender);
    void cancelModes();
    void sendGoldInspire(engine::Object* sender, unsigned event);
    void inspirationReply(const std::string& tag, engine::Dictionary* reply);
    // Spends gold through `accept` after the player confirms (unless the player's switch for
    // `id` says not to ask).
    void confirmGold(int id, const char* format, int cost, engine::ControlSelector accept);
    engine::ControlButton* sideButton(const char* frame, engine::Size size, engine::Point anchor, engine::Point at,
                                      engine::ControlSelector action);
    void setBackBtn(engine::ControlButton* button);
    // Before the first fill the player is in no fight: back leaves at once.
    void cmdQuitTapped(engine::Object* sender, unsigned event);
    // The back button at the top-right corner, made once: with the panel, or alone when the
    // first fill is refused.
    void makeBackButton();
    // True while a fight plays on the top layer.
    bool fightPlaying() const;
    void pollErrorAlertClosed(engine::Object* sender, unsigned event);
    void endAlertConfirmed(engine::Object* sender, unsigned event);
    void quitConfirmed(engine::Object* sender, unsigned event);
    void quitCancelled(engine::Object* sender, unsigned event);
    // The place of a mark's top-left corner: (getPosX + dx, M - getPosY - dy).
    engine::Point markPoint(int row, int column, float dx, float dy) const;
    engine::Sprite* addMark(const char* frame, int row, int column, float dx, float dy);
    int mapHeight() const;
    void removeAll(engine::Array* marks);

    engine::Ref<engine::Sprite> contentView_;
    engine::Ref<engine::Array> silverUnits_;
    engine::Ref<engine::Sprite> armyView_;
    bool didAttackToken_ = false;
    bool didMolestToken_ = false;
    bool didMoveToken_ = false;
    engine::Ref<engine::Array> tokenArray_;
    engine::Ref<engine::Array> flagArray_;
    engine::Ref<engine::Array> swordArray_;
    engine::Ref<engine::Array> shadowArray_;
    engine::Ref<engine::Sprite> doubleBuffView_;
    engine::Ref<engine::Array> abilitys_;
    engine::Ref<engine::ControlButton> mineBtn_;
    engine::Ref<engine::ControlButton> detectBtn_;
    engine::Ref<engine::ControlButton> shadowBtn_;
    engine::Ref<engine::LayerColor> hudView_;
    engine::Ref<engine::Sprite> abilityTip_;
    engine::Ref<engine::LabelTTF> soldierNum_;
    engine::Ref<engine::ControlButton> population_;
    engine::Ref<WKDraughtView> draughtView_;
    engine::Ref<WKBattleTimerLabel> actionTimer_;
    engine::Ref<WKBattleTimerLabel> miningTimer_;
    engine::Ref<WKBattleTimerLabel> inspireTimer_;
    engine::Ref<engine::ControlButton> backBtn_;
    engine::Ref<engine::LabelTTF> attackLv_;
    engine::Ref<engine::LabelTTF> defendLv_;
    engine::Ref<engine::LabelTTF> defNum_;
    engine::Ref<engine::Sprite> weiShuAlly_;
    engine::Ref<engine::Sprite> weiWuAlly_;
    engine::Ref<engine::Sprite> wuShuAlly_;
    engine::Ref<engine::LabelTTF> nationBuffDesc_;
    engine::Ref<engine::Sprite> nationBuffPic_;
    engine::Ref<engine::LabelTTF> miningInfo_;
    engine::Ref<engine::ControlButton> normalInspire_;
    engine::Ref<engine::ControlButton> goldInspire_;
    engine::Ref<engine::LabelTTF> molestTip_;
    engine::Ref<engine::LabelTTF> attackTip_;
    engine::Ref<engine::LabelTTF> moveTip_;
    bool filled_ = false;
    bool pollErrorShowing_ = false;
    bool initRefusalShown_ = false;  // a refused first fill is told once, then asked again quietly
    // Fights that came while another played, each kept for its own turn.
    engine::Ref<engine::Array> waitingFights_;
    bool fightShowing_ = false;
    std::string lastReplayedReport_;
};
