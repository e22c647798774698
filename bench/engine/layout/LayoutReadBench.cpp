// Reading a layout of about 2,000 nodes into a node tree, next to reading the file's bytes alone
// and decoding them without building nodes; the ratios of the read to each are reported.
#include "bench/benchClock.h"
#include "bench/benchHarness.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutDecoder.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutView.h"
#include "engine/layout/LayoutWriter.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Node.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using engine::LayoutNode;
using engine::LayoutProperty;
using engine::PropertyType;

LayoutProperty property(PropertyType type, const char* name)
{
    LayoutProperty p;
    p.type = type;
    p.name = name;
    return p;
}

LayoutProperty numbers(PropertyType type, const char* name, float a, float b = 0, uint32_t code = 0)
{
    LayoutProperty p = property(type, name);
    p.value.numbers[0] = a;
    p.value.numbers[1] = b;
    p.value.code = code;
    return p;
}

LayoutProperty text(PropertyType type, const char* name, const std::string& value)
{
    LayoutProperty p = property(type, name);
    p.value.texts[0] = value;
    return p;
}

LayoutProperty colour(const char* name, uint8_t r, uint8_t g, uint8_t b)
{
    LayoutProperty p = property(PropertyType::Color3, name);
    p.value.bytes[0] = r;
    p.value.bytes[1] = g;
    p.value.bytes[2] = b;
    return p;
}

// One node of a game screen's usual kinds, with the properties the editor writes for it.
LayoutNode leaf(int index)
{
    LayoutNode node;
    node.properties.push_back(numbers(PropertyType::Position, "position", 10.5f * (index % 9), 4.25f * index, 4));
    node.properties.push_back(numbers(PropertyType::Point, "anchorPoint", 0.5f, 0.5f));
    node.properties.push_back(numbers(PropertyType::ScaleLock, "scale", 1, 1));
    switch (index % 5) {
    case 0:
        node.className = "CCSprite";
        node.properties.push_back(property(PropertyType::Byte, "opacity"));
        node.properties.push_back(colour("color", 200, 100, 50));
        break;
    case 1:
        node.className = "CCLabelTTF";
        node.properties.push_back(text(PropertyType::FontTTF, "fontName", "Helvetica"));
        node.properties.push_back(numbers(PropertyType::FloatScale, "fontSize", 18));
        node.properties.push_back(text(PropertyType::Text, "string", "第" + std::to_string(index) + "名"));
        node.properties.push_back(colour("color", 255, 255, 0));
        break;
    case 2:
        node.className = "CCScale9Sprite";
        node.properties.push_back(numbers(PropertyType::Size, "preferedSize", 120, 40));
        node.properties.push_back(numbers(PropertyType::Float, "insetLeft", 6));
        node.properties.push_back(numbers(PropertyType::Float, "insetRight", 6));
        break;
    case 3:
        node.className = "CCControlButton";
        node.properties.push_back(text(PropertyType::String, "title|1", "确定"));
        node.properties.push_back(numbers(PropertyType::Size, "preferedSize", 100, 40));
        node.properties.push_back(colour("titleColor|1", 255, 255, 255));
        break;
    default:
        node.className = "CCLayerColor";
        node.properties.push_back(numbers(PropertyType::Size, "contentSize", 50, 10, 1));
        node.properties.push_back(colour("color", 0, 0, 0));
        break;
    }
    return node;
}

// A root layer with groups of ten (a node and nine leaves) until `nodes` nodes are reached.
engine::LayoutDocument makeLayout(int nodes, int* made)
{
    engine::LayoutDocument document;
    document.root.className = "CCLayer";
    document.root.properties.push_back(numbers(PropertyType::Size, "contentSize", 100, 100, 1));
    *made = 1;
    int index = 0;
    while (*made < nodes) {
        LayoutNode group;
        group.className = "CCNode";
        group.properties.push_back(numbers(PropertyType::Position, "position", 0, 10.0f * index, 1));
        group.properties.push_back(numbers(PropertyType::Size, "contentSize", 100, 5, 3));
        ++*made;
        for (int i = 0; i < 9 && *made < nodes; ++i, ++*made) group.children.push_back(leaf(index++));
        document.root.children.push_back(std::move(group));
    }
    return document;
}

