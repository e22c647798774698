// The daily reward machine: a gold reel and a token reel behind one window, a start button
// (tag 99) that spins both and a close button (tag 100) that comes when both have stopped. The
// gold reel asks the server for the day's reward once it has slowed down.
#pragma once

#include "framework/WKSubView.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Node;
}

class WKPerDayRewardRound;

class WKPerDayRewardView : public WKSubView {
public:
    static constexpr int kStartButtonTag = 99;
    static constexpr int kCloseButtonTag = 100;
    // The alert after an unanswered reward request.
    static constexpr float kAlertDelay = 15.0f;

    // Null when the machine does not initialise.
    static WKPerDayRewardView* create();

    WKPerDayRewardView();
    ~WKPerDayRewardView() override;
    const char* getClassName() const override;

    // Replaces the view's reply handling: only the reward reply is read.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;

    virtual engine::Node* getClipNode() const;
    virtual void setClipNode(engine::Node* node);
    virtual WKPerDayRewardRound* getRound1() const;
    virtual void setRound1(WKPerDayRewardRound* round);
    virtual WKPerDayRewardRound* getRound2() const;
    virtual void setRound2(WKPerDayRewardRound* round);

    // Builds the reels behind their window and wires the start and close buttons.
    virtual bool initView();

    void btnTapped(engine::Object* button, unsigned controlEvents = 0);
    // A reel changed its state (the gold reel waiting asks for the reward).
    void roundChangState(WKPerDayRewardRound* reel);
    // A reel stopped.
    void roundEnd(WKPerDayRewardRound* reel);
    void showAlert();
    void doneAlert(engine::Object* sender = nullptr, unsigned controlEvents = 0);

    int getEndedReels() const { return endedReels_; }

private:
    void showAlertForTimer(float);
    // Off its parent, the parent no longer swallowing touches; the day's reward is marked taken
    // only when the server gave it.
    void close();

    engine::Ref<engine::Node> clipNode_;
    engine::Ref<WKPerDayRewardRound> round1_;
    engine::Ref<WKPerDayRewardRound> round2_;
    int endedReels_ = 0;
    bool rewarded_ = false;
};
