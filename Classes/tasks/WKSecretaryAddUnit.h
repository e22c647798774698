// One task slot of the secretary page: the chore's picture, a status line, a countdown and one
// button that sets the chore up, or takes it back from the secretary once it runs or finished.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

namespace engine {
class ControlButton;
class Dictionary;
class Sprite;
}  // namespace engine

class WKCDTimerLabel;
class WKLabel;

class WKSecretaryAddUnit : public WKView {
public:
    static constexpr int kDelayActionTag = 1;
    static constexpr float kRefreshDelay = 5.0f;

    // A slot of task `id` in state 0; null when it does not initialise.
    static WKSecretaryAddUnit* create(int id);

    WKSecretaryAddUnit();
    ~WKSecretaryAddUnit() override;
    // 440 x 120: the picture, the status line and the button.
    bool init() override;
    using WKView::init;
    const char* getClassName() const override;

    // The page that holds the slot (weak: the page owns its slots); handed to the set-up panels.
    virtual WKView* getDelegateView() const;
    virtual void setDelegateView(WKView* view);
    virtual int getTypeId() const { return typeId_; }
    virtual void setTypeId(int id) { typeId_ = id; }
    // 0 not set up (open button), 1 running (close button), 2 finished (finish button).
    virtual int getStateId() const { return stateId_; }
    virtual void setStateId(int state) { stateId_ = state; }
    virtual int getTaskNum() const { return taskNum_; }
    virtual void setTaskNum(int count) { taskNum_ = count; }
    virtual engine::Sprite* getNameImg() const;
    virtual void setNameImg(engine::Sprite* picture);
    virtual WKLabel* getInfoLabel() const;
    virtual void setInfoLabel(WKLabel* label);
    virtual WKCDTimerLabel* getInfoCDLabel() const;
    virtual void setInfoCDLabel(WKCDTimerLabel* label);
    virtual engine::ControlButton* getQuerenButton() const;
    virtual void setQuerenButton(engine::ControlButton* button);

    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The countdown, made once.
    void loadCDLabel();
    // Back to state 0: the open button, no countdown, the chore's picture, no status.
    void initInfo();
    // The button picture of the state.
    void updateBtn();
    // Applies one task record of the "secretary" reply.
    void updateWithDict(engine::Dictionary* task);
    void querenBtnAction(engine::Object* sender, unsigned controlEvents);
    // The set-up flow of the slot's chore.
    void loadWebInfo();
    // The page refreshes in five seconds; a later call replaces an earlier one.
    void delaySend();
    void delayBackCall();
    void stopTimerCallBack(engine::Object* sender, engine::Object* data);

    // The picture of a task id, "" for an id without a slot.
    static const char* pictureOf(int taskId);

private:
    void refreshPage();
    // Shows an opened set-up panel for the page, or nothing when it did not build.
    template <typename Panel>
    void openPanel(const char* layout, engine::Dictionary* data);

    engine::WeakRef<WKView> delegateView_;
    int typeId_ = 0;
    int stateId_ = 0;
    int taskNum_ = 0;
    engine::Ref<engine::Sprite> nameImg_;
    engine::Ref<WKLabel> infoLabel_;
    engine::Ref<WKCDTimerLabel> infoCDLabel_;
    engine::Ref<engine::ControlButton> querenButton_;
};
