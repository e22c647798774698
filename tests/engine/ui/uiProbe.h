// Test helpers for the controls: an object that records the control events sent to it.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

#include <vector>

namespace uiprobe {

class EventLog : public engine::Object {
public:
    static EventLog* create()
    {
        auto* log = new EventLog();
        log->autorelease();
        return log;
    }

    void onEvent(engine::Object* sender, unsigned event)
    {
        senders.push_back(sender);
        events.push_back(event);
    }

    void onOther(engine::Object*, unsigned event) { others.push_back(event); }

    static engine::ControlSelector action() { return engine::selector<engine::ControlSelector>(&EventLog::onEvent); }
    static engine::ControlSelector otherAction()
    {
        return engine::selector<engine::ControlSelector>(&EventLog::onOther);
    }

    std::vector<engine::Object*> senders;
    std::vector<unsigned> events;
    std::vector<unsigned> others;
};

// Every control event at once.
constexpr unsigned kAllEvents = 511;

}  // namespace uiprobe
