// The daily-task list of the list form: the four offered tasks to choose from and raise, the
// chosen task to complete (for gold only after the player confirms the price), the all-done
// picture, and the hand-over of the daily tasks to the secretary.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Dictionary;
}

class WKSubView;

// The choose, raise and re-request commands go out through the page the list lies on: the list
// writes them into its own configuration and fires its touch-up-inside event, which the page
// handles as a control action. Completions and the secretary's chore it sends itself.
class WKRenwuList : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    // The secretary's chore of the daily tasks.
    static constexpr int kSecretaryDailyTaskId = 13;
    // The gold-spending switch of completing the chosen task at once.
    static constexpr int kGoldDoneConfirmId = 141;
    static constexpr float kAutoRequestDelay = 0.3f;

    // Null when the control does not initialise.
    static WKRenwuList* create();

    WKRenwuList();
    ~WKRenwuList() override;
    const char* getClassName() const override;

    // Size and position from the rectangle; no offer known yet.
    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    virtual engine::Size getFrameSize() const { return frameSize_; }
    virtual void setFrameSize(const engine::Size& size) { frameSize_ = size; }
    // The shown display (all done, the offers or the chosen task); owned.
    virtual WKSubView* getPanel() const;
    virtual void setPanel(WKSubView* panel);

    // A choose button: the cell's highlight blinks once, then `blickDone` with the button.
    virtual void detailTapped(engine::Object* sender, unsigned controlEvents);
    // An upgrade button: asks to spend the raise's price first.
    virtual void updateTapped(engine::Object* sender, unsigned controlEvents);
    // Completes the chosen task at once, after the gold confirmation naming "donegold".
    virtual void golddoneTapped(engine::Object* sender, unsigned controlEvents);
    virtual void doneTapped(engine::Object* sender, unsigned controlEvents);
    // Chooses the task of the button's data value through the page.
    virtual void blickDone(engine::Object* sender);
    // Raises the task of the list's string value through the page.
    virtual void updateAccept(engine::Object* sender, unsigned controlEvents);
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Rebuilds the display from the page data or a command reply.
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;
    // The choose button of offered task `index`; null without one.
    engine::Node* getChildByIndex(int index) override;

    // Asks the page for the daily tasks again.
    void autoSchedule();
    // Hands the daily tasks to the secretary.
    void autobtnTapped(engine::Object* sender, unsigned controlEvents);

private:
    void showAllDone();
    void showOffers(engine::Dictionary* data, engine::Array* tasks);
    void showChosen(engine::Dictionary* data);
    // Sends a task command through the page; null posts keep the ones set.
    void sendThroughPage(const char* command, engine::Dictionary* posts);
    void sendCompletion(const char* command);
    void goldDoneAccepted(engine::Object* sender, unsigned controlEvents);
    void autoScheduleTick(float dt);
    void announceCompletion(engine::Dictionary* reply);

    engine::Size frameSize_;
    engine::Ref<WKSubView> panel_;
    int comboReward_ = 0;
    int upgradeCost_ = 0;
    int lastQualities_[4] = {0, 0, 0, 0};
};
