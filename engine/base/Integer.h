// A int value object.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class Integer : public Object {
public:
    static Integer* create(int value);
    explicit Integer(int value = {}) : value_(value) {}
    int getValue() const { return value_; }

private:
    int value_;
};

}  // namespace engine
