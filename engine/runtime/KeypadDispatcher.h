// Hands the device keys to the enabled keypad delegates, in the order they registered.
#pragma once

#include "engine/base/Object.h"

#include <vector>

namespace engine {

class KeypadDelegate;

enum class KeypadMessage { Back = 1 };

// Delegates are not retained. Adding or removing from inside a delivery is safe.
class KeypadDispatcher : public Object {
public:
    KeypadDispatcher();
    ~KeypadDispatcher() override;

    // Adding a delegate twice keeps one registration.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool isRegistered(KeypadDelegate* delegate) const;
    unsigned delegateCount() const { return static_cast<unsigned>(delegates_.size()); }

    // Delivers at once; false when no delegate was there to take it.
    bool dispatchKeypadMSG(KeypadMessage message);

    static void forgetEverywhere(KeypadDelegate* delegate);

private:
    std::vector<KeypadDelegate*> delegates_;
};

}  // namespace engine
