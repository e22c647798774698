#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace engine {

namespace {
constexpr uint32_t kNoSlot = UINT32_MAX;

String* emptyString()
{
    return String::create("");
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
    for (const DictElement& element : *dictionary) {
        if (dictionary->kind_ == KeyKind::Integer) {
            result->setObject(element.getObject(), element.getIntKey());
        } else {
            result->setObject(element.getObject(), element.getStrKey());
        }
    }
    return result;
}

Dictionary::~Dictionary()
{
    removeAllObjects();
}

Dictionary* Dictionary::copy() const
{
    return createWithDictionary(this);
}

bool Dictionary::acceptKind(KeyKind kind)
{
    if (kind_ == KeyKind::None) kind_ = kind;
    if (kind_ == kind) return true;
    log("dictionary: a %s key refused by a dictionary of %s keys",
        kind == KeyKind::String ? "string" : "integer", kind_ == KeyKind::String ? "string" : "integer");
    return false;
}

void Dictionary::store(Object* object, uint32_t* slot, DictElement&& element)
{
    object->retain();
    if (*slot != kNoSlot) {
        Object* old = entries_[*slot].object_;
        entries_[*slot].object_ = object;
        old->release();
        return;
    }
    *slot = static_cast<uint32_t>(entries_.size());
    element.object_ = object;
    entries_.push_back(std::move(element));
    ++live_;
}

void Dictionary::setObject(Object* object, const std::string& key)
{
    if (!object || !acceptKind(KeyKind::String)) return;
    auto inserted = byString_.emplace(key, kNoSlot);
    DictElement element;
    if (inserted.second) element.strKey_ = key;
    store(object, &inserted.first->second, std::move(element));
}

void Dictionary::setObject(Object* object, int key)
{
    if (!object || !acceptKind(KeyKind::Integer)) return;
    auto inserted = byInteger_.emplace(key, kNoSlot);
    DictElement element;
    element.intKey_ = key;
    store(object, &inserted.first->second, std::move(element));
}

Object* Dictionary::objectForKey(const std::string& key) const
{
    auto it = byString_.find(key);
    return it == byString_.end() ? nullptr : entries_[it->second].object_;
}

Object* Dictionary::objectForKey(int key) const
{
    auto it = byInteger_.find(key);
    return it == byInteger_.end() ? nullptr : entries_[it->second].object_;
}

String* Dictionary::valueForKey(const std::string& key) const
{
    auto* string = dynamic_cast<String*>(objectForKey(key));
    return string ? string : emptyString();
}

String* Dictionary::valueForKey(int key) const
{
    auto* string = dynamic_cast<String*>(objectForKey(key));
    return string ? string : emptyString();
}

void Dictionary::erase(uint32_t index)
{
    Object* old = entries_[index].object_;
    entries_[index].object_ = nullptr;
    entries_[index].strKey_.clear();
    --live_;
    // Removed entries are dropped once they outnumber the live ones.
    if (entries_.size() > 16 && live_ < entries_.size() / 2) compact();
    old->release();
}

void Dictionary::removeObjectForKey(const std::string& key)
{
    auto it = byString_.find(key);
    if (it == byString_.end()) return;
    uint32_t index = it->second;
    byString_.erase(it);
    erase(index);
}

void Dictionary::removeObjectForKey(int key)
{
    auto it = byInteger_.find(key);
    if (it == byInteger_.end()) return;
    uint32_t index = it->second;
    byInteger_.erase(it);
    erase(index);
}

void Dictionary::compact()
{
    std::vector<DictElement> kept;
    kept.reserve(live_);
    for (DictElement& element : entries_) {
        if (!element.object_) continue;
        uint32_t index = static_cast<uint32_t>(kept.size());
        if (kind_ == KeyKind::Integer) {
            byInteger_[element.intKey_] = index;
        } else {
            byString_[element.strKey_] = index;
        }
        kept.push_back(std::move(element));
    }
    entries_.swap(kept);
}

void Dictionary::removeAllObjects()
{
    std::vector<DictElement> old;
    old.swap(entries_);
    byString_.clear();
    byInteger_.clear();
    live_ = 0;
    for (DictElement& element : old) {
        if (element.object_) element.object_->release();
    }
}

Array* Dictionary::allKeys() const
{
    Array* keys = Array::createWithCapacity(live_);
    for (const DictElement& element : *this) {
        if (kind_ == KeyKind::Integer) {
            keys->addObject(Integer::create(element.getIntKey()));
        } else {
            keys->addObject(String::create(element.getStrKey()));
        }
    }
    return keys;
}

}  // namespace engine
