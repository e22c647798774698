// Keyed table of retained objects that iterates in the order keys were first stored.
// A dictionary holds string keys or integer keys, fixed by its first insertion.
#pragma once

#include "engine/base/Object.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Array;
class String;

class DictElement {
public:
    const std::string& getStrKey() const { return strKey_; }
    int getIntKey() const { return intKey_; }
    Object* getObject() const { return object_; }

private:
    friend class Dictionary;
    std::string strKey_;
    int intKey_ = 0;
    Object* object_ = nullptr;  // null marks a removed entry
};

class Dictionary : public Object {
public:
    enum class KeyKind { None, String, Integer };

    static Dictionary* create();
    // Shallow copy: a new key table, values shared and retained.
    static Dictionary* createWithDictionary(const Dictionary* dictionary);
    // A plist with a dictionary root; null when missing or malformed.
    static Dictionary* createWithContentsOfFile(const std::string& path);

    Dictionary() = default;
    ~Dictionary() override;

    Dictionary* copy() const;  // autoreleased, shallow

    // Replacing keeps the key's original place. A key of the other kind is refused (logged).
    void setObject(Object* object, const std::string& key);
    void setObject(Object* object, int key);
    Object* objectForKey(const std::string& key) const;
    Object* objectForKey(int key) const;
    // The value when it is a string object; "" when missing or anything else.
    String* valueForKey(const std::string& key) const;
    String* valueForKey(int key) const;
    // A later `setObject` of the same key puts it at the end.
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(int key);
    void removeAllObjects();

    unsigned count() const { return live_; }
    KeyKind keyKind() const { return kind_; }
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
        using Base = std::vector<DictElement>::const_iterator;
        const_iterator(Base it, Base end) : it_(it), end_(end) { skip(); }
        void skip()
        {
            while (it_ != end_ && !it_->object_) ++it_;
        }
        Base it_;
        Base end_;
    };
    // Iteration in insertion order; do not change the dictionary while iterating.
    const_iterator begin() const { return const_iterator(entries_.begin(), entries_.end()); }
    const_iterator end() const { return const_iterator(entries_.end(), entries_.end()); }

private:
    bool acceptKind(KeyKind kind);
    void store(Object* object, uint32_t* slot, DictElement&& element);
    void erase(uint32_t index);
    void compact();

    KeyKind kind_ = KeyKind::None;
    std::vector<DictElement> entries_;
    std::unordered_map<std::string, uint32_t> byString_;
    std::unordered_map<int, uint32_t> byInteger_;
    unsigned live_ = 0;
};

}  // namespace engine
