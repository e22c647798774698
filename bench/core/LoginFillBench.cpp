// The login fill of the player record from a full "getPlayerInfoByUserId" reply, next to the
// bare key lookups of the same reply as its floor.
#include "bench/benchHarness.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "support/Harness.h"
#include "support/shellHooks.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

engine::Dictionary* loginReply()
{
    XmlParser parser;
    if (!parser.parse(support::readFile(support::Harness::fixtureRoot() + "player/login.xml"))) return nullptr;
    return parser.getDictionary();
}

void BM_LoginFill(benchmark::State& state)
{
    support::Harness harness(benchsupport::untrackedOptions());
    support::installShellHooks();
    engine::setLogSink([](const std::string&) {});  // the orders notice finds no app here
    engine::Ref<engine::Dictionary> reply = loginReply();
    engine::Ref<WKPlayerInfo> record = WKPlayerInfo::create();
    if (!reply) {
        state.SkipWithError("login fixture missing");
        return;
    }
    for (auto _ : state) {
        record->setDict(reply);
        benchmark::DoNotOptimize(record->getCopper());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoginFill)->Unit(benchmark::kMicrosecond);

// Every key of the "player" dictionary looked up and read as a number, with no field set.
void BM_LoginFillLookupsOnly(benchmark::State& state)
{
    support::Harness harness(benchsupport::untrackedOptions());
    support::installShellHooks();
    engine::Ref<engine::Dictionary> reply = loginReply();
    auto* player = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("player")) : nullptr;
    if (!player) {
        state.SkipWithError("login fixture missing");
        return;
    }
    std::vector<std::string> keys;
    for (const engine::DictElement& element : *player) keys.push_back(element.getStrKey());
    for (auto _ : state) {
        int sum = 0;
        for (const std::string& key : keys) {
            auto* value = dynamic_cast<engine::String*>(player->objectForKey(key));
            if (value && value->length() > 0) sum += value->intValue();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoginFillLookupsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
