// A fade from transparent to opaque over a duration.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs from opacity 0 to 255 whatever the node's opacity was at the start, so a fade-in on a
// node that is already showing still fades it in.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);

    void update(float t) override;
    FadeIn* copy() const override;
};

}  // namespace engine
