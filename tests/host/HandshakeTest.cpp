// The login handshake from both sides: the game's own bridge and client, over libcurl, against
// the stand-in server that checks the ticket with the same formula and salt setting.
#include "host/HostTransport.h"
#include "host/StandInServer.h"

#include "engine/base/String.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

class HandshakeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.start(support::Harness::fixtureRoot()));
        engine::HttpClient::getInstance()->setTransport(
            std::make_shared<host::HostTransport>(std::make_shared<engine::CurlTransport>(), server_.getBaseURL()));
        WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("900001"));
    }

    void TearDown() override { server_.stop(); }

    // Frames until the server has seen `count` requests, or five seconds of real time.
    void stepUntilSeen(size_t count)
    {
        for (int i = 0; i < 500 && server_.getSeenRequests().size() < count; ++i) {
            harness_.stepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The last reply still reaches the client.
        for (int i = 0; i < 20; ++i) {
            harness_.stepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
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
