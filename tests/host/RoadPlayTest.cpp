// The road's first screens as the host plays them, in-process: stand-in servers, the scripted
// platform, native init at 960 x 640. The whole road runs as the host program (road.plain and
// road.faults).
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

TEST_F(RoadPlayTest, ReachesTheStartScreenWithAPictureOfEachScreen)
{
    host::Road road(*transport_, platform_, harness_.writablePath());
    const std::vector<host::StepOutcome> outcomes = road.play();

    ASSERT_GE(outcomes.size(), 4u);
    const char* const reached[] = {"splash", "platform login", "start screen"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(reached[i]);
        EXPECT_EQ(outcomes[i].name, reached[i]);
        EXPECT_TRUE(outcomes[i].reached);
    }
    // A step not reached says so.
    for (const host::StepOutcome& outcome : outcomes) {
        if (!outcome.reached) EXPECT_FALSE(outcome.note.empty()) << outcome.name;
    }
    // A picture of each screen reached.
    for (const char* picture : {"01-splash.png", "02-platform-login.png", "03-start-screen.png"}) {
        SCOPED_TRACE(picture);
        EXPECT_TRUE(std::filesystem::exists(harness_.writablePath() + picture));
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
}

}  // namespace
