// Test helpers for actions: an interval action and a callback object that write what happens to
// them into a shared event list ("A start", "A update 0.5", "A stop", "call").
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Object.h"
#include "engine/scene/Node.h"

#include <cstdio>
#include <string>
#include <vector>

namespace probe {

using Events = std::vector<std::string>;

inline std::string formatProgress(float t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", t);
    return text;
}

class ProbeAction : public engine::ActionInterval {
public:
    // Autoreleased, like every action.
    static ProbeAction* create(const char* name, float duration, Events* events)
    {
        auto* action = new ProbeAction();
        action->name_ = name;
        action->events_ = events;
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }

    void startWithTarget(engine::Node* target) override
    {
        engine::ActionInterval::startWithTarget(target);
        events_->push_back(name_ + " start");
    }
    void update(float t) override { events_->push_back(name_ + " update " + formatProgress(t)); }
    void stop() override
    {
        events_->push_back(name_ + " stop");
        engine::ActionInterval::stop();
    }
    ProbeAction* copy() const override { return create(name_.c_str(), duration_, events_); }

private:
    std::string name_;
    Events* events_ = nullptr;
};

// A callback object; counts the calls it gets.
class Recorder : public engine::Object {
public:
    explicit Recorder(Events* events = nullptr) : events_(events) {}
    // Autoreleased.
    static Recorder* create(Events* events = nullptr)
    {
        auto* recorder = new Recorder(events);
        recorder->autorelease();
        return recorder;
    }

    void onCall() { note("call"); }
    void onNode(engine::Node* node)
    {
        lastNode = node;
        note("node");
    }
    void onNodeData(engine::Node* node, void* data)
    {
        lastNode = node;
        lastData = data;
        note("node data");
    }
    void onObject(engine::Object* object)
    {
        lastObject = object;
        note("object");
    }

    // Takes the node out of its parent with cleanup; with no other owner the node dies here.
    void onRemoveNode(engine::Node* node)
    {
        note("remove");
        node->removeFromParentAndCleanup(true);
    }

    int calls = 0;
    engine::Node* lastNode = nullptr;
    void* lastData = nullptr;
    engine::Object* lastObject = nullptr;

private:
    void note(const char* what)
    {
        ++calls;
        if (events_) events_->push_back(what);
    }

    Events* events_ = nullptr;
};

}  // namespace probe
