#include "engine/base/SmallBlockPool.h"

#include <atomic>
#include <mutex>
#include <new>
#include <vector>

namespace engine {

namespace {

// Classes 8 bytes apart. A block whose size is a multiple of 16 lies on 16 bytes; any other lies
// on 8, which is all a type of that size can need (a size is a multiple of its alignment).
constexpr std::size_t kGrain = 8;
constexpr std::size_t kClasses = SmallBlockPool::kLargestBlock / kGrain;
// Blocks move between a thread and the shared lists in chains of this many, never walked: a
// thread keeps at most two chains' worth of a class, and past it hands its older chain over,
// so that blocks made on one thread and freed on another do not pile up where nothing uses them.
constexpr unsigned kBatch = 512;
constexpr unsigned kMostKept = 2 * kBatch;

struct FreeBlock {
    FreeBlock* next;
};

struct Chain {
    FreeBlock* head;
    unsigned count;
};

// The chains threads have handed over, by class.
struct SharedLists {
    std::mutex mutex;
    std::vector<Chain> chains[kClasses];
};

SharedLists& shared()
{
    static auto* lists = new SharedLists();  // never freed: blocks are handed over until exit
    return *lists;
}

// Apart from the lists, so that it can be read before they are made (as a memory count does).
std::atomic<std::size_t> slabsTaken{0};

// Zero-initialised and trivially destroyed, so it stays usable to the very end of its thread.
struct ThreadLists {
    FreeBlock* blocks[kClasses];
    unsigned counts[kClasses];
    // While a list holds more than kBatch blocks: the block with exactly kBatch below it, where
    // the older chain is cut off.
    FreeBlock* cuts[kClasses];
    long bytesInUse;
    bool watched;  // the thread's end is watched
    bool ended;    // its lists went to the shared ones: the shared lists serve it from now on
};

thread_local ThreadLists threadLists;

std::size_t blockSize(std::size_t sizeClass)
{
    return (sizeClass + 1) * kGrain;
}

// Called under the lock: a new slab carved into chains of a class, all but the returned one
// handed to the shared lists.
Chain carve(SharedLists& lists, std::size_t sizeClass)
{
    char* slab = static_cast<char*>(::operator new(SmallBlockPool::kSlabBytes));
    slabsTaken.fetch_add(1, std::memory_order_relaxed);
    const std::size_t size = blockSize(sizeClass);
    const std::size_t count = SmallBlockPool::kSlabBytes / size;
    Chain first = {nullptr, 0};
    for (std::size_t start = 0; start < count; start += kBatch) {
        const std::size_t end = start + kBatch < count ? start + kBatch : count;
        for (std::size_t i = start; i + 1 < end; ++i) {
            reinterpret_cast<FreeBlock*>(slab + i * size)->next = reinterpret_cast<FreeBlock*>(slab + (i + 1) * size);
        }
        reinterpret_cast<FreeBlock*>(slab + (end - 1) * size)->next = nullptr;
        const Chain chain = {reinterpret_cast<FreeBlock*>(slab + start * size), static_cast<unsigned>(end - start)};
        if (start == 0) {
            first = chain;
        } else {
            lists.chains[sizeClass].push_back(chain);
        }
    }
    return first;
}

void handOver(Chain chain, std::size_t sizeClass)
{
    if (!chain.head) return;
    SharedLists& lists = shared();
    std::lock_guard<std::mutex> lock(lists.mutex);
    lists.chains[sizeClass].push_back(chain);
}

struct ThreadEnd {
    ~ThreadEnd()
    {
        ThreadLists& own = threadLists;
        for (std::size_t c = 0; c < kClasses; ++c) {
            handOver({own.blocks[c], own.counts[c]}, c);
            own.blocks[c] = nullptr;
            own.counts[c] = 0;
            own.cuts[c] = nullptr;
        }
        own.ended = true;
    }
};

void watchThreadEnd(ThreadLists& own)
{
    own.watched = true;
    thread_local ThreadEnd end;
    (void)end;
}

Chain takeChain(std::size_t sizeClass)
{
    SharedLists& lists = shared();
    std::lock_guard<std::mutex> lock(lists.mutex);
    std::vector<Chain>& chains = lists.chains[sizeClass];
    if (chains.empty()) return carve(lists, sizeClass);
    const Chain chain = chains.back();
    chains.pop_back();
    return chain;
}

// The thread's list of a class is empty: a chain from the shared lists, or a new slab's.
void* refill(ThreadLists& own, std::size_t sizeClass)
{
    if (!own.watched) watchThreadEnd(own);
    Chain chain = takeChain(sizeClass);
    FreeBlock* block = chain.head;
    if (own.ended) {
        // Past the thread's end: one block taken, the rest given straight back.
        handOver({block->next, chain.count - 1}, sizeClass);
        return block;
    }
    own.blocks[sizeClass] = block->next;
    own.counts[sizeClass] = chain.count - 1;
    own.cuts[sizeClass] = nullptr;
    if (own.counts[sizeClass] > kBatch) {
        // A long chain (a thread's whole list, handed over at its end): its cut found once.
        FreeBlock* cut = own.blocks[sizeClass];
        for (unsigned above = own.counts[sizeClass] - kBatch - 1; above > 0; --above) cut = cut->next;
        own.cuts[sizeClass] = cut;
    }
    return block;
}

}  // namespace

void* SmallBlockPool::allocate(std::size_t size)
{
    const std::size_t sizeClass = (size - 1) / kGrain;
    ThreadLists& own = threadLists;
    own.bytesInUse += static_cast<long>(blockSize(sizeClass));
    FreeBlock* block = own.blocks[sizeClass];
    if (!block) return refill(own, sizeClass);
    FreeBlock* next = block->next;
    own.blocks[sizeClass] = next;
    // The next block out is asked for now: after a large release the free blocks lie far apart.
    __builtin_prefetch(next, 1);
    // Taking the cut block leaves kBatch: no cut until the list grows past it again.
    if (--own.counts[sizeClass] == kBatch) own.cuts[sizeClass] = nullptr;
    return block;
}

void SmallBlockPool::free(void* block, std::size_t size) noexcept
{
    if (!block) return;
    const std::size_t sizeClass = (size - 1) / kGrain;
    auto* freed = static_cast<FreeBlock*>(block);
    ThreadLists& own = threadLists;
    own.bytesInUse -= static_cast<long>(blockSize(sizeClass));
    if (!own.watched) watchThreadEnd(own);
    if (own.ended) {
        freed->next = nullptr;
        handOver({freed, 1}, sizeClass);
        return;
    }
    freed->next = own.blocks[sizeClass];
    own.blocks[sizeClass] = freed;
    const unsigned count = ++own.counts[sizeClass];
    if (count == kBatch + 1) {
        own.cuts[sizeClass] = freed;
    } else if (count == kMostKept) {
        // The older chain, below the cut, goes to the shared lists.
        FreeBlock* cut = own.cuts[sizeClass];
        const Chain older = {cut->next, kBatch};
        cut->next = nullptr;
        own.counts[sizeClass] = count - kBatch;
        // The list now holds kMostKept - kBatch = kBatch blocks: no cut.
        own.cuts[sizeClass] = nullptr;
        handOver(older, sizeClass);
    }
}

std::size_t SmallBlockPool::slabCount()
{
    return slabsTaken.load(std::memory_order_relaxed);
}

long SmallBlockPool::threadBytesInUse()
{
    return threadLists.bytesInUse;
}

}  // namespace engine
