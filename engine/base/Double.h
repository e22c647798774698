// A double value object.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class Double : public Object {
public:
    static Double* create(double value);
    explicit Double(double value = {}) : value_(value) {}
    double getValue() const { return value_; }

private:
    double value_;
};

}  // namespace engine
