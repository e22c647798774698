// The loaders' and the reader's casts of nodes (and targets) to their classes and interfaces:
// the same answer as dynamic_cast, remembered per dynamic type. For one dynamic type the cast
// either always fails or always lands at the same offset in the object, so after the first
// cast of a type only the type is compared.
#pragma once

#include <cstddef>
#include <typeinfo>

namespace engine {

template <class T, class From>
T* layoutCast(From* object)
{
    if (!object) return nullptr;
    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset;  // -1 when the cast fails
    };
    constexpr unsigned kEntries = 16;  // more node classes than a screen uses
    thread_local Entry entries[kEntries] = {};
    thread_local unsigned next = 0;

    const std::type_info* type = &typeid(*object);
    char* start = reinterpret_cast<char*>(object);
    for (const Entry& entry : entries) {
        if (entry.type != type) continue;
        return entry.offset < 0 ? nullptr : reinterpret_cast<T*>(start + entry.offset);
    }
    T* cast = dynamic_cast<T*>(object);
    std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - start : -1;
    // A cast that lands before the object's start cannot be told from a failure: not remembered.
    if (!cast || offset >= 0) {
        entries[next] = Entry{type, offset};
        next = (next + 1) % kEntries;
    }
    return cast;
}

}  // namespace engine
