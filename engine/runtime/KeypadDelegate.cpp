/*
 * Removes a dying delegate from every live dispatcher; the default key handler does nothing.
 */
#include "engine/runtime/KeypadDelegate.h"

#include "engine/runtime/KeypadDispatcher.h"

namespace engine {

KeypadDelegate::~KeypadDelegate()
{
    KeypadDispatcher::forgetEverywhere(this);
}

void KeypadDelegate::keyBackClicked() {}

}  // namespace engine
