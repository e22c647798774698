// One reel of the daily reward machine: two pictures taking turns in the machine's window,
// speeding up, running fast, slowing down and stopping on the picture of the amount won.
#pragma once

#include "framework/WKSubView.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Sprite;
}

class WKPerDayRewardView;

enum RoundState {
    RoundStateReady = 0,
    RoundStateSpeedUp = 1,
    RoundStateFast = 2,
    RoundStateSlowDown = 3,
    RoundStateWaiting = 4,
    RoundStateStopping = 5,
};

class WKPerDayRewardRound : public WKSubView {
public:
    // Null when the reel does not initialise.
    static WKPerDayRewardRound* create();

    WKPerDayRewardRound();
    ~WKPerDayRewardRound() override;
    const char* getClassName() const override;

    virtual engine::Sprite* getItem1() const;
    virtual void setItem1(engine::Sprite* item);
    virtual engine::Sprite* getItem2() const;
    virtual void setItem2(engine::Sprite* item);

    // 0 gold, 1 military tokens; the reel is ready for the start.
    bool initView(int kind);

    // The machine told of the reel's reports (not retained: the machine holds the reel).
    void setMachine(WKPerDayRewardView* machine) { machine_ = machine; }
    WKPerDayRewardView* getMachine() const { return machine_; }

    void changeState(RoundState state);
    // The ends of a move of `Item1` (which also sets the pace) and of `Item2`.
    void step1();
    void step2();
    // The fast second is over.
    void slow();
    // The reel has stopped: the end report, then the crit badge above the lowest amount.
    void showBaoji();

    // The picture to stop on and the multiplier of the amount won, from the reward reply.
    void setTarget(int picture, int multiplier);

    int getRewardKind() const { return rewardKind_; }
    RoundState getState() const { return state_; }
    float getStepTime() const { return stepTime_; }
    int getTargetPicture() const { return targetPicture_; }
    int getCritMultiplier() const { return critMultiplier_; }
    bool isStopping() const { return stopping_; }

    // The picture file of this reel's picture `number` (0 to 4).
    std::string pictureFile(int number) const;

private:
    void slowForTimer(float);
    // One picture's turn: wrap above the window, next picture, next move.
    void advance(engine::Sprite* item, int& picture, bool first);

    engine::Ref<engine::Sprite> item1_;
    engine::Ref<engine::Sprite> item2_;
    WKPerDayRewardView* machine_ = nullptr;
    int rewardKind_ = 0;
    RoundState state_ = RoundStateReady;
    float stepTime_ = 0;
    int picture1_ = 0;
    int picture2_ = 1;
    int targetPicture_ = -1;
    int critMultiplier_ = 0;
    bool stopping_ = false;
};
