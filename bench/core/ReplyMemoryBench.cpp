// The peak memory a compressed game reply takes on its way to the finished dictionary, per byte
// of its XML, counted by this program's own allocation functions (the body itself not included);
// and the peak of the largest reply the client refuses beside the largest it accepts, for the
// game's replies and for the web scripts' JSON replies.
#include "replyWorkload.h"
#include "support/ReplyBuilder.h"

#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/serverSettings.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/net/HttpTransport.h"

#include <benchmark/benchmark.h>
#include <cJSON.h>
#include <pugixml.hpp>

#include <atomic>
#include <cstdlib>
#include <malloc.h>  // malloc_usable_size(), to count what a block really takes
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};

void* counted(void* block)
{
    if (!block) return nullptr;
    const size_t now = liveBytes += malloc_usable_size(block);
    size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void uncounted(void* block)
{
    if (!block) return;
    liveBytes -= malloc_usable_size(block);
    std::free(block);
}

void* allocate(size_t size)
{
    void* block = counted(std::malloc(size ? size : 1));
    if (!block) std::abort();  // a benchmark that runs out of memory has nothing to report
    return block;
}

// The XML and JSON libraries allocate through their own hooks, counted the same way.
void* pugiAllocate(size_t size)
{
    return counted(std::malloc(size));
}

using benchreply::generalsReply;

// The most memory one pass of `convert` held above what was live before it, over the runs, with
// the release at the drain; each run inflates, drops the prefix, parses and converts the reply.
size_t worstPeakOf(benchmark::State& state, const std::string& xml,
                   void (*convert)(const std::string& body, std::string& inflated))
{
    pugi::set_memory_management_functions(pugiAllocate, uncounted);
    const std::string body = support::gzipReply(xml);
    size_t worstPeak = 0;
    for (auto _ : state) {
        const size_t before = liveBytes.load();
        peakBytes.store(before);
        {
            std::string inflated;
            convert(body, inflated);
        }
        engine::AutoreleasePool::current()->clear();
        const size_t peak = peakBytes.load() - before;
        if (peak > worstPeak) worstPeak = peak;
    }
    return worstPeak;
}

// Inflate, drop the prefix, parse, convert and release, as one reply goes through the client.
void BM_ReplyConversionPeakMemory(benchmark::State& state)
{
    const std::string xml = generalsReply(static_cast<size_t>(state.range(0)));
    const size_t worstPeak = worstPeakOf(state, xml, benchreply::convertReply);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
    state.counters["peak_bytes"] = static_cast<double>(worstPeak);
    state.counters["peak_per_xml_byte"] = static_cast<double>(worstPeak) / static_cast<double>(xml.size());
}

BENCHMARK(BM_ReplyConversionPeakMemory)->Arg(2 << 20)->Unit(benchmark::kMillisecond);

// The same when every value is read, which converts every level while the tree is still held.
void BM_ReplyReadWholePeakMemory(benchmark::State& state)
{
    const std::string xml = generalsReply(static_cast<size_t>(state.range(0)));
    const size_t worstPeak = worstPeakOf(state, xml, benchreply::convertAndReadReply);
    state.counters["peak_per_xml_byte"] = static_cast<double>(worstPeak) / static_cast<double>(xml.size());
}

BENCHMARK(BM_ReplyReadWholePeakMemory)->Arg(2 << 20)->Unit(benchmark::kMillisecond);

// The largest reply the bounds let through: `kMaxReplyElements` elements filling
// `kMaxReplyXmlBytes` of text.
std::string largestAcceptedReply()
{
    const std::string head = "<results><state>1</state><flag>1</flag><rows>";
    const std::string tail = "</rows></results>";
    const size_t rows = kMaxReplyElements - 4;
    const size_t textPerRow = (kMaxReplyXmlBytes - head.size() - tail.size()) / rows - std::string("<v></v>").size();
    std::string xml = head;
    for (size_t i = 0; i < rows; ++i) xml += "<v>" + std::string(textPerRow, 'x') + "</v>";
    return xml + tail;
}

// The refused reply that costs the most to look at: 60 MiB of tiny elements, under 100 KB packed.
std::string elementBomb()
{
    std::string xml = "<results><state>1</state><flag>1</flag>";
    while (xml.size() < (60u << 20)) xml += "<a/>";
    return xml + "</results>";
}

// The reply through the client's own reading (inflate, bounds, parse) and its conversion when it
// was accepted; `accepted` tells which it was.
void BM_BoundedReplyPeakMemory(benchmark::State& state, std::string (*reply)())
{
    pugi::set_memory_management_functions(pugiAllocate, uncounted);
    const std::string xml = reply();
    const std::string packed = support::gzipReply(xml);
    const std::vector<char> body(packed.begin(), packed.end());
    size_t worstPeak = 0;
    bool accepted = false;
    for (auto _ : state) {
        const size_t before = liveBytes.load();
        peakBytes.store(before);
        {
            XmlParser parser;
            accepted = WKWebServiceClient::readGameReply(body, false, parser).empty();
            if (accepted) benchmark::DoNotOptimize(parser.getDictionary());
        }
        engine::AutoreleasePool::current()->clear();
        const size_t peak = peakBytes.load() - before;
        if (peak > worstPeak) worstPeak = peak;
    }
    state.counters["accepted"] = accepted ? 1 : 0;
    state.counters["xml_bytes"] = static_cast<double>(xml.size());
    state.counters["body_bytes"] = static_cast<double>(body.size());
    state.counters["peak_bytes"] = static_cast<double>(worstPeak);
    state.counters["peak_mib"] = static_cast<double>(worstPeak) / (1024.0 * 1024.0);
}

BENCHMARK_CAPTURE(BM_BoundedReplyPeakMemory, largestAccepted, largestAcceptedReply)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BoundedReplyPeakMemory, largestRefused, elementBomb)->Unit(benchmark::kMillisecond);

