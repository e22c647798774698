// Parsing a battle report of a growing number of rounds into its model, next to its floor:
// cutting the same report into pieces and fields alone.
#include "battle/WKSingleBattleReport.h"
#include "core/textHelpers.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// One side as "|"-separated fields: three for the head, then five for each of nine slots, 48 in
// all. The troop types count up from `troopBase`, so 1301 gives 1301 to 1309.
std::string sideRecord(const char* word, int troopBase)
{
    std::string record = std::string(word) + "|锋矢阵|1";
    for (int slot = 0; slot < 9; ++slot) {
        record += "|武将" + std::to_string(slot) + "|" + std::to_string(20 + slot) + "|" +
                  std::to_string(troopBase + slot) + "|1000|900";
    }
    return record;
}

// Two full sides and `rounds` rounds cycling through attacks with two hits, tactics and states.
std::string reportText(int rounds)
{
    std::string report = sideRecord("Gong", 1301) + ";" + sideRecord("Fang", 2101) + ";Init|21|守护|产生;";
    for (int r = 0; r < rounds; ++r) {
        // Actors run through 11 to 19 and targets through 21 to 29. The target moves on by 4 each
        // round, which shares no factor with 9, so nine rounds in a row hit nine different slots:
        // 21, 25, 29, 24 and so on.
        std::string actor = std::to_string(11 + r % 9);
        std::string target = std::to_string(21 + (r * 4) % 9);
        // Each round adds exactly one piece closed by ";", so the number of pieces grows evenly
        // with `rounds`.
        switch (r % 3) {
        case 0: report += "攻击|" + actor + "|" + target + "|普通|" + target + "|伤害|300|" + actor + "|士气|10;"; break;
        case 1: report += "战法|" + actor + "|" + target + "|2|" + target + "|伤害|800|" + target + "|士气减少|20;"; break;
        default: report += "状态|" + target + "|混乱|产生;"; break;
        }
    }
    return report;
}

engine::Dictionary* battleReport(int rounds)
{
    std::string pics;
    // Eighteen names, one for each of the nine slots of both sides, with a "|" after the last one
    // too.
    for (int i = 0; i < 18; ++i) pics += "wujiang" + std::to_string(i) + "|";
    engine::Dictionary* values = engine::Dictionary::create();
    values->setObject(engine::String::create("0.8"), "winp");
    values->setObject(engine::String::create("1"), "winside");
    values->setObject(engine::String::create(reportText(rounds)), "report");
    values->setObject(engine::String::create(pics), "pic");
    values->setObject(engine::String::create("101:3,205:1,"), "troopequipinfofrom");
    return values;
}

void BM_SingleBattleReportParse(benchmark::State& state)
{
    // Built once, outside the timed loop, so that only parsing is measured; the Ref keeps the
    // dictionary alive through all iterations.
    engine::Ref<engine::Dictionary> values = battleReport(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new report for each pass, so nothing parsed earlier adds to the model; making and
        // destroying it is part of the measured time.
        WKSingleBattleReport report;
        benchmark::DoNotOptimize(report.parseReport(values));
    }
    // An item is a round, so the item rates at 25, 200 and 1000 rounds stay level if the cost
    // grows in proportion to the length.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(values->valueForKey("report")->length()));
}
BENCHMARK(BM_SingleBattleReportParse)->Arg(25)->Arg(200)->Arg(1000);

// The floor: the same report cut at ";" and every piece at "|", nothing built from the fields.
void BM_SingleBattleReportSplitOnly(benchmark::State& state)
{
    std::string report = reportText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The vectors are made anew in each pass, so their allocations belong to the floor as
        // well.
        std::vector<std::string> pieces;
        split(report, ";", pieces);
        size_t fields = 0;
        for (const std::string& piece : pieces) {
            std::vector<std::string> cut;
            split(piece, "|", cut);
            fields += cut.size();
        }
        // The total depends on every cut, which keeps the compiler from dropping the splitting as
        // unused work.
        benchmark::DoNotOptimize(fields);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Rounds and bytes are counted as in the parse benchmark, so the two rates can be compared
    // directly at the same argument.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(report.size()));
}
BENCHMARK(BM_SingleBattleReportSplitOnly)->Arg(25)->Arg(200)->Arg(1000);

}  // namespace
