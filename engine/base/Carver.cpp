#include "engine/base/Carver.h"

#include <cassert>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_CARVER_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_CARVER_POISONS 1
#endif
#endif
#ifdef ENGINE_CARVER_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {
constexpr std::align_val_t kBlockAlignment{Carver::kBlockSize};

// Under AddressSanitizer the start of a piece given back is poisoned (pieces are never carved
// twice), so a use after release of a carved object or of a container's storage is caught as it
// would be for a heap block of its own.
void poison(void* piece, size_t bytes)
{
#ifdef ENGINE_CARVER_POISONS
    ASAN_POISON_MEMORY_REGION(piece, bytes);
#else
    (void)piece;
    (void)bytes;
#endif
}
}  // namespace

Carver::Carver() : previous_(current_)
{
    current_ = this;
}

Carver::~Carver()
{
    closeBlock();
    // A kept carver is current only under a `Resumed`, which puts the previous one back itself.
    if (current_ == this) current_ = previous_;
}

void Carver::closeBlock()
{
    if (!open_) return;
    Block* block = open_;
    open_ = nullptr;
    next_ = end_ = nullptr;
    if (--block->pieces == 0) ::operator delete(block, kBlockAlignment);
}

void* Carver::carveFromNewBlock(size_t bytes)
{
    if (bytes > kLargestPiece) return nullptr;
    closeBlock();
    // Blocks come from the C++ allocation functions, like every other object's memory, so that
    // what counts memory counts them.
    open_ = static_cast<Block*>(::operator new(kBlockSize, kBlockAlignment));
    open_->pieces = 2;  // the carver's hold and this piece
    next_ = reinterpret_cast<char*>(open_ + 1) + bytes;
    end_ = reinterpret_cast<char*>(open_) + kBlockSize;
    return open_ + 1;
}

void Carver::drop(void* piece, size_t poisoned)
{
    poison(piece, poisoned);
    auto* block = reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(piece) & ~uintptr_t(kBlockSize - 1));
    assert(block->pieces > 0 && "a carved piece dropped twice");
    if (--block->pieces == 0) ::operator delete(block, kBlockAlignment);
}

void* Carver::allocateStorage(size_t bytes, bool& carved)
{
    if (Carver* carver = current_) {
        // A piece of its own even when empty: it is given back like any other.
        if (void* piece = carver->carve(bytes > 0 ? bytes : 1)) {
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
        drop(storage, sizeof(void*));
    } else {
        ::operator delete(storage);
    }
}

}  // namespace engine
