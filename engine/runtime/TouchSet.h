// The touches of one hand-over from the window, in the order the window listed the fingers.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Touch;

// Not retained: the window keeps its touches alive for the hand-over.
class TouchSet {
public:
    void addTouch(Touch* touch) { touches_.push_back(touch); }
    size_t count() const { return touches_.size(); }
    bool empty() const { return touches_.empty(); }
    // The first touch, or null.
    Touch* anyObject() const { return touches_.empty() ? nullptr : touches_.front(); }

    using const_iterator = std::vector<Touch*>::const_iterator;
    const_iterator begin() const { return touches_.begin(); }
    const_iterator end() const { return touches_.end(); }

private:
    std::vector<Touch*> touches_;
};

}  // namespace engine
