// Free lists of small blocks by size class, kept per thread, for the engine's objects: a server
// reply makes and frees them by the hundred thousand.
#pragma once

#include <cstddef>

namespace engine {

class SmallBlockPool {
public:
    // Blocks of up to this many bytes come from the pool; larger sizes are not its to serve.
    static constexpr std::size_t kLargestBlock = 128;

    // A block of `size` bytes (1 to kLargestBlock), aligned to 16 bytes when `size` is a
    // multiple of 16 and to 8 otherwise: as aligned as any type of that size must be.
    static void* allocate(std::size_t size);
    // Gives back a block of `size` bytes from `allocate`, on any thread: it joins the free list of
    // the thread that frees it. A thread keeps a bounded number of free blocks and hands the
    // rest, and all of them when it ends, to a list the threads share.
    static void free(void* block, std::size_t size) noexcept;

    // Slabs taken from the system so far (each kSlabBytes); the pool never gives one back.
    static std::size_t slabCount();
    static constexpr std::size_t kSlabBytes = 16 << 10;
    // The bytes of the blocks this thread has taken less those it has given back (negative when
    // it frees more than it makes): with the slabs, what a memory count on one thread needs.
    static long threadBytesInUse();
};

}  // namespace engine
