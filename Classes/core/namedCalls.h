// A table of calls by name: a folder offers one to the folders above it, which fill it when the
// shell starts, so that the lower folder reaches them without including them.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

template <typename Signature>
class NamedCalls;

template <typename Result, typename... Args>
class NamedCalls<Result(Args...)> {
public:
    using Call = std::function<Result(Args...)>;

    // `area` starts the log line of a missing entry; `kind` names what the entries are.
    NamedCalls(const char* area, const char* kind) : area_(area), kind_(kind) {}
    ~NamedCalls() { tables().erase(this); }
    NamedCalls(const NamedCalls&) = delete;
    NamedCalls& operator=(const NamedCalls&) = delete;

    // Replaces any entry of that name. The singleton reset empties the table.
    void add(const std::string& name, Call call)
    {
        if (!resetRegistered_) engine::registerSingleton(&NamedCalls::clearAll);
        resetRegistered_ = true;
        tables().insert(this);
        calls_[name] = std::move(call);
    }

    bool has(const std::string& name) const { return calls_.count(name) != 0; }

    // The entry's answer; `fallback` and one log line when no entry of that name was added.
    Result call(const std::string& name, Result fallback, Args... args) const
    {
        auto found = calls_.find(name);
        if (found == calls_.end() || !found->second) {
            engine::log("%s: no %s \"%s\" registered", area_, kind_, name.c_str());
            return fallback;
        }
        return found->second(std::forward<Args>(args)...);
    }

    void clear() { calls_.clear(); }

private:
    // Every table of this signature, for the reset. Never freed: tables that are statics
    // themselves leave it as the program ends, in any order.
    static std::set<NamedCalls*>& tables()
    {
        static auto* all = new std::set<NamedCalls*>;
        return *all;
    }
    static void clearAll()
    {
        for (NamedCalls* table : tables()) table->clear();
        resetRegistered_ = false;
    }

    const char* area_;
    const char* kind_;
    std::map<std::string, Call> calls_;
    static inline bool resetRegistered_ = false;
};

// The same for calls that answer nothing: a missing entry logs its line and does nothing.
template <typename... Args>
class NamedCalls<void(Args...)> {
public:
    using Call = std::function<void(Args...)>;

    NamedCalls(const char* area, const char* kind) : table_(area, kind) {}

    void add(const std::string& name, Call call)
    {
        table_.add(name, [call = std::move(call)](Args... args) {
            call(std::forward<Args>(args)...);
            return true;
        });
    }

    bool has(const std::string& name) const { return table_.has(name); }

    // False (and the one log line) when no entry of that name was added.
    bool call(const std::string& name, Args... args) const
    {
        return table_.call(name, false, std::forward<Args>(args)...);
    }

    void clear() { table_.clear(); }

private:
    NamedCalls<bool(Args...)> table_;
};
