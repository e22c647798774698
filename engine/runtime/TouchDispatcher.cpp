/*
 * Keeps delegates in a list sorted by priority and order, and routes each touch through it. The
 * began phase records a claim on the handler of each delegate that answers true; the later phases
 * go only to handlers holding that claim, and ending or cancelling removes it. Delegate calls may
 * change the list, so both delivery loops walk a copy of delegate pointers and look each handler
 * up again. A map from delegate to place makes that lookup a hash probe plus a binary search.
 */
#include "engine/runtime/TouchDispatcher.h"

#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/runtime/TouchSet.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {
// Every live dispatcher, so that a dying delegate can leave them all (main thread only).
std::vector<TouchDispatcher*>& liveDispatchers()
{
    // Built on first use, so a dispatcher constructed during static initialization finds it ready.
    static std::vector<TouchDispatcher*> list;
    return list;
}
}  // namespace

TouchDispatcher::TouchDispatcher()
{
    liveDispatchers().push_back(this);
}

TouchDispatcher::~TouchDispatcher()
{
    auto& list = liveDispatchers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TouchDispatcher::forgetEverywhere(TargetedTouchDelegate* delegate)
{
    for (TouchDispatcher* dispatcher : liveDispatchers()) dispatcher->removeDelegate(delegate);
}

size_t TouchDispatcher::indexOf(const Place& place) const
{
    const auto before = [](const Handler& handler, const Place& key) {
        return Place(handler.priority, handler.order) < key;
    };
    // Entries with a null delegate keep their priority and order, so the search stays valid across
    // them. Where two entries share a place, this yields the first.
    const auto first = std::lower_bound(handlers_.begin(), handlers_.end(), place, before);
    return static_cast<size_t>(first - handlers_.begin());
}

TouchDispatcher::Handler* TouchDispatcher::find(TargetedTouchDelegate* delegate)
{
    auto known = places_.find(delegate);
    return known == places_.end() ? nullptr : &handlers_[indexOf(known->second)];
}

const TouchDispatcher::Handler* TouchDispatcher::find(TargetedTouchDelegate* delegate) const
{
    auto known = places_.find(delegate);
    return known == places_.end() ? nullptr : &handlers_[indexOf(known->second)];
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    if (!delegate) return;
    Handler handler{delegate, priority, swallowsTouches, nextOrder_++, {}};
    // The old order and claims are copied out before the removal, which clears the claims and may
    // move the entries `known` points into. A touch in progress thus stays claimed across a new
    // registration.
    if (Handler* known = find(delegate)) {
        handler.order = known->order;
        handler.claimed = known->claimed;
        removeDelegate(delegate);
    }
    const Place place(handler.priority, handler.order);
    // With an unchanged priority the vacated entry has this same place; the new one goes in front
    // of it, where `indexOf` finds the live handler.
    handlers_.insert(handlers_.begin() + static_cast<std::ptrdiff_t>(indexOf(place)), std::move(handler));
    places_.emplace(delegate, place);
}

void TouchDispatcher::removeDelegate(TargetedTouchDelegate* delegate)
{
    auto known = places_.find(delegate);
    if (known == places_.end()) return;
    Handler& handler = handlers_[indexOf(known->second)];
    handler.delegate = nullptr;
    handler.claimed.clear();
    places_.erase(known);
    // With four entries, the first two departures leave gaps (2 and 4 do not exceed 4) and the
    // third compacts. `handler` may dangle after this.
    if (++left_ * 2 > handlers_.size()) compact();
}

void TouchDispatcher::removeAllDelegates()
{
    handlers_.clear();
    places_.clear();
    left_ = 0;
}

void TouchDispatcher::compact()
{
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [](const Handler& handler) { return handler.delegate == nullptr; }),
                    handlers_.end());
    // Must match the null entries in the list, since `delegateCount` subtracts it from the size.
    left_ = 0;
}

bool TouchDispatcher::isRegistered(TargetedTouchDelegate* delegate) const
{
    return find(delegate) != nullptr;
}

int TouchDispatcher::getPriority(TargetedTouchDelegate* delegate) const
{
    const Handler* handler = find(delegate);
    return handler ? handler->priority : 0;
}

bool TouchDispatcher::isSwallowing(TargetedTouchDelegate* delegate) const
{
    const Handler* handler = find(delegate);
    return handler && handler->swallows;
}

void TouchDispatcher::touchesBegan(TouchSet* touches, Event* event)
{
    if (!touches) return;
    for (Touch* touch : *touches) {
        // A snapshot of the order: delegates may register or leave from inside their calls.
        std::vector<TargetedTouchDelegate*> order;
        // A delegate registered during a call is not offered this touch, but is offered the next
        // one in the set.
        for (const Handler& handler : handlers_) {
            if (handler.delegate) order.push_back(handler.delegate);
        }
        for (TargetedTouchDelegate* delegate : order) {
            // The pointer may belong to a destroyed delegate, so it is only used as a key until it
            // proves registered.
            if (!find(delegate)) continue;
            if (!delegate->ccTouchBegan(touch, event)) continue;
            // Looked up again rather than kept from above, as the call may have moved the handlers
            // in memory.
            Handler* handler = find(delegate);  // it may have left while answering
            if (!handler) continue;
            handler->claimed.push_back(touch);
            if (handler->swallows) break;
        }
    }
}

void TouchDispatcher::dispatchLater(TouchSet* touches, Event* event, Phase phase)
{
    if (!touches) return;
    for (Touch* touch : *touches) {
        std::vector<TargetedTouchDelegate*> order;
        for (const Handler& handler : handlers_) {
            // Removal clears the claims, so entries with a null delegate never match here.
            if (std::find(handler.claimed.begin(), handler.claimed.end(), touch) != handler.claimed.end()) {
                order.push_back(handler.delegate);
            }
        }
        for (TargetedTouchDelegate* delegate : order) {
            Handler* handler = find(delegate);
            if (!handler) continue;
            // Read before the call, after which `handler` may no longer be valid.
            bool swallows = handler->swallows;
            if (phase != Phase::Moved) {
                auto& claimed = handler->claimed;
                // The claim goes before the delegate is told, so nothing has to touch the handler
                // after the call.
                claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
            }
            switch (phase) {
            case Phase::Moved: delegate->ccTouchMoved(touch, event); break;
            case Phase::Ended: delegate->ccTouchEnded(touch, event); break;
            case Phase::Cancelled: delegate->ccTouchCancelled(touch, event); break;
            }
            if (swallows) break;
        }
    }
}

void TouchDispatcher::touchesMoved(TouchSet* touches, Event* event)
{
    dispatchLater(touches, event, Phase::Moved);
}

void TouchDispatcher::touchesEnded(TouchSet* touches, Event* event)
{
    dispatchLater(touches, event, Phase::Ended);
}

void TouchDispatcher::touchesCancelled(TouchSet* touches, Event* event)
{
    dispatchLater(touches, event, Phase::Cancelled);
}

}  // namespace engine
