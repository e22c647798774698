// A bool value object.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class Bool : public Object {
public:
    static Bool* create(bool value);
    explicit Bool(bool value = {}) : value_(value) {}
    bool getValue() const { return value_; }

private:
    bool value_;
};

}  // namespace engine
