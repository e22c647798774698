// Faults of the stand-in server met by the game on the way in, at the player's record: the
// road answers what the game shows as a player would, and nothing half-read reaches the record.
#include "host/HostPlatform.h"
#include "host/HostTransport.h"
#include "host/Road.h"
#include "host/StandInServer.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Director.h"
#include "jni/entries.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "framework/WKView.h"
#include "prompts/WKAlertPanel.h"
#include "core/WKPlayerInfo.h"
#include "engine/base/String.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "support/CountingTransport.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

namespace {

const char kPlayerInfoRoute[] = "root/server!getPlayerInfoByUserId.action";

struct FaultCase {
    const char* name;
    bool refuse;     // the host's transport refuses the first player request's connection
    bool error;      // the stand-in answers it with 500
    bool truncated;  // the stand-in cuts its body short
    int troublePanels;
    int alerts;
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

// A lost connection is network trouble; an HTTP error or a body that does not inflate is a
// failed login, told in an alert.
const FaultCase kFaults[] = {
    {"refusedConnection", true, false, false, 1, 0},
    {"internalError", false, true, false, 0, 1},
    {"truncatedBody", false, false, true, 0, 1},
};

class FaultsTest : public testing::TestWithParam<FaultCase> {
protected:
    FaultsTest()
    {
        engine::Director::killInstance();
        platform_.install();
    }

    void SetUp() override
    {
        host::FaultPlan plan;
        if (GetParam().error) plan.errorRoute = kPlayerInfoRoute;
        if (GetParam().truncated) plan.truncatedRoute = kPlayerInfoRoute;
        ASSERT_TRUE(server_.start(support::Harness::fixtureRoot(), 0, plan));
        transport_ = std::make_shared<host::HostTransport>(std::make_shared<engine::CurlTransport>(),
                                                          server_.getBaseURL());
        if (GetParam().refuse) transport_->refuseOnce("server!getPlayerInfoByUserId");
        counting_ = std::make_shared<support::CountingTransport>(transport_);
        engine::HttpClient::getInstance()->setTransport(counting_);
        sentBefore_ = engine::HttpClient::getInstance()->getSentCount();
        Java_org_tarvo_engine_EngineRenderer_nativeInit(nullptr, nullptr, 960, 640);
        // Alerts show on the main scene's alert layer; the test hands it over itself, so the
        // alert cases do not hang on which start-up makes the hand-over.
        WKAlertPanel::setAlertLayer(TarvoMainScene::currentMainScene()->getAlertLayer());
        WKAlertPanel::setTopLayer(TarvoMainScene::currentMainScene()->getTopLayer());
        platform_.finishLogin();
    }

    // The player record's answers the stand-in gave with status 200.
    int playerRecordsServed() const
    {
        int count = 0;
        for (const host::SeenRequest& seen : server_.getSeenRequests()) {
            if (seen.route == kPlayerInfoRoute && seen.status == 200 && seen.note.empty()) ++count;
        }
        return count;
    }

    support::Harness harness_;
    host::HostPlatform platform_;
    host::StandInServer server_;
    std::shared_ptr<host::HostTransport> transport_;
    std::shared_ptr<support::CountingTransport> counting_;
    uint64_t sentBefore_ = 0;  // sent through the harness's own transport
};

TEST_P(FaultsTest, WhatTheGameShowsIsAnsweredAndNoRecordIsTakenFromAFault)
{
    host::Road road(*transport_, platform_, "");
    // The fault served, as the transport and the stand-in report it, is told by its panel.
    road.expectFaults(1, [this] {
        std::vector<host::ServedFault> served = transport_->servedFaults();
        for (const host::ServedFault& fault : server_.getServedFaults()) served.push_back(fault);
        return served;
    });
    WKThirdPartyUtilityManager::sharedInstance()->loginIntoDefaultGameServer();
    // The fault, what the game shows and the tap that answers it come over a real connection:
    // each frame is taken once every transfer sent so far has finished, so it hands their
    // replies over. Frames run at least ninety times and on until the answers the case expects
    // have been given, 2000 frames at most.
    auto answered = [&] {
        return road.troublePanelsAnswered() >= GetParam().troublePanels && road.alertsAnswered() >= GetParam().alerts;
    };
    for (int i = 0; i < 2000 && (i < 90 || !answered()); ++i) {
        const uint64_t sent = engine::HttpClient::getInstance()->getSentCount() - sentBefore_;
        ASSERT_TRUE(counting_->waitForFinished(static_cast<size_t>(sent))) << "a transfer to the stand-in did not finish";
        road.stepFrame();
    }
    EXPECT_EQ(road.troublePanelsAnswered(), GetParam().troublePanels);
    EXPECT_EQ(road.alertsAnswered(), GetParam().alerts);
    EXPECT_EQ(road.faultPanelsAnswered(), 1);
    EXPECT_EQ(playerRecordsServed(), 0);
    engine::String* name = WKPlayerDataManager::sharedInstance()->getPlayerInfo()
                               ? WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getPlayername()
                               : nullptr;
    EXPECT_TRUE(!name || name->getString().empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultsTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
