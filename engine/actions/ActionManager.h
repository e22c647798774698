// Runs the actions of every node: one step each per frame, in a fixed order.
#pragma once

#include "engine/base/Object.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Order: targets step in the order in which each first received an action it still holds (a
// target that holds none leaves, and joins at the end with its next action); within a target,
// actions step in the order they were added. Actions are retained while held; targets are not
// (a node removes its actions when it dies). Changes made from inside a step are safe: a removed
// action gets no further step, an added one first steps in the next `update`.
class ActionManager : public Object {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts `action` on `target` (`startWithTarget` at once). `paused` applies when the target
    // holds no action yet; otherwise the target keeps its current paused state. Null arguments or
    // an action already running are refused with one log line.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // The first action with the tag on the target, in the order they were added.
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    unsigned numberOfRunningActionsInTarget(Node* target) const;
    // The target's running actions in the order they were added; empty for none.
    std::vector<Action*> actionsOfTarget(Node* target) const;

    // Pauses only the target's actions (its timers are the scheduler's business).
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // One step of every running action with `dt` already scaled.
    void update(float dt);
    // True while the action being stepped has been removed from inside its own step (stopped,
    // or its node cleaned up). Actions that run others end the step there.
    bool isStepInterrupted() const { return steppingRemoved_; }

private:
    struct Slot;
    struct Element;

    Element* find(Node* target) const;
    void removeSlot(Element* element, size_t index);
    // Drops the element once it holds no action; purges when outside a step.
    void settle(Element* element);
    void purge();

    std::vector<std::unique_ptr<Element>> elements_;    // in the order targets joined
    std::unordered_map<Node*, Element*> byTarget_;      // live elements only
    std::vector<Element*> touched_;  // elements with removed slots, each once, until the purge
    uint64_t stepCount_ = 0;
    Action* stepping_ = nullptr;  // the action inside its `step` call, if any
    bool steppingRemoved_ = false;
    bool inUpdate_ = false;
    bool needsPurge_ = false;
    bool anyDead_ = false;  // some element in `elements_` is dead
};

}  // namespace engine
