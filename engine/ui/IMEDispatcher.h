// The input method: which text field the keyboard types into, and the entry for typed input.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class IMEDelegate;

class IMEDispatcher {
public:
    static IMEDispatcher* sharedDispatcher();
    static void killInstance();

    // Attaching another delegate first detaches the current one; false when either refuses.
    // Attaching the attached delegate again answers true and changes nothing.
    bool attachDelegateWithIME(IMEDelegate* delegate);
    // False when `delegate` is not attached or refuses.
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return attached_; }

    // Host and test keyboard input to the attached delegate; nothing when none is attached.
    // `length` is in bytes and is cut to the text's own length.
    void dispatchInsertText(const char* text, size_t length);
    void dispatchInsertText(const std::string& text) { dispatchInsertText(text.c_str(), text.size()); }
    void dispatchDeleteBackward();

    // The attached delegate without making the dispatcher (null when there is none).
    static IMEDelegate* attachedDelegate();
    // Forgets a dying delegate without calling it.
    static void forget(IMEDelegate* delegate);

private:
    IMEDelegate* attached_ = nullptr;  // not owned: a delegate detaches itself when it dies
};

}  // namespace engine
