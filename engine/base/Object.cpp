#include "engine/base/Object.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>

namespace engine {

namespace {
// Objects may be made on the HTTP worker thread (replies), so the tally is atomic.
std::atomic<long> liveObjects{0};
}  // namespace

Object::Object()
{
    ++liveObjects;
}

Object::~Object()
{
    if (weak_) weak_->object = nullptr;
    --liveObjects;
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

const std::shared_ptr<WeakControl>& Object::weakControl()
{
    if (!weak_) {
        weak_ = std::make_shared<WeakControl>();
        weak_->object = this;
    }
    return weak_;
}

long Object::liveCount()
{
    return liveObjects.load();
}

}  // namespace engine
