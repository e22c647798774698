#include "engine/base/Object.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/SmallBlockPool.h"

#include <cassert>
#include <cstdlib>
#include <cxxabi.h>  // abi::__cxa_demangle(), for readable class names
#include <mutex>
#include <typeinfo>
#include <unordered_set>

// AddressSanitizer watches each allocation on its own: built with it, objects bypass the pool.
#if defined(__SANITIZE_ADDRESS__)
#define TARVO_OBJECT_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVO_OBJECT_POOL 0
#endif
#endif
#ifndef TARVO_OBJECT_POOL
#define TARVO_OBJECT_POOL 1
#endif

namespace engine {

namespace {
// Objects may be made on the HTTP worker thread (replies), so the tally is atomic.
std::atomic<long> liveObjects{0};

// The tracked objects; the flag is read without the lock so that untracked runs pay nothing.
std::atomic<bool> tracking{false};
std::mutex trackedMutex;
std::unordered_set<const Object*>& tracked()
{
    static auto* objects = new std::unordered_set<const Object*>();  // never freed: used until exit
    return *objects;
}

std::string readableName(const char* mangled)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}
}  // namespace

Object::Object()
{
    ++liveObjects;
    if (tracking.load(std::memory_order_relaxed)) {
        std::lock_guard<std::mutex> lock(trackedMutex);
        tracked().insert(this);
    }
}

Object::~Object()
{
    if (weak_) {
        weak_->object = nullptr;
        WeakControl::drop(weak_);
    }
    --liveObjects;
    if (tracking.load(std::memory_order_relaxed)) {
        std::lock_guard<std::mutex> lock(trackedMutex);
        tracked().erase(this);
    }
}

void Object::retain()
{
    assert(count_ > 0 && "retain of a destroyed object");
    ++count_;
}

void Object::release()
{
    assert(count_ > 0 && "release of a destroyed object");
    if (--count_ == 0) delete this;
}

Object* Object::autorelease()
{
    AutoreleasePool::current()->addObject(this);
    return this;
}

WeakControl* Object::weakControl()
{
    if (!weak_) {
        weak_ = new WeakControl();
        weak_->object = this;
    }
    return weak_;
}

void* Object::operator new(std::size_t size)
{
    if (TARVO_OBJECT_POOL && size <= SmallBlockPool::kLargestBlock) return SmallBlockPool::allocate(size);
    return ::operator new(size);
}

void Object::operator delete(void* block, std::size_t size) noexcept
{
    if (TARVO_OBJECT_POOL && size <= SmallBlockPool::kLargestBlock) {
        SmallBlockPool::free(block, size);
        return;
    }
    ::operator delete(block);
}

long Object::liveCount()
{
    return liveObjects.load();
}

void Object::setLiveTracking(bool on)
{
    std::lock_guard<std::mutex> lock(trackedMutex);
    tracked().clear();
    tracking.store(on);
}

std::map<std::string, long> Object::liveClassCounts()
{
    std::map<std::string, long> counts;
    std::lock_guard<std::mutex> lock(trackedMutex);
    // Every listed object is alive, so its dynamic type can be read.
    for (const Object* object : tracked()) ++counts[readableName(typeid(*object).name())];
    return counts;
}

}  // namespace engine
