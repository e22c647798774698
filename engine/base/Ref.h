// Owning handles: `Ref<T>` retains what it holds; `WeakRef<T>` and `WeakInterface<T>` read null
// once their object is gone.
#pragma once

#include "engine/base/Object.h"

#include <memory>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) { assign(object); }  // NOLINT: implicit on purpose, fields read as pointers
    Ref(const Ref& other) { assign(other.object_); }
    Ref(Ref&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    ~Ref() { reset(); }

    Ref& operator=(T* object)
    {
        assign(object);
        return *this;
    }
    Ref& operator=(const Ref& other)
    {
        assign(other.object_);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept
    {
        if (this != &other) {
            T* old = object_;
            object_ = other.object_;
            other.object_ = nullptr;
            if (old) old->release();
        }
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }  // NOLINT

    void reset() { assign(nullptr); }

private:
    // The new object is retained before the old one is let go, so an alias is safe.
    void assign(T* object)
    {
        if (object == object_) return;
        if (object) object->retain();
        T* old = object_;
        object_ = object;
        if (old) old->release();
    }

    T* object_ = nullptr;
};

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) { *this = object; }  // NOLINT
    WeakRef(const WeakRef& other) : control_(other.control_), typed_(other.typed_)
    {
        if (control_) control_->hold();
    }
    WeakRef(WeakRef&& other) noexcept : control_(other.control_), typed_(other.typed_)
    {
        other.control_ = nullptr;
        other.typed_ = nullptr;
    }
    ~WeakRef() { WeakControl::drop(control_); }

    WeakRef& operator=(T* object)
    {
        WeakControl* control = object ? object->weakControl() : nullptr;
        if (control) control->hold();
        WeakControl::drop(control_);
        control_ = control;
        typed_ = object;
        return *this;
    }
    WeakRef& operator=(const WeakRef& other)
    {
        if (other.control_) other.control_->hold();
        WeakControl::drop(control_);
        control_ = other.control_;
        typed_ = other.typed_;
        return *this;
    }
    WeakRef& operator=(WeakRef&& other) noexcept
    {
        if (this != &other) {
            WeakControl::drop(control_);
            control_ = other.control_;
            typed_ = other.typed_;
            other.control_ = nullptr;
            other.typed_ = nullptr;
        }
        return *this;
    }

    // The object, or null once it has been destroyed.
    T* get() const { return control_ && control_->object ? typed_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = nullptr; }

private:
    WeakControl* control_ = nullptr;  // one hold while set
    T* typed_ = nullptr;
};

// A link to an interface that is not itself an `Object`, such as a delegate. When the object
// behind it is an `Object`, the link reads null once that object is gone; any other object is a
// plain link that its owner keeps valid.
template <class T>
class WeakInterface {
public:
    WeakInterface() = default;
    WeakInterface(T* target) { *this = target; }  // NOLINT

    WeakInterface& operator=(T* target)
    {
        Object* object = dynamic_cast<Object*>(target);
        target_ = target;
        object_ = object;
        watched_ = object != nullptr;
        return *this;
    }

    // The interface, or null once the object behind it has been destroyed.
    T* get() const { return watched_ && !object_.get() ? nullptr : target_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = nullptr; }

private:
    T* target_ = nullptr;
    WeakRef<Object> object_;
    bool watched_ = false;
};

// Makes an object with `new`, runs `init(args...)` and autoreleases it; null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args)
{
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
