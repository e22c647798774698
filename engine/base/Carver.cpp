#include "engine/base/Carver.h"

#include <cassert>
#include <cstdint>

namespace engine {

// At the start of every block; pieces follow it.
struct Carver::Block {
    size_t pieces;  // pieces alive, plus one while the block is its carver's open block
    size_t padding; // keeps the first piece 16-byte aligned, as the heap's blocks are
};

namespace {
constexpr std::align_val_t kBlockAlignment{Carver::kBlockSize};

size_t roundedUp(size_t bytes)
{
    return (bytes + 7) & ~size_t(7);
}
}  // namespace

Carver::Carver() : previous_(current_)
{
    current_ = this;
}

Carver::~Carver()
{
    closeBlock();
    current_ = previous_;
}

void Carver::closeBlock()
{
    if (!open_) return;
    Block* block = open_;
    open_ = nullptr;
    next_ = end_ = nullptr;
    if (--block->pieces == 0) ::operator delete(block, kBlockAlignment);
}

void* Carver::carve(size_t bytes)
{
    bytes = roundedUp(bytes);
    if (bytes > kLargestPiece) return nullptr;
    if (static_cast<size_t>(end_ - next_) < bytes) {
        closeBlock();
        // Blocks come from the C++ allocation functions, like every other object's memory, so
        // that what counts memory counts them.
        open_ = static_cast<Block*>(::operator new(kBlockSize, kBlockAlignment));
        open_->pieces = 1;
        next_ = reinterpret_cast<char*>(open_ + 1);
        end_ = reinterpret_cast<char*>(open_) + kBlockSize;
    }
    void* piece = next_;
    next_ += bytes;
    ++open_->pieces;
    return piece;
}

void Carver::drop(void* piece)
{
    auto* block = reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(piece) & ~uintptr_t(kBlockSize - 1));
    assert(block->pieces > 0 && "a carved piece dropped twice");
    if (--block->pieces == 0) ::operator delete(block, kBlockAlignment);
}

void* Carver::allocateStorage(size_t bytes, bool& carved)
{
    if (Carver* carver = current_) {
        if (void* piece = carver->carve(bytes)) {
            carved = true;
            return piece;
        }
    }
    carved = false;
    return ::operator new(bytes);
}

void Carver::freeStorage(void* storage, bool carved)
{
    if (!storage) return;
    if (carved) {
        drop(storage);
    } else {
        ::operator delete(storage);
    }
}

}  // namespace engine
