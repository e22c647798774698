// One lane of the legion-battle replay: the troops its field report lets enter, and the walk
// through its actions, one step per run of its step time, counted in the view's ticks.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Array;
class Object;
}  // namespace engine

class WKLegioBattleFieldReport;
class WKLegioBattleTroop;
class WKLegioBattleTroopInfo;
class WKLegioBattleView;

class WKLegioBattleFront : public engine::Layer {
public:
    // The length of one tick of the view's main line, counted whatever time really passed.
    static constexpr double kTick = 0.04;

    // A lane with two empty troop lists; autoreleased.
    static WKLegioBattleFront* create();

    WKLegioBattleFront();
    ~WKLegioBattleFront() override;
    bool init() override;
    const char* getClassName() const override;

    // Owned lists of `WKLegioBattleTroop`, in the order of their Enter actions.
    virtual engine::Array* getAttArmys() const;
    virtual void setAttArmys(engine::Array* troops);
    virtual engine::Array* getDefArmys() const;
    virtual void setDefArmys(engine::Array* troops);
    virtual WKLegioBattleTroop* getCurAttTroop() const;
    virtual void setCurAttTroop(WKLegioBattleTroop* troop);
    virtual WKLegioBattleTroop* getCurDefTroop() const;
    virtual void setCurDefTroop(WKLegioBattleTroop* troop);
    // Not retained: the view owns its lanes; null once it is gone.
    virtual WKLegioBattleView* getLegioView() const;
    virtual void setLegioView(WKLegioBattleView* view);
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual int getAttArmysIndex() const { return attArmysIndex_; }
    virtual void setAttArmysIndex(int index) { attArmysIndex_ = index; }
    virtual int getDefArmysIndex() const { return defArmysIndex_; }
    virtual void setDefArmysIndex(int index) { defArmysIndex_ = index; }
    virtual int getRoundStep() const { return roundStep_; }
    virtual void setRoundStep(int step) { roundStep_ = step; }
    virtual float getTimeInterval() const { return timeInterval_; }
    virtual void setTimeInterval(float interval) { timeInterval_ = interval; }
    // The length of the running step; 0 while the lane is idle.
    virtual float getActionTime() const { return actionTime_; }
    virtual void setActionTime(float seconds) { actionTime_ = seconds; }
    virtual float getActionDuring() const { return actionDuring_; }
    virtual void setActionDuring(float seconds) { actionDuring_ = seconds; }
    virtual bool getIsWaitForChangeFront() const { return isWaitForChangeFront_; }
    virtual void setIsWaitForChangeFront(bool waiting) { isWaitForChangeFront_ = waiting; }
    virtual int getDetailReportIndex() const { return detailReportIndex_; }
    virtual void setDetailReportIndex(int index) { detailReportIndex_ = index; }

    // Builds the troops of the lane's Enter actions from the stored report; none is on the lane
    // yet. Called once, after the index and the view are set.
    void loadTroops();
    // Runs the action at the step counter (two Enters in a row together). A step that sets no
    // time of its own still gives the lane one tick, so a lane never stands still for ever.
    void round();
    // One tick: runs the next action once the step time has run out, or finishes the lane.
    void update();
    // The end of a withdrawal: that side's next troop becomes current. `side` is a string.
    void winStreak(engine::Object* side);
    // How far a troop advances for the ranks of its block that are destroyed: 0, 50, 100 or 150.
    int reduceDelta(WKLegioBattleTroop* troop);

    // True while the lane retries a lane change that is not due yet.
    bool isHoldingChange() const { return holdingChange_; }
    // True once the lane has run all its actions.
    bool isFinished() const { return finished_; }

private:
    WKLegioBattleFieldReport* fieldReport() const;
    WKLegioBattleTroop* makeTroop(int index, const std::string& type, const std::string& name,
                                  const std::string& flag, const std::string& pic);
    void addArmy(WKLegioBattleTroop* troop, int index, int type, int curHp, int maxHp);
    void putOnLane(WKLegioBattleTroop* troop);
    void nextTroop(bool attacker);
    void removeWaitFigure(bool attacker, int playerNumber);
    bool changeMayRunOutOfTurn() const;
    float enter(size_t step);
    float attack(engine::Object* action);
    float win(engine::Object* action);
    bool change(engine::Object* action);
    float withdraw(engine::Object* action);
    void finish();

    engine::Ref<engine::Array> attArmys_;
    engine::Ref<engine::Array> defArmys_;
    engine::Ref<WKLegioBattleTroop> curAttTroop_;
    engine::Ref<WKLegioBattleTroop> curDefTroop_;
    engine::WeakRef<WKLegioBattleView> legioView_;
    int index_ = 0;
    int attArmysIndex_ = 0;
    int defArmysIndex_ = 0;
    int roundStep_ = 0;
    float timeInterval_ = 0;
    float actionTime_ = 0;
    float actionDuring_ = 0;
    bool isWaitForChangeFront_ = false;
    int detailReportIndex_ = 0;
    bool holdingChange_ = false;
    bool finished_ = false;
};
