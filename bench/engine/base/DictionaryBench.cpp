// Dictionary insert and lookup next to std::unordered_map on the same keys.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::vector<std::string> makeKeys(int count)
{
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back("field_" + std::to_string(i * 7919 % 100003));
    return keys;
}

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
            value->retain();
            map.emplace(key, value);
        }
        benchmark::DoNotOptimize(map);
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

}  // namespace
