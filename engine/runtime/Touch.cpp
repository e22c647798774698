/*
 * Tracks one finger by shifting the current location into the previous one at each update.
 */
#include "engine/runtime/Touch.h"

#include "engine/scene/Node.h"

namespace engine {

Touch* Touch::create()
{
    Touch* touch = new Touch();
    touch->autorelease();
    return touch;
}

void Touch::setTouchInfo(int id, const Point& locationInView, const Point& location)
{
    id_ = id;
    if (!started_) {
        started_ = true;
        start_ = previous_ = location;
        startInView_ = previousInView_ = locationInView;
    } else {
        // Must precede the overwrite below: after locations A, B, C, previous is B and start is
        // still A.
        previous_ = location_;
        previousInView_ = locationInView_;
    }
    location_ = location;
    locationInView_ = locationInView;
}

Node* Touch::getNode() const
{
    return node_.get();
}

void Touch::setNode(Node* node)
{
    node_ = node;
}

}  // namespace engine
