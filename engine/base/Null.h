// The JSON null value object.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class Null : public Object {
public:
    static Null* create();
};

}  // namespace engine
