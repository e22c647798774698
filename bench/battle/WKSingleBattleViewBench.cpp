// A whole fixture battle (18 armies, 24 rounds with effects) played headless at speed 4 from its
// first tick to its result screen; reports the CPU time per second of battle (game time), next to
// its floor: the same number of frame steps over the battle's scene with nothing scheduled.
#include "battle/WKSingleBattleResultView.h"
#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/XmlParser.h"
#include "support/BattleAnimationWriter.h"
#include "support/Harness.h"
#include "support/shellHooks.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

namespace {

// Every troop of the fixture reply draws a two-part frame: stand 3, attack 5, hit 2 logic frames.
void writeAnimations(support::BattleAnimationFolder& folder)
{
    support::PartRecord plain{-10, -20, 10, 0, 0, "troop.png"};
    support::PartRecord tinted{10, 20, 30, 60, 1, "troop.png", 200, {255, 0, 0, 100}};
    auto frames = [&](int length) {
        support::FrameFile file;
        // Two drawn frames, the first of two parts and the second of one. The logic frames
        // alternate between them: a length of 3 gives 0, 1, 0.
        file.frames = {support::FrameRecord{{plain, tinted}}, support::FrameRecord{{plain}}};
        for (int i = 0; i < length; ++i) file.logicFrames.push_back(static_cast<int16_t>(i % 2));
        return file;
    };
    folder.writePicture("troop.png", 32, 16);
    folder.writeRectangles("troop", {{{0, 0, 16, 16}, {16, 0, 8, 8}}});
    // Covers the types 1301 to 1309 and 2101 to 2109, each with its own rectangles, picture and
    // three animations. A troop type added to the fixture reply needs its files written here too.
    for (int side : {1300, 2100}) {
        for (int slot = 1; slot <= 9; ++slot) {
            std::string type = std::to_string(side + slot);
            folder.writeRectangles(type, {{{0, 0, 16, 16}, {16, 0, 8, 8}}});
            folder.writePicture(type + ".png", 32, 16);
            folder.writeFrames(type + "_daiji", frames(3));
            folder.writeFrames(type + "_gongji", frames(5));
            folder.writeFrames(type + "_shouji", frames(2));
        }
    }
    for (const char* effect : {"attack", "fire", "thunder", "luoshi", "stun", "shouhu", "jianshou", "zhanfa", "morale",
                               "guwu", "magicfissure"})
        folder.writeFrames(effect, frames(4));
}

bool resultShown(WKSingleBattleView* view)
{
    // The end of the battle is recognised by the type of a direct child of the view; a result view
    // placed deeper in the tree would not be found.
    for (engine::Node* child : view->getChildren())
        if (dynamic_cast<WKSingleBattleResultView*>(child)) return true;
    return false;
}

void BM_SingleBattleWholeFightAtSpeed4(benchmark::State& state)
{
    support::HarnessOptions options;
    options.winWidth = 1380;
    options.winHeight = 768;
    options.checkLeaks = false;
    support::Harness harness(options);
    support::installShellHooks();
    support::BattleAnimationFolder folder(harness);
    // The files have to be written before the first view is created, since the battle draws its
    // troops from them.
    writeAnimations(folder);
    std::string reply = support::readFile(support::Harness::fixtureRoot() + "battle/singleBattleReply.xml");
    // Stored before any view exists, so that the battle finds the speed in the settings when it
    // starts.
    engine::UserDefault::sharedUserDefault()->setIntegerForKey("singlebattle_speed", 4);
    const float frame = 1.0f / 60;

    // These three totals run over all iterations and are not reset between battles; the counters
    // at the end are worked out from the sums.
    double cpuSeconds = 0;
    double gameSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        // Parsing the reply and building the view happen before the clock is read, so they count
        // in the benchmark's own time per iteration but not in the CPU time per second of battle.
        XmlParser parser;
        parser.parse(reply);
        WKPlayerDataManager::sharedInstance()->setSingleBattleXmlInfo(WKSingleBattleXmlInfo::create(parser.getDictionary()));
        WKSingleBattleView* view = WKSingleBattleView::create(engine::Size(1380, 768), engine::Size(1024, 768));
        harness.scene()->addChild(view);
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        // `std::clock` gives the processor time used by the process, so time spent waiting doesn't
        // count.
        std::clock_t start = std::clock();
        // The bound on game time ends the loop if no result screen ever appears. It applies to the
        // total of all iterations, not to one battle.
        while (!resultShown(view) && gameSeconds < 1e6) {
            // The scale is read before the step, so the frame is counted at the scale in force
            // when it begins: at a scale of 4 a frame adds 4/60, about 0.067 s, of battle.
            gameSeconds += frame * scheduler->getTimeScale();
            harness.stepFrame(frame);
            ++frames;
        }
        cpuSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        // The finished battle is taken out and drained before the next one begins, so that its
        // nodes don't add to the next battle's frames; this too lies outside the clock.
        view->removeFromParent();
        harness.drain();
    }
    state.counters["cpu_per_game_second"] = gameSeconds > 0 ? cpuSeconds / gameSeconds : 0;
    // `kAvgIterations` divides the total by the number of iterations, which gives the length of
    // one battle.
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    // An item is a frame step here and in the idle benchmark, so both item rates are in frames per
    // second.
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_SingleBattleWholeFightAtSpeed4)->Unit(benchmark::kMillisecond);

// The floor: the same frames over an idle scene.
void BM_SingleBattleIdleFrames(benchmark::State& state)
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    support::Harness harness(options);
    support::installShellHooks();
    // One iteration is one frame here, while above it is a whole battle; the two are comparable by
    // item rate, not by time per iteration.
    for (auto _ : state) harness.stepFrame(1.0f / 60);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SingleBattleIdleFrames);

}  // namespace
