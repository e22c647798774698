// A node whose children are clipped to a stencil node (or outside it, when inverted). Headless
// the clipping is kept as state: the stencil and the flag, nothing is cut.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    // A null stencil gives a clipping node without one.
    static ClippingNode* create(Node* stencil);

    ClippingNode();
    ~ClippingNode() override;

    bool init() override;
    bool initWithStencil(Node* stencil);

    const char* getClassName() const override;
    std::string describeForDump() const override;

    // The stencil is not a child, but it enters, exits and is cleaned up with this node, so its
    // actions run while the clipping node runs.
    void setStencil(Node* stencil);
    Node* getStencil() const;
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // Stencil pixels with an alpha above it count; 1 means the stencil's whole shape.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    Ref<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
