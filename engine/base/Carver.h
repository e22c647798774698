// Objects of one build (a converted reply) and their containers' storage carved from 64 KiB blocks
// instead of one heap block each.
#pragma once

#include "engine/base/Object.h"

#include <cstddef>
#include <new>
#include <utility>

namespace engine {

// While a carver lives it is its thread's current one (a carver made inside another one's life
// takes over until it goes): `make` carves objects from its open block, and the storage of
// dictionaries and arrays that grow on this thread is carved too. Pieces past `kLargestPiece`, and
// everything made while no carver is current, come from the heap as usual.
//
// A block is freed when the last piece carved from it is gone and its carver has moved on, so a
// value kept after its reply (a string a screen holds, a dictionary it took out) keeps its whole
// block alive: up to 64 KiB held by one small value, until that value is released.
//
// The count of a block, like an object's count, is not atomic: the objects of one build are on one
// thread at a time (a reply is converted on one thread and handed whole to another, never shared
// while both use it). Nothing but `Object::release` and the containers frees a carved piece: a
// carved object is never `delete`d (only the reply conversion carves, and it deletes nothing).
class Carver {
public:
    static constexpr size_t kBlockSize = 64 << 10;
    static constexpr size_t kLargestPiece = 16 << 10;

    Carver();
    // A carver kept for later instead of made current: current only while a `Resumed` of it
    // lives, for objects made a few at a time over a longer life (a reply's levels converted as
    // they are read). Its open block stays held until the carver goes.
    struct Kept {};
    explicit Carver(Kept) : previous_(nullptr) {}
    // Lets go of the open block: freed here when nothing carved from it is left.
    ~Carver();

    // Makes a kept carver its thread's current one for its own life (nesting like carvers do).
    class Resumed {
    public:
        explicit Resumed(Carver& carver) : previous_(current_) { current_ = &carver; }
        ~Resumed() { current_ = previous_; }
        Resumed(const Resumed&) = delete;
        Resumed& operator=(const Resumed&) = delete;

    private:
        Carver* previous_;
    };
    Carver(const Carver&) = delete;
    Carver& operator=(const Carver&) = delete;

    // A new `T` with a count of 1, carved from the current carver's block when there is one.
    template <class T, class... Args>
    static T* make(Args&&... args)
    {
        static_assert(alignof(T) <= kPieceAlignment, "carved pieces are aligned to 8 bytes");
        Carver* carver = current_;
        void* piece = carver ? carver->carve(sizeof(T)) : nullptr;
        if (!piece) return new T(std::forward<Args>(args)...);
        T* object = new (piece) T(std::forward<Args>(args)...);
        static_cast<Object*>(object)->count_ |= Object::kCarved;
        return object;
    }

    // Container storage: carved (and `carved` set) when a carver is current and the piece is small
    // enough, from the heap otherwise. Given back with `freeStorage` and the same flag.
    static void* allocateStorage(size_t bytes, bool& carved);
    static void freeStorage(void* storage, bool carved);

private:
    friend class Object;
    static constexpr size_t kPieceAlignment = 8;

    // At the start of every block; pieces follow it.
    struct Block {
        size_t pieces;   // pieces alive, plus one while the block is its carver's open block
        size_t padding;  // keeps the first piece 16-byte aligned, as the heap's blocks are
    };

    // Null when the piece is too large to carve.
    void* carve(size_t bytes)
    {
        bytes = (bytes + kPieceAlignment - 1) & ~(kPieceAlignment - 1);
        if (bytes > static_cast<size_t>(end_ - next_)) return carveFromNewBlock(bytes);
        void* piece = next_;
        next_ += bytes;
        ++open_->pieces;
        return piece;
    }
    void* carveFromNewBlock(size_t bytes);
    // Ends the carver's hold on its open block.
    void closeBlock();
    // A carved piece gone: its block is freed with its last one. Under AddressSanitizer its first
    // `poisoned` bytes may no longer be touched.
    static void drop(void* piece, size_t poisoned);

    static inline thread_local Carver* current_ = nullptr;

    Block* open_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    Carver* previous_;
};

}  // namespace engine
