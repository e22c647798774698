/*
 * Neutral answers for a touch handler, plus a destructor that takes the delegate out of the
 * dispatchers.
 */
#include "engine/runtime/TargetedTouchDelegate.h"

#include "engine/runtime/TouchDispatcher.h"

namespace engine {

TargetedTouchDelegate::~TargetedTouchDelegate()
{
    // Clears its claims too, so no later phase reaches it.
    TouchDispatcher::forgetEverywhere(this);
}

bool TargetedTouchDelegate::ccTouchBegan(Touch*, Event*)
{
    return false;
}

void TargetedTouchDelegate::ccTouchMoved(Touch*, Event*) {}

void TargetedTouchDelegate::ccTouchEnded(Touch*, Event*) {}

void TargetedTouchDelegate::ccTouchCancelled(Touch*, Event*) {}

}  // namespace engine
