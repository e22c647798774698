// The memory of nodes: blocks kept by size once freed, for the next node of that size. A layout
// read makes and frees many nodes of a few sizes at once, which the general heap serves slowly.
#pragma once

#include <cstddef>

namespace engine {

// A block of at least `size` bytes, aligned as `operator new` aligns.
void* allocateNodeBlock(std::size_t size);
// Takes back a block `allocateNodeBlock(size)` gave.
void freeNodeBlock(void* block, std::size_t size);

}  // namespace engine
