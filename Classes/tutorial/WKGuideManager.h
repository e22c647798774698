// The tutorial engine: the loaded script and its cursor, the runner of its lines, the marked
// nodes a waiting step lets the player touch, the drawn marks, the tutorial's own requests, its
// progress in the player data's temporary values, help topics and layout help.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"
#include "core/ClientProtocol.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Action;
class Array;
class ClippingNode;
class Dictionary;
class Sprite;
class SpriteFrame;
class String;
}  // namespace engine

class WKGuideCommand;
class WKGuideView;

// The tutorial's names of screen parts: the group number is the tutorial step it records.
enum guideUI_t {
    GUIDE_UI_NONE = 0,
    GUIDE_UI_JINGBI, GUIDE_UI_YINGBI, GUIDE_UI_ZHUCHENG, GUIDE_UI_BINGYING, GUIDE_UI_LIANGCANG,
    GUIDE_UI_SHICHANG, GUIDE_UI_SHIBING, GUIDE_UI_NEIZHENG, GUIDE_UI_JUNSHI, GUIDE_UI_ZHAOMU_1,
    GUIDE_UI_ZHAOMU_2, GUIDE_UI_BUZHENG_1, GUIDE_UI_BUZHENG_2, GUIDE_UI_BUZHENG_3, GUIDE_UI_ZHENGZHAN,
    GUIDE_UI_JINJUN, GUIDE_UI_JUNGONG, GUIDE_UI_JUNLING, GUIDE_UI_ZHENGZHANCD, GUIDE_UI_XIAOCHANG,
    GUIDE_UI_NONGTIAN, GUIDE_UI_SHANGDIANBAOWU, GUIDE_UI_KEJI, GUIDE_UI_SHIJIE, GUIDE_UI_CHOOSE,
    GUIDE_UI_JUNTUAN, GUIDE_UI_HUODONG, GUIDE_UI_CHAT, GUIDE_UI_MAIL, GUIDE_UI_RENWU,
};
enum triggerUI_t {
    TRIGGER_UI_NONE = 0,
    TRIGGER_UI_ZHENGZHI, TRIGGER_UI_BUILDINGCD, TRIGGER_UI_YINKU, TRIGGER_UI_MINJU, TRIGGER_UI_XIAOMISHU,
};

class WKGuideManager : public engine::Object, public ClientProtocol {
public:
    static constexpr int kFlashActionTag = 10;
    // The number of command names the runner knows.
    static unsigned commandCount();

    // The one engine, made on first use; never null.
    static WKGuideManager* sharedInstance();
    static void killInstance();
    // True from a `clearGuide` until a line starts to run.
    static bool getIsClearGuide();

    WKGuideManager();
    ~WKGuideManager() override;
    bool init();

    // --- The tutorial's requests ---
    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override;

    virtual engine::Array* getCommandList() const;
    virtual void setCommandList(engine::Array* list);
    // The bubble of the latest tip; it stays set after the bubble leaves the screen.
    virtual WKGuideView* getGuideView() const;
    virtual void setGuideView(WKGuideView* view);
    // The drawn marks of the current step; each is taken off its parent when the step ends.
    virtual engine::Array* getCurDrawSprite() const;
    virtual void setCurDrawSprite(engine::Array* sprites);
    // The marked nodes the current step waits on.
    virtual engine::Array* getCurGuideNodes() const;
    virtual void setCurGuideNodes(engine::Array* nodes);
    virtual engine::Action* getCurAnimation() const;
    virtual void setCurAnimation(engine::Action* animation);
    virtual engine::Dictionary* getCcbHelpGuide() const;
    virtual void setCcbHelpGuide(engine::Dictionary* table);
    // The bubble just taken off the screen; not retained, null once it is destroyed.
    virtual engine::Node* getRemoveGuideView() const { return removeGuideView_.get(); }
    virtual void setRemoveGuideView(engine::Node* view) { removeGuideView_ = view; }
    virtual engine::ClippingNode* getGuideClipNode() const;
    virtual void setGuideClipNode(engine::ClippingNode* node);
    virtual engine::Dictionary* getHideGuideUI() const;
    virtual void setHideGuideUI(engine::Dictionary* items);
    virtual engine::Dictionary* getHideTriggerUI() const;
    virtual void setHideTriggerUI(engine::Dictionary* items);
    virtual engine::Dictionary* getBuildingInfo() const;
    virtual void setBuildingInfo(engine::Dictionary* info);
    virtual engine::Dictionary* getTechInfo() const;
    virtual void setTechInfo(engine::Dictionary* info);
    virtual engine::Dictionary* getGeneralInfo() const;
    virtual void setGeneralInfo(engine::Dictionary* info);
    virtual engine::Dictionary* getFormationInfo() const;
    virtual void setFormationInfo(engine::Dictionary* info);
    virtual engine::Dictionary* getGuideArmyInfo() const;
    virtual void setGuideArmyInfo(engine::Dictionary* info);
    virtual bool getIsInPanelScale() const { return isInPanelScale_; }
    virtual void setIsInPanelScale(bool scaling) { isInPanelScale_ = scaling; }
    virtual bool getIsNeedScaleOverCall() const { return isNeedScaleOverCall_; }
    virtual void setIsNeedScaleOverCall(bool needed) { isNeedScaleOverCall_ = needed; }
    int getCurLineIndex() const { return curLineIndex_; }

