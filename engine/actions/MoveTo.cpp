#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position)
{
    MoveTo* action = new MoveTo();
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool MoveTo::initWithDuration(float duration, const Point& position)
{
    if (!MoveBy::initWithDuration(duration, Point())) return false;
    end_ = position;
    return true;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // The delta is taken afresh at every start, so a loop of a repeat moves from where it is.
    delta_ = end_ - start_;
}

MoveTo* MoveTo::copy() const
{
    return create(duration_, end_);
}

}  // namespace engine
