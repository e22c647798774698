// A compressed game reply to its finished dictionary (inflate, drop the prefix, parse, convert),
// next to its floor: zlib inflating plus pugixml parsing alone.
#include "bench/benchClock.h"
#include "replyWorkload.h"
#include "support/ReplyBuilder.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <malloc.h>  // mallopt()
#include <string>
#include <vector>

namespace {

using benchreply::generalsReply;

struct Reply {
    std::string body;  // as the server sends it: prefix and XML, gzip-compressed
    size_t xmlSize = 0;
};

Reply makeReply(size_t bytes)
{
    const std::string xml = generalsReply(bytes);
    return {support::gzipReply(xml), xml.size()};
}

using Clock = benchsupport::ThreadCpuClock;

// The floor's work: one inflate call into a buffer of the known size, then a DOM parse.
void inflateAndParse(const Reply& reply, std::string& inflated)
{
    z_stream stream = {};
    inflateInit2(&stream, 15 + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(reply.body.data()));
    stream.avail_in = static_cast<uInt>(reply.body.size());
    stream.next_out = reinterpret_cast<Bytef*>(&inflated[0]);
    stream.avail_out = static_cast<uInt>(inflated.size());
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    pugi::xml_document document;
    document.load_buffer(inflated.data() + 3, inflated.size() - 3);
    benchmark::DoNotOptimize(document.first_child());
}

// One run of the floor, timed.
Clock::duration timedFloor(const Reply& reply, std::string& inflated)
{
    const Clock::time_point start = Clock::now();
    inflateAndParse(reply, inflated);
    return Clock::now() - start;
}

// `time` over the floor's, as the counter `name`; nothing when the floor took no time.
void reportOverFloor(benchmark::State& state, const char* name, Clock::duration time, Clock::duration floor)
{
    if (floor.count() > 0) state.counters[name] = static_cast<double>(time.count()) / static_cast<double>(floor.count());
}

// The C library gives freed memory back to the system and maps large blocks afresh as it judges
// from what it has seen, so the page faults that follow moved the 2 MB floor by up to 2x between
// runs of one program: here it keeps its memory, and both sides are timed at their own work.
const bool heapKept = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();

// The C library keeps small freed blocks on quick lists and sorts them into its heap at the next
// large request, whoever makes it. Asked for here, after a run that freed them, so that each run
// pays for its own frees and the floor never pays for those of the conversion before it.
void settleHeap()
{
    void* block = std::malloc(64 << 10);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

enum class ReleaseTiming { Untimed, Timed };
// Whether the screens' reads are timed too: the reply's levels are converted when first read.
enum class Reading { None, EveryValue };

// Compressed bytes to the finished dictionary. The floor runs (untimed) after every conversion
// and the counter `vs_floor` is the time of one over the other: the machine is shared, so the
// two are compared under the same load rather than across separate runs, in CPU time.
void runConversion(benchmark::State& state, ReleaseTiming releaseTiming, Reading reading = Reading::None)
{
    const Reply reply = makeReply(static_cast<size_t>(state.range(0)));
    std::string inflated;
    std::string floorBuffer(reply.xmlSize + 3, '\0');
    Clock::duration pipelineTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (reading == Reading::EveryValue) {
            benchreply::convertAndReadReply(reply.body, inflated);
        } else {
            benchreply::convertReply(reply.body, inflated);
        }
        if (releaseTiming == ReleaseTiming::Timed) {
            engine::AutoreleasePool::current()->clear();
            settleHeap();
        }
        const Clock::time_point converted = Clock::now();
        state.PauseTiming();
        if (releaseTiming == ReleaseTiming::Untimed) {
            engine::AutoreleasePool::current()->clear();
            settleHeap();
        }
        floorTime += timedFloor(reply, floorBuffer);
        pipelineTime += converted - start;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.xmlSize));
    reportOverFloor(state, "vs_floor", pipelineTime, floorTime);
}

// The dictionary's release is not timed.
void BM_ReplyConversion(benchmark::State& state)
{
    runConversion(state, ReleaseTiming::Untimed);
}

// The same with the release of the dictionary at the frame's drain, as the game pays it.
void BM_ReplyConversionWithRelease(benchmark::State& state)
{
    runConversion(state, ReleaseTiming::Timed);
}

// The conversion followed by a read of every value (which converts every level), release untimed:
// what a reply costs when screens read all of it.
void BM_ReplyConversionReadWhole(benchmark::State& state)
{
    runConversion(state, ReleaseTiming::Untimed, Reading::EveryValue);
}

// The same with the release timed.
void BM_ReplyConversionReadWholeWithRelease(benchmark::State& state)
{
    runConversion(state, ReleaseTiming::Timed, Reading::EveryValue);
}

void BM_ReplyInflateAndParseFloor(benchmark::State& state)
{
    const Reply reply = makeReply(static_cast<size_t>(state.range(0)));
    std::string inflated(reply.xmlSize + 3, '\0');
    for (auto _ : state) inflateAndParse(reply, inflated);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.xmlSize));
}

