#include "engine/scene/nodeMemory.h"

#include <new>

namespace engine {

namespace {

// Under AddressSanitizer every node has a heap block of its own, so that a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;  // larger nodes are rare: they use the heap directly
constexpr std::size_t kSizes = kLargest / kGrain;
// What a thread keeps at most; blocks freed beyond it go back to the heap.
constexpr std::size_t kKeptAtMost = std::size_t(4) << 20;

struct FreeBlock {
    FreeBlock* next;
};

// One thread's kept blocks, a list per size. A block freed on another thread than the one it was
// made on simply joins that thread's lists.
struct KeptBlocks {
    FreeBlock* lists[kSizes] = {};
    std::size_t bytes = 0;
    ~KeptBlocks();
};

// Read before `kept` is touched: nodes freed after the thread's blocks were given back (the
// singletons at exit) go straight to the heap.
thread_local bool keptGone = false;
thread_local KeptBlocks kept;

KeptBlocks::~KeptBlocks()
{
    keptGone = true;
    for (FreeBlock*& list : lists) {
        while (list) {
            FreeBlock* block = list;
            list = block->next;
            ::operator delete(block);
        }
    }
    bytes = 0;
}

std::size_t sizeIndex(std::size_t size)
{
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* allocateNodeBlock(std::size_t size)
{
    if (!kKeepBlocks || size == 0 || size > kLargest || keptGone) return ::operator new(size);
    const std::size_t index = sizeIndex(size);
    FreeBlock*& list = kept.lists[index];
    if (FreeBlock* block = list) {
        list = block->next;
        kept.bytes -= (index + 1) * kGrain;
        return block;
    }
    return ::operator new((index + 1) * kGrain);
}

void freeNodeBlock(void* block, std::size_t size)
{
    if (!block) return;
    if (!kKeepBlocks || size == 0 || size > kLargest || keptGone) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = sizeIndex(size);
    const std::size_t bytes = (index + 1) * kGrain;
    if (kept.bytes + bytes > kKeptAtMost) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = kept.lists[index];
    kept.lists[index] = freed;
    kept.bytes += bytes;
}

}  // namespace engine
