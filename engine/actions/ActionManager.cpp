#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

struct ActionManager::Slot {
    Ref<Action> action;
    uint64_t addedInStep = 0;  // an action added during step n first steps in step n + 1
    bool removed = false;
};

struct ActionManager::Element {
    Node* target = nullptr;
    WeakRef<Node> alive;  // the target may die without telling us; then its actions are dropped
    std::vector<Slot> slots;
    bool paused = false;
    bool dead = false;  // left the manager; erased from `elements_` at the next purge
    bool listed = false;  // in `touched_`: has removed slots to drop at the next purge
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    for (auto& element : elements_) {
        for (Slot& slot : element->slots) {
            if (slot.action) slot.action->held_ = false;
        }
    }
}

// --- Internal helpers ---

ActionManager::Element* ActionManager::find(Node* target) const
{
    // Most nodes die with no timer or action anywhere: no hashing then.
    if (byTarget_.empty()) return nullptr;
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::removeSlot(Element* element, size_t index)
{
    Slot& slot = element->slots[index];
    if (slot.removed) return;
    // Only marked here: the slot keeps the action alive until the purge, so an action may be
    // stopped from inside its own step.
    slot.removed = true;
    slot.action->held_ = false;
    if (slot.action.get() == stepping_) steppingRemoved_ = true;
    if (!element->listed) {
        element->listed = true;
        touched_.push_back(element);
    }
    needsPurge_ = true;
}

void ActionManager::settle(Element* element)
{
    bool holdsAny = std::any_of(element->slots.begin(), element->slots.end(),
                                [](const Slot& slot) { return !slot.removed; });
    if (!holdsAny && !element->dead) {
        element->dead = true;
        anyDead_ = true;
        auto it = byTarget_.find(element->target);
        if (it != byTarget_.end() && it->second == element) byTarget_.erase(it);
        needsPurge_ = true;
    }
    if (!inUpdate_ && needsPurge_) purge();  // `element` may be gone after this
}

void ActionManager::purge()
{
    needsPurge_ = false;
    std::vector<Ref<Action>> released;  // destroyed only once the lists are consistent again
    // Only the elements that lost an action are looked at, in the order they were listed: most
    // steps end a few actions among thousands of targets.
    std::vector<Element*> touched;
    touched.swap(touched_);
    for (Element* element : touched) {
        element->listed = false;
        auto& slots = element->slots;
        for (Slot& slot : slots) {
            if (slot.removed && slot.action) released.push_back(std::move(slot.action));
        }
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.removed; }),
                    slots.end());
    }
    if (anyDead_) {
        anyDead_ = false;
        elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                       [](const std::unique_ptr<Element>& element) { return element->dead; }),
                        elements_.end());
    }
    released.clear();
}

// --- Public operations ---

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        log("actions: addAction needs an action and a target (%p, %p)", static_cast<void*>(action),
            static_cast<void*>(target));
        return;
    }
    if (action->held_) {
        log("actions: the action is already running (tag %d)", action->getTag());
        return;
    }
    Element* element = find(target);
    if (element && !element->alive.get()) {
        // A new node at the address of one that died holding actions.
        for (size_t i = 0; i < element->slots.size(); ++i) removeSlot(element, i);
        element->dead = true;
        anyDead_ = true;
        byTarget_.erase(target);
        element = nullptr;
    }
    if (!element) {
        auto made = std::make_unique<Element>();
        made->target = target;
        made->alive = target;
        made->paused = paused;
        element = made.get();
        elements_.push_back(std::move(made));
        byTarget_[target] = element;
    }
    Slot slot;
    slot.action = action;
    slot.addedInStep = inUpdate_ ? stepCount_ : 0;
    action->held_ = true;
    element->slots.push_back(std::move(slot));
    action->startWithTarget(target);
}

void ActionManager::removeAllActions()
{
    std::vector<Node*> targets;
    for (auto& element : elements_) {
        if (!element->dead) targets.push_back(element->target);
    }
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->slots.size(); ++i) removeSlot(element, i);
    settle(element);
}

void ActionManager::removeAction(Action* action)
{
    if (!action || !action->held_) return;
    for (auto& element : elements_) {
        if (element->dead) continue;
        for (size_t i = 0; i < element->slots.size(); ++i) {
            const Slot& slot = element->slots[i];
            if (!slot.removed && slot.action.get() == action) {
                removeSlot(element.get(), i);
                settle(element.get());
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->slots.size(); ++i) {
        const Slot& slot = element->slots[i];
        if (!slot.removed && slot.action->getTag() == tag) {
            removeSlot(element, i);
            settle(element);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const
{
    Element* element = find(target);
    if (!element) return nullptr;
    for (const Slot& slot : element->slots) {
        if (!slot.removed && slot.action->getTag() == tag) return slot.action.get();
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const
{
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<unsigned>(
        std::count_if(element->slots.begin(), element->slots.end(), [](const Slot& slot) { return !slot.removed; }));
}

std::vector<Action*> ActionManager::actionsOfTarget(Node* target) const
{
    std::vector<Action*> actions;
    if (Element* element = find(target)) {
        for (const Slot& slot : element->slots) {
            if (!slot.removed) actions.push_back(slot.action.get());
        }
    }
    return actions;
}

void ActionManager::pauseTarget(Node* target)
{
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const
{
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt)
{
    ++stepCount_;
    bool outer = !inUpdate_;
    inUpdate_ = true;
    // Indices, not iterators: callbacks may append targets and actions while we walk.
    for (size_t e = 0; e < elements_.size(); ++e) {
        // Elements, their slots, actions and targets lie apart in memory: each is asked for a
        // few elements ahead of its turn (elements stay allocated until the purge after the walk).
        if (e + 4 < elements_.size()) __builtin_prefetch(elements_[e + 4].get());
        if (e + 2 < elements_.size()) {
            const Element* ahead = elements_[e + 2].get();
            __builtin_prefetch(ahead->slots.data());
            __builtin_prefetch(ahead->target);
        }
        if (e + 1 < elements_.size() && !elements_[e + 1]->slots.empty()) {
            __builtin_prefetch(elements_[e + 1]->slots.front().action.get());
        }
        Element* element = elements_[e].get();
        if (element->dead) continue;
        if (!element->alive.get()) {
            for (size_t i = 0; i < element->slots.size(); ++i) removeSlot(element, i);
            settle(element);
            continue;
        }
        for (size_t i = 0; i < element->slots.size() && !element->paused && !element->dead; ++i) {
            if (element->slots[i].removed || element->slots[i].addedInStep == stepCount_) continue;
            Action* action = element->slots[i].action.get();
            // Saved and restored: a callback may step a manager again from inside this step.
            Action* outerStepping = stepping_;
            const bool outerRemoved = steppingRemoved_;
            stepping_ = action;
            steppingRemoved_ = false;
            action->step(dt);
            stepping_ = outerStepping;
            steppingRemoved_ = outerRemoved;
            if (element->slots[i].removed) continue;  // stopped from inside its own step
            if (action->isDone()) {
                action->stop();
                if (!element->slots[i].removed) {
                    removeSlot(element, i);
                    settle(element);
                }
            }
        }
    }
    if (outer) {
        inUpdate_ = false;
        if (needsPurge_) purge();
    }
}

}  // namespace engine