// What reading the parse back costs at the least: the library's walker over the reply parsed as
// the client parses it, asking each node what building the client's tree asks (its depth and
// kind, an element's name and the text kept in it, a text's value, and their lengths), and
// storing nothing, over the floor in the same run; and (`parse_vs_floor`) the client's own
// inflating and parsing before it, also over the floor.
class ReadingWalker : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override
    {
        sum_ += static_cast<size_t>(depth());
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_element) {
            sum_ += std::char_traits<char>::length(node.name()) + std::char_traits<char>::length(node.value());
        } else {
            sum_ += std::char_traits<char>::length(node.value());
        }
        return true;
    }
    size_t sum() const { return sum_; }

private:
    size_t sum_ = 0;
};

void BM_ReplyDocumentWalk(benchmark::State& state)
{
    const Reply reply = makeReply(static_cast<size_t>(state.range(0)));
    std::string inflated;
    std::string floorBuffer(reply.xmlSize + 3, '\0');
    Clock::duration parseTime{};
    Clock::duration walkTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        gzip_decoder(1024).ungzip(reply.body.data(), reply.body.size(), inflated);
        pugi::xml_document document;
        document.load_buffer_inplace(&inflated[3], inflated.size() - 3,
                                     pugi::parse_default | pugi::parse_embed_pcdata);
        ReadingWalker walker;
        const Clock::time_point parsed = Clock::now();
        document.traverse(walker);
        walkTime += Clock::now() - parsed;
        parseTime += parsed - start;
        benchmark::DoNotOptimize(walker.sum());
        state.PauseTiming();
        document.reset();
        settleHeap();
        floorTime += timedFloor(reply, floorBuffer);
        state.ResumeTiming();
    }
    reportOverFloor(state, "vs_floor", walkTime, floorTime);
    reportOverFloor(state, "parse_vs_floor", parseTime, floorTime);
}

// What one block from the C library per converted object costs at the least: as many blocks of
// a string object's size as converting the reply makes objects, allocated (`alloc_vs_floor`),
// then freed (`free_vs_floor`), each over the floor in the same run.
void BM_ReplyObjectAllocation(benchmark::State& state)
{
    const Reply reply = makeReply(static_cast<size_t>(state.range(0)));
    std::string inflated;
    // Every value read, so that every level is made and counted.
    const long before = engine::Object::liveCount();
    benchreply::convertAndReadReply(reply.body, inflated);
    const auto objects = static_cast<size_t>(engine::Object::liveCount() - before);
    engine::AutoreleasePool::current()->clear();
    std::string floorBuffer(reply.xmlSize + 3, '\0');
    std::vector<void*> blocks(objects);
    Clock::duration allocationTime{};
    Clock::duration freeingTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (void*& block : blocks) block = std::malloc(sizeof(engine::String));
        const Clock::time_point allocated = Clock::now();
        benchmark::DoNotOptimize(blocks.data());
        for (void* block : blocks) std::free(block);
        settleHeap();
        const Clock::time_point freed = Clock::now();
        state.PauseTiming();
        floorTime += timedFloor(reply, floorBuffer);
        allocationTime += allocated - start;
        freeingTime += freed - allocated;
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    reportOverFloor(state, "alloc_vs_floor", allocationTime, floorTime);
    reportOverFloor(state, "free_vs_floor", freeingTime, floorTime);
}

// The conversion's stages apart, each over the floor in the same run: inflating with parsing and
// reading the parse into the client's tree (`parse_vs_floor`), converting the tree into
// dictionaries (`convert_vs_floor`), and releasing them (`release_vs_floor`).
void BM_ReplyConversionStages(benchmark::State& state)
{
    const Reply reply = makeReply(static_cast<size_t>(state.range(0)));
    std::string inflated;
    std::string floorBuffer(reply.xmlSize + 3, '\0');
    Clock::duration parseTime{};
    Clock::duration convertTime{};
    Clock::duration releaseTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        gzip_decoder(1024).ungzip(reply.body.data(), reply.body.size(), inflated);
        inflated.erase(0, 3);
        XmlParser parser;
        parser.parse(std::move(inflated));
        const Clock::time_point parsed = Clock::now();
        engine::Dictionary* dictionary = parser.getDictionary();
        dictionary->retain();
        const Clock::time_point converted = Clock::now();
        dictionary->release();
        engine::AutoreleasePool::current()->clear();
        settleHeap();
        const Clock::time_point released = Clock::now();
        parseTime += parsed - start;
        convertTime += converted - parsed;
        releaseTime += released - converted;
        state.PauseTiming();
        floorTime += timedFloor(reply, floorBuffer);
        state.ResumeTiming();
    }
    reportOverFloor(state, "parse_vs_floor", parseTime, floorTime);
    reportOverFloor(state, "convert_vs_floor", convertTime, floorTime);
    reportOverFloor(state, "release_vs_floor", releaseTime, floorTime);
}

BENCHMARK(BM_ReplyConversion)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyConversionWithRelease)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyConversionReadWhole)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyConversionReadWholeWithRelease)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyConversionStages)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyInflateAndParseFloor)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyDocumentWalk)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyObjectAllocation)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
