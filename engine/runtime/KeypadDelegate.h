// A handler of the device keys (the back key).
#pragma once

namespace engine {

// The base does nothing. A delegate that dies is forgotten by every keypad dispatcher on its own.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate();
    virtual void keyBackClicked();
};

}  // namespace engine
