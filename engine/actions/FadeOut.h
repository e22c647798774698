// A fade from opaque to transparent over a duration.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs from opacity 255 to 0 whatever the node's opacity was at the start.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);

    void update(float t) override;
    FadeOut* copy() const override;
};

}  // namespace engine
