// Counts the events a control raises to the target it was given.
#pragma once

#include "engine/base/Object.h"

namespace support {

class EventCounter : public engine::Object {
public:
    void changed(engine::Object*, unsigned) { ++count; }
    int count = 0;
};

}  // namespace support
