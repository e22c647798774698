// The login handshake from both sides: the game's own bridge and client, over libcurl, against
// the stand-in server that checks the ticket with the same formula and salt setting.
#include "host/HostTransport.h"
#include "host/StandInServer.h"

#include "engine/base/String.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "support/CountingTransport.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

class HandshakeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.start(support::Harness::fixtureRoot()));
        counting_ = std::make_shared<support::CountingTransport>(
            std::make_shared<host::HostTransport>(std::make_shared<engine::CurlTransport>(), server_.getBaseURL()));
        engine::HttpClient::getInstance()->setTransport(counting_);
        sentBefore_ = engine::HttpClient::getInstance()->getSentCount();
        WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("900001"));
    }

    void TearDown() override { server_.stop(); }

    // One frame, taken once every transfer sent so far has finished, so that the frame hands
    // each of their replies to its handler.
    void stepAnsweredFrame()
    {
        const uint64_t sent = engine::HttpClient::getInstance()->getSentCount() - sentBefore_;
        ASSERT_TRUE(counting_->waitForFinished(static_cast<size_t>(sent)))
            << "a transfer to the stand-in did not finish";
        harness_.stepFrame();
    }

    // Frames until the server has seen `count` requests (at most 500 frames when fewer come),
    // then twenty more: the last reply is handled and whatever it sends is answered too.
    void stepUntilSeen(size_t count)
    {
        for (int i = 0; i < 500 && server_.getSeenRequests().size() < count; ++i) {
            stepAnsweredFrame();
            if (HasFatalFailure()) return;
        }
        for (int i = 0; i < 20 && !HasFatalFailure(); ++i) stepAnsweredFrame();
    }

    std::vector<std::string> seen() const
    {
        std::vector<std::string> lines;
        for (const host::SeenRequest& request : server_.getSeenRequests()) {
            lines.push_back(request.route + " " + std::to_string(request.status) +
                            (request.note.empty() ? "" : " " + request.note));
        }
        return lines;
    }

    support::Harness harness_;
    host::StandInServer server_;
    std::shared_ptr<support::CountingTransport> counting_;
    uint64_t sentBefore_ = 0;  // sent through the harness's own transport
};

TEST_F(HandshakeTest, TheGamesTicketOpensTheSessionAndThePlayerIsAskedFor)
{
    WKThirdPartyUtilityManager::sharedInstance()->loginIntoDefaultGameServer();
    stepUntilSeen(3);
    // What follows the player's record belongs to entering the game.
    std::vector<std::string> handshake = seen();
    handshake.resize(std::min<size_t>(handshake.size(), 3));
    EXPECT_EQ(handshake, (std::vector<std::string>{"site/register_jw.php 200", "root/start.action 200",
                                                   "root/server!getPlayerInfoByUserId.action 200"}));
}

TEST_F(HandshakeTest, ATicketMadeWithAnotherSaltIsRefusedAndNothingFollows)
{
    server_.setTicketSalt("0000000000000000000000000000000000000000");
    WKThirdPartyUtilityManager::sharedInstance()->loginIntoDefaultGameServer();
    stepUntilSeen(3);
    EXPECT_EQ(seen(), (std::vector<std::string>{"site/register_jw.php 200", "root/start.action 403 ticket wrong"}));
}

}  // namespace
