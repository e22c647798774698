// One director frame step over a wide tree with running actions and timers, next to a bare walk
// over the same nodes; the ratio of the two is reported; its goal is in bench/goals.txt.
#include "bench/benchClock.h"
#include "bench/benchHarness.h"
#include "engine/actions/ActionInterval.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kBranches = 100;
constexpr float kDt = 1.0f / 30;

// A node with a timer to call.
class BenchNode : public engine::Node {
public:
    static BenchNode* create() { return engine::createAutoreleased<BenchNode>(); }
    void tick(float) { ++ticks; }
    long ticks = 0;
};

// A never-ending drift, so the same actions run in every frame.
class Drift : public engine::ActionInterval {
public:
    static Drift* create()
    {
        auto* drift = new Drift();
        drift->initWithDuration(1e9f);
        drift->autorelease();
        return drift;
    }
    void update(float t) override { getTarget()->setPositionX(t); }
};

// `nodes` nodes under the scene: kBranches branches of equal size; every tenth node runs one
// action and every tenth (offset by five) has one timer, so 10,000 nodes carry 1,000 of each.
void buildTree(engine::Node* root, int nodes)
{
    int perBranch = nodes / kBranches;
    int made = 0;
    for (int b = 0; b < kBranches; ++b) {
        BenchNode* branch = BenchNode::create();
        root->addChild(branch, b % 3);
        for (int c = 0; c < perBranch; ++c) {
            BenchNode* node = c == 0 ? branch : BenchNode::create();
            if (c > 0) branch->addChild(node, c % 2);
            if (made % 10 == 0) node->runAction(Drift::create());
            if (made % 10 == 5) node->schedule(engine::selector<engine::ScheduleSelector>(&BenchNode::tick), 0);
            ++made;
        }
    }
}

// The floor: visit every node once and read what a visit reads.
long bareWalk(const engine::Node* node)
{
    long seen = node->isVisible() ? 1 : 0;
    for (const engine::Node* child : node->getChildren()) seen += bareWalk(child);
    return seen;
}

void BM_FrameStepWideTree(benchmark::State& state)
{
    support::Harness harness(benchsupport::untrackedOptions());
    buildTree(harness.scene(), static_cast<int>(state.range(0)));
    harness.drain();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) director->stepFrame(kDt);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStepWideTree)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_BareWalkWideTree(benchmark::State& state)
{
    support::Harness harness(benchsupport::untrackedOptions());
    buildTree(harness.scene(), static_cast<int>(state.range(0)));
    harness.drain();
    for (auto _ : state) benchmark::DoNotOptimize(bareWalk(harness.scene()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareWalkWideTree)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Both on the same tree in one run, reported as the counter "ratio" (step time / walk time).
// With `changing`, one node is shown or hidden ahead of every step (untimed), so that no frame
// finds the tree as the last one left it.
void frameStepOverBareWalk(benchmark::State& state, bool changing)
{
    using Clock = benchsupport::ThreadCpuClock;
    support::Harness harness(benchsupport::untrackedOptions());
    buildTree(harness.scene(), static_cast<int>(state.range(0)));
    harness.drain();
    engine::Director* director = engine::Director::getInstance();
    engine::Node* toggled = harness.scene()->getChildren().back()->getChildren().back();
    Clock::duration stepping{}, walking{};
    for (auto _ : state) {
        if (changing) toggled->setVisible(!toggled->isVisible());
        Clock::time_point start = Clock::now();
        director->stepFrame(kDt);
        Clock::time_point middle = Clock::now();
        benchmark::DoNotOptimize(bareWalk(harness.scene()));
        walking += Clock::now() - middle;
        stepping += middle - start;
    }
    double ratio = walking.count() > 0 ? static_cast<double>(stepping.count()) / walking.count() : 0;
    state.counters["ratio"] = ratio;
    state.counters["step_us"] =
        std::chrono::duration<double, std::micro>(stepping).count() / static_cast<double>(state.iterations());
}

void BM_FrameStepOverBareWalk(benchmark::State& state)
{
    frameStepOverBareWalk(state, false);
}
BENCHMARK(BM_FrameStepOverBareWalk)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameStepOverBareWalkTreeChangingEveryFrame(benchmark::State& state)
{
    frameStepOverBareWalk(state, true);
}
BENCHMARK(BM_FrameStepOverBareWalkTreeChangingEveryFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
