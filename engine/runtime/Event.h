// The opaque event object handed along with every touch set.
#pragma once

namespace engine {

class Event {
public:
    virtual ~Event() = default;
};

}  // namespace engine
