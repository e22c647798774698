/*
 * Default answers of the resolver interface: each is null, so a class overrides only the kinds of
 * selector it handles.
 */
#include "engine/layout/SelectorResolver.h"

namespace engine {

MenuSelector SelectorResolver::onResolveCCBCCMenuItemSelector(Object*, const char*)
{
    return nullptr;
}

CallFuncNSelector SelectorResolver::onResolveCCBCCCallFuncSelector(Object*, const char*)
{
    return nullptr;
}

ControlSelector SelectorResolver::onResolveCCBCCControlSelector(Object*, const char*)
{
    return nullptr;
}

}  // namespace engine
