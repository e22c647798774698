// Ordered list of retained objects; identity is what `removeObject` and `indexOfObject` compare.
#pragma once

#include "engine/base/Object.h"

#include <climits>
#include <cstdint>
#include <iterator>
#include <string>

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

    Array() : size_(0), capacity_(0), carvedSlots_(0) {}
    // Room for `capacity` objects before the first regrowth.
    explicit Array(unsigned capacity);
    ~Array() override;

    Array* copy() const;  // autoreleased, shallow

    unsigned count() const { return size_; }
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
    Object** data() { return objects_; }

    using const_iterator = Object* const*;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;
    const_iterator begin() const { return objects_; }
    const_iterator end() const { return objects_ + size_; }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

private:
    // Room for at least `capacity` slots; the slots may lie in a carved block (see `Carver`).
    void reserve(uint32_t capacity);
    // Room for one more slot.
    void grow();
    // The slots let go of, the array left empty; the objects are not released.
    void takeSlots(Object**& slots, uint32_t& size, bool& carved);

    uint32_t size_;  // fills the space after the object's count
    Object** objects_ = nullptr;
    uint32_t capacity_ : 31;
    uint32_t carvedSlots_ : 1;
};

}  // namespace engine
