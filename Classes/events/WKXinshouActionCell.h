// One card of the newbie tasks: a warlord's picture, the gold reward and the task's state; a
// tap on a finished task claims it and has the panel's list reloaded.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKButton.h"

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

class WKLabel;

class WKXinshouActionCell : public WKButton, public ClientProtocol {
public:
    static constexpr const char* kClaimTag = "getXinshouTaskReward";
    static constexpr const char* kListTag = "getXinshouTaskList";

    // Autoreleased; null when the button does not initialise.
    static WKXinshouActionCell* create();

    WKXinshouActionCell();
    // Withdraws the card from the replies it still waits for.
    ~WKXinshouActionCell() override;
    // Zoom on touch down, 255 x 146, the pictures and both labels.
    bool init() override;
    const char* getClassName() const override;

    virtual int getTaskId() const { return taskId_; }
    virtual void setTaskId(int id) { taskId_ = id; }
    virtual int getTakeState() const { return takeState_; }
    virtual void setTakeState(int state) { takeState_ = state; }
    virtual engine::Sprite* getNameBgImg() const;
    virtual void setNameBgImg(engine::Sprite* sprite);
    virtual engine::Sprite* getNameImg() const;
    virtual void setNameImg(engine::Sprite* sprite);
    virtual engine::Sprite* getStateImg() const;
    virtual void setStateImg(engine::Sprite* sprite);
    virtual WKLabel* getStateLabel() const;
    virtual void setStateLabel(WKLabel* label);
    virtual WKLabel* getRewardLabel() const;
    virtual void setRewardLabel(WKLabel* label);
    // The claim's reply and the list reply that follows it.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;

    // 0 not achieved (disabled), 1 claimable, 2 claimed (disabled); other values change only
    // the stored state.
    void updateTakeState(int state);
    // Sends the claim for the card's task.
    void touchAction(engine::Object* sender, unsigned controlEvents);

private:
    int taskId_ = 0;
    int takeState_ = 0;
    engine::Ref<engine::Sprite> nameBgImg_;
    engine::Ref<engine::Sprite> nameImg_;
    engine::Ref<engine::Sprite> stateImg_;
    engine::Ref<WKLabel> stateLabel_;
    engine::Ref<WKLabel> rewardLabel_;
};
