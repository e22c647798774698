// What a layout's selector target implements to turn selector names into member operations.
#pragma once

#include "engine/base/Selectors.h"

namespace engine {

class Object;

// The reader asks the target of a selector (the document root or the owner) when it implements
// this interface, then the reader's global resolver. Null means "not mine".
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    // Menu items ("block" properties).
    virtual MenuSelector onResolveCCBCCMenuItemSelector(Object* target, const char* selectorName);
    // Callback keyframes of sequences; called with the file's root node as argument.
    virtual CallFuncNSelector onResolveCCBCCCallFuncSelector(Object* target, const char* selectorName);
    // Controls ("ccControl" properties).
    virtual ControlSelector onResolveCCBCCControlSelector(Object* target, const char* selectorName);
};

}  // namespace engine
