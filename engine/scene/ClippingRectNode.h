// A node that clips its children to its own rectangle (origin at its lower-left corner).
// Headless the rectangle is kept as state; nothing is cut.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingRectNode : public Node {
public:
    static ClippingRectNode* create(const Size& size);

    bool initWithSize(const Size& size);

    const char* getClassName() const override;
    std::string describeForDump() const override;

    // The rectangle children are clipped to: (0, 0) and the content size.
    Rect getClippingRect() const { return Rect(Point(), getContentSize()); }
};

}  // namespace engine
