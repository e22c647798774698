/*
 * Keeps track of the one current renderer, shared by all renderers through a static pointer, and
 * provides a headless renderer that lists the nodes handed to it.
 */
#include "engine/scene/Renderer.h"

#include "engine/scene/Node.h"

namespace engine {

void Renderer::beginFrame()
{
    current_ = this;
}

void Renderer::endFrame()
{
    // A renderer that has since been replaced as current leaves its successor in place.
    if (current_ == this) current_ = nullptr;
}

size_t Renderer::drawNodes(const Node* const* nodes, size_t count)
{
    const uint64_t generation = Node::treeGeneration();
    for (size_t i = 0; i < count; ++i) {
        drawNode(nodes[i]);
        // Drawing may run code that makes the remaining pointers stale, so the loop stops there.
        // If the second of five nodes changes the tree, the answer is 2, the index of the first
        // node not drawn.
        if (Node::treeGeneration() != generation || current_ != this) return i + 1;
    }
    return count;
}

HeadlessRenderer* HeadlessRenderer::create()
{
    HeadlessRenderer* renderer = new HeadlessRenderer();
    renderer->autorelease();
    return renderer;
}

void HeadlessRenderer::beginFrame()
{
    Renderer::beginFrame();
    drawn_.clear();  // keeps its capacity: no allocation per frame
    ++frames_;
}

void HeadlessRenderer::drawNode(const Node* node)
{
    drawn_.push_back(node);
}

// Keeping a node changes nothing: all are kept at once.
size_t HeadlessRenderer::drawNodes(const Node* const* nodes, size_t count)
{
    drawn_.insert(drawn_.end(), nodes, nodes + count);
    return count;
}

}  // namespace engine
