// One finger on the window: its id, its locations, and the phase and node the game records on it.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Node;

class Touch : public Object {
public:
    // Phase values as the window sets them.
    static constexpr int kPhaseBegan = 0;
    static constexpr int kPhaseMoved = 1;
    static constexpr int kPhaseCancelled = 2;
    static constexpr int kPhaseEnded = 3;

    static Touch* create();

    // Sets the current location in window (top-left origin) and GL (bottom-left origin)
    // coordinates; the first call also sets the start and previous locations.
    void setTouchInfo(int id, const Point& locationInView, const Point& location);

    int getID() const { return id_; }
    // GL coordinates.
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    // Window coordinates.
    Point getLocationInView() const { return locationInView_; }
    Point getPreviousLocationInView() const { return previousInView_; }
    Point getStartLocationInView() const { return startInView_; }

    virtual int getPhase() const { return phase_; }
    virtual void setPhase(int phase) { phase_ = phase; }
    // The node that took the touch; weak: reads null once that node is destroyed.
    virtual Node* getNode() const;
    virtual void setNode(Node* node);

private:
    int id_ = 0;
    int phase_ = kPhaseBegan;
    bool started_ = false;
    Point location_, previous_, start_;
    Point locationInView_, previousInView_, startInView_;
    WeakRef<Node> node_;
};

}  // namespace engine
