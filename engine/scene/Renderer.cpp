#include "engine/scene/Renderer.h"

namespace engine {

namespace {
Renderer* gCurrent = nullptr;
}  // namespace

Renderer* Renderer::current()
{
    return gCurrent;
}

void Renderer::beginFrame()
{
    gCurrent = this;
}

void Renderer::endFrame()
{
    if (gCurrent == this) gCurrent = nullptr;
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
