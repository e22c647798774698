// A remaining time from the server shown as a countdown that the shared one-second ticker
// counts down; at zero it shows its end text in green and can fire its configured command. With
// a clearing command pair it shows a clear button: the price query, the gold confirmation and
// the clearing command.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"
#include "widgets/WKCommonTimerObserver.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
class String;
}  // namespace engine

class WKButton;
class WKLabelProtocol;

// The owner callbacks of countdowns: (the label or null, the reply or null).
using WKTimerCallback = void (engine::Object::*)(engine::Object* sender, engine::Object* object);

class WKTimerLabel : public WKControl,
                     public WKControlConfig,
                     public ClientProtocol,
                     public WKCommonTimerObserver {
public:
    // Autoreleased; null when the control does not initialise.
    static WKTimerLabel* create();

    WKTimerLabel();
    ~WKTimerLabel() override;

    // The shared ticker's second: a second less, then redrawn.
    void update() override;
    // Frame (0, 0, 150, 25) whatever the rectangle; the time text is a font label.
    virtual bool init(const engine::Rect& rect);
    bool init() override;
    const char* getClassName() const override;

    // Running template ("&" the time text, "^" a line break) and end text (owned).
    virtual engine::String* getFormat1() const;
    virtual void setFormat1(engine::String* format);
    virtual engine::String* getFormat2() const;
    virtual void setFormat2(engine::String* format);
    // The price query and the clearing command, "module!command" (owned). A command without
    // "!" is sent without a module.
    virtual engine::String* getPreClear() const;
    virtual void setPreClear(engine::String* command);
    virtual engine::String* getClear() const;
    virtual void setClear(engine::String* command);
    // The confirmation template; its first "&" becomes the cost (owned).
    virtual engine::String* getAlertMsg() const;
    virtual void setAlertMsg(engine::String* text);
    // 1: below one hour the time text has no hour field.
    virtual int getNoHour() const { return noHour_; }
    virtual void setNoHour(int noHour) { noHour_ = noHour; }
    // The time text child; set by `init` (held by the label and the tree).
    virtual WKLabelProtocol* getTimerLabel() const { return timerLabel_; }
    virtual void setTimerLabel(WKLabelProtocol* label) { timerLabel_ = label; }
    virtual WKButton* getStopButton() const;
    virtual void setStopButton(WKButton* button);
    // Called on the stop target after a successful clear, with the label and the reply. The
    // targets are not retained; one that has gone is not called.
    virtual WKTimerCallback getStopAction() const { return stopAction_; }
    virtual void setStopAction(WKTimerCallback action) { stopAction_ = action; }
    virtual engine::Object* getStopTarget() const;
    virtual void setStopTarget(engine::Object* target);
    // Kept for the owner; the label never calls it.
    virtual WKTimerCallback getTimerAction() const { return timerAction_; }
    virtual void setTimerAction(WKTimerCallback action) { timerAction_ = action; }
    virtual engine::Object* getTimerTarget() const;
    virtual void setTimerTarget(engine::Object* target);

    double getInterval() const { return interval_; }
    int getTimerType() const { return timerType_; }
    bool getIsRunning() const { return isRunning_; }
    const engine::Rect& getFrameRect() const { return frameRect_; }

    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The gold confirmation's accept: sends the clearing command.
    virtual void alertAccept(engine::Object* sender, unsigned tag);
    // The clear button, for the tutorial, whatever the index.
    engine::Node* getChildByIndex(int index) override;
    // The time from the data: one key ("nationtoken" without "isking" 1 draws it flagged), or
    // two keys (time, type). A hidden label, or a missing time, changes nothing.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    // A positive time runs (and registers with the ticker); zero or less shows the end, leaves
    // the ticker and, once per run, fires the configured command's event 0.5 s later.
    virtual void loadAll(double milliseconds, int type);

    // The time text of whole seconds, autoreleased.
    engine::String* getTimerFormat(unsigned long long seconds) const;
    // The clear button's tap: the price query with the label's post values.
    void stopBtnClick(engine::Object* sender = nullptr, unsigned event = 0);
    // Sends the value-changed event (256) to the label's targets.
    void delayAction(float elapsed = 0);

    // The plain node hit test: the label answers also while disabled.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

protected:
    // Shared with the cooldown label built in code.
    void setFrameRect(const engine::Rect& rect) { frameRect_ = rect; }
    void setInterval(double interval) { interval_ = interval; }
    void setTimerType(int type) { timerType_ = type; }
    // The time text child as a node (null without one).
    engine::Node* timerLabelNode() const;
    void holdTimerLabel(engine::Object* label) { timerLabelHold_ = label; }
    // The parameters of a clearing command: "other post", then the post key-values read from the
    // value dictionary by plain key ("" when missing).
    engine::Dictionary* clearParameters();
    void sendClearCommand(engine::String* command, const char* tag);
    std::string runningText(double milliseconds) const;

    engine::Color3B timeColor_;
    engine::Color3B endColor_;
    engine::Color3B flagColor_;

private:
    void clearSucceeded(engine::Dictionary* reply);
    void priceArrived(engine::Dictionary* reply);

    engine::Ref<engine::String> format1_;
    engine::Ref<engine::String> format2_;
    engine::Ref<engine::String> preClear_;
    engine::Ref<engine::String> clear_;
    engine::Ref<engine::String> alertMsg_;
    int noHour_ = 0;
    WKLabelProtocol* timerLabel_ = nullptr;
    engine::Ref<engine::Object> timerLabelHold_;
    engine::Ref<WKButton> stopButton_;
    WKTimerCallback stopAction_ = nullptr;
    engine::WeakRef<engine::Object> stopTarget_;
    WKTimerCallback timerAction_ = nullptr;
    engine::WeakRef<engine::Object> timerTarget_;
    engine::Rect frameRect_;
    double interval_ = 0;
    int timerType_ = 0;
    bool isRunning_ = false;
};
