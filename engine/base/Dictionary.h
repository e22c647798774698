// Keyed table of retained objects that iterates in the order keys were first stored.
// A dictionary holds string keys or integer keys, fixed by its first insertion.
// A dictionary may be made pending: its content is filled by a `PendingContent` on the first call
// that reads or changes it, so a large reply converts only the levels a screen reads.
#pragma once

#include "engine/base/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Array;
class String;

class DictElement {
public:
    DictElement() = default;

    const std::string& getStrKey() const { return strKey_; }
    int getIntKey() const { return intKey_; }
    Object* getObject() const { return object_; }

private:
    friend class Dictionary;
    DictElement(std::string_view key, Object* object) : strKey_(key), object_(object) {}
    DictElement(int key, Object* object) : intKey_(key), object_(object) {}

    std::string strKey_;
    int intKey_ = 0;
    Object* object_ = nullptr;  // null marks a removed entry
};

class Dictionary;

// What fills pending dictionaries: one level on demand, described by a node and a context of its
// own. A pending dictionary retains it (and whatever it reads, e.g. a reply's text and tree) until
// the dictionary is filled or released. Counted like every object, so not atomic: a pending
// dictionary and its content are used on one thread at a time.
class PendingContent : public Object {
public:
    // Stores the level's entries in `target`, which is empty and no longer pending.
    virtual void fill(Dictionary* target, uint32_t node, uint32_t context) const = 0;
};

class Dictionary : public Object {
public:
    enum class KeyKind { None, String, Integer };

    static Dictionary* create();
    // Shallow copy: a new key table, values shared and retained.
    static Dictionary* createWithDictionary(const Dictionary* dictionary);
    // A plist with a dictionary root; null when missing or malformed.
    static Dictionary* createWithContentsOfFile(const std::string& path);

    Dictionary() : live_(0), kind_(0), size_(0), capacity_(0), carvedEntries_(0), pending_(0) {}
    // Room for `capacity` keys before the first regrowth.
    explicit Dictionary(unsigned capacity);
    // Pending: `content` (retained) fills it with `node` and `context` on the first call of any
    // member that reads or changes it; from then on it is an ordinary dictionary. A pending
    // dictionary a caller keeps holds `content` alive until it is read or released.
    // `context` must fit in 30 bits.
    Dictionary(PendingContent* content, uint32_t node, uint32_t context);
    ~Dictionary() override;

    Dictionary* copy() const;  // autoreleased, shallow

    // Room for `capacity` keys in all before the next regrowth; never shrinks.
    void reserve(unsigned capacity);

    // Replacing keeps the key's original place. A key of the other kind is refused (logged).
    void setObject(Object* object, std::string_view key);
    void setObject(Object* object, int key);
    // A key the caller has just looked up and found absent: stored at the end without a second
    // lookup. Storing a present key this way is a fault (checked in debug builds).
    void setNewObject(Object* object, std::string_view key);
    Object* objectForKey(std::string_view key) const;
    Object* objectForKey(int key) const;
    // The value when it is a string object; "" when missing or anything else.
    String* valueForKey(std::string_view key) const;
    String* valueForKey(int key) const;
    // A later `setObject` of the same key puts it at the end.
    void removeObjectForKey(std::string_view key);
    void removeObjectForKey(int key);
    void removeAllObjects();

    unsigned count() const
    {
        settle();
        return live_;
    }
    KeyKind keyKind() const
    {
        settle();
        return kind();
    }
    // String objects for string keys, `Integer` objects for integer keys, in order.
    Array* allKeys() const;

    class const_iterator {
    public:
        const DictElement& operator*() const { return *it_; }
        const DictElement* operator->() const { return &*it_; }
        const_iterator& operator++()
        {
            ++it_;
            skip();
            return *this;
        }
        bool operator==(const const_iterator& other) const { return it_ == other.it_; }
        bool operator!=(const const_iterator& other) const { return it_ != other.it_; }

    private:
        friend class Dictionary;
        using Base = const DictElement*;
        const_iterator(Base it, Base end) : it_(it), end_(end) { skip(); }
        void skip()
        {
            while (it_ != end_ && !it_->object_) ++it_;
        }
        Base it_;
        Base end_;
    };
    // Iteration in insertion order; do not change the dictionary while iterating.
    const_iterator begin() const
    {
        settle();
        return const_iterator(entries_, entries_ + size_);
    }
    const_iterator end() const
    {
        settle();
        return const_iterator(entries_ + size_, entries_ + size_);
    }

private:
    // Every member that reads or changes the content calls this first. Const members too: filling
    // changes no value a caller can see, only when it is made.
    void settle() const
    {
        if (pending_) const_cast<Dictionary*>(this)->fillPending();
    }
    void fillPending();

    // Up to this many entries (removed ones included) a lookup reads them in turn; past it the
    // dictionary keeps a hash index. Most reply dictionaries hold a handful of keys, where the
    // scan beats hashing and the index would cost an allocation.
    static constexpr uint32_t kScanLimit = 16;

    bool acceptKind(KeyKind kind);
    // The entry holding the key, or `kNoEntry`; `slot` (when asked) gets the index slot.
    template <class Key>
    uint32_t find(const Key& key, uint32_t* slot = nullptr) const;
    template <class Key>
    void store(Object* object, const Key& key);
    // Adds an entry for a key known to be absent; `object` already retained.
    template <class Key>
    void append(Object* object, const Key& key);
    template <class Key>
    void remove(const Key& key);
    // Adds an entry to the index, or builds the index once the scan limit is passed.
    void indexNewEntry();
    void rebuildIndex();
    void compact();
    // Storage for exactly `capacity` entries, the live ones moved into it (the removed ones too
    // unless `liveOnly`); it may lie in a carved block (see `Carver`).
    void moveEntries(uint32_t capacity, bool liveOnly);

    // Open addressing over entry numbers; only made once the entries pass `kScanLimit`.
    struct Index {
        std::vector<uint32_t> slots;
        uint32_t used = 0;  // slots holding an entry or a removal mark
    };

    KeyKind kind() const { return static_cast<KeyKind>(kind_); }

    // Kept small (a reply holds one dictionary per element that has children): the count and
    // the key kind share a word, and the index is held apart.
    // While pending the dictionary holds no entries, so the same words keep what fills it:
    // `content_` in place of `entries_`, the node in `size_`, the context in `capacity_`.
    uint32_t live_ : 30;
    uint32_t kind_ : 2;  // a KeyKind
    union {
        DictElement* entries_ = nullptr;
        PendingContent* content_;
    };
    uint32_t size_;  // entries in use, removed ones included
    uint32_t capacity_ : 30;
    uint32_t carvedEntries_ : 1;
    uint32_t pending_ : 1;
    std::unique_ptr<Index> index_;
};

}  // namespace engine
