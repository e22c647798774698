// The check the host makes of a real server before the road: an answer of any status passes; a
// refused connection or a server that never answers is one line naming the server and the error.
#include "host/serverCheck.h"

#include "host/loopbackSockets.h"

#include "core/serverSettings.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpTransport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <thread>

namespace {

std::string loopback(int port)
{
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

TEST(ServerCheckTest, RefusedConnectionNamesTheServerAndTheError)
{
    const int port = hosttest::closedPort();
    ASSERT_GT(port, 0);
    engine::CurlTransport transport;
    std::string error;
    EXPECT_FALSE(host::checkServerAnswers(transport, loopback(port), 5, 5, error));
    EXPECT_THAT(error, testing::HasSubstr("the server " + loopback(port) + " did not answer: "));
    EXPECT_THAT(error, testing::HasSubstr("Couldn't connect to server"));
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(ServerCheckTest, ServerThatNeverAnswersIsToldAtTheReadTimeOut)
{
    hosttest::LoopbackSocket silent(true);
    ASSERT_GT(silent.port(), 0);
    engine::CurlTransport transport;
    std::string error;
    // The connection goes into the socket's backlog; the client's own read time-out ends the wait.
    EXPECT_FALSE(host::checkServerAnswers(transport, loopback(silent.port()), 5, 1, error));
    EXPECT_THAT(error, testing::HasSubstr("the server " + loopback(silent.port()) + " did not answer: "));
    EXPECT_THAT(error, testing::HasSubstr("too slow"));
}

TEST(ServerCheckTest, AddressTheTransportDoesNotTakeIsNamed)
{
    engine::CurlTransport transport;
    std::string error;
    EXPECT_FALSE(host::checkServerAnswers(transport, "ftp://127.0.0.1/", 5, 5, error));
    EXPECT_THAT(error, testing::HasSubstr("the server ftp://127.0.0.1/ did not answer: "));
}

// A transport that answers nothing and keeps the transfer it was handed.
class SilentTransport : public engine::HttpTransport {
public:
    void perform(const engine::HttpTransfer& transfer, Completion) override { seen = transfer; }
    engine::HttpTransfer seen;
};

TEST(ServerCheckTest, HostWaitsNoLongerThanTheGameWould)
{
    SilentTransport transport;
    std::string error;
    EXPECT_FALSE(host::checkServerAnswers(transport, "http://127.0.0.1:1/", error));
    EXPECT_EQ(transport.seen.url, "http://127.0.0.1:1/");
    EXPECT_EQ(transport.seen.connectTimeout, 15);
    EXPECT_EQ(transport.seen.readTimeout, 15);
    EXPECT_EQ(transport.seen.connectTimeout, kRequestConnectTimeoutSeconds);
    EXPECT_EQ(transport.seen.readTimeout, kRequestReadTimeoutSeconds);
    EXPECT_EQ(error, "host: the server http://127.0.0.1:1/ did not answer: no answer");
}

TEST(ServerCheckTest, AnyStatusIsAnAnswer)
{
    httplib::Server server;
    server.Get(".*", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&server] { server.listen_after_bind(); });  // bound and listening already
    engine::CurlTransport transport;
    std::string error;
    EXPECT_TRUE(host::checkServerAnswers(transport, loopback(port), 5, 5, error)) << error;
    server.stop();
    serving.join();
}

}  // namespace
