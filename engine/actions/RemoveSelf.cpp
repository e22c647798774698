#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create()
{
    RemoveSelf* action = new RemoveSelf();
    action->autorelease();
    return action;
}

void RemoveSelf::update(float)
{
    Node* node = target_;
    if (!node || !node->getParent()) return;
    // Keep alive until the end of the frame: the parent may hold the last reference, and the
    // action manager and any enclosing sequence still read the node after this call.
    node->retain();
    node->removeFromParentAndCleanup(true);
    node->autorelease();
}

RemoveSelf* RemoveSelf::copy() const
{
    return create();
}

}  // namespace engine
