// A move to a position over a duration, from wherever the node is when the action starts.
#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);
    using ActionInterval::initWithDuration;
    bool initWithDuration(float duration, const Point& position);

    void startWithTarget(Node* target) override;
    MoveTo* copy() const override;

    const Point& getEndPosition() const { return end_; }

private:
    Point end_;
};

}  // namespace engine
