// The peak memory a compressed game reply takes on its way to the finished dictionary, per byte
// of its XML, counted by this program's own allocation functions (the body itself not included);
// and the peak of the largest reply the client refuses beside the largest it accepts.
#include "replyWorkload.h"
#include "support/ReplyBuilder.h"

#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/serverSettings.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"

#include <benchmark/benchmark.h>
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

// The XML library allocates through its own hooks, counted the same way.
void* pugiAllocate(size_t size)
{
    return counted(std::malloc(size));
}

using benchreply::generalsReply;

// Inflate, drop the prefix, parse, convert and release, as one reply goes through the client.
void BM_ReplyConversionPeakMemory(benchmark::State& state)
{
    pugi::set_memory_management_functions(pugiAllocate, uncounted);
    const std::string xml = generalsReply(static_cast<size_t>(state.range(0)));
    const std::string body = support::gzipReply(xml);
    size_t worstPeak = 0;
    for (auto _ : state) {
        const size_t before = liveBytes.load();
        peakBytes.store(before);
        {
            std::string inflated;
            benchreply::convertReply(body, inflated);
        }
        engine::AutoreleasePool::current()->clear();
        const size_t peak = peakBytes.load() - before;
        if (peak > worstPeak) worstPeak = peak;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
    state.counters["peak_bytes"] = static_cast<double>(worstPeak);
    state.counters["peak_per_xml_byte"] = static_cast<double>(worstPeak) / static_cast<double>(xml.size());
}

BENCHMARK(BM_ReplyConversionPeakMemory)->Arg(2 << 20)->Unit(benchmark::kMillisecond);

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
