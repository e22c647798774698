// A fade to a given opacity (0..255) over a duration, from the node's opacity when it starts.
#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    using ActionInterval::initWithDuration;
    bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* copy() const override;

    uint8_t getToOpacity() const { return to_; }

private:
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

}  // namespace engine
