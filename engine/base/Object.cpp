#include "engine/base/Object.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>
#include <mutex>
#include <vector>

namespace engine {

namespace {
// Objects may be made on the HTTP worker thread (replies), so the tally is atomic.
std::atomic<long> liveObjects{0};

// --- Block pool -------------------------------------------------------------------------------

// Under AddressSanitizer every object comes from its heap, which catches use after free; a pool
// that hands a block straight back out would hide it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;  // the heap's own alignment, so every block keeps it
constexpr std::size_t kClassCount = 16;
constexpr std::size_t kLargestPooled = kGrain * kClassCount;
// Blocks travel between a thread and the shared store this many at a time: one lock per batch.
constexpr unsigned kBatch = 128;

struct FreeBlock {
    FreeBlock* next;
};

struct Batch {
    FreeBlock* head;
    unsigned count;
};

// Batches no thread holds. A thread that frees more than it makes (the main thread releasing
// replies built on the HTTP thread) passes its surplus here for the maker to take back.
struct SharedStore {
    std::mutex mutex;
    std::vector<Batch> batches[kClassCount];
};

SharedStore& sharedStore()
{
    // Never destroyed: threads still free blocks while the process exits.
    static SharedStore& store = *new SharedStore();
    return store;
}

// Trivial, so reaching it costs no initialisation check on the fast path.
struct FreeLists {
    FreeBlock* heads[kClassCount];
    unsigned counts[kClassCount];
    bool retired;  // the thread is ending: every block freed from now on goes to the store
};
thread_local FreeLists freeLists;

Batch detach(FreeLists& lists, std::size_t sizeClass, unsigned count)
{
    Batch batch{lists.heads[sizeClass], 0};
    FreeBlock* last = nullptr;
    for (FreeBlock* block = batch.head; block && batch.count < count; block = block->next) {
        last = block;
        ++batch.count;
    }
    lists.heads[sizeClass] = last ? last->next : nullptr;
    if (last) last->next = nullptr;
    lists.counts[sizeClass] -= batch.count;
    return batch;
}

void giveToStore(FreeLists& lists, std::size_t sizeClass, unsigned count)
{
    Batch batch = detach(lists, sizeClass, count);
    if (!batch.head) return;
    SharedStore& store = sharedStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    store.batches[sizeClass].push_back(batch);
}

// Hands a thread's lists to the store when the thread ends, so its blocks are not lost.
struct ListsReturner {
    bool armed = false;
    ~ListsReturner()
    {
        freeLists.retired = true;
        for (std::size_t sizeClass = 0; sizeClass < kClassCount; ++sizeClass) {
            giveToStore(freeLists, sizeClass, freeLists.counts[sizeClass]);
        }
    }
};
thread_local ListsReturner listsReturner;

void refill(FreeLists& lists, std::size_t sizeClass)
{
    // The first use registers the returner for this thread; once it has run, it is gone.
    if (!lists.retired) listsReturner.armed = true;
    SharedStore& store = sharedStore();
    {
        std::lock_guard<std::mutex> lock(store.mutex);
        std::vector<Batch>& batches = store.batches[sizeClass];
        if (!batches.empty()) {
            lists.heads[sizeClass] = batches.back().head;
            lists.counts[sizeClass] = batches.back().count;
            batches.pop_back();
            return;
        }
    }
    // Slabs are never given back: the pool keeps the most blocks ever alive at once.
    const std::size_t blockSize = (sizeClass + 1) * kGrain;
    char* slab = static_cast<char*>(::operator new(blockSize * kBatch));
    FreeBlock* head = nullptr;
    for (unsigned i = kBatch; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(slab + i * blockSize);
        block->next = head;
        head = block;
    }
    lists.heads[sizeClass] = head;
    lists.counts[sizeClass] = kBatch;
}

void* takeBlock(std::size_t size)
{
    const std::size_t sizeClass = (size - 1) / kGrain;
    FreeLists& lists = freeLists;
    if (!lists.heads[sizeClass]) refill(lists, sizeClass);
    FreeBlock* block = lists.heads[sizeClass];
    lists.heads[sizeClass] = block->next;
    --lists.counts[sizeClass];
    return block;
}

void giveBlock(void* memory, std::size_t size)
{
    const std::size_t sizeClass = (size - 1) / kGrain;
    FreeLists& lists = freeLists;
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = lists.heads[sizeClass];
    lists.heads[sizeClass] = block;
    ++lists.counts[sizeClass];
    // Two batches kept back, so a thread that makes and frees in turn never touches the lock.
    if (lists.counts[sizeClass] >= 2 * kBatch) {
        giveToStore(lists, sizeClass, kBatch);
    } else if (lists.retired) {
        giveToStore(lists, sizeClass, lists.counts[sizeClass]);
    }
}

}  // namespace

// --- Object -----------------------------------------------------------------------------------

void* Object::operator new(std::size_t size)
{
    if (!kPooled || size == 0 || size > kLargestPooled) return ::operator new(size);
    return takeBlock(size);
}

void* Object::operator new(std::size_t size, std::align_val_t alignment)
{
    return ::operator new(size, alignment);
}

void Object::operator delete(void* block, std::size_t size)
{
    if (!block) return;
    if (!kPooled || size == 0 || size > kLargestPooled) {
        ::operator delete(block, size);
        return;
    }
    giveBlock(block, size);
}

void Object::operator delete(void* block, std::size_t size, std::align_val_t alignment)
{
    ::operator delete(block, size, alignment);
}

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