// The largest web reply the bounds let through, in the shape that costs the most once converted:
// `kMaxWebReplyValues` values (the object, its list, and objects of one member each, the costliest
// value with the name that comes with it) filling `kMaxWebReplyBytes` with the members' names.
std::string largestAcceptedWebReply()
{
    const std::string head = R"({"rows":[)";
    const std::string tail = "]}";
    const size_t rows = (kMaxWebReplyValues - 2) / 2;
    const std::string row = R"({"":0})";
    const size_t nameBytes = (kMaxWebReplyBytes - head.size() - tail.size() - (rows - 1)) / rows - row.size();
    std::string json = head;
    for (size_t i = 0; i < rows; ++i) {
        if (i) json += ",";
        std::string name = std::to_string(i);
        name.append(nameBytes - name.size(), 'k');
        json += R"({")" + name + R"(":0})";
    }
    return json + tail;
}

// The refused web reply the transport lets reach the client: tiny values to its 16 MiB bound.
std::string webValueBomb()
{
    std::string json = "[0";
    json.reserve(engine::kMaxReplyBodyBytes);
    while (json.size() + 3 <= engine::kMaxReplyBodyBytes) json += ",0";
    return json + "]";
}

// The reply through the client's own reading of a web reply (bounds, copy) and, when it was
// accepted, its conversion, as a requester converts it.
void BM_BoundedWebReplyPeakMemory(benchmark::State& state, std::string (*reply)())
{
    cJSON_Hooks hooks{pugiAllocate, uncounted};
    cJSON_InitHooks(&hooks);
    // A refusal's log line, once per iteration, would bury the figures.
    engine::LogSink previousSink = engine::setLogSink([](const std::string&) {});
    const std::string json = reply();
    const std::vector<char> body(json.begin(), json.end());
    size_t worstPeak = 0;
    bool accepted = false;
    for (auto _ : state) {
        const size_t before = liveBytes.load();
        peakBytes.store(before);
        {
            std::string text;
            accepted = WKWebServiceClient::readWebReply(body, text).empty();
            if (accepted) benchmark::DoNotOptimize(engine::JsonConverter::sharedConverter()->dictionaryFrom(text));
        }
        engine::AutoreleasePool::current()->clear();
        const size_t peak = peakBytes.load() - before;
        if (peak > worstPeak) worstPeak = peak;
    }
    cJSON_InitHooks(nullptr);
    engine::setLogSink(previousSink);
    state.counters["accepted"] = accepted ? 1 : 0;
    state.counters["body_bytes"] = static_cast<double>(body.size());
    state.counters["peak_bytes"] = static_cast<double>(worstPeak);
    state.counters["peak_mib"] = static_cast<double>(worstPeak) / (1024.0 * 1024.0);
}

BENCHMARK_CAPTURE(BM_BoundedWebReplyPeakMemory, largestAccepted, largestAcceptedWebReply)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BoundedWebReplyPeakMemory, largestRefused, webValueBomb)->Unit(benchmark::kMillisecond);

}  // namespace

// --- Counting allocation functions for the whole program ---

void* operator new(size_t size)
{
    return allocate(size);
}

void* operator new[](size_t size)
{
    return allocate(size);
}

void operator delete(void* block) noexcept
{
    uncounted(block);
}

void operator delete[](void* block) noexcept
{
    uncounted(block);
}

void operator delete(void* block, size_t) noexcept
{
    uncounted(block);
}

void operator delete[](void* block, size_t) noexcept
{
    uncounted(block);
}

// Over-aligned blocks (the carved blocks of a reply's objects) counted the same way.
void* operator new(size_t size, std::align_val_t alignment)
{
    void* block = counted(std::aligned_alloc(static_cast<size_t>(alignment), size));
    if (!block) std::abort();
    return block;
}

void operator delete(void* block, std::align_val_t) noexcept
{
    uncounted(block);
}

void operator delete(void* block, size_t, std::align_val_t) noexcept
{
    uncounted(block);
}