    // --- Scripts and the runner ---
    // Reads "scripts/<name>.txt" from the packaged assets into the command list, cursor on the
    // first line. False for a name that is not plain, a missing or empty file: nothing changes.
    bool loadGuideFile(const char* name);
    // The frame animation of a "playAnimation" command, prepared while its script loads.
    void preloadAnimation(WKGuideCommand* command);
    // The picture files of the prepared animation, in frame order.
    engine::Array* getAnimationFrames() const { return animationFrames_; }
    // Runs the current line's commands; nothing past the last line. During a panel's scale-in it
    // only notes that it was asked (the panel runs the line when it stands).
    void runCurGuide();
    // Takes the bubble off the screen, moves to the next line and runs it.
    void continueGuide();
    bool goTo(const char* name);
    // `loadGuideFile`, then the first line when it loaded; the load's result.
    bool runScriptFile(const char* name);
    // Abandons the script: bubble, marks, drawn marks and spotlight go; cursor back to 0.
    void clearGuide();

    // --- Marks and taps ---
    bool isGuideRun() const { return isGuideRun_; }
    void setIsGuideRun(bool waiting) { isGuideRun_ = waiting; }
    // Marks a node the step waits for (the same node may stand twice) and slides the chat out.
    void attachGuideNode(engine::Node* node);
    // Ends the step's marks when the node is one of them.
    void detachGuideNode(engine::Node* node);
    // The tap hook: a tap on a marked node ends the step and runs the next line.
    void processNode(engine::Node* node);
    void clearCurDrawSprite();
    bool isHitGuideNode(engine::Node* node) const;
    // The first marked node that is a tip bubble, else null.
    WKGuideView* hasPlayTipNode() const;
    // The name of the current line's first command; null past the end or without a command.
    engine::String* getCurFunc() const;
    engine::Array* getCurFuncArgs() const;
    bool isCurRunFunc(const char* name) const;

    // --- Glow, blink, arrow, spotlight ---
    // Blinks `count` times (to 0, then 164, half a second each), or forever for -1; tag 10.
    void flashNode(engine::Node* node, int count);
    // A bobbing pointer arrow: 0 below, 1 above, 2 left, 3 right of the node.
    void fingerNode(engine::Node* node, int direction, float scale);
    // The blinking glow of the picture on the node, placed by the picture's table.
    void hightLightNode(engine::Node* node, const char* picture);
    // The glow of a picture centred on the target's content; not added anywhere. Null for a
    // picture path that is not plain.
    engine::Sprite* getHighLightSprite(engine::Node* target, const char* picture);
    // The darkened screen with a circular hole closing in onto the target.
    void addGuideClipLayer(engine::Node* target, const char* picture);

    // --- Tips and drawn overlays ---
    void playTip(const char* text, const char* speaker, float x, float y, bool wait, int right);
    void playTipGold(const char* text, float x, float y, bool wait);
    void drawRect(int x, int y, int w, int h);
    void drawPic(int x, int y, const char* picture, float delay);
    void dropItem(int x, int y, const char* picture, float delay);
    void removeDropItem();
    void removeDropItem(engine::Object* sender, unsigned controlEvents);
    engine::Array* getDropItemNodes() const;

