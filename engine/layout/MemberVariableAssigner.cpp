/*
 * Default answers to both offers: decline with false, so an implementer overrides only what it
 * wants.
 */
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {

bool MemberVariableAssigner::onAssignCCBMemberVariable(Object*, const char*, Node*)
{
    return false;
}

bool MemberVariableAssigner::onAssignCCBCustomProperty(Object*, const char*, Object*)
{
    return false;
}

}  // namespace engine
