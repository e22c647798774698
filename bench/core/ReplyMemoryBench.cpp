// The peak memory a compressed game reply takes on its way to the finished dictionary, per byte
// of its XML, counted by this program's own allocation functions (the body itself not included).
#include "core/XmlParser.h"
#include "core/gzip_decoder.h"
#include "support/ReplyBuilder.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <atomic>
#include <cstdlib>
#include <malloc.h>  // malloc_usable_size(), to count what a block really takes
#include <new>
#include <string>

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

// Generals as list replies carry them, until the XML reaches `bytes` (the shape of the reply
// conversion benchmark).
std::string generalsReply(size_t bytes)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><results><state>1</state><flag>1</flag><page>"
                      "<total>0</total><generals>";
    for (int i = 0; xml.size() < bytes; ++i) {
        const std::string n = std::to_string(i);
        xml += "<general><id>" + n + "</id><name>武将" + n + "</name><level>" + std::to_string(i % 80) +
               "</level><exp>" + std::to_string(i * 37) + "</exp><attack>" + std::to_string(100 + i % 50) +
               "</attack><defense>" + std::to_string(90 + i % 40) + "</defense><soldiers>" +
               std::to_string(1000 + i) + "</soldiers><state>0</state><equips>";
        for (int e = 0; e < 3; ++e) {
            xml += "<equip><id>" + std::to_string(i * 3 + e) + "</id><name><![CDATA[<font color='#44AB66'>装备" +
                   std::to_string(e) + "</font>]]></name><quality>" + std::to_string(e + 2) + "</quality></equip>";
        }
        xml += "</equips><skills><skill><id>" + std::to_string(i % 9) + "</id><level>2</level></skill><skill><id>" +
               std::to_string(i % 7) + "</id><level>1</level></skill></skills></general>";
    }
    xml += "</generals></page><playerupdateinfo><copper>12000</copper><food>3400</food><gold>50</gold>"
           "</playerupdateinfo></results>";
    return xml;
}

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
            gzip_decoder decoder(1024);
            decoder.ungzip(body.data(), body.size(), inflated);
            XmlParser parser;
            parser.parse(inflated.data() + 3, inflated.size() - 3);
            benchmark::DoNotOptimize(parser.getDictionary());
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
