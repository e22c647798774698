/*
 * Looks up values in nested dictionaries by a dotted path. The path functions split the path, let
 * walkToLastStep follow all steps but the last, and then read the last key themselves, which is
 * where they differ: in the type they accept and in what they return when it does not fit. The
 * single-key functions skip the splitting, so a dot in their key is an ordinary character.
 */
#include "core/keyPaths.h"

#include "core/textHelpers.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstdio>
#include <vector>

using engine::Array;
using engine::Dictionary;
using engine::Object;

namespace {

// The dictionary reached by every step but the last, or null; arrays stand for their first
// element when `enterArrays` is set and end the walk otherwise.
Dictionary* walkToLastStep(Dictionary* dictionary, const std::vector<std::string>& keys, bool enterArrays)
{
    // For 'player.nation' the loop runs once, for player, and returns that inner dictionary; the
    // caller then looks up nation in it.
    Dictionary* current = dictionary;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        // Stops a walk that broke at an earlier step. A break at the final pass leaves the loop
        // with null, which is returned below.
        if (!current) return nullptr;
        Object* value = current->objectForKey(keys[i]);
        if (auto* inner = engine::objectAs<Dictionary>(value)) {
            current = inner;
        } else if (auto* array = enterArrays ? dynamic_cast<Array*>(value) : nullptr) {
            // Only element 0 is considered. An empty array, or a first element that is not a
            // dictionary, ends the walk with null.
            current = array->count() > 0 ? dynamic_cast<Dictionary*>(array->objectAtIndex(0)) : nullptr;
        } else {
            current = nullptr;
        }
    }
    return current;
}

std::vector<std::string> stepsOf(const char* path)
{
    std::vector<std::string> keys;
    split(path, ".", keys);
    return keys;
}

}  // namespace

engine::String* valueForKeyPath(Dictionary* dictionary, const char* path)
{
    if (!dictionary || !path) return nullptr;
    std::vector<std::string> keys = stepsOf(path);
    Dictionary* last = walkToLastStep(dictionary, keys, true);
    if (!last) return nullptr;
    // Any other kind of object under the last key gives the empty string below, so callers can
    // tell a broken path (null) from an absent text (empty).
    if (auto* string = engine::objectAs<engine::String>(last->objectForKey(keys.back()))) return string;
    return engine::String::create("");
}

Object* valueForKeyPathA(Dictionary* dictionary, const char* path)
{
    if (!dictionary || !path) return nullptr;
    std::vector<std::string> keys = stepsOf(path);
    Dictionary* last = walkToLastStep(dictionary, keys, true);
    // Returns the object whatever its type, where valueForKeyPath would replace a dictionary or
    // array with an empty string.
    return last ? last->objectForKey(keys.back()) : nullptr;
}

Array* arrayForKey(Dictionary* dictionary, const char* path)
{
    if (!dictionary || !path) return nullptr;
    std::vector<std::string> keys = stepsOf(path);
    // Arrays are not entered here, so a path that valueForKeyPath follows through a list gives
    // null.
    Dictionary* last = walkToLastStep(dictionary, keys, false);
    if (!last) return nullptr;
    Object* value = last->objectForKey(keys.back());
    if (!value) return nullptr;
    // A stored array is returned itself, so changes to it show in the dictionary. The wrapper made
    // below is not put into the dictionary, so elements added to it are not seen there.
    if (auto* array = dynamic_cast<Array*>(value)) return array;
    Array* wrapped = Array::create();
    wrapped->addObject(value);
    return wrapped;
}

Dictionary* dictForKey(Dictionary* dictionary, const char* key)
{
    if (!dictionary || !key) return nullptr;
    return engine::objectAs<Dictionary>(dictionary->objectForKey(key));
}

int integerForKey(Dictionary* dictionary, const char* key)
{
    if (!dictionary || !key) return 0;
    auto* string = engine::objectAs<engine::String>(dictionary->objectForKey(key));
    return string ? string->intValue() : 0;
}

engine::Rect rectFromDict(Dictionary* dictionary)
{
    if (!dictionary) return engine::Rect();
    // Each number is read as an integer before it becomes a float, so fractions are lost.
    auto read = [dictionary](const char* key) { return static_cast<float>(dictionary->valueForKey(key)->intValue()); };
    return engine::Rect(read("x"), read("y"), read("width"), read("height"));
}

void printCCDictionary(Dictionary* dictionary)
{
    if (!dictionary) {
        std::printf("wtf dict is null\n");
        return;
    }
    for (const engine::DictElement& element : *dictionary) {
        Object* value = element.getObject();
        // Nested containers are only named, not listed, which keeps the output to one line per
        // key.
        if (dynamic_cast<Dictionary*>(value)) {
            std::printf("key = %s is a dictionary\n", element.getStrKey().c_str());
        } else if (dynamic_cast<Array*>(value)) {
            std::printf("key = %s is an array\n", element.getStrKey().c_str());
        } else if (auto* string = dynamic_cast<engine::String*>(value)) {
            std::printf("key = %s value = %s\n", element.getStrKey().c_str(), string->getCString());
        } else {
            std::printf("key = %s value = (object)\n", element.getStrKey().c_str());
        }
    }
}
