// Ordered list of retained objects; identity is what `removeObject` and `indexOfObject` compare.
#pragma once

#include "engine/base/Object.h"

#include <climits>
#include <string>
#include <vector>

namespace engine {

class Array : public Object {
public:
    static constexpr unsigned kNotFound = UINT_MAX;

    static Array* create();
    static Array* createWithCapacity(unsigned capacity);
    // Shallow copy: the elements are shared (and retained).
    static Array* createWithArray(const Array* array);
    // A plist with an array root; null when missing or malformed.
    static Array* createWithContentsOfFile(const std::string& path);

    Array() = default;
    ~Array() override;

    Array* copy() const;  // autoreleased, shallow

    unsigned count() const { return static_cast<unsigned>(objects_.size()); }
    // Null for an index past the end.
    Object* objectAtIndex(unsigned index) const;
    Object* lastObject() const;
    bool containsObject(const Object* object) const;
    unsigned indexOfObject(const Object* object) const;

    void addObject(Object* object);
    // An index past the end appends.
    void insertObject(Object* object, unsigned index);
    void addObjectsFromArray(const Array* array);
    void removeObject(Object* object);
    void removeObjectAtIndex(unsigned index);
    void removeLastObject();
    void removeObjectsInArray(const Array* array);
    void removeAllObjects();
    void replaceObjectAtIndex(unsigned index, Object* object);
    void exchangeObjectAtIndex(unsigned first, unsigned second);
    void reverseObjects();

    // Contiguous slots, stable until the next change (for sorting rows in place).
    Object** data() { return objects_.data(); }

    using const_iterator = std::vector<Object*>::const_iterator;
    using const_reverse_iterator = std::vector<Object*>::const_reverse_iterator;
    const_iterator begin() const { return objects_.begin(); }
    const_iterator end() const { return objects_.end(); }
    const_reverse_iterator rbegin() const { return objects_.rbegin(); }
    const_reverse_iterator rend() const { return objects_.rend(); }

private:
    std::vector<Object*> objects_;
};

}  // namespace engine
