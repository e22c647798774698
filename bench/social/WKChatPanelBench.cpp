// The chat's intake: a poll reply of seven channels of 30 new rows each, handed to the panel by
// the reply pipeline's player-update step into a log already at its bound, with the table's
// reload. Target: at most 1 ms a poll (the counter "intake_ms", this thread's CPU time of the
// intake alone), and after 10 000 polls no more rows than the bound ("log_rows").
#include "bench/benchClock.h"
#include "bench/benchHarness.h"
#include "core/WKWebServiceClient.h"
#include "social/WKChatPanel.h"
#include "support/Harness.h"
#include "support/shellHooks.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

const char* const kChannels[] = {"serverchatlog", "nationchatlog", "privatechatlog", "areachatlog",
                                 "legionchatlog", "scopechatlog", "teamchatlog"};

engine::String* text(const std::string& value)
{
    return engine::String::create(value);
}

// Poll `poll`'s reply as the pipeline converts it: 30 rows a channel, each new (its time is the
// poll's).
engine::Dictionary* pollReply(long poll)
{
    engine::Dictionary* chats = engine::Dictionary::create();
    for (const char* channel : kChannels) {
        engine::Array* rows = engine::Array::create();
        for (int i = 0; i < 30; ++i) {
            engine::Dictionary* row = engine::Dictionary::create();
            row->setObject(text("玩家" + std::to_string(i)), "name");
            row->setObject(text(std::to_string(i)), "playerid");
            row->setObject(text("第" + std::to_string(poll) + "次<font color='#FF0000'>攻城</font>"), "content");
            row->setObject(text(std::to_string(1400000000000 + poll * 1000 + i)), "time");
            rows->addObject(row);
        }
        engine::Dictionary* log = engine::Dictionary::create();
        log->setObject(rows, "chatlog");
        chats->setObject(log, channel);
    }
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(text("1"), "state");
    reply->setObject(chats, "chats");
    return reply;
}

// The panel on a running scene, its table shown, the shell's hooks in place so the pipeline
// reaches it.
class ChatRun {
public:
    ChatRun() : harness_(benchsupport::untrackedOptions())
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("social");
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        panel_ = WKChatPanel::currentChatPanel();
        scene_->addChild(panel_);
        harness_.stepFrame();
    }

    WKChatPanel* panel() const { return panel_; }

    // One poll's reply converted, then handed over; the CPU seconds of the hand-over.
    double intake(long poll)
    {
        engine::Ref<engine::Dictionary> reply(pollReply(poll));
        const auto start = benchsupport::ThreadCpuClock::now();
        WKWebServiceClient::sharedInstance()->updatePlayerInfo(reply);
        const double seconds = std::chrono::duration<double>(benchsupport::ThreadCpuClock::now() - start).count();
        engine::AutoreleasePool::current()->clear();
        return seconds;
    }

    void fillToBound()
    {
        for (long poll = 0; poll < 2; ++poll) intake(poll);
    }

private:
    support::Harness harness_;
    support::ShellHooks hooks_;
    engine::Ref<engine::Scene> scene_;
    WKChatPanel* panel_ = nullptr;
};

void BM_ChatPollIntake(benchmark::State& state)
{
    ChatRun run;
    run.fillToBound();
    long poll = 2;
    double seconds = 0;
    for (auto _ : state) seconds += run.intake(poll++);
    state.counters["intake_ms"] = state.iterations() ? seconds * 1000 / static_cast<double>(state.iterations()) : 0;
    state.counters["log_rows"] = run.panel()->getChatLogs() ? run.panel()->getChatLogs()->count() : 0;
    state.SetItemsProcessed(state.iterations() * 210);
}
BENCHMARK(BM_ChatPollIntake);

void BM_ChatTenThousandPolls(benchmark::State& state)
{
    ChatRun run;
    for (auto _ : state) {
        for (long poll = 0; poll < 10000; ++poll) run.intake(poll);
    }
    state.counters["log_rows"] = run.panel()->getChatLogs() ? run.panel()->getChatLogs()->count() : 0;
}
BENCHMARK(BM_ChatTenThousandPolls)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
