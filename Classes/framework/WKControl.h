// The engine control that data-bound controls derive from: it takes no touch while disabled.
#pragma once

#include "engine/ui/Control.h"

class WKControl : public engine::Control {
public:
    static WKControl* create();
    const char* getClassName() const override;

    // Null while disabled (neither the control nor its children are hit); otherwise the node's
    // own hit test.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;
};
