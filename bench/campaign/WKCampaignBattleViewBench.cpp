// One minute of a real-time campaign on the manual clock at 1/60 s frames: a 16 x 16 grid with
// 40 armies walking one block per poll, tokens, chests, 10 enemy skills counting down and an
// event with buffs in each poll reply, applied every 4 s as the poll's answer would be. Reports
// the CPU time of the frame steps and replies together as a share of the game time (target: at
// most 1 %) and the slowest reply, parsed and applied (target: at most 2 ms).
#include "bench/benchClock.h"
#include "campaign/WKCampaignBattleView.h"
#include "campaign/campaignTestSupport.h"
#include "core/XmlParser.h"
#include "support/Harness.h"
#include "support/shellHooks.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

constexpr int kSide = 16;
constexpr int kArmies = 40;
constexpr int kSkills = 10;
constexpr float kFrame = 1.0f / 60;
constexpr int kGameSeconds = 60;
constexpr int kPollSeconds = 4;

// The campaign after `poll` polls: army a stands at column (a + poll) mod 16 of row a mod 16
// (every army walks one block right per poll); the player's army is army 0.
std::string pollReply(int poll)
{
    std::string xml = "<results><state>1</state><campaign>";
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            xml += "<block><x>" + std::to_string(x) + "</x><y>" + std::to_string(y) + "</y><dx>" +
                   std::to_string((x * 7 + y) % 13 == 0 ? 6 : 0) + "</dx><flag>0</flag><token>" +
                   std::to_string((x + y) % 11 == 0 ? 7 : 0) + "</token><bx>" + std::to_string((x * y) % 17 == 1 ? 1 : 0) +
                   "</bx><h>0</h>";
            for (int a = 0; a < kArmies; ++a) {
                // Two armies share a row when a and a + 16 differ; each keeps its own block.
                const int row = a % kSide;
                const int column = (a / kSide * 5 + a + poll) % kSide;
                if (row != y || column != x) continue;
                const bool own = a == 0;
                xml += "<solider><id>" + std::to_string(a + 1) + "</id><name>" +
                       (own ? std::string(campaigntest::kPlayerName) : "敌军" + std::to_string(a)) +
                       "</name><level>30</level><fx>" + std::to_string(1 + a % 4) +
                       "</fx><maxforcesnum>900</maxforcesnum><currforcesnum>" + std::to_string(300 + a * 10) +
                       "</currforcesnum><trapcd>0</trapcd><dizzinesscd>0</dizzinesscd><skillid>" +
                       std::to_string(!own && a <= kSkills ? a : 0) + "</skillid><skillcd>" +
                       std::to_string(!own && a <= kSkills ? 20000 - 4000 * (poll % 5) : 0) + "</skillcd></solider>";
            }
            xml += "</block>";
        }
    }
    xml += "<self><minustime>30000</minustime><minuscost>20</minuscost><minustimes>3</minustimes>"
           "<nextactiontime>4000</nextactiontime><nexttokentime>0</nexttokentime><token>2,7,1,</token>"
           "<currenttoken>0</currenttoken><canmove>1</canmove></self>"
           "<id>1</id><maxarmynum>40</maxarmynum><width>16</width><height>16</height><slice>80,100,120,140,160</slice>"
           "<interval>65000</interval><armynum>40</armynum><bxnum>3</bxnum><remaintime>" +
           std::to_string(300000 - poll * 4000) + "</remaintime><playerlist>曹操,敌军1</playerlist>";
    if (poll > 0) {
        xml += "<events><event><name>敌军" + std::to_string(1 + poll % kSkills) + "</name><skill>" +
               std::to_string(1 + poll % 7) + "</skill><buff><name>曹操</name><num>1</num></buff>"
               "<buff><name>敌军2</name><num>2</num></buff></event></events>";
    }
    return xml + "</campaign></results>";
}

engine::Dictionary* convert(const std::string& xml)
{
    XmlParser parser;
    parser.parse(xml);
    return parser.getDictionary();
}

void BM_CampaignMinuteOnTheManualClock(benchmark::State& state)
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    support::Harness harness(options);
    support::installShellHooks();
    campaigntest::useCampaignFiles();
    campaigntest::namedPlayer(0);
    const int polls = kGameSeconds / kPollSeconds;
    std::vector<std::string> replies;
    for (int poll = 0; poll <= polls; ++poll) replies.push_back(pollReply(poll));

    using Clock = benchsupport::ThreadCpuClock;
    double busySeconds = 0;
    double slowestReply = 0;
    double slowestParse = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        engine::Ref<WKCampaignBattleView> view = WKCampaignBattleView::create(1);
        harness.scene()->addChild(view.get());
        view->__requestDidFinish("getTeamInfo_init", convert(replies[0]), nullptr);
        // Its own poll would ask the server; here the answers come at the same pace.
        view->unschedule(engine::selector<engine::ScheduleSelector>(&WKCampaignBattleView::refresh));
        const int framesPerPoll = static_cast<int>(kPollSeconds / kFrame + 0.5f);
        for (int poll = 1; poll <= polls; ++poll) {
            const Clock::time_point framesStart = Clock::now();
            for (int f = 0; f < framesPerPoll; ++f) harness.stepFrame(kFrame);
            const Clock::time_point replyStart = Clock::now();
            engine::Dictionary* reply = convert(replies[static_cast<size_t>(poll)]);
            const Clock::time_point parsed = Clock::now();
            view->__requestDidFinish("getTeamInfo_update", reply, nullptr);
            const Clock::time_point replyEnd = Clock::now();
            slowestParse = std::max(slowestParse, std::chrono::duration<double>(parsed - replyStart).count());
            busySeconds += std::chrono::duration<double>(replyEnd - framesStart).count();
            slowestReply = std::max(slowestReply, std::chrono::duration<double>(replyEnd - replyStart).count());
            gameSeconds += framesPerPoll * kFrame;
        }
        view->removeFromParent();
        view = nullptr;
        harness.drain();
    }
    state.counters["busy_share_of_game_time"] = gameSeconds > 0 ? busySeconds / gameSeconds : 0;
    state.counters["slowest_reply_ms"] = slowestReply * 1000;
    state.counters["slowest_parse_ms"] = slowestParse * 1000;
}
BENCHMARK(BM_CampaignMinuteOnTheManualClock)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
