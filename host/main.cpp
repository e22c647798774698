// The desktop host: starts the stand-in servers on loopback, then the library through the same
// entries as the app (load hook, native init at 960 x 640, launch) with a scripted platform
// bridge, and plays the road a player takes by touches, one line per step. Exit 0 only when
// every step (or every step up to `--until`) was reached. The pictures of the screens and the
// road's index.html land in the road's own folder below the snapshot folder (`main`, `world`,
// ..., with `-faults` after a faults run's), whose index.html lists every road run there;
// `--assets DIR`, a folder laid out as the app's assets, is searched before the stand-in
// assets; `--plain` leaves missing pictures out of the pictures instead of drawing them as
// labelled outlines. The exit status tells a road that fell short (1) from a refused
// command line (2) and a start-up that failed (3); see `host::HostExit`.
//
//   tarvo-host [--server URL] [--faults] [--road main|new-player|campaign|world|sites|silver|social|shop|tasks|legion-war|events] [--until STEP] [--snapshots DIR]
//              [--port N] [--assets DIR] [--plain]
//
// The road "new-player" is that of a player of level 20 with a nation whose level-up in the city
// starts the tutorial: its bubble, the pack guide and the building it leads to. The road
// "campaign" takes the campaign's team room, its real-time battle and the stage campaign, with
// its own stand-in player and replies (tests/fixtures/road/campaign/routes.json).
// The road "world" is that of a player living in the new world, from the city onto both world
// maps and into a region.
// The road "sites" is that of a new-world player at the jade quarries: the quarry map, a
// plunder paid past the order cooldown, its fight and the reloaded map
// (tests/fixtures/road/sites/routes.json).
// The road "silver" enters the silver-mine battle from the city and plays it to its end, then
// opens the mine map by the city's outer-city button, with its own replies
// (tests/fixtures/road/silver/routes.json).
// The road "social" opens the chat from the city and sends a message (tests/fixtures/road/social/).
// The road "tasks" is that of a player of level 45 at the tasks and the secretary, with its own
// replies (tests/fixtures/road/tasks/routes.json).
#include "host/HostPlatform.h"
#include "host/HostTransport.h"
#include "host/Road.h"
#include "host/StandInServer.h"
#include "host/hostOptions.h"
#include "host/snapshotFolders.h"
#include "host/serverCheck.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/sceneDump.h"
#include "jni/entries.h"
#include "core/urlParameters.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 640;

// The stand-in's faults of a faults run on the road's commands, one of each; the host's
// transport refuses the connection of the player's record on the way in. The late answer hits
// the way in too, the login's last command: a time-out loses the link to the account, whose
// panel sends the player through the login screens again, so the road goes on only from there.
// The 500 and then the cut body hit one command of the road's own, sent by a step's tap, whose
// screen tells the failure in an alert: once it is answered the player taps again, so the
// command goes out once more (the road's step is tried again), and the third time it passes.
host::FaultPlan roadFaults(const std::string& road)
{
    struct RoadFault {
        const char* road;
        const char* route;
    };
    static const RoadFault kFailedTwice[] = {
        {"main", "root/battleReport!getBattleReport.action"},  // the army's report list
        {"new-player", "root/mainCity!upgradeLevel.action"},    // the upgrade the tutorial marks
        {"campaign", "root/campaign!move.action"},              // the army's move on the campaign map
        {"world", "root/area!getPlayerInfo.action"},            // another player's city panel
        {"sites", "root/bowlderRes!getBowlderResInfo.action"},  // the quarry map's first area
        {"silver", "root/miner!mining.action"},                 // the silver battle's mining
        {"social", "root/chat!send.action"},                    // the chat message sent
        {"shop", "root/food!getFoodMarket.action"},             // the food market
        {"tasks", "root/secretary!addTask.action"},             // the secretary's tax chore
        {"legion-war", "root/inspire.action"},                  // the merit inspiration
        {"events", "root/goldGift!getGoldGiftInfo.action"},     // the gold gift cards
    };
    host::FaultPlan plan;
    plan.lateRoute = "root/server!getExtraInfo.action";
    for (const RoadFault& fault : kFailedTwice) {
        if (road != fault.road) continue;
        plan.errorRoute = fault.route;
        plan.truncatedRoute = fault.route;
    }
    return plan;
}

// Why the stand-in did not start, from its own log lines, as one line.
std::string startFailureReason(const std::vector<std::string>& lines)
{
    const std::string prefix = "stand-in: ";
    std::string reason;
    for (std::string line : lines) {
        if (line.rfind(prefix, 0) == 0) line.erase(0, prefix.size());
        for (char& c : line) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        if (line.empty()) continue;
        reason += (reason.empty() ? "" : "; ") + line;
    }
    return reason.empty() ? "its replies did not read" : reason;
}

