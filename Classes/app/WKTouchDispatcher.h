// The game's touch dispatch: every touch goes to the node the main scene's hit test finds under
// it, unless a waiting tutorial step holds it back.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/runtime/TouchReceiver.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class TouchSet;
}  // namespace engine

// The same values as the touch's phase.
enum class WKTouchType { Began = 0, Moved = 1, Cancelled = 2, Ended = 3 };

// True while the node still exists (a null or destroyed node is not valid).
bool isNodeValid(const engine::WeakRef<engine::Node>& node);

class WKTouchDispatcher : public engine::Object, public engine::TouchReceiver {
public:
    // Replaces the current dispatcher (destroying it) with a new one whose main scene is `node`,
    // and makes it the touch receiver of the director's window.
    static void registerTouchDispatcher(engine::Node* node);
    // The dispatcher installed last; null before any.
    static WKTouchDispatcher* currentDispatcher();
    static void killInstance();

    WKTouchDispatcher();
    ~WKTouchDispatcher() override;

    // Each touch of the set, in order: hit test from the main scene, the tutorial gate, then the
    // found node's handler for the phase. A touch the gate holds back ends the whole set.
    virtual void touches(engine::TouchSet* set, engine::Event* event, WKTouchType type);
    void touchesBegan(engine::TouchSet* set, engine::Event* event) override;
    void touchesMoved(engine::TouchSet* set, engine::Event* event) override;
    void touchesEnded(engine::TouchSet* set, engine::Event* event) override;
    void touchesCancelled(engine::TouchSet* set, engine::Event* event) override;

    // Not retained; null once the main scene is destroyed.
    virtual engine::Node* getMainScene() const { return mainScene_.get(); }
    virtual void setMainScene(engine::Node* node) { mainScene_ = node; }

private:
    // True when the tutorial lets the touch through; false ends the dispatch of the set.
    bool passesGuideGate(engine::Touch* touch, engine::Event* event, const engine::WeakRef<engine::Node>& node,
                         WKTouchType type);

    engine::WeakRef<engine::Node> mainScene_;
};
