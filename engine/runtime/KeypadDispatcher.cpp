/*
 * Passes the back key to the registered delegates. Each dispatcher lists itself in
 * liveDispatchers() for as long as it lives, which lets a delegate's destructor reach it through
 * forgetEverywhere without knowing it.
 */
#include "engine/runtime/KeypadDispatcher.h"

#include "engine/base/Log.h"
#include "engine/runtime/KeypadDelegate.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<KeypadDispatcher*>& liveDispatchers()
{
    // Built on first use, so a dispatcher constructed during static initialization finds it ready.
    static std::vector<KeypadDispatcher*> list;
    return list;
}
}  // namespace

KeypadDispatcher::KeypadDispatcher()
{
    liveDispatchers().push_back(this);
}

KeypadDispatcher::~KeypadDispatcher()
{
    auto& list = liveDispatchers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void KeypadDispatcher::forgetEverywhere(KeypadDelegate* delegate)
{
    for (KeypadDispatcher* dispatcher : liveDispatchers()) dispatcher->removeDelegate(delegate);
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate)
{
    if (!delegate || isRegistered(delegate)) return;
    delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

bool KeypadDispatcher::isRegistered(KeypadDelegate* delegate) const
{
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

bool KeypadDispatcher::dispatchKeypadMSG(KeypadMessage message)
{
    if (message != KeypadMessage::Back) {
        log("keypad: unknown key message (%d)", static_cast<int>(message));
        return false;
    }
    // A snapshot: a delegate may leave (or close a scene) from inside its call.
    std::vector<KeypadDelegate*> order = delegates_;
    bool delivered = false;
    for (KeypadDelegate* delegate : order) {
        // If A's call destroys B, B has already left delegates_, so its stale pointer in the copy
        // is compared but not called. A delegate added during delivery waits for the next message.
        if (!isRegistered(delegate)) continue;
        delegate->keyBackClicked();
        delivered = true;
    }
    return delivered;
}

}  // namespace engine