    // --- HUD, panel and alert targets ---
    engine::Node* getControlByName(const std::string& name, int index);
    engine::Node* getControlFromCurrentAlert(const std::string& name);
    engine::Node* getTabButtonByIndex(int index);
    void markMainUI(const std::string& name, const std::string& picture, bool wait, int dir);
    void pressMainUI(const std::string& name);
    void showMainUI(const std::string& name);
    void setMainUIEnable(const std::string& name, bool enable, bool wait);
    void setMainUIVisible(const std::string& name, bool visible, bool wait);
    void markSceneUI(int index, const std::string& picture, int dir);
    void markControl(const std::string& name, const std::string& picture, bool wait);
    void markTouziControl(const std::string& name, const std::string& picture, bool wait);
    void pressControl(const std::string& name);
    void fingerControl(const std::string& name, int dir);
    void markTabButton(int index, const std::string& picture, int dir);
    void pressTabButton(int index);
    void markAlertPanel(int number, const std::string& picture, int dir);
    void markConsumptionAlertPanel(int number, const std::string& picture, int dir);
    void pressAlertPanel(int number);
    void markBuildingButton(int number, const std::string& picture, int dir);
    // Close every open panel, respectively alert.
    void closePanels();
    void closeAlerts();

    // --- City and screen targets ---
    void markBuilding(int id, const std::string& picture, int dir, bool wait);
    void openBuilding(int id);
    void markCitySceneUI(int index, const std::string& picture, int dir);
    // False when the control is not there (the step then waits for it).
    bool markPanelPage(const std::string& name, int index, const std::string& picture, int dir, bool wait);
    void drawMainUIRect(const std::string& name, int dir);
    void huicheng();
    void goToWorld();
    void techListCantScroll();
    void createWarMap(int stageId);
    // Targets of the older war map, the world map, the farm and mine maps and the silver-mine
    // battle; each does nothing while its scene is not shown or its target is missing.
    void markMapUI(const std::string& name, const std::string& picture);
    void pressMapUI(const std::string& name);
    void fingerMapUI(const std::string& name, int dir);
    void markArmy(int armyId);
    void fingerArmy(int armyId, int dir);
    void goWarMap(int mapId);
    void markChooseMap(int tag, const std::string& picture, int dir);
    void qMarkArmy(int armyId, const std::string& picture, bool wait, int dir);
    void qMarkUI(const std::string& name, const std::string& picture, bool wait, int dir);
    void markCity(int areaId, const std::string& picture, int dir, bool wait);
    void markAttackableCity();
    void markInvestableCity();
    void markRegionUI(int index, const std::string& picture, int dir);
    void markWorldCityInfoUI(int index, const std::string& picture, int dir);
    void showChooseNationPanel();
    void resetChooseNationPanel();
    void markGotoMine(const std::string& picture, int dir);
    void markMineArea(const std::string& mineId, const std::string& picture, int dir, bool wait);
    // False when the step must wait for the farm map's data (no free plot yet).
    bool markFarmArea(const std::string& name, const std::string& picture, int dir, bool wait);
    void markSilverBattle(const std::string& name);
    void asyFindNodeCallBack(bool found);

    // --- Sounds, messages, animations ---
    void showAniGoalGuide();
    void goalGuideAni(engine::Node* sender);
    void playAnimation(const char* file, int first, int last, float x, float y, float duration, int repeat);
    void floatingMessage(const char* icon, const char* text);
    void playMusic(const char* file);

    // --- The tutorial's requests and the city catch-up chain ---
    void fightArmy(int armyId);
    void upgradeTech(engine::Array* args);
    void transferArea();
    void getBuildingInfo();
    void sendUpdateBuilding(int id);
    void getTechInfo();
    void getGeneralInfo();
    void trainCDRecover();
    void updateChiXiaJian();
    void BindChiXiaJian();
    void waitAllTechUpdateOver();
    void recordBuildingInfo(engine::Array* rows);
    bool analyzeBuildingInfo();
    bool analyzeTechInfo();
    std::vector<int> getUpdateTechID() const;
    bool analyzeGeneralInfo();
    std::vector<int> getFireGeneralID() const;
    // A failed reply's exception ("E0010", "E0013") offered to the tutorial: true only for a
    // request the tutorial itself sent (exact tag) whose tag holds "in_"; the tutorial then deals
    // with it.
    bool processInGameGuideException(const char* tag, const char* exception);
    // Tags of the tutorial's requests still waiting for their reply.
    bool isRequestPending(const std::string& tag) const;

