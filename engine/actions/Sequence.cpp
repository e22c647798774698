/*
 * Runs finite actions one after another as a single interval action. The factories gather their
 * input into a vector for initWithActions, which stores the actions beside their running end
 * times. A start only resets the cursor; update turns progress into elapsed time and walks
 * forward, starting, finishing and stopping the actions whose turn has come. The cursor never
 * moves back, so a smaller t later can only return the current action to its start and reopens
 * nothing that has ended.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/innerActions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdarg>  // va_start for the null-terminated factory

namespace engine {

namespace {
Sequence* makeSequence(const std::vector<FiniteTimeAction*>& actions)
{
    Sequence* sequence = new Sequence();
    if (!sequence->initWithActions(actions)) {
        sequence->release();
        return nullptr;
    }
    sequence->autorelease();
    return sequence;
}
}  // namespace

// The argument list must end with a null pointer, which marks where reading stops.
Sequence* Sequence::create(FiniteTimeAction* first, ...)
{
    if (!first) {
        log("actions: Sequence::create needs a first action (null)");
        return nullptr;
    }
    va_list rest;
    va_start(rest, first);
    std::vector<FiniteTimeAction*> actions = actionsUntilNull(first, rest);
    va_end(rest);
    return makeSequence(actions);
}

Sequence* Sequence::create(Array* actions)
{
    if (!actions) {
        log("actions: Sequence::create needs an array (null)");
        return nullptr;
    }
    std::vector<FiniteTimeAction*> list;
    for (Object* element : *actions) {
        auto* action = dynamic_cast<FiniteTimeAction*>(element);
        if (!action) {
            // Each accepted element adds one entry, so the list size is the index of the failing
            // one.
            log("actions: Sequence::create found an element that is not an action (index %zu)", list.size());
            return nullptr;
        }
        list.push_back(action);
    }
    return makeSequence(list);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return makeSequence({first, second});
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    double total = 0;
    actions_.clear();
    ends_.clear();
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("actions: Sequence got a null action (index %zu)", actions_.size());
            return false;
        }
        total += std::max(action->getDuration(), 0.0f);
        actions_.emplace_back(action);
        // Running totals: durations 1, 0 and 2 give ends 1, 1 and 3.
        ends_.push_back(total);
    }
    return ActionInterval::initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    alive_ = target;
    // Inner actions start when their turn comes, so each takes the node as it is then.
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t)
{
    if (!target_ || actions_.empty()) return;
    // Measured in the inner actions' own time, so a changed duration stretches them evenly.
    double total = ends_.back();
    double elapsed = t >= 1 ? total : std::max(0.0, static_cast<double>(t)) * total;
    double slack = endTolerance(total);
    // One update may cross several actions: with ends 1, 1 and 3, a first update at t = 0.5 is
    // elapsed 1.5, so the first two run to their end in order and the third gets 0.5 / 2 = 0.25.
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            action->startWithTarget(target_);
            if (!runGoesOn(alive_)) return;
        }
        double start = current_ == 0 ? 0 : ends_[current_ - 1];
        double end = ends_[current_];
        // At t = 1 this branch is skipped, so the actions left are run to their end whatever the
        // rounding.
        if (t < 1 && elapsed < end - slack) {
            // Just past an action's start reads as its start: the rest is float noise.
            double into = elapsed - start;
            action->update(into < slack ? 0.0f : static_cast<float>(std::min(into / (end - start), 1.0)));
            return;
        }
        action->update(1);
        if (!runGoesOn(alive_)) return;
        action->stop();
        // Cleared so that the next action gets its own start and stop does not stop this one
        // again.
        currentStarted_ = false;
        ++current_;
    }
}

void Sequence::stop()
{
    // Only an action that has started and not ended is stopped; later ones have not begun.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

Sequence* Sequence::copy() const
{
    std::vector<FiniteTimeAction*> copies;
    for (const Ref<FiniteTimeAction>& action : actions_) {
        auto* copied = dynamic_cast<FiniteTimeAction*>(action->copy());
        if (!copied) {
            log("actions: Sequence could not copy its action (index %zu)", copies.size());
            return nullptr;
        }
        copies.push_back(copied);
    }
    Sequence* sequence = makeSequence(copies);
    // A changed duration is part of what the sequence is.
    if (sequence) sequence->setDuration(duration_);
    return sequence;
}

}  // namespace engine
