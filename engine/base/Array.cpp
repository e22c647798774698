#include "engine/base/Array.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Array* Array::create()
{
    Array* array = new Array();
    array->autorelease();
    return array;
}

Array* Array::createWithCapacity(unsigned capacity)
{
    Array* array = create();
    array->objects_.reserve(capacity);
    return array;
}

Array* Array::createWithArray(const Array* array)
{
    Array* result = create();
    if (array) result->addObjectsFromArray(array);
    return result;
}

Array::~Array()
{
    removeAllObjects();
}

Array* Array::copy() const
{
    return createWithArray(this);
}

Object* Array::objectAtIndex(unsigned index) const
{
    return index < objects_.size() ? objects_[index] : nullptr;
}

Object* Array::lastObject() const
{
    return objects_.empty() ? nullptr : objects_.back();
}

bool Array::containsObject(const Object* object) const
{
    return indexOfObject(object) != kNotFound;
}

unsigned Array::indexOfObject(const Object* object) const
{
    auto it = std::find(objects_.begin(), objects_.end(), object);
    return it == objects_.end() ? kNotFound : static_cast<unsigned>(it - objects_.begin());
}

void Array::addObject(Object* object)
{
    if (!object) {
        log("array: addObject refused a null object");
        return;
    }
    object->retain();
    objects_.push_back(object);
}

void Array::insertObject(Object* object, unsigned index)
{
    if (!object) {
        log("array: insertObject refused a null object (index %u)", index);
        return;
    }
    object->retain();
    if (index >= objects_.size()) {
        objects_.push_back(object);
    } else {
        objects_.insert(objects_.begin() + index, object);
    }
}

void Array::addObjectsFromArray(const Array* array)
{
    if (!array || array == this) {
        if (array == this) {
            std::vector<Object*> again = objects_;
            for (Object* object : again) addObject(object);
        }
        return;
    }
    objects_.reserve(objects_.size() + array->objects_.size());
    for (Object* object : array->objects_) addObject(object);
}

void Array::removeObject(Object* object)
{
    unsigned index = indexOfObject(object);
    if (index != kNotFound) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(unsigned index)
{
    if (index >= objects_.size()) return;
    Object* object = objects_[index];
    objects_.erase(objects_.begin() + index);
    object->release();
}

void Array::removeLastObject()
{
    if (!objects_.empty()) removeObjectAtIndex(count() - 1);
}

void Array::removeObjectsInArray(const Array* array)
{
    if (!array) return;
    if (array == this) {
        removeAllObjects();
        return;
    }
    for (Object* object : array->objects_) removeObject(object);
}

void Array::removeAllObjects()
{
    // Released after the list is empty: a destructor may look at this array.
    std::vector<Object*> old;
    old.swap(objects_);
    for (size_t i = 0; i < old.size(); ++i) {
        // The next value is asked for while this one goes: a large reply's values lie apart.
        if (i + 1 < old.size()) __builtin_prefetch(old[i + 1]);
        old[i]->release();
    }
}

void Array::replaceObjectAtIndex(unsigned index, Object* object)
{
    if (!object) {
        log("array: replaceObjectAtIndex refused a null object (index %u)", index);
        return;
    }
    if (index >= objects_.size()) return;
    object->retain();
    Object* old = objects_[index];
    objects_[index] = object;
    old->release();
}

void Array::exchangeObjectAtIndex(unsigned first, unsigned second)
{
    if (first >= objects_.size() || second >= objects_.size()) return;
    std::swap(objects_[first], objects_[second]);
}

void Array::reverseObjects()
{
    std::reverse(objects_.begin(), objects_.end());
}

}  // namespace engine
