// The whole road as the host plays it, in-process: stand-in servers, the scripted platform,
// native init at 960 x 640, then the steps as far as the game has their screens.
#include "host/HostPlatform.h"
#include "host/HostTransport.h"
#include "host/Road.h"
#include "host/StandInServer.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Director.h"
#include "jni/entries.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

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
        Java_org_tarvo_engine_EngineRenderer_nativeInit(nullptr, nullptr, 960, 640);
    }

    support::Harness harness_;
    host::HostPlatform platform_;
    host::StandInServer server_;
    std::shared_ptr<host::HostTransport> transport_;
};

TEST_F(RoadPlayTest, ReachesTheStartScreenAndStopsAtTheFirstScreenNotBuilt)
{
    host::Road road(*transport_, platform_, harness_.writablePath());
    const std::vector<host::StepOutcome> outcomes = road.play();

    std::vector<std::string> lines;
    for (const host::StepOutcome& outcome : outcomes) {
        lines.push_back(outcome.name + (outcome.reached ? "" : ": " + outcome.note));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"splash", "platform login", "start screen",
                                                "recommended server: not built yet: the start screen has no server "
                                                "list yet"}));
    EXPECT_FALSE(road.completed());
    // A picture of each screen reached, and none of the one that was not.
    for (const char* picture : {"01-splash.png", "02-platform-login.png", "03-start-screen.png"}) {
        SCOPED_TRACE(picture);
        EXPECT_TRUE(std::filesystem::exists(harness_.writablePath() + picture));
    }
    EXPECT_FALSE(std::filesystem::exists(harness_.writablePath() + "04-recommended-server.png"));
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
}

}  // namespace
