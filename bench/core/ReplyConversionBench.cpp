// A compressed game reply to its finished dictionary (inflate, drop the prefix, parse, convert),
// next to its floor: zlib inflating plus pugixml parsing alone.
#include "bench/benchClock.h"
#include "replyWorkload.h"
#include "support/ReplyBuilder.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <chrono>
#include <string>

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

enum class ReleaseTiming { Untimed, Timed };

// Compressed bytes to the finished dictionary. The floor runs (untimed) after every conversion
// and the counter `vs_floor` is the time of one over the other: the machine is shared, so the
// two are compared under the same load rather than across separate runs, in CPU time.
void runConversion(benchmark::State& state, ReleaseTiming releaseTiming)
{
    const Reply reply = makeReply(static_cast<size_t>(state.range(0)));
    std::string inflated;
    std::string floorBuffer(reply.xmlSize + 3, '\0');
    Clock::duration pipelineTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchreply::convertReply(reply.body, inflated);
        if (releaseTiming == ReleaseTiming::Timed) engine::AutoreleasePool::current()->clear();
        const Clock::time_point converted = Clock::now();
        state.PauseTiming();
        engine::AutoreleasePool::current()->clear();
        const Clock::time_point floorStart = Clock::now();
        inflateAndParse(reply, floorBuffer);
        floorTime += Clock::now() - floorStart;
        pipelineTime += converted - start;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.xmlSize));
    if (floorTime.count() > 0) {
        state.counters["vs_floor"] = static_cast<double>(pipelineTime.count()) / static_cast<double>(floorTime.count());
    }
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

void BM_ReplyInflateAndParseFloor(benchmark::State& state)
{
    const Reply reply = makeReply(static_cast<size_t>(state.range(0)));
    std::string inflated(reply.xmlSize + 3, '\0');
    for (auto _ : state) inflateAndParse(reply, inflated);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.xmlSize));
}

BENCHMARK(BM_ReplyConversion)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyConversionWithRelease)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyInflateAndParseFloor)->Arg(20 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
