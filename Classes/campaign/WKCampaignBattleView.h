// The full-screen view of a running real-time campaign: the block grid on the battle picture,
// the start handshake and the four-second poll, the head-up display with the time rating, the
// tokens, the enemy skill list and the effects, and the hand-over to the result layer.
#pragma once

#include "framework/WKAutoScaleView.h"

#include "engine/base/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class LabelTTF;
class Sprite;
class String;
}  // namespace engine

class WKBattleTimerLabel;
class WKCampaignBattleBlockInfo;
class WKCampaignBattleXmlInfo;
class WKCampaignBlock;
class WKCampaignMapView;

// Replies arrive through `__requestDidFinish`; the state record lives in the player data
// manager from the first team-info reply to the view's end. Once ended (`endCampaign`), replies
// change nothing any more.
class WKCampaignBattleView : public WKAutoScaleView {
public:
    // The view of a campaign, waiting for its start; null when it does not initialise.
    static WKCampaignBattleView* create(int campaignId);

    WKCampaignBattleView();
    ~WKCampaignBattleView() override;
    // Window-sized over a 1000 × 600 design; sends "ready".
    bool init(int campaignId);
    using WKAutoScaleView::init;
    const char* getClassName() const override;

    virtual int getCampaign() const { return campaign_; }
    virtual void setCampaign(int campaign) { campaign_ = campaign; }
    virtual WKCampaignMapView* getContentView() const;
    virtual void setContentView(WKCampaignMapView* map);
    virtual WKBattleTimerLabel* getStartTimer() const;
    virtual void setStartTimer(WKBattleTimerLabel* timer);
    virtual engine::LabelTTF* getEstimate() const;
    virtual void setEstimate(engine::LabelTTF* label);
    virtual WKBattleTimerLabel* getEstimateTimer() const;
    virtual void setEstimateTimer(WKBattleTimerLabel* timer);
    virtual WKBattleTimerLabel* getActionTimer() const;
    virtual void setActionTimer(WKBattleTimerLabel* timer);
    virtual engine::Array* getBlockArray() const;
    virtual void setBlockArray(engine::Array* blocks);
    virtual engine::Array* getChestArray() const;
    virtual void setChestArray(engine::Array* chests);
    // Not retained: null when the own army has no node (or it is gone).
    virtual WKCampaignBlock* getSelfBlock() const;
    virtual void setSelfBlock(WKCampaignBlock* block);
    virtual int getBeginTime() const { return beginTime_; }
    virtual void setBeginTime(int milliseconds) { beginTime_ = milliseconds; }
    virtual int getLimitTimeStep() const { return limitTimeStep_; }
    virtual void setLimitTimeStep(int step) { limitTimeStep_ = step; }
    virtual engine::Array* getLimitTime() const;
    virtual void setLimitTime(engine::Array* thresholds);
    virtual engine::Array* getTokenArray() const;
    virtual void setTokenArray(engine::Array* tokens);
    virtual engine::Array* getSelfTokenArray() const;
    virtual void setSelfTokenArray(engine::Array* buttons);
    virtual engine::Sprite* getMagicBoard() const;
    virtual void setMagicBoard(engine::Sprite* board);
    virtual engine::Sprite* getTokenBoard() const;
    virtual void setTokenBoard(engine::Sprite* board);
    virtual WKBattleTimerLabel* getTokenTimer() const;
    virtual void setTokenTimer(WKBattleTimerLabel* timer);
    virtual engine::Dictionary* getSkillDict() const;
    virtual void setSkillDict(engine::Dictionary* skills);
    virtual engine::Array* getArrowArray() const;
    virtual void setArrowArray(engine::Array* arrows);
    virtual engine::ControlButton* getTimeAddBtn() const;
    virtual void setTimeAddBtn(engine::ControlButton* button);
    virtual engine::LabelTTF* getTimeAddTip() const;
    virtual void setTimeAddTip(engine::LabelTTF* label);
    virtual engine::LabelTTF* getSelfForces() const;
    virtual void setSelfForces(engine::LabelTTF* label);
    virtual engine::Sprite* getSelfChestPic() const;
    virtual void setSelfChestPic(engine::Sprite* sprite);
    virtual engine::LabelTTF* getSelfChestNum() const;
    virtual void setSelfChestNum(engine::LabelTTF* label);
    virtual engine::Array* getTrapUIs() const;
    virtual void setTrapUIs(engine::Array* nodes);
    virtual int getTrapBlockIndex() const { return trapBlockIndex_; }
    virtual void setTrapBlockIndex(int index) { trapBlockIndex_ = index; }

