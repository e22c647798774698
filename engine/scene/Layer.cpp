/*
 * Ties a layer's touch and keypad registrations to its running state and two switches. A switch
 * flipped while the layer runs takes effect at once; otherwise it is only remembered until
 * onEnter. Leaving removes the registrations but keeps the switches, so entering again restores
 * them.
 */
#include "engine/scene/Layer.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/KeypadDispatcher.h"
#include "engine/runtime/TouchDispatcher.h"

namespace engine {

Layer* Layer::create()
{
    return createAutoreleased<Layer>();
}

Layer::Layer()
{
    // The position now names the lower-left corner, while scale and rotation still work about the
    // centre set on the next line.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    Director* director = Director::getInstance();
    // Both dispatchers are kept in handles, so the layer removes itself from the same ones it
    // registered with.
    touchDispatcher_ = director->getTouchDispatcher();
    keypadDispatcher_ = director->getKeypadDispatcher();
}

// The delegate bases leave every live dispatcher as they go (before the node's children do).
Layer::~Layer() = default;

bool Layer::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

const char* Layer::getClassName() const
{
    return "Layer";
}

TouchDispatcher* Layer::touchDispatcher() const
{
    return touchDispatcher_.get();
}

KeypadDispatcher* Layer::keypadDispatcher() const
{
    return keypadDispatcher_.get();
}

void Layer::setTouchEnabled(bool enabled)
{
    // Without this, switching on twice while running would register the layer a second time.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        // A virtual call, so a subclass can register in its own way; onEnter uses it too.
        registerWithTouchDispatcher();
    } else {
        touchDispatcher_->removeDelegate(this);
    }
}

void Layer::registerWithTouchDispatcher()
{
    touchDispatcher_->addTargetedDelegate(this, 0, false);
}

void Layer::setKeypadEnabled(bool enabled)
{
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        keypadDispatcher_->addDelegate(this);
    } else {
        keypadDispatcher_->removeDelegate(this);
    }
}

bool Layer::ccTouchBegan(Touch*, Event*)
{
    return false;
}

void Layer::ccTouchMoved(Touch*, Event*) {}

void Layer::ccTouchEnded(Touch*, Event*) {}

void Layer::ccTouchCancelled(Touch*, Event*) {}

void Layer::keyBackClicked() {}

void Layer::onEnter()
{
    // Comes before Node::onEnter enters the children, so this layer registers ahead of child
    // layers that register on entering.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) keypadDispatcher_->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit()
{
    if (touchEnabled_) touchDispatcher_->removeDelegate(this);
    if (keypadEnabled_) keypadDispatcher_->removeDelegate(this);
    Node::onExit();
}

}  // namespace engine
