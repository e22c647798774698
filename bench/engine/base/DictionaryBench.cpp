// Dictionary insert and lookup next to std::unordered_map on the same keys.
#include "bench/benchClock.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Both containers are given these keys, so the keys have to differ from one another. 100003 is
// prime and does not divide 7919, so indices below 100003 give distinct remainders, out of numeric
// order: 1 gives field_7919, and 13 gives 102947 % 100003, field_2944. The largest count used
// here, 4096, also keeps the product well inside int.
std::vector<std::string> makeKeys(int count)
{
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back("field_" + std::to_string(i * 7919 % 100003));
    return keys;
}

// One value object is stored under every key, so value creation stays out of the timing. Each pass
// builds, fills and releases a new dictionary, so its teardown is part of the measured time.
void BM_DictionaryInsert(benchmark::State& state)
{
    auto keys = makeKeys(static_cast<int>(state.range(0)));
    engine::String* value = new engine::String("v");
    for (auto _ : state) {
        auto* dict = new engine::Dictionary();
        for (const std::string& key : keys) dict->setObject(value, key);
        benchmark::DoNotOptimize(dict);
        dict->release();
    }
    value->release();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictionaryInsert)->Arg(16)->Arg(256)->Arg(4096);

void BM_UnorderedMapInsert(benchmark::State& state)
{
    auto keys = makeKeys(static_cast<int>(state.range(0)));
    engine::String* value = new engine::String("v");
    for (auto _ : state) {
        std::unordered_map<std::string, engine::Object*> map;
        for (const std::string& key : keys) {
            // The map holds bare pointers and counts no references, so each entry takes its own
            // here. The pairing relies on distinct keys: emplace stores nothing for a duplicate,
            // and its reference would never be given back.
            value->retain();
            map.emplace(key, value);
        }
        benchmark::DoNotOptimize(map);
        // The map's destructor frees the keys and nodes but leaves the pointed-to objects alone,
        // so the references go back first.
        for (auto& entry : map) entry.second->release();
    }
    value->release();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnorderedMapInsert)->Arg(16)->Arg(256)->Arg(4096);

void BM_DictionaryLookup(benchmark::State& state)
{
    auto keys = makeKeys(static_cast<int>(state.range(0)));
    auto* dict = new engine::Dictionary();
    engine::String* value = new engine::String("v");
    // Filled once before the timed loop. The loop then asks for the same keys in the same order,
    // so it measures hits, not misses.
    for (const std::string& key : keys) dict->setObject(value, key);
    for (auto _ : state) {
        for (const std::string& key : keys) benchmark::DoNotOptimize(dict->objectForKey(key));
    }
    dict->release();
    value->release();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictionaryLookup)->Arg(16)->Arg(256)->Arg(4096);

void BM_UnorderedMapLookup(benchmark::State& state)
{
    auto keys = makeKeys(static_cast<int>(state.range(0)));
    std::unordered_map<std::string, engine::Object*> map;
    engine::String* value = new engine::String("v");
    // These entries borrow the pointer without a retain, so the single release after the loop is
    // enough; value has to outlive the lookups.
    for (const std::string& key : keys) map.emplace(key, value);
    for (auto _ : state) {
        for (const std::string& key : keys) {
            auto it = map.find(key);
            benchmark::DoNotOptimize(it == map.end() ? nullptr : it->second);
        }
    }
    value->release();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnorderedMapLookup)->Arg(16)->Arg(256)->Arg(4096);

// Both containers on the same keys in one loop, in CPU time, so that the two are compared under
// the same load: the counters "insert_ratio" and "lookup_ratio" are the dictionary's time over the
// map's (the goals are in bench/goals.txt).
void BM_DictionaryOverUnorderedMap(benchmark::State& state)
{
    using Clock = benchsupport::ThreadCpuClock;
    auto keys = makeKeys(static_cast<int>(state.range(0)));
    engine::String* value = new engine::String("v");
    // The braces start the sums at zero; they add up over all iterations.
    Clock::duration dictInsert{}, mapInsert{}, dictLookup{}, mapLookup{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        auto* dict = new engine::Dictionary();
        for (const std::string& key : keys) dict->setObject(value, key);
        Clock::time_point inserted = Clock::now();
        for (const std::string& key : keys) benchmark::DoNotOptimize(dict->objectForKey(key));
        Clock::time_point looked = Clock::now();
        // Released after the last dictionary reading, so teardown counts in neither ratio, unlike
        // in the separate insert benchmarks.
        dict->release();

        Clock::time_point mapStart = Clock::now();
        std::unordered_map<std::string, engine::Object*> map;
        for (const std::string& key : keys) {
            value->retain();
            map.emplace(key, value);
        }
        Clock::time_point mapInserted = Clock::now();
        for (const std::string& key : keys) {
            auto it = map.find(key);
            benchmark::DoNotOptimize(it == map.end() ? nullptr : it->second);
        }
        Clock::time_point mapLooked = Clock::now();
        for (auto& entry : map) entry.second->release();

        // With readings of 0, 30 and 50 ticks, insertion gains 30 and lookup 20.
        dictInsert += inserted - start;
        dictLookup += looked - inserted;
        mapInsert += mapInserted - mapStart;
        mapLookup += mapLooked - mapInserted;
    }
    value->release();
    // Divides as doubles, so 3 ticks over 2 give 1.5; above 1 the dictionary was slower. A zero
    // map time reports 0 instead of dividing by zero.
    const auto ratio = [](Clock::duration a, Clock::duration b) {
        return b.count() > 0 ? static_cast<double>(a.count()) / static_cast<double>(b.count()) : 0;
    };
    state.counters["insert_ratio"] = ratio(dictInsert, mapInsert);
    state.counters["lookup_ratio"] = ratio(dictLookup, mapLookup);
}
BENCHMARK(BM_DictionaryOverUnorderedMap)->Arg(16)->Arg(256)->Arg(4096);

}  // namespace
