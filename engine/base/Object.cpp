#include "engine/base/Object.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Carver.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cxxabi.h>  // abi::__cxa_demangle(), for readable class names
#include <mutex>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {
// Objects are made and freed on several threads (replies on the HTTP worker), by the hundred
// thousand for a large reply: each thread keeps its own tally, which only it writes, and the
// count adds them up. An object may die on another thread than the one that made it, so a
// tally may go below zero; the sum is what counts.
struct LiveTally {
    std::atomic<long> objects;
    bool enrolled;
    bool ended;  // its thread has ended: changes go to `endedObjects`
};

// Zero-initialised and trivially destroyed, so it stays usable to the very end of its thread.
thread_local LiveTally liveTally;

struct Tallies {
    std::mutex mutex;
    std::vector<LiveTally*> running;
};

Tallies& tallies()
{
    static auto* all = new Tallies();  // never freed: used until exit
    return *all;
}

// The tallies of the threads that have ended, and what those threads did after.
std::atomic<long> endedObjects{0};

struct TallyEnd {
    ~TallyEnd()
    {
        Tallies& all = tallies();
        std::lock_guard<std::mutex> lock(all.mutex);
        endedObjects.fetch_add(liveTally.objects.load(std::memory_order_relaxed));
        liveTally.objects.store(0, std::memory_order_relaxed);
        liveTally.ended = true;
        all.running.erase(std::find(all.running.begin(), all.running.end(), &liveTally));
    }
};

void enroll(LiveTally& tally)
{
    {
        Tallies& all = tallies();
        std::lock_guard<std::mutex> lock(all.mutex);
        all.running.push_back(&tally);
        tally.enrolled = true;
    }
    thread_local TallyEnd end;
    (void)end;
}

// A thread's first change, or one after its end.
__attribute__((noinline)) void countLiveSlowly(LiveTally& tally, long change)
{
    if (!tally.enrolled) enroll(tally);
    if (tally.ended) {
        endedObjects.fetch_add(change);
        return;
    }
    tally.objects.store(tally.objects.load(std::memory_order_relaxed) + change, std::memory_order_relaxed);
}

inline void countLive(long change)
{
    LiveTally& tally = liveTally;
    if (__builtin_expect(!tally.enrolled || tally.ended, 0)) {
        countLiveSlowly(tally, change);
        return;
    }
    // Only this thread writes its tally: no locked instruction needed.
    tally.objects.store(tally.objects.load(std::memory_order_relaxed) + change, std::memory_order_relaxed);
}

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
    countLive(1);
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
    countLive(-1);
    if (tracking.load(std::memory_order_relaxed)) {
        std::lock_guard<std::mutex> lock(trackedMutex);
        tracked().erase(this);
    }
}

void Object::destroy()
{
    if (!(count_ & kCarved)) {
        delete this;
        return;
    }
    // The block's memory is not the object's own to free: destroyed in place, then given back.
    this->~Object();
    Carver::drop(this, sizeof(Object));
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

long Object::liveCount()
{
    Tallies& all = tallies();
    std::lock_guard<std::mutex> lock(all.mutex);
    long count = endedObjects.load();
    for (const LiveTally* tally : all.running) count += tally->objects.load(std::memory_order_relaxed);
    return count;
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
