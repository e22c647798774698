/*
 * Implements a growable list of object pointers that holds one retain for each filled slot. Adding
 * retains and removing releases, while growth, reordering and handing over the slots leave the
 * counts alone. Slot storage comes from the Carver or the heap, and a flag kept beside the
 * capacity tells which, so that it is given back the same way. Since a release can run a
 * destructor that looks at this array, the removing methods bring the array into a consistent
 * state first.
 */
#include "engine/base/Array.h"

#include "engine/base/Carver.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstring>

namespace engine {

// --- Slots ----------------------------------------------------------------------------------

void Array::reserve(uint32_t capacity)
{
    // Capacity never shrinks here.
    if (capacity <= capacity_) return;
    // A local is needed because a bit-field cannot be bound to the bool reference.
    bool carved = false;
    auto* slots = static_cast<Object**>(Carver::allocateStorage(capacity * sizeof(Object*), carved));
    if (size_) std::memcpy(slots, objects_, size_ * sizeof(Object*));
    // The flag still describes the old slots at this point, so they must be freed before it is
    // overwritten.
    Carver::freeStorage(objects_, carvedSlots_);
    objects_ = slots;
    capacity_ = capacity;
    carvedSlots_ = carved;
}

void Array::grow()
{
    // Capacity goes 0, 4, 8, 16, so repeated appends seldom copy the slots.
    if (size_ == capacity_) reserve(capacity_ < 4 ? 4 : capacity_ * 2);
}

void Array::takeSlots(Object**& slots, uint32_t& size, bool& carved)
{
    slots = objects_;
    size = size_;
    carved = carvedSlots_;
    objects_ = nullptr;
    size_ = capacity_ = 0;
    carvedSlots_ = 0;
}

// --- Making ---------------------------------------------------------------------------------

Array* Array::create()
{
    Array* array = new Array();
    array->autorelease();
    return array;
}

Array* Array::createWithCapacity(unsigned capacity)
{
    Array* array = create();
    array->reserve(capacity);
    return array;
}

Array* Array::createWithArray(const Array* array)
{
    Array* result = create();
    if (array) result->addObjectsFromArray(array);
    return result;
}

// Delegates to the default constructor so that size and capacity are zero before reserve() reads
// them.
Array::Array(unsigned capacity) : Array()
{
    reserve(capacity);
}

Array::~Array()
{
    removeAllObjects();
}

Array* Array::copy() const
{
    return createWithArray(this);
}

// --- Reading --------------------------------------------------------------------------------

Object* Array::objectAtIndex(unsigned index) const
{
    return index < size_ ? objects_[index] : nullptr;
}

Object* Array::lastObject() const
{
    return size_ == 0 ? nullptr : objects_[size_ - 1];
}

bool Array::containsObject(const Object* object) const
{
    return indexOfObject(object) != kNotFound;
}

unsigned Array::indexOfObject(const Object* object) const
{
    // Compares pointers, so equal but distinct objects do not match. Null is never found, because
    // the adding methods refuse it.
    auto it = std::find(begin(), end(), object);
    return it == end() ? kNotFound : static_cast<unsigned>(it - begin());
}

// --- Changing -------------------------------------------------------------------------------

void Array::addObject(Object* object)
{
    if (!object) {
        log("array: addObject refused a null object");
        return;
    }
    object->retain();
    grow();
    objects_[size_++] = object;
}

void Array::insertObject(Object* object, unsigned index)
{
    if (!object) {
        log("array: insertObject refused a null object (index %u)", index);
        return;
    }
    object->retain();
    grow();
    // Inserting at index 2 of 5 moves the last three slots up by one; an index at or past the end
    // moves nothing.
    if (index < size_) std::memmove(objects_ + index + 1, objects_ + index, (size_ - index) * sizeof(Object*));
    objects_[index < size_ ? index : size_] = object;
    ++size_;
}

void Array::addObjectsFromArray(const Array* array)
{
    if (!array) return;
    // Room first: an array added to itself then reads its own slots where they stay.
    const uint32_t added = array->size_;
    reserve(size_ + added);
    // The count was taken beforehand, so adding an array to itself doubles it once and stops.
    for (uint32_t i = 0; i < added; ++i) addObject(array->objects_[i]);
}

void Array::removeObject(Object* object)
{
    unsigned index = indexOfObject(object);
    // Only the first occurrence goes; a later duplicate stays.
    if (index != kNotFound) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(unsigned index)
{
    if (index >= size_) return;
    Object* object = objects_[index];
    std::memmove(objects_ + index, objects_ + index + 1, (size_ - index - 1) * sizeof(Object*));
    --size_;
    // Released last, when the slot is closed and the size is right, as this may destroy the
    // object.
    object->release();
}

void Array::removeLastObject()
{
    if (size_ > 0) removeObjectAtIndex(size_ - 1);
}

void Array::removeObjectsInArray(const Array* array)
{
    if (!array) return;
    // Handled apart because removing while walking the same slots would shift elements past the
    // iterator.
    if (array == this) {
        removeAllObjects();
        return;
    }
    // Each entry removes one occurrence: taking [a] from [a, a, b] leaves [a, b].
    for (Object* object : *array) removeObject(object);
}

void Array::removeAllObjects()
{
    // Released after the array is empty: a destructor may look at this array.
    Object** old = nullptr;
    uint32_t size = 0;
    bool carved = false;
    // Objects added by a destructor during the loop go into fresh storage and are not released by
    // it.
    takeSlots(old, size, carved);
    for (uint32_t i = 0; i < size; ++i) {
        // The next value is asked for while this one goes: a large reply's values lie apart.
        if (i + 1 < size) __builtin_prefetch(old[i + 1]);
        old[i]->release();
    }
    Carver::freeStorage(old, carved);
}

void Array::replaceObjectAtIndex(unsigned index, Object* object)
{
    if (!object) {
        log("array: replaceObjectAtIndex refused a null object (index %u)", index);
        return;
    }
    if (index >= size_) return;
    // Retained before the old one is released, so replacing an object with itself cannot destroy
    // it.
    object->retain();
    Object* old = objects_[index];
    objects_[index] = object;
    old->release();
}

void Array::exchangeObjectAtIndex(unsigned first, unsigned second)
{
    if (first >= size_ || second >= size_) return;
    std::swap(objects_[first], objects_[second]);
}

void Array::reverseObjects()
{
    std::reverse(objects_, objects_ + size_);
}

}  // namespace engine
