// A text label that counts whole seconds down on its own one-second schedule during live
// battles (silver-mine, legion and campaign). Its type, fixed at creation, decides the text
// and colour while counting and what happens at the end.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/scene/LabelTTF.h"

#include <string>

namespace engine {
class String;
}

class WKBattleTimerLabel : public engine::LabelTTF {
public:
    // Autoreleased, or null when the label does not initialise. The count does not run yet.
    static WKBattleTimerLabel* create(const engine::Size& size, int seconds, const std::string& type);

    WKBattleTimerLabel();
    ~WKBattleTimerLabel() override;

    using engine::LabelTTF::init;
    // Centred white text of size 13 in `size`, showing `seconds`.
    bool init(const engine::Size& size, int seconds, const std::string& type);
    const char* getClassName() const override;

    virtual int getInitTime() const;
    virtual void setInitTime(int seconds);
    virtual engine::String* getType() const;
    virtual void setType(engine::String* type);
    // Not retained: a target that is gone by the end is skipped.
    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);
    // Called on the target at the end by the types without an end text of their own.
    virtual engine::CallFuncSelector getEndTimeAction() const;
    virtual void setEndTimeAction(engine::CallFuncSelector action);
    // "skillcd": who launches the skill, and the skill's name.
    virtual engine::String* getArg1() const;
    virtual void setArg1(engine::String* text);
    virtual engine::String* getArg2() const;
    virtual void setArg2(engine::String* text);
    virtual bool getIsRunTimer() const;
    virtual void setIsRunTimer(bool running);

    // The engine's time scale is now `factor` (a battle plays faster): every running count goes
    // on counting seconds of the clock. The battle view calls it whenever it changes the scale.
    static void followTimeScale(float factor);

    // Starts (or restarts the rhythm of) the one-second count, in seconds of the clock under the
    // time scale in force.
    void beginTime();
    // Stops the count and shows the end of the type.
    void endTime();
    // The one-second step: one second down, or the end once the time is below one second.
    void runTime(float elapsed = 0);
    // Stores the remaining time and draws it; a negative time is stored and draws nothing.
    void setNumberOfTime(int seconds);
    int getNumberOfTime() const;

private:
    bool isType(const char* type) const;
    void applyInspireColor();

    int initTime_ = 0;
    engine::Ref<engine::String> type_;
    engine::WeakRef<engine::Object> target_;
    engine::CallFuncSelector endTimeAction_ = nullptr;
    engine::Ref<engine::String> arg1_;
    engine::Ref<engine::String> arg2_;
    bool isRunTimer_ = false;
    int numberOfTime_ = 0;
};
