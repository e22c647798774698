// A scale by a factor over a duration: the node ends at its starting scale times the factor.
#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);

    // The end factors given at creation are read as multipliers of the starting scale.
    void startWithTarget(Node* target) override;
    ScaleBy* copy() const override;
};

}  // namespace engine