int exitWith(host::HostExit code)
{
    return static_cast<int>(code);
}

// Leaves before the road with what the run made so far let go.
int leaveEarly(host::HostExit code)
{
    engine::killAllSingletons();
    engine::AutoreleasePool::current()->clear();
    return exitWith(code);
}

// The road the options ask for, with what its last steps check; `served` tells a faults run's
// last step which faults were served.
void setUpRoad(host::Road& road, const host::HostOptions& options,
               std::function<std::vector<host::ServedFault>()> served = nullptr)
{
    const bool newPlayer = options.road == "new-player";
    const bool campaign = options.road == "campaign";
    const bool world = options.road == "world";
    const bool sites = options.road == "sites";
    if (newPlayer) road.takeNewPlayerRoad();
    if (campaign) road.playCampaign();
    if (world) road.playWorldRoad();
    if (sites) road.playSitesRoad();
    if (options.road == "silver") road.playSilverRoad();
    if (options.road == "social") road.playSocialRoad();
    if (options.road == "shop") road.playShopRoad();
    if (options.road == "tasks") road.playTasksRoad();
    if (options.road == "legion-war") road.playLegionWarRoad();
    if (options.road == "events") road.playEventsRoad();
    // A refused connection, and against the stand-in a late answer, a 500 and a cut body.
    if (options.faults) road.expectFaults(options.server.empty() ? 4 : 1, std::move(served));
    // The stand-in's player is the one its reply file holds.
    if (options.server.empty()) {
        host::ExpectedPlayer player = host::ExpectedPlayer::fromReply(
            newPlayer  ? TARVO_FIXTURE_DIR "/road/newPlayer/login.xml"
            : campaign ? TARVO_FIXTURE_DIR "/road/campaign/player.xml"
            : world    ? TARVO_FIXTURE_DIR "/road/worldPlayer.xml"
            : sites    ? TARVO_FIXTURE_DIR "/road/sites/player.xml"
            : options.road == "tasks" ? TARVO_FIXTURE_DIR "/road/tasks/player.xml"
            : options.road == "legion-war" ? TARVO_FIXTURE_DIR "/road/legionWar/player.xml"
            : options.road == "shop" ? TARVO_FIXTURE_DIR "/road/shop/player.xml"
                       : TARVO_FIXTURE_DIR "/road/player.xml");
        // The city's reply raises the new player by one level.
        if (newPlayer) ++player.level;
        road.expectPlayer(player);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    host::HostOptions options;
    options.snapshots = TARVO_SOURCE_DIR "/build/snapshots";
    std::string error;
    if (!host::readHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return exitWith(host::HostExit::Usage);
    }
    // An `--until` that names no step of the road is refused before anything starts.
    {
        host::HostPlatform unused;
        host::HostTransport none(nullptr, "");
        host::Road planned(none, unused, "");
        setUpRoad(planned, options);
        if (!host::checkUntilStep(options.until, planned.stepNames(), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return leaveEarly(host::HostExit::Usage);
        }
    }

    const bool newPlayer = options.road == "new-player";
    const bool campaign = options.road == "campaign";
    const bool world = options.road == "world";
    const bool sites = options.road == "sites";
    const bool silver = options.road == "silver";
    host::StandInServer standIn;
    std::string target = options.server;
    if (target.empty()) {
        // A road's own replies replace the main road's where they differ.
        const std::string overlay = newPlayer  ? "road/newPlayer/routes.json"
                                    : campaign ? "road/campaign/routes.json"
                                    : world    ? "road/routesWorld.json"
                                    : sites    ? "road/sites/routes.json"
                                    : silver   ? "road/silver/routes.json"
                                    : options.road == "social" ? "road/social/routes.json"
                                    : options.road == "shop" ? "road/shop/routes.json"
                                    : options.road == "tasks" ? "road/tasks/routes.json"
                                    : options.road == "legion-war" ? "road/legionWar/routes.json"
                                    : options.road == "events" ? "road/events/routes.json"
                                               : "";
        // What the stand-in says while it starts is kept: a failed start is told in one line
        // with its reason, a good one passes its lines on to the log.
        std::vector<std::string> startLines;
        engine::LogSink previousSink =
            engine::setLogSink([&startLines](const std::string& line) { startLines.push_back(line); });
        const bool started =
            standIn.start(TARVO_FIXTURE_DIR, options.port, options.faults ? roadFaults(options.road) : host::FaultPlan(), overlay);
        engine::setLogSink(previousSink);
        if (!started) {
            const std::string where = options.port ? "127.0.0.1:" + std::to_string(options.port) : "127.0.0.1";
            std::fprintf(stderr, "host: the stand-in server did not start on %s (%s)\n", where.c_str(),
                         startFailureReason(startLines).c_str());
            return leaveEarly(host::HostExit::StartUpFailed);
        }
        for (const std::string& line : startLines) engine::log("%s", line.c_str());
        target = standIn.getBaseURL();
        std::printf("stand-in server: %s\n", target.c_str());
    } else {
        std::printf("server: %s\n", target.c_str());
        // A server that refuses, cannot be reached or never answers is told as such, not as the
        // first step that needed it.
        engine::CurlTransport probe;
        if (!host::checkServerAnswers(probe, target, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return leaveEarly(host::HostExit::StartUpFailed);
        }
    }
    // Each road's pictures in a folder of its own below the snapshot folder; a road run again
    // replaces only its own.
    const std::string roadFolder = host::roadFolderName(options.road, options.faults);
    std::string snapshotDir;
    if (!options.snapshots.empty() && host::prepareRoadFolder(options.snapshots, roadFolder)) {
        snapshotDir = options.snapshots + "/" + roadFolder;
    }

    host::HostPlatform platform;
    platform.install();
    // The platform's payment service on the host: the stand-in server credits an order only
    // for the account that owns the note's player.
    standIn.setAccount(host::HostPlatform::kAccountUid);
    platform.setPaymentServer([&standIn, &options](const std::string& note) {
        if (!options.server.empty()) return 0;
        std::string why;
        const int credited = standIn.creditPurchase(note, why);
        if (credited > 0) {
            std::printf("platform: order paid, %d gold credited\n", credited);
        } else {
            std::printf("platform: order refused (%s)\n", why.c_str());
        }
        return credited;
    });
    JNI_OnLoad(nullptr, nullptr);
    auto transport = std::make_shared<host::HostTransport>(std::make_shared<engine::CurlTransport>(), target);
    if (options.faults) transport->refuseOnce("server!getPlayerInfoByUserId");
    engine::HttpClient::getInstance()->setTransport(transport);
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    if (options.assets.empty()) {
        files->setResourceRoot(TARVO_HOST_ASSETS_DIR);
    } else {
        // The user's own pictures and layouts first; what the folder lacks comes from the stand-ins.
        files->setResourceRoot(std::filesystem::absolute(options.assets).string());
        files->addFallbackRoot(TARVO_HOST_ASSETS_DIR);
        std::printf("assets: %s, then the stand-in assets\n", options.assets.c_str());
    }
    // Every run starts as a fresh install: nothing stored by an earlier run (recent servers,
    // settings) carries over.
    {
        std::error_code ignored;
        std::filesystem::remove_all(TARVO_HOST_WRITABLE_DIR, ignored);
        std::filesystem::create_directories(TARVO_HOST_WRITABLE_DIR, ignored);
    }
    files->setWritablePath(std::string(TARVO_HOST_WRITABLE_DIR) + "/");

    Java_org_tarvo_engine_EngineRenderer_nativeInit(nullptr, nullptr, kWindowWidth, kWindowHeight);

    host::Road road(*transport, platform, snapshotDir);
    if (!snapshotDir.empty()) road.setRoadsIndex(options.snapshots, roadFolder);
    engine::PictureStyle style;
    style.outlineMissing = !options.plain;
    road.setPictureStyle(style);
    setUpRoad(road, options, [&standIn, &transport] {
        std::vector<host::ServedFault> served = transport->servedFaults();
        for (const host::ServedFault& fault : standIn.getServedFaults()) served.push_back(fault);
        return served;
    });
    const std::vector<host::StepOutcome> outcomes = road.play();

    engine::Director* director = engine::Director::getInstance();
    std::fputs(engine::dumpSceneTree(director->getRunningScene()).c_str(), stdout);
    std::printf("requests sent: %zu\n", transport->sentCount());
    // Tickets and account ids stay out of the output, as in the game's own log.
    for (const std::string& url : transport->urls()) std::printf("  %s\n", maskSecretParameters(url).c_str());

    // With `--until` the road passes once that step was reached; without, only at its end.
    bool passed = road.completed();
    if (!options.until.empty()) {
        passed = false;
        for (const host::StepOutcome& outcome : outcomes) {
            if (outcome.name == options.until) passed = outcome.reached;
        }
    }
    if (!outcomes.empty() && !outcomes.back().reached) {
        std::printf("road stopped at: %s (%s)\n", outcomes.back().name.c_str(), outcomes.back().note.c_str());
    }

    engine::killAllSingletons();
    engine::AutoreleasePool::current()->clear();
    standIn.stop();
    return exitWith(passed ? host::HostExit::Passed : host::HostExit::RoadFellShort);
}