    // --- Map, grid and draw order ---
    void startBattle();
    void offSetCamera();
    void updateBlock();
    void sortBlock();
    WKCampaignBlock* hasSoldier(const std::string& name) const;
    int getIndexOfBlock(int x, int y) const;
    bool canBlockMove(WKCampaignBattleBlockInfo* blockInfo) const;
    // A tap at a point of the map node's coordinates.
    void touchProcess(const engine::Point& point);
    void touchBlock(int x, int y);
    void moveBlock(int x, int y, WKCampaignBattleBlockInfo* blockInfo);
    void attackBlock(int x, int y, WKCampaignBattleBlockInfo* blockInfo);
    void updateArrows();
    void removeArrows();

    // --- Life cycle and the loop with the server ---
    void getReady();
    void refresh(float dt = 0);
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void update(float dt = 0);
    void endCampaign();
    // True once `endCampaign` ran.
    bool isEnded() const { return ended_; }

    // --- Head-up display and time rating ---
    void loadUI();
    void updateUI();
    void updateForces();
    static std::string getEstimateStr(int grade);
    engine::String* getCampaignName() const;
    void giveUpPress(engine::Object* sender, unsigned controlEvents = 0);
    void giveUp_cmd(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void draughtPress(engine::Object* sender, unsigned controlEvents = 0);
    void timeAddBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void timeAdd_cmd(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void showMessage(const std::string& colour, const std::string& text);
    // The grade the elapsed seconds have reached against `limitTime`.
    int gradeOf(int elapsedSeconds) const;
    int elapsedSeconds() const;

    // --- Tokens, enemy skills and effects ---
    void updateSelfToken();
    void tokenPress(engine::Object* sender, unsigned controlEvents = 0);
    void updateUseToken();
    void updateBlockSkillInfo(WKCampaignBlock* node, int& n);
    void updateSkillInfo();
    void addSkillEffect();
    void addBuffEffect(engine::Object* list);
    static std::string getTokenStr(int token);
    static std::string getUseTokenStr(int token);
    static std::string getTokenPic(int token);
    static std::string getSkillName(int skill);
    static std::string getSkillIcon(int skill);
    static engine::Array* getSkillEffectPics(int skill);
    static engine::Array* getBuffEffectPics(int skill);

private:
    WKCampaignBattleXmlInfo* record() const;
    WKCampaignBattleBlockInfo* selfRecord() const;
    engine::Point gridOrigin() const;
    float mapHeight() const;
    // Sends a campaign command with decimal "x" and "y".
    void sendPlace(const char* command, int x, int y);
    void sendCampaign(const char* command, engine::Dictionary* parameters, const char* tag, bool indicator);
    void showAlert(const std::string& text);
    // A failed start leaves nothing on the screen that swallows touches.
    void giveUpWaiting();
    void removeSelfLater();
    // Skill entries whose army left the map go with it.
    void dropSkillsOfGoneArmies();

    int campaign_ = 0;
    engine::Ref<WKCampaignMapView> contentView_;
    engine::Ref<WKBattleTimerLabel> startTimer_;
    engine::Ref<engine::LabelTTF> estimate_;
    engine::Ref<WKBattleTimerLabel> estimateTimer_;
    engine::Ref<WKBattleTimerLabel> actionTimer_;
    engine::Ref<engine::Array> blockArray_;
    engine::Ref<engine::Array> chestArray_;
    engine::WeakRef<engine::Node> selfBlock_;
    int beginTime_ = 0;
    int limitTimeStep_ = -1;
    engine::Ref<engine::Array> limitTime_;
    engine::Ref<engine::Array> tokenArray_;
    engine::Ref<engine::Array> selfTokenArray_;
    engine::Ref<engine::Sprite> magicBoard_;
    engine::Ref<engine::Sprite> tokenBoard_;
    engine::Ref<WKBattleTimerLabel> tokenTimer_;
    engine::Ref<engine::Dictionary> skillDict_;
    engine::Ref<engine::Array> arrowArray_;
    engine::Ref<engine::ControlButton> timeAddBtn_;
    engine::Ref<engine::LabelTTF> timeAddTip_;
    engine::Ref<engine::LabelTTF> selfForces_;
    engine::Ref<engine::Sprite> selfChestPic_;
    engine::Ref<engine::LabelTTF> selfChestNum_;
    engine::Ref<engine::Array> trapUIs_;
    int trapBlockIndex_ = -1;
    // The trapped army's node, so a re-sort cannot point the trap at another army.
    engine::WeakRef<engine::Node> trapBlock_;
    // The army node each skill entry belongs to, by its key in `skillDict`.
    std::vector<std::pair<std::string, engine::WeakRef<engine::Node>>> skillOwners_;
    int movedSkillEntries_ = 0;  // names the keys of entries stepping aside for an army behind
    // The event list played last: each list plays once.
    engine::Ref<engine::Array> playedEvents_;
    bool ended_ = false;
    bool started_ = false;
};
