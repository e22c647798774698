#include "engine/scene/Renderer.h"

namespace engine {

void Renderer::beginFrame()
{
    current_ = this;
}

void Renderer::endFrame()
{
    if (current_ == this) current_ = nullptr;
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

}  // namespace engine