    // --- Progress and entering the game ---
    std::string getGuideStepKey() const;
    void saveGuideStep(int step);
    bool isSaveGuideStep(int step) const;
    std::string getLastEnterMapKey() const;
    void setCurrentRunScript(const char* name);
    bool isGuideCurrentScript(const char* name) const;
    void setTempInfo(const char* key, const char* value);
    bool isInNewGuide() const;
    bool isPlaySingleBattle() const;
    void playSingleBattle() {}
    void newGuideOver();
    void processInGame();
    // The city (with the platform's anti-addiction rule) for a player with a nation, otherwise
    // the war map entered last (0 when none). Nothing without a main scene.
    void enterGame();

    // --- Help topics and layout help ---
    bool isActionGuideSet(int topic) const;
    void processActionGuide(int topic);
    void yesActionGuide(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void noActionGuide(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void backBottomMainUI();
    void closeDetailPanel();
    bool isCcbHelpSet(const std::string& layout) const;
    void processCcbHelpSet(const std::string& layout);
    void yesCcbHelp(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void noCcbHelp(engine::Object* sender = nullptr, unsigned controlEvents = 0);

    // --- Guide UI groups ---
    static guideUI_t stringToGuideUI_t(const char* text);
    static triggerUI_t stringToTriggerUI_t(const char* text);
    // Records the group as the step (not 23, not an unknown group) and shows its HUD picture.
    void showGuideUI(guideUI_t group, engine::Array* names);
    void showTriggerUI(triggerUI_t group, engine::Array* names);
    void hideGuideUI(int group, const char* name, engine::Node* node);
    void hideTriggerUI(int group, const char* name, engine::Node* node);

private:
    struct LineRun;
    // Runs one command of a line; sets the line's stop or jump.
    void runCommand(WKGuideCommand* command, LineRun& run);
    void sendGuideRequest(const char* module, const char* command, engine::Dictionary* parameters,
                          const std::string& tag, bool busy);
    // The tutorial's own answer to a failed request of its chain.
    bool handleOwnFailure(const std::string& tag);
    // A catch-up chain that stops short still lets the film go on.
    void finishAnalysis();
    void retryChiXiaJianLevel(float dt);
    void markFully(engine::Node* target, const std::string& picture, int dir);
    void glowOn(engine::Node* target, const std::string& picture);
    void endMarkBlinks();

    engine::Ref<engine::Array> commandList_;
    engine::Ref<WKGuideView> guideView_;
    engine::Ref<engine::Array> curDrawSprite_;
    engine::Ref<engine::Array> curGuideNodes_;
    engine::Ref<engine::Action> curAnimation_;
    engine::Ref<engine::Dictionary> ccbHelpGuide_;
    engine::WeakRef<engine::Node> removeGuideView_;
    engine::Ref<engine::ClippingNode> guideClipNode_;
    engine::Ref<engine::Dictionary> hiddenGuideUI_;
    engine::Ref<engine::Dictionary> hiddenTriggerUI_;
    engine::Ref<engine::Dictionary> buildingInfo_;
    engine::Ref<engine::Dictionary> techInfo_;
    engine::Ref<engine::Dictionary> generalInfo_;
    engine::Ref<engine::Dictionary> formationInfo_;
    engine::Ref<engine::Dictionary> guideArmyInfo_;
    bool isInPanelScale_ = false;
    bool isNeedScaleOverCall_ = false;
    int curLineIndex_ = 0;
    // The scripts entered by jumps that have not yet come to a waiting line, outermost first.
    std::vector<std::string> jumpChain_;
    bool isGuideRun_ = false;
    int curActionGuideId_ = 0;
    std::string curCcbName_;
    // How the prepared animation was made, so that each play runs its own.
    engine::Ref<engine::Array> animationFrames_;
    float animationDuration_ = 0;
    int animationRepeat_ = 0;
    // The drop overlay's nodes.
    engine::Ref<engine::Array> dropItemNodes_;
    // Tags of requests in flight, with their count.
    std::map<std::string, int> pendingTags_;
    int chiXiaJianRetries_ = 0;
};
