/*
 * Routes touches from the window to nodes of the main scene. The four phase callbacks all lead
 * into touches, which hit-tests each touch, asks the tutorial gate and then calls the found node's
 * handler. No node is remembered between phases: each phase is tested afresh, so a drag can begin
 * on one node and move or end on another. One global dispatcher is current at a time, and
 * registerTouchDispatcher must run for a new main scene.
 */
#include "app/WKTouchDispatcher.h"

#include "engine/base/Singletons.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchSet.h"
#include "engine/ui/ScrollView.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "tutorial/WKGuideView.h"

namespace {

WKTouchDispatcher* gCurrentDispatcher = nullptr;  // owned

void deliver(engine::TargetedTouchDelegate* handler, engine::Touch* touch, engine::Event* event, WKTouchType type)
{
    switch (type) {
    // Since the answer is dropped, a handler that declines the touch here can still receive its
    // later phases.
    case WKTouchType::Began: handler->ccTouchBegan(touch, event); break;  // the answer is not used
    case WKTouchType::Moved: handler->ccTouchMoved(touch, event); break;
    case WKTouchType::Cancelled: handler->ccTouchCancelled(touch, event); break;
    case WKTouchType::Ended: handler->ccTouchEnded(touch, event); break;
    }
}

}  // namespace

bool isNodeValid(const engine::WeakRef<engine::Node>& node)
{
    return node.get() != nullptr;
}

void WKTouchDispatcher::registerTouchDispatcher(engine::Node* node)
{
    // Tested before killInstance, which clears the pointer and would make the test true every
    // time. Replacing a live dispatcher thus adds no second clean-up entry.
    if (!gCurrentDispatcher) engine::registerSingleton(&WKTouchDispatcher::killInstance);
    killInstance();
    gCurrentDispatcher = new WKTouchDispatcher();
    gCurrentDispatcher->setMainScene(node);
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        view->setTouchDelegate(gCurrentDispatcher);
    }
}

WKTouchDispatcher* WKTouchDispatcher::currentDispatcher()
{
    return gCurrentDispatcher;
}

void WKTouchDispatcher::killInstance()
{
    WKTouchDispatcher* current = gCurrentDispatcher;
    // Cleared before the release, so code that runs during destruction already finds no current
    // dispatcher.
    gCurrentDispatcher = nullptr;
    if (current) current->release();
}

WKTouchDispatcher::WKTouchDispatcher() = default;

WKTouchDispatcher::~WKTouchDispatcher() = default;

void WKTouchDispatcher::touchesBegan(engine::TouchSet* set, engine::Event* event)
{
    touches(set, event, WKTouchType::Began);
}

void WKTouchDispatcher::touchesMoved(engine::TouchSet* set, engine::Event* event)
{
    touches(set, event, WKTouchType::Moved);
}

void WKTouchDispatcher::touchesEnded(engine::TouchSet* set, engine::Event* event)
{
    touches(set, event, WKTouchType::Ended);
}

void WKTouchDispatcher::touchesCancelled(engine::TouchSet* set, engine::Event* event)
{
    touches(set, event, WKTouchType::Cancelled);
}

void WKTouchDispatcher::touches(engine::TouchSet* set, engine::Event* event, WKTouchType type)
{
    if (!set) return;
    // A handler may install a new dispatcher, which destroys this one: keep it alive until the
    // set is through.
    engine::Ref<WKTouchDispatcher> self(this);
    for (engine::Touch* touch : *set) {
        // Handlers may remove the main scene or the found node: both are re-read weakly.
        engine::Node* mainScene = getMainScene();
        // A missing main scene or a null touch ends the whole set, unlike a touch held back by the
        // gate, which is merely skipped.
        if (!mainScene || !touch) return;
        engine::WeakRef<engine::Node> node = mainScene->hitTest(touch, event);
        if (!passesGuideGate(touch, event, node, type)) continue;  // the set's other touches still count
        // With no tutorial running the gate also passes touches that hit nothing, so the node
        // still has to be checked here.
        if (!isNodeValid(node)) continue;
        // A node that is no targeted touch delegate drops the touch; its parents are not tried.
        if (auto* handler = dynamic_cast<engine::TargetedTouchDelegate*>(node.get())) {
            deliver(handler, touch, event, type);
        }
    }
}

bool WKTouchDispatcher::passesGuideGate(engine::Touch* touch, engine::Event* event,
                                        const engine::WeakRef<engine::Node>& node, WKTouchType type)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (!guide->isGuideRun() || WKGuideFilmView::getState() == WKGuideFilmView::kStatePlaying) return true;
    if (guide->isHitGuideNode(node.get())) return true;

    bool blocked = true;
    // The validity check matters: without it a touch on empty space would equal an unset removed
    // view, null against null, and be swallowed here before it could move the tip on.
    if (isNodeValid(node) && node.get() == guide->getRemoveGuideView()) {
        // The bubble the tutorial has just taken away swallows this one touch.
        guide->setRemoveGuideView(nullptr);
        return false;
    }
    if (auto* scrollView = isNodeValid(node) ? dynamic_cast<engine::ScrollView*>(node.get()) : nullptr) {
        // The hit test stops at the scroll view, so the view is asked which node inside it lies
        // under the touch, and that node decides.
        blocked = !guide->isHitGuideNode(scrollView->getTouchNode(touch, event));
    }
    if (!blocked) return true;

    // The lift of a held-back touch moves a marked tip bubble on (shows its whole text or continues).
    WKGuideView* tip = guide->hasPlayTipNode();
    if (tip && type == WKTouchType::Ended) {
        // Holds the bubble for the length of the call, in case handling the touch removes it.
        engine::Ref<WKGuideView> held(tip);
        tip->ccTouchEnded(nullptr, nullptr);
    }
    return false;
}
