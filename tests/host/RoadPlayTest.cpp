// The road as the host plays it, in-process: stand-in servers, the scripted platform, the host's
// assets, native init at 960 x 640. The same road also runs as the host program (road.plain and
// road.faults).
#include "host/HostPlatform.h"
#include "host/HostTransport.h"
#include "host/Road.h"
#include "host/StandInServer.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "jni/entries.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

class RoadPlayTest : public testing::Test {
protected:
    RoadPlayTest()
    {
        engine::Director::killInstance();
        platform_.install();
    }

    void SetUp() override
    {
        ASSERT_TRUE(server_.start(support::Harness::fixtureRoot()));
        transport_ = std::make_shared<host::HostTransport>(std::make_shared<engine::CurlTransport>(),
                                                          server_.getBaseURL());
        engine::HttpClient::getInstance()->setTransport(transport_);
        // The screens' pictures are the host's, not the fixtures': a frame picture that does not
        // load is an empty sprite, and the hit test finds nothing of what lies beyond its (empty)
        // bounds, such as the start screen's recommended server cell.
        ASSERT_TRUE(std::filesystem::exists(kHostAssets + "/login/login_recommandserver.png"))
            << "the host's assets are not built in " << kHostAssets;
        engine::FileUtils::sharedFileUtils()->setResourceRoot(kHostAssets);
        Java_org_tarvo_engine_EngineRenderer_nativeInit(nullptr, nullptr, 960, 640);
    }

    const std::string kHostAssets = TARVO_HOST_ASSETS_DIR;

    support::Harness harness_;
    host::HostPlatform platform_;
    host::StandInServer server_;
    std::shared_ptr<host::HostTransport> transport_;
};

// Each step of the road and the picture taken once it was reached.
struct RoadStep {
    const char* name;
    const char* picture;
};

constexpr RoadStep kRoad[] = {
    {"splash", "01-splash.png"},
    {"platform login", "02-platform-login.png"},
    {"start screen", "03-start-screen.png"},
    {"recommended server", "04-recommended-server.png"},
    {"handshake", "05-handshake.png"},
    {"main screen", "06-main-screen.png"},
    {"main screen values", "07-main-screen-values.png"},
    {"city", "08-city.png"},
    {"city dragged to the houses", "09-city-dragged-to-the-houses.png"},
    {"house panel", "10-house-panel.png"},
    {"house upgraded for gold", "11-house-upgraded-for-gold.png"},
    {"formation page", "12-formation-page.png"},
    {"formation general picked", "13-formation-general-picked.png"},
    {"formation entered", "14-formation-entered.png"},
    {"formation saved", "15-formation-saved.png"},
    {"war map", "16-war-map.png"},
    {"army panel", "17-army-panel.png"},
    {"battle report list", "18-battle-report-list.png"},
    {"battle replay at speed 4", "19-battle-replay-at-speed-4.png"},
    {"result screen", "20-result-screen.png"},
    {"back", "21-back.png"},
    {"military menu", "22-military-menu.png"},
    {"equipment page", "23-equipment-page.png"},
    {"change-equipment panel", "24-change-equipment-panel.png"},
    {"equipped", "25-equipped.png"},
    {"player record intact", "26-player-record-intact.png"},
};

TEST_F(RoadPlayTest, PlaysTheWholeRoadWithAPictureOfEachScreen)
{
    host::Road road(*transport_, platform_, harness_.writablePath());
    road.expectPlayer(host::ExpectedPlayer::fromReply(support::Harness::fixtureRoot() + "road/player.xml"));
    const std::vector<host::StepOutcome> outcomes = road.play();

    EXPECT_TRUE(road.completed());
    ASSERT_EQ(outcomes.size(), std::size(kRoad));
    for (size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(kRoad[i].name);
        EXPECT_EQ(outcomes[i].name, kRoad[i].name);
        EXPECT_TRUE(outcomes[i].reached) << outcomes[i].note;
        EXPECT_TRUE(std::filesystem::exists(harness_.writablePath() + kRoad[i].picture));
    }
}

TEST_F(RoadPlayTest, TheLaunchTalksToTheScriptedPlatformAndTheStandInSite)
{
    host::Road road(*transport_, platform_, "");
    road.play();

    const std::vector<std::string> calls = platform_.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "com/brightmoor/TarvoMS/kx/TarvoKX.initSDK"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "com/brightmoor/TarvoMS/kx/TarvoKX.getVersion"), calls.end());
    const std::vector<std::string> urls = transport_->urls();
    ASSERT_FALSE(urls.empty());
    EXPECT_EQ(urls[0], "http://127.0.0.1:8080/tarvo/site/version.php?ver=1.0&country=cn&device=android&&mixflag=jw");

    // The tap on the recommended server (the stand-in list's new one, id 2) registers with the
    // login site, then the handshake starts.
    auto firstTo = [&urls](const char* route) {
        return std::find_if(urls.begin(), urls.end(),
                            [route](const std::string& url) { return url.find(route) != std::string::npos; });
    };
    const auto registered = firstTo("/tarvo/site/register_jw.php?");
    const auto started = firstTo("/tarvo/root/start.action?");
    ASSERT_NE(registered, urls.end());
    ASSERT_NE(started, urls.end());
    EXPECT_LT(registered, started);
    EXPECT_NE(registered->find("gsnumber=2&"), std::string::npos) << *registered;
}

}  // namespace
