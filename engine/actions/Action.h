// The base of every action: something a node runs, stepped once per frame by the action manager.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class ActionManager;
class Node;

// Subclasses override what they need of: `startWithTarget` (call the base first), `step` (only
// to change how time is counted), `update(t)`, `isDone`, `stop` (call the base last) and `copy`.
// The manager calls, in order: `startWithTarget` when added, `step` once per frame while held,
// then `stop` after the step in which `isDone` became true. An action removed before it is done
// (`stopAction`, `stopAllActions`, cleanup) gets no `stop`.
class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;

    Action() = default;
    ~Action() override;

    // Binds the action to the node it runs on; called again at every loop of a repeat around it.
    virtual void startWithTarget(Node* target);
    // Ends the run: forgets the target.
    virtual void stop();
    // True once the action has nothing more to do; the base answers true.
    virtual bool isDone() const;
    // One frame: `dt` is the scaled time since the previous step. The base does nothing.
    virtual void step(float dt);
    // Progress in 0..1. The base does nothing.
    virtual void update(float t);
    // A new, unstarted action equal to this one (autoreleased); null with one log line for kinds
    // that cannot be copied.
    virtual Action* copy() const;

    // The node the action runs on; null before it starts and after it stops.
    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;  // not retained: the manager drops the action when the node dies

private:
    friend class ActionManager;
    int tag_ = kInvalidTag;
    bool held_ = false;  // held by an action manager (an action runs on one node at a time)
};

}  // namespace engine
