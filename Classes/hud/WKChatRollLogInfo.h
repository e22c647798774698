// One line queued on the HUD's chat ticker: its text, its kind and how long it stays.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

class WKChatRollLogInfo : public engine::Object {
public:
    // No text, kind 1 (chat line), 2 s delay; autoreleased.
    static WKChatRollLogInfo* create();

    virtual engine::String* getLogContent() const { return logContent_.get(); }
    virtual void setLogContent(engine::String* content) { logContent_ = content; }
    // 1 chat line (white, centred); 2 notice line (green, 20 right of centre).
    virtual int getLogType() const { return logType_; }
    virtual void setLogType(int type) { logType_ = type; }
    // Seconds the line stays after it has scrolled.
    virtual float getLogDelay() const { return logDelay_; }
    virtual void setLogDelay(float delay) { logDelay_ = delay; }

private:
    engine::Ref<engine::String> logContent_;
    int logType_ = 1;
    float logDelay_ = 2.0f;
};
