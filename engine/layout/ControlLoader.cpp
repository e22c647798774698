/*
 * Applies the properties shared by controls to a `Control`: its event selector and its enabled and
 * selected flags. `ControlButtonLoader` falls back to these handlers, and names unknown here go on
 * to `NodeLoader`.
 */
#include "engine/layout/ControlLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/ui/Control.h"

namespace engine {

ControlLoader* ControlLoader::loader()
{
    auto* made = new ControlLoader();
    made->autorelease();
    return made;
}

Node* ControlLoader::createCCNode(Node*, LayoutReader*)
{
    return Control::create();
}

void ControlLoader::onHandlePropTypeBlockCCControl(Node* node, Node* parent, const char* propertyName,
                                                   BlockControlData* block, LayoutReader* reader)
{
    auto* control = layoutCast<Control>(node);
    // The cast and the name decide who handles the block, so an incomplete "ccControl" is dropped
    // here and isn't passed to the base.
    if (control && named(propertyName, "ccControl")) {
        // An unresolved selector was logged by the reader; nothing to register then.
        if (block && block->selector && block->target && block->controlEvents) {
            // `controlEvents` is a mask; a zero mask was turned away above, since it names no
            // event.
            control->addTargetWithActionForControlEvents(block->target, block->selector, block->controlEvents);
        }
    } else {
        NodeLoader::onHandlePropTypeBlockCCControl(node, parent, propertyName, block, reader);
    }
}

void ControlLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                                          LayoutReader* reader)
{
    auto* control = layoutCast<Control>(node);
    if (control && named(propertyName, "enabled")) {
        control->setEnabled(flag);
    } else if (control && named(propertyName, "selected")) {
        control->setSelected(flag);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
    }
}

}  // namespace engine
