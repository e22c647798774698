// The renderer the visit goes through, and the headless one that only records what it was given.
#pragma once

#include "engine/base/Object.h"

#include <cstddef>
#include <vector>

namespace engine {

class Node;

class Renderer : public Object {
public:
    // The renderer of the frame being drawn, or null outside a frame. Inline: every node drawn
    // asks for it.
    static Renderer* current() { return current_; }

    // Brackets one visit of the running scene; `beginFrame` makes this renderer current.
    virtual void beginFrame();
    virtual void endFrame();
    // Called by `Node::draw` for each visible node, in visit order.
    virtual void drawNode(const Node* node) = 0;
    // What `count` calls of `drawNode` in turn do, for nodes a scene hands over in one go; stops
    // after a node whose draw changed the tree or made another renderer current. Answers the
    // number of nodes drawn.
    virtual size_t drawNodes(const Node* const* nodes, size_t count);

private:
    inline static Renderer* current_ = nullptr;
};

// Draws nothing; keeps the nodes drawn in the last frame, in visit order. The pointers are only
// for comparing: they are not retained.
class HeadlessRenderer final : public Renderer {
public:
    static HeadlessRenderer* create();

    void beginFrame() override;
    void drawNode(const Node* node) override;
    size_t drawNodes(const Node* const* nodes, size_t count) override;

    const std::vector<const Node*>& drawnNodes() const { return drawn_; }
    unsigned long frameCount() const { return frames_; }

private:
    std::vector<const Node*> drawn_;
    unsigned long frames_ = 0;
};

}  // namespace engine
