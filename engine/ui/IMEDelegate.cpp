#include "engine/ui/IMEDelegate.h"

#include "engine/ui/IMEDispatcher.h"

namespace engine {

IMEDelegate::~IMEDelegate()
{
    IMEDispatcher::forget(this);
}

bool IMEDelegate::isAttachedWithIME() const
{
    return IMEDispatcher::attachedDelegate() == this;
}

bool IMEDelegate::canAttachWithIME()
{
    return true;
}

bool IMEDelegate::canDetachWithIME()
{
    return true;
}

void IMEDelegate::didAttachWithIME() {}

void IMEDelegate::didDetachWithIME() {}

}  // namespace engine
