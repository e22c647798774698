/*
 * Entries sit in one array in the order they were stored; a lookup scans it, or goes through a
 * hash index of entry numbers once more than 16 are in use. Keyed calls fill pending content
 * before they check the key kind, then share the templates `find`, `store`, `append` and `remove`.
 * A removal leaves a hole in the array and a mark in the index, so the other entry numbers stay
 * valid until `compact` closes the holes. The destructor empties the dictionary through
 * `removeAllObjects`, which does not fill a pending one.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/Carver.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <cassert>
#include <cstring>
#include <new>

namespace engine {

namespace {
// Entry numbers stay below 2^30, since `capacity_` has 30 bits, so neither this value nor the slot
// marks can be a real entry.
constexpr uint32_t kNoEntry = UINT32_MAX;
// Index slots: an entry number, or one of these two marks.
constexpr uint32_t kEmptySlot = UINT32_MAX;
constexpr uint32_t kRemovedSlot = UINT32_MAX - 1;

String* emptyString()
{
    return String::create("");
}

// The unnamed second argument only picks the overload, so that `find` is written once for both key
// types.
std::string_view keyOf(const DictElement& element, std::string_view)
{
    return element.getStrKey();
}

int keyOf(const DictElement& element, int)
{
    return element.getIntKey();
}

// Keys are short names: read eight bytes at a time and mixed once at the end, which is all an
// index of a few hundred keys needs.
size_t hashOf(std::string_view key)
{
    const char* at = key.data();
    size_t left = key.size();
    // The length goes in first because the tail is padded with zeros: "ab" and "ab" followed by a
    // zero byte both give the tail 0x6261 and differ only here.
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ left;
    for (; left >= 8; at += 8, left -= 8) {
        uint64_t word;
        std::memcpy(&word, at, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    uint64_t tail = 0;
    for (size_t i = 0; i < left; ++i) tail |= static_cast<uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    // Slots are picked by the low bits of the hash, so the high bits are folded down into them.
    hash ^= hash >> 29;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 32;
    return static_cast<size_t>(hash);
}

size_t hashOf(int key)
{
    // Fibonacci hashing spreads consecutive keys over the whole table.
    return static_cast<size_t>((static_cast<uint64_t>(static_cast<uint32_t>(key)) * 0x9E3779B97F4A7C15ull) >> 32);
}

// Room for `entries` at most half full, so probe runs stay short.
size_t indexSizeFor(size_t entries)
{
    // Stays a power of two, so that `size - 1` serves as the probe mask: 16 entries give 32 slots,
    // 17 give 64.
    size_t size = 32;
    while (size < entries * 2) size *= 2;
    return size;
}
}  // namespace

Dictionary* Dictionary::create()
{
    Dictionary* dictionary = new Dictionary();
    dictionary->autorelease();
    return dictionary;
}

Dictionary* Dictionary::createWithDictionary(const Dictionary* dictionary)
{
    Dictionary* result = create();
    if (!dictionary) return result;
    // Must come before `live_` is read: it is 0 while the source is pending, and no room would be
    // made for the copy.
    dictionary->settle();
    if (dictionary->live_ > 0) result->moveEntries(dictionary->live_, true);
    for (const DictElement& element : *dictionary) {
        if (dictionary->kind() == KeyKind::Integer) {
            result->setObject(element.getObject(), element.getIntKey());
        } else {
            result->setObject(element.getObject(), element.getStrKey());
        }
    }
    return result;
}

Dictionary::Dictionary(unsigned capacity) : Dictionary()
{
    if (capacity > 0) moveEntries(capacity, false);
}

Dictionary::Dictionary(PendingContent* content, uint32_t node, uint32_t context) : Dictionary()
{
    assert(content && context < (1u << 30));
    content->retain();
    content_ = content;
    size_ = node;
    capacity_ = context;
    pending_ = 1;
}

Dictionary::~Dictionary()
{
    removeAllObjects();
}

void Dictionary::fillPending()
{
    // Read out before the fields return to their ordinary meaning: `content_` shares its memory
    // with `entries_`.
    PendingContent* content = content_;
    const uint32_t node = size_;
    const uint32_t context = capacity_;
    entries_ = nullptr;
    size_ = capacity_ = 0;
    // Cleared before `fill` runs, since the calls that store its entries settle this dictionary
    // too and would otherwise come back here without end.
    pending_ = 0;
    content->fill(this, node, context);
    content->release();
}

Dictionary* Dictionary::copy() const
{
    return createWithDictionary(this);
}

void Dictionary::reserve(unsigned capacity)
{
    settle();
    if (capacity > capacity_) moveEntries(capacity, false);
}

bool Dictionary::acceptKind(KeyKind kind)
{
    // The kind outlives the entries: `removeAllObjects` does not reset it, so an emptied
    // dictionary still refuses keys of the other kind.
    if (kind_ == static_cast<uint32_t>(KeyKind::None)) kind_ = static_cast<uint32_t>(kind);
    if (this->kind() == kind) return true;
    log("dictionary: a %s key refused by a dictionary of %s keys",
        kind == KeyKind::String ? "string" : "integer", this->kind() == KeyKind::String ? "string" : "integer");
    return false;
}

template <class Key>
uint32_t Dictionary::find(const Key& key, uint32_t* slot) const
{
    if (!index_) {
        for (uint32_t i = 0; i < size_; ++i) {
            const DictElement& element = entries_[i];
            // The object is tested first because a removed entry can still look like a match: its
            // string key is cleared to "", and its integer key is left as it was.
            if (element.object_ && keyOf(element, key) == key) return i;
        }
        return kNoEntry;
    }
    const std::vector<uint32_t>& slots = index_->slots;
    const size_t mask = slots.size() - 1;
    // The loop has no bound of its own. It ends because at least half of the slots are kept empty,
    // counting removal marks as taken.
    for (size_t at = hashOf(key) & mask;; at = (at + 1) & mask) {
        const uint32_t entry = slots[at];
        if (entry == kEmptySlot) return kNoEntry;
        if (entry != kRemovedSlot && keyOf(entries_[entry], key) == key) {
            if (slot) *slot = static_cast<uint32_t>(at);
            return entry;
        }
    }
}

template <class Key>
void Dictionary::store(Object* object, const Key& key)
{
    object->retain();
    const uint32_t found = find(key);
    if (found != kNoEntry) {
        Object* old = entries_[found].object_;
        entries_[found].object_ = object;
        // The new object was retained first and the old one goes last, so storing the same object
        // again under its key never drops its count to zero on the way.
        old->release();
        return;
    }
    append(object, key);
}

template <class Key>
void Dictionary::append(Object* object, const Key& key)
{
    // Four entries at once: a reply dictionary rarely stops at one or two.
    if (size_ == capacity_) moveEntries(capacity_ < 4 ? 4 : capacity_ * 2, false);
    new (&entries_[size_]) DictElement(key, object);
    ++size_;
    ++live_;
    indexNewEntry();
}

void Dictionary::indexNewEntry()
{
    if (size_ <= kScanLimit) return;
    // Rebuilt when growing or when removal marks crowd the table: both keep probes short.
    if (!index_ || (index_->used + 1) * 2 > index_->slots.size()) {
        // Without removals, the 17th entry builds 64 slots, and the 33rd finds 32 used, as (32 +
        // 1) * 2 > 64, and moves to 128.
        rebuildIndex();
        return;
    }
    const uint32_t entry = size_ - 1;
    const DictElement& element = entries_[entry];
    const size_t hash = kind() == KeyKind::Integer ? hashOf(element.intKey_) : hashOf(std::string_view(element.strKey_));
    std::vector<uint32_t>& slots = index_->slots;
    const size_t mask = slots.size() - 1;
    size_t at = hash & mask;
    while (slots[at] != kEmptySlot && slots[at] != kRemovedSlot) at = (at + 1) & mask;
    // A reused removal mark was already counted in `used`; only a slot that was empty adds to it.
    if (slots[at] == kEmptySlot) ++index_->used;
    slots[at] = entry;
}

void Dictionary::rebuildIndex()
{
    if (!index_) index_ = std::make_unique<Index>();
    std::vector<uint32_t>& slots = index_->slots;
    slots.assign(indexSizeFor(live_), kEmptySlot);
    index_->used = 0;
    const size_t mask = slots.size() - 1;
    for (uint32_t entry = 0; entry < size_; ++entry) {
        const DictElement& element = entries_[entry];
        // Holes get no slot, which is how a rebuild sheds the removal marks; the table is sized by
        // the live entries alone.
        if (!element.object_) continue;
        const size_t hash = kind() == KeyKind::Integer ? hashOf(element.intKey_) : hashOf(std::string_view(element.strKey_));
        size_t at = hash & mask;
        while (slots[at] != kEmptySlot) at = (at + 1) & mask;
        slots[at] = entry;
        ++index_->used;
    }
}

void Dictionary::setObject(Object* object, std::string_view key)
{
    if (!object) {
        log("dictionary: setObject refused a null object (key \"%.*s\")", static_cast<int>(key.size()), key.data());
        return;
    }
    settle();
    if (!acceptKind(KeyKind::String)) return;
    store(object, key);
}

void Dictionary::setObject(Object* object, int key)
{
    if (!object) {
        log("dictionary: setObject refused a null object (key %d)", key);
        return;
    }
    settle();
    if (!acceptKind(KeyKind::Integer)) return;
    store(object, key);
}

void Dictionary::setNewObject(Object* object, std::string_view key)
{
    if (!object) {
        log("dictionary: setObject refused a null object (key \"%.*s\")", static_cast<int>(key.size()), key.data());
        return;
    }
    settle();
    if (kind() != KeyKind::String && !acceptKind(KeyKind::String)) return;
    assert(find(key) == kNoEntry && "setNewObject of a key already present");
    object->retain();
    append(object, key);
}

Object* Dictionary::objectForKey(std::string_view key) const
{
    settle();
    if (kind() != KeyKind::String) return nullptr;
    const uint32_t found = find(key);
    return found == kNoEntry ? nullptr : entries_[found].object_;
}

Object* Dictionary::objectForKey(int key) const
{
    settle();
    if (kind() != KeyKind::Integer) return nullptr;
    const uint32_t found = find(key);
    return found == kNoEntry ? nullptr : entries_[found].object_;
}

String* Dictionary::valueForKey(std::string_view key) const
{
    auto* string = objectAs<String>(objectForKey(key));
    return string ? string : emptyString();
}

String* Dictionary::valueForKey(int key) const
{
    auto* string = objectAs<String>(objectForKey(key));
    return string ? string : emptyString();
}

template <class Key>
void Dictionary::remove(const Key& key)
{
    // Still `kEmptySlot` after `find` when the entry was found by scanning, as there is then no
    // index to mark.
    uint32_t slot = kEmptySlot;
    const uint32_t found = find(key, &slot);
    if (found == kNoEntry) return;
    // Marked, not emptied, because an empty slot ends a probe. If two keys hash to slot 5 and the
    // second sits in slot 6, emptying 5 would make the second unfindable.
    if (slot != kEmptySlot) index_->slots[slot] = kRemovedSlot;
    DictElement& element = entries_[found];
    // Held apart from the entry, as `compact` may free the storage that `element` refers to. The
    // release comes last, so a destructor that looks at this dictionary finds it whole.
    Object* old = element.object_;
    element.object_ = nullptr;
    element.strKey_.clear();
    --live_;
    // Removed entries are dropped once they outnumber the live ones.
    if (size_ > 16 && live_ < size_ / 2) compact();
    old->release();
}

void Dictionary::removeObjectForKey(std::string_view key)
{
    settle();
    if (kind() == KeyKind::String) remove(key);
}

void Dictionary::removeObjectForKey(int key)
{
    settle();
    if (kind() == KeyKind::Integer) remove(key);
}

// Objects move as bare pointers, so their counts do not change. With `liveOnly` false the entry
// numbers stay the same and the index remains valid; with true they may shift, and an existing
// index must be rebuilt or dropped. `capacity` must cover the entries kept.
void Dictionary::moveEntries(uint32_t capacity, bool liveOnly)
{
    bool carved = false;
    auto* moved = static_cast<DictElement*>(Carver::allocateStorage(capacity * sizeof(DictElement), carved));
    uint32_t kept = 0;
    for (uint32_t i = 0; i < size_; ++i) {
        DictElement& element = entries_[i];
        if (!liveOnly || element.object_) new (&moved[kept++]) DictElement(std::move(element));
        element.~DictElement();
    }
    // Uses the flag of the old storage, so it has to run before `carvedEntries_` takes the new
    // one.
    Carver::freeStorage(entries_, carvedEntries_);
    entries_ = moved;
    size_ = kept;
    capacity_ = capacity;
    carvedEntries_ = carved;
}

// With 20 entries in use, the removal that leaves 9 live gets here (9 < 10): the array becomes
// exactly 9 long and the index goes. With 40 in use and 19 left, the index is rebuilt, since the
// entries were renumbered.
void Dictionary::compact()
{
    moveEntries(live_, true);
    if (size_ > kScanLimit) {
        rebuildIndex();
    } else {
        index_.reset();
    }
}

void Dictionary::removeAllObjects()
{
    // A pending dictionary made empty is never filled.
    if (pending_) {
        // Saved first, because clearing `entries_` overwrites the same memory.
        PendingContent* content = content_;
        entries_ = nullptr;
        size_ = capacity_ = 0;
        pending_ = 0;
        content->release();
        return;
    }
    // Released after the dictionary is empty: a destructor may look at this dictionary.
    DictElement* old = entries_;
    const uint32_t size = size_;
    const bool carved = carvedEntries_;
    entries_ = nullptr;
    size_ = capacity_ = 0;
    carvedEntries_ = 0;
    index_.reset();
    live_ = 0;
    for (uint32_t i = 0; i < size; ++i) {
        // As in an array: the next value is asked for while this one goes.
        if (i + 1 < size && old[i + 1].object_) __builtin_prefetch(old[i + 1].object_);
        if (old[i].object_) old[i].object_->release();
        old[i].~DictElement();
    }
    Carver::freeStorage(old, carved);
}

Array* Dictionary::allKeys() const
{
    // Needed before `live_` sizes the array, as it reads 0 while the content is pending.
    settle();
    Array* keys = Array::createWithCapacity(live_);
    for (const DictElement& element : *this) {
        if (kind() == KeyKind::Integer) {
            keys->addObject(Integer::create(element.getIntKey()));
        } else {
            keys->addObject(String::create(element.getStrKey()));
        }
    }
    return keys;
}

}  // namespace engine
