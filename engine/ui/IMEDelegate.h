// A receiver of keyboard input through the input method dispatcher.
#pragma once

#include <cstddef>

namespace engine {

// At most one delegate is attached at a time. A delegate that dies is detached on its own.
class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // Whether this delegate is the one the keyboard types into.
    bool isAttachedWithIME() const;

protected:
    friend class IMEDispatcher;
    // Asked before attaching and detaching; false refuses. The base allows.
    virtual bool canAttachWithIME();
    virtual bool canDetachWithIME();
    // Told after the change; the base does nothing.
    virtual void didAttachWithIME();
    virtual void didDetachWithIME();
    // Keyboard input: `length` bytes of UTF-8; pasted runs and "\n" come as one insert.
    virtual void insertText(const char* text, size_t length) = 0;
    virtual void deleteBackward() = 0;
};

}  // namespace engine
