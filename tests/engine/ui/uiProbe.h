// Test helpers for the controls: an object that records the control events sent to it, and one
// that closes a panel when an event reaches it.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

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

// Removes its panel from the parent when an event reaches it: with no other owner the panel dies
// inside the callback, as one closed by its own button does.
class Closer : public engine::Object {
public:
    static Closer* create(engine::Node* panel)
    {
        auto* closer = new Closer();
        closer->panel_ = panel;
        closer->autorelease();
        return closer;
    }

    void onEvent(engine::Object*, unsigned)
    {
        ++calls;
        if (engine::Node* panel = panel_.get()) panel->removeFromParent();
    }
    static engine::ControlSelector action() { return engine::selector<engine::ControlSelector>(&Closer::onEvent); }

    int calls = 0;

private:
    engine::WeakRef<engine::Node> panel_;
};

// Every control event at once.
constexpr unsigned kAllEvents = 511;

}  // namespace uiprobe
