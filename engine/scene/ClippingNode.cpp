/*
 * Keeps a stencil node beside the child list and passes enter, exit and cleanup on to it by hand,
 * since the walks in Node reach children only. The enter and exit steps look at the stencil's
 * running state first, so one that already runs is not entered twice.
 */
#include "engine/scene/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create()
{
    return createAutoreleased<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = new ClippingNode();
    node->initWithStencil(stencil);
    node->autorelease();
    return node;
}

ClippingNode::ClippingNode() = default;
ClippingNode::~ClippingNode() = default;

bool ClippingNode::init()
{
    return initWithStencil(nullptr);
}

bool ClippingNode::initWithStencil(Node* stencil)
{
    setStencil(stencil);
    inverted_ = false;
    alphaThreshold_ = 1;
    return true;
}

const char* ClippingNode::getClassName() const
{
    return "ClippingNode";
}

std::string ClippingNode::describeForDump() const
{
    std::string out = stencil_ ? std::string("stencil=") + stencil_->getClassName() : "stencil=none";
    if (inverted_) out += " inverted=1";
    return out;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == stencil_) return;
    Ref<Node> old = stencil_;  // kept alive through its exit
    // The new stencil is in place before the old one exits, so code run by that exit already sees
    // the new one.
    stencil_ = stencil;
    if (old && old->isRunning()) old->onExit();
    // While this node is not running the stencil is only stored, and onEnter starts it later.
    if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

Node* ClippingNode::getStencil() const
{
    return stencil_;
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit()
{
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup()
{
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace engine