// The file written once for the benchmark's harness.
struct BenchLayout {
    explicit BenchLayout(const support::Harness& harness, int nodes) : layouts(harness)
    {
        bytes = engine::LayoutWriter::write(makeLayout(nodes, &made));
        size = bytes.size();
        layouts.writeBytes("bench", bytes);
        // A file system's first look-up sets up its watch of every search folder, once for the
        // process: done here, so that no run counts it as part of a read.
        engine::FileUtils::sharedFileUtils()->fullPathForFilename("bench.ccbi");
    }
    support::LayoutFixture layouts;
    std::vector<uint8_t> bytes;
    int made = 0;
    size_t size = 0;
};

void readBytes()
{
    unsigned long size = 0;
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    unsigned char* bytes = files->getFileData(files->fullPathForFilename("bench.ccbi").c_str(), "rb", &size);
    benchmark::DoNotOptimize(bytes);
    delete[] bytes;
}

void readNodes(engine::LayoutReader& reader)
{
    benchmark::DoNotOptimize(reader.readNodeGraphFromFile("bench"));
    engine::AutoreleasePool::current()->clear();
}

void BM_LayoutReadFileBytes(benchmark::State& state)
{
    support::Harness harness(benchsupport::untrackedOptions());
    BenchLayout layout(harness, static_cast<int>(state.range(0)));
    for (auto _ : state) readBytes();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * layout.size));
}
BENCHMARK(BM_LayoutReadFileBytes)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Decoding into `Document`: the compact form the reader walks, or the full one the tools use.
template <class Document>
void decodeInto(benchmark::State& state)
{
    support::Harness harness(benchsupport::untrackedOptions());
    int made = 0;
    std::vector<uint8_t> bytes = engine::LayoutWriter::write(makeLayout(static_cast<int>(state.range(0)), &made));
    for (auto _ : state) {
        Document document;
        engine::LayoutDecoder decoder;
        benchmark::DoNotOptimize(decoder.decode(bytes.data(), bytes.size(), "bench", &document));
    }
    state.SetItemsProcessed(state.iterations() * made);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// The decoding step of a read.
void BM_LayoutDecode(benchmark::State& state)
{
    decodeInto<engine::LayoutDocumentView>(state);
}
BENCHMARK(BM_LayoutDecode)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Decoding into the full form, every string its own (the writer's input, the tools' form).
void BM_LayoutDecodeDocument(benchmark::State& state)
{
    decodeInto<engine::LayoutDocument>(state);
}
BENCHMARK(BM_LayoutDecodeDocument)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_LayoutReadNodes(benchmark::State& state)
{
    support::Harness harness(benchsupport::untrackedOptions());
    BenchLayout layout(harness, static_cast<int>(state.range(0)));
    engine::LayoutReader reader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    for (auto _ : state) readNodes(reader);
    state.SetItemsProcessed(state.iterations() * layout.made);
    state.counters["nodes"] = layout.made;
}
BENCHMARK(BM_LayoutReadNodes)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Both on the same file in one run: "ratio" is node-tree reading time over byte reading time.
void BM_LayoutReadOverFileBytes(benchmark::State& state)
{
    using Clock = benchsupport::ThreadCpuClock;
    support::Harness harness(benchsupport::untrackedOptions());
    BenchLayout layout(harness, static_cast<int>(state.range(0)));
    engine::LayoutReader reader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    Clock::duration reading{}, bytes{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        readNodes(reader);
        Clock::time_point middle = Clock::now();
        readBytes();
        bytes += Clock::now() - middle;
        reading += middle - start;
    }
    state.counters["ratio"] = bytes.count() > 0 ? static_cast<double>(reading.count()) / bytes.count() : 0;
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()) * layout.made /
                                                       std::chrono::duration<double>(reading).count());
}
BENCHMARK(BM_LayoutReadOverFileBytes)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Both on the same file in one run: "ratio" is node-tree reading time over the time of decoding
// the file's bytes alone (into the form the reader walks).
void BM_LayoutReadOverDecode(benchmark::State& state)
{
    using Clock = benchsupport::ThreadCpuClock;
    support::Harness harness(benchsupport::untrackedOptions());
    BenchLayout layout(harness, static_cast<int>(state.range(0)));
    engine::LayoutReader reader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    Clock::duration reading{}, decoding{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        readNodes(reader);
        Clock::time_point middle = Clock::now();
        {
            engine::LayoutDocumentView document;
            engine::LayoutDecoder decoder;
            benchmark::DoNotOptimize(decoder.decode(layout.bytes.data(), layout.bytes.size(), "bench", &document));
        }
        decoding += Clock::now() - middle;
        reading += middle - start;
    }
    state.counters["ratio"] = decoding.count() > 0 ? static_cast<double>(reading.count()) / decoding.count() : 0;
}
BENCHMARK(BM_LayoutReadOverDecode)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
