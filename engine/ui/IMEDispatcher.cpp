#include "engine/ui/IMEDispatcher.h"

#include "engine/base/Singletons.h"
#include "engine/ui/IMEDelegate.h"

#include <cstring>

namespace engine {

namespace {
IMEDispatcher* instance = nullptr;
}  // namespace

IMEDispatcher* IMEDispatcher::sharedDispatcher()
{
    if (!instance) {
        instance = new IMEDispatcher();
        registerSingleton(&IMEDispatcher::killInstance);
    }
    return instance;
}

void IMEDispatcher::killInstance()
{
    delete instance;
    instance = nullptr;
}

IMEDelegate* IMEDispatcher::attachedDelegate()
{
    return instance ? instance->attached_ : nullptr;
}

void IMEDispatcher::forget(IMEDelegate* delegate)
{
    if (instance && instance->attached_ == delegate) instance->attached_ = nullptr;
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate)
{
    if (!delegate) return false;
    if (delegate == attached_) return true;
    if (attached_ && !attached_->canDetachWithIME()) return false;
    if (!delegate->canAttachWithIME()) return false;
    IMEDelegate* old = attached_;
    attached_ = delegate;
    if (old) old->didDetachWithIME();
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate)
{
    if (!delegate || delegate != attached_) return false;
    if (!delegate->canDetachWithIME()) return false;
    attached_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t length)
{
    if (!attached_ || !text) return;
    // Outside input: never read past the text's end whatever length comes with it.
    const size_t real = strnlen(text, length);
    attached_->insertText(text, real);
}

void IMEDispatcher::dispatchDeleteBackward()
{
    if (attached_) attached_->deleteBackward();
}

}  // namespace engine
