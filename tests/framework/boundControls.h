// Data-bound test controls built like the game's concrete ones (an engine node plus the binding
// part), and loaders for them on the control loader.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"
#include "framework/WKControlLoader.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace frameworktest {

// A data-bound engine control.
class BoundControl : public WKControl, public WKControlConfig {
public:
    static BoundControl* create() { return engine::createAutoreleased<BoundControl>(); }
    const char* getClassName() const override { return "BoundControl"; }
};

// A plain node with a binding part (a label or a sprite of the game).
class BoundNode : public engine::Node, public WKControlConfig {
public:
    static BoundNode* create() { return engine::createAutoreleased<BoundNode>(); }
    const char* getClassName() const override { return "BoundNode"; }
};

template <class NodeClass>
class BoundLoader : public WKControlLoader {
public:
    static BoundLoader* loader()
    {
        auto* made = new BoundLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return NodeClass::create(); }
};

}  // namespace frameworktest
