// The libcurl transport against a real HTTP server that the test runs on 127.0.0.1.
#include "engine/net/CurlTransport.h"

#include "engine/base/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "support/CountingTransport.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::HttpClient;
using engine::HttpRequest;

// 10 MiB is 10485760 bytes, below the 16 MiB cap that the body cap cases probe, so this transfer
// is expected to succeed.
constexpr size_t kBigBody = 10 * 1024 * 1024;
// The same limit bounds waitUntilHeld, so a request that never arrives fails its test instead of
// hanging it.
constexpr std::chrono::seconds kLongestHold{10};  // a held handler gives up by itself

std::string bigBody()
{
    std::string body(kBigBody, '\0');
    // The letters repeat every 26 bytes: index 25 is 'z' and index 26 is 'a' again. A piece that
    // is lost or out of place therefore shows up when the bodies are compared, unless the shift is
    // a multiple of 26.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
    return body;
}

// The test's own server, on 127.0.0.1 only, stopped when the test ends.
class LoopbackServer {
public:
    // Registers every route before the listening thread starts, then binds and serves. When
    // binding fails no thread is started and port() is not positive, which is why some tests
    // assert on the port first.
    LoopbackServer()
    {
        server_.set_read_timeout(5, 0);
        server_.set_write_timeout(5, 0);
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        // Sends bytes that are already compressed and labels them as gzip, so a client that
        // decodes by itself would deliver something different from what was sent.
        server_.Get("/gzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(support::gzipReply("<r state=\"1\"/>"), "application/octet-stream");
        });
        server_.Get("/set-cookie", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "session=abc123; Path=/");
            res.set_content("set", "text/plain");
        });
        // A request without a Cookie header gets an empty body, because httplib returns an empty
        // string for an absent header.
        server_.Get("/echo-cookie", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        });
        // Echoes method, body and Content-Length joined by colons. A POST with an empty body and a
        // length of zero reads "POST::0"; a GET without the header reads "GET::".
        auto method = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + ":" + req.body + ":" + req.get_header_value("Content-Length"), "text/plain");
        };
        server_.Get("/method", method);
        server_.Post("/method", method);
        // Holds the request until openGate or the time limit. The handler counts itself under the
        // mutex and wakes waitUntilHeld, then sleeps on the same condition variable; notify_all is
        // needed because both kinds of waiter share it. The wait releases the mutex, so openGate
        // can take it meanwhile.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            ++held_;
            gate_.notify_all();
            gate_.wait_for(lock, kLongestHold, [this] { return gateOpen_; });
            res.set_content("late", "text/plain");
        });
        // The digits in the path become the status, so "/status/404" answers 404 with "body of
        // 404".
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::atoi(req.matches[1].str().c_str());
            res.set_content("body of " + req.matches[1].str(), "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(bigBody(), "application/octet-stream");
        });
        // The target is a working route that answers 200 with "hello", so a client that followed
        // the redirect would show both another status and another body.
        server_.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::atoi(req.matches[1].str().c_str());
            res.set_header("Location", "/hello");
            res.set_content("moved", "text/plain");
        });
        // A body of the given size, announced by its length or (chunked) not announced at all.
        server_.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::strtoul(req.matches[1].str().c_str(), nullptr, 10), 'x'),
                            "application/octet-stream");
        });
        // httplib calls the provider again with a growing offset until done() is called. For
        // 16777217 bytes that makes 256 pieces of 64 KiB and a last one of a single byte.
        server_.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = std::strtoul(req.matches[1].str().c_str(), nullptr, 10);
            res.set_chunked_content_provider("application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
                // Capping the piece at what is left keeps offset from passing total, so the
                // unsigned subtraction cannot wrap.
                const std::string piece(std::min<size_t>(64 * 1024, total - offset), 'x');
                if (!piece.empty()) sink.write(piece.data(), piece.size());
                // This also covers a total of zero: the piece is empty, nothing is written, and
                // the body ends at once.
                if (offset + piece.size() >= total) sink.done();
                return true;
            });
        });
        server_.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Promises 100 bytes, sends 5, then drops the connection.
            res.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("short", 5);
                return false;
            });
        });
        // The system picks a free port, so runs side by side do not collide. Binding comes before
        // the thread starts, so port_ is already final when the thread and the tests read it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // `stop` does nothing until the server runs, so the test waits (boundedly) for that.
        for (int tries = 0; tries < 5000 && !server_.is_running(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ~LoopbackServer()
    {
        // The gate opens first because a handler still held in "/slow" would otherwise keep the
        // shutdown waiting until its hold runs out. The join then makes sure that the thread no
        // longer uses the members when they are destroyed.
        openGate();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    // The host can be replaced to reach the same server under another name, which the cookie test
    // uses to look like a second site.
    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const
    {
        return "http://" + host + ":" + std::to_string(port_) + path;
    }

    // Waits (boundedly) until a "/slow" request has reached its handler.
    bool waitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // held_ never goes down, so a request that arrived before this call counts as well. The
        // result is false when none came within the limit.
        return gate_.wait_for(lock, kLongestHold, [this] { return held_ > 0; });
    }

    // Lets held "/slow" handlers answer.
    void openGate()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the mutex, so a handler that has just found the gate closed cannot miss
            // the wake-up before it sleeps. The gate is never closed again, and later "/slow"
            // requests answer at once.
            gateOpen_ = true;
        }
        gate_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable gate_;
    // This flag and held_ are shared between handler threads and the test thread, and are touched
    // only with mutex_ held.
    bool gateOpen_ = false;
    int held_ = 0;
};

// Passes transfers on and counts the finished ones, so the test can wait for the worker.
using support::CountingTransport;

// A port on 127.0.0.1 that nothing listens on.
int closedPort()
{
    // The socket is bound but never put into listening state. Its port number is read back and the
    // socket closed, which leaves a number where a connection attempt is refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // sin_port stays zero from the initialiser, which asks the system to choose a port.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    // Still -1 when bind or getsockname failed, so the caller can assert on a positive value.
    return port;
}

// Wires the shared HttpClient to a counting wrapper around the curl transport and records replies.
// Members are built in the order declared: the harness comes first, and curl_ must precede
// counting_, which is constructed from it.
class HttpLoopbackTest : public testing::Test {
protected:
    HttpLoopbackTest()
    {
        // Loopback traffic must not wander off to a proxy named in the environment.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(name);
        // Lets "other.test" reach the loopback server without a name lookup; the pin is for this
        // server's port, which is known because server_ is built before this body runs.
        curl_->pinHost("other.test", server_.port(), "127.0.0.1");
        HttpClient::getInstance()->setTransport(counting_);
        // Five seconds is the default for these tests; one that needs another limit sets it before
        // sending.
        HttpClient::getInstance()->setTimeoutForConnect(5);
        HttpClient::getInstance()->setTimeoutForRead(5);
    }

    // Builds a request and attaches the recorder but does not send it, so a test can still change
    // its type, data or cookie setting.
    HttpRequest* request(const std::string& url)
    {
        HttpRequest* made = HttpRequest::create();
        made->setUrl(url.c_str());
        replies_->listen(made);
        return made;
    }

    // Sends, waits for the transfer, steps one frame and gives back what the handler saw.
    support::SeenReply exchange(HttpRequest* sent)
    {
        // Remembered so that the check below demands exactly one new reply, even when a test
        // exchanges several requests.
        size_t before = replies_->replies().size();
        HttpClient::getInstance()->send(sent);
        // The counter runs over the whole test, so the second exchange waits for a total of 2.
        // Waiting for 1 again would return before the new transfer had finished.
        EXPECT_TRUE(counting_->waitForFinished(++sent_)) << "the worker did not finish in time";
        // The finished transfer alone does not reach the handler; the reply is delivered during
        // the frame step, so this must follow the wait.
        harness_.stepFrame();
        if (replies_->replies().size() != before + 1) {
            ADD_FAILURE() << "no reply delivered for " << sent->getUrl();
            // A blank reply lets the caller's own checks run on after the failure is recorded,
            // without calling back() on a list that may be empty.
            return support::SeenReply();
        }
        return replies_->replies().back();
    }

    support::SeenReply get(const std::string& url) { return exchange(request(url)); }

    support::Harness harness_;
    LoopbackServer server_;
    std::shared_ptr<engine::CurlTransport> curl_ = std::make_shared<engine::CurlTransport>();
    std::shared_ptr<CountingTransport> counting_ = std::make_shared<CountingTransport>(curl_);
    engine::Ref<support::ReplyRecorder> replies_ = support::ReplyRecorder::create();
    // Counts only requests sent through exchange. A test that calls send itself has to name the
    // count it waits for.
    size_t sent_ = 0;
};

TEST_F(HttpLoopbackTest, PlainReplySucceeds)
{
    ASSERT_GT(server_.port(), 0);
    support::SeenReply reply = get(server_.url("/hello"));

    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.succeed);
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, "hello");
}

TEST_F(HttpLoopbackTest, GzipBodyArrivesByteForByte)
{
    support::SeenReply reply = get(server_.url("/gzip"));

    EXPECT_TRUE(reply.succeed);
    // The body must still be compressed: the transport leaves decoding to its caller.
    EXPECT_EQ(reply.body, support::gzipReply("<r state=\"1\"/>"));
    // These two bytes open every gzip stream, which shows that the expected value is itself
    // compressed.
    EXPECT_EQ(reply.body.substr(0, 2), "\x1f\x8b");
}

TEST_F(HttpLoopbackTest, PostGoesOutWithAnEmptyBody)
{
    HttpRequest* post = request(server_.url("/method?module=a&cmd=b"));
    post->setRequestType(HttpRequest::Type::Post);
    // The pair below shows the difference: the POST announces a length of zero, while the GET
    // carries no Content-Length at all.
    post->setRequestData("", 0);
    support::SeenReply posted = exchange(post);
    support::SeenReply got = get(server_.url("/method"));

    EXPECT_EQ(posted.body, "POST::0");
    EXPECT_EQ(got.body, "GET::");
}

TEST_F(HttpLoopbackTest, CookieGoesBackToItsHostOnly)
{
    // Each request is made just before it is sent: a frame step drains the ones made earlier.
    auto keeping = [this](const std::string& url) {
        HttpRequest* made = request(url);
        made->setCookiePersistence(true);
        return made;
    };
    exchange(keeping(server_.url("/set-cookie")));

    // Only name and value return; the Path attribute from Set-Cookie stays with the client.
    EXPECT_EQ(exchange(keeping(server_.url("/echo-cookie"))).body, "session=abc123");
    support::SeenReply other = exchange(keeping(server_.url("/echo-cookie", "other.test")));
    // Checked before the empty body, which would otherwise also fit a request that simply failed.
    EXPECT_TRUE(other.succeed);
    EXPECT_EQ(other.body, "");
    EXPECT_EQ(get(server_.url("/echo-cookie")).body, "");  // this request keeps no cookies
}

TEST_F(HttpLoopbackTest, ServerSlowerThanTheReadTimeOutGivesNoStatus)
{
    // One second is well below the handler's ten-second hold, so the client gives up first.
    HttpClient::getInstance()->setTimeoutForRead(1);
    support::SeenReply reply = get(server_.url("/slow"));
    // Releases the handler now that the reply is in, so it does not sit out its hold.
    server_.openGate();

    EXPECT_EQ(reply.status, -1);
    EXPECT_FALSE(reply.succeed);
    EXPECT_THAT(reply.error, testing::HasSubstr("too slow"));
}

TEST_F(HttpLoopbackTest, RefusedConnectionGivesNoStatus)
{
    int port = closedPort();
    ASSERT_GT(port, 0);
    support::SeenReply reply = get("http://127.0.0.1:" + std::to_string(port) + "/");

    EXPECT_EQ(reply.status, -1);
    EXPECT_FALSE(reply.succeed);
    EXPECT_THAT(reply.error, testing::HasSubstr("Couldn't connect"));
}

struct StatusCase {
    const char* name;
    int status;
    const char* body;
};

const StatusCase kStatusCases[] = {
    {"NotFound", 404, "body of 404"},
    {"ServerError", 500, "body of 500"},
};

class HttpLoopbackStatusTest : public HttpLoopbackTest, public testing::WithParamInterface<StatusCase> {};

// An HTTP error counts as a failure, yet status and body still reach the handler, unlike the -1
// given when no response arrived.
TEST_P(HttpLoopbackStatusTest, ErrorStatusComesWithItsBody)
{
    support::SeenReply reply = get(server_.url("/status/" + std::to_string(GetParam().status)));

    EXPECT_EQ(reply.status, GetParam().status);
    EXPECT_FALSE(reply.succeed);
    EXPECT_EQ(reply.error, "HTTP status " + std::to_string(GetParam().status));
    EXPECT_EQ(reply.body, GetParam().body);
}

// Rows print as their names in test output.
void PrintTo(const StatusCase& row, std::ostream* out)
{
    *out << row.name;
}

// The row name becomes the end of the test name, so it must be unique and use only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpLoopbackStatusTest, testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpLoopbackTest, TenMegabyteBodyArrivesWhole)
{
    support::SeenReply reply = get(server_.url("/big"));

    EXPECT_TRUE(reply.succeed);
    ASSERT_EQ(reply.body.size(), kBigBody);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two 10 MiB strings.
    EXPECT_TRUE(reply.body == bigBody());
}

// No redirect is followed: a 3xx is a failure that carries its own status and body.
struct RedirectCase {
    const char* name;
    int status;
};

const RedirectCase kRedirectCases[] = {
    {"MovedPermanently", 301},
    {"Found", 302},
    {"SeeOther", 303},
    {"TemporaryRedirect", 307},
    {"PermanentRedirect", 308},
};

class HttpLoopbackRedirectTest : public HttpLoopbackTest, public testing::WithParamInterface<RedirectCase> {};

TEST_P(HttpLoopbackRedirectTest, RedirectFailsWithoutBeingFollowed)
{
    support::SeenReply reply = get(server_.url("/redirect/" + std::to_string(GetParam().status)));

    EXPECT_EQ(reply.status, GetParam().status);
    EXPECT_FALSE(reply.succeed);
    EXPECT_EQ(reply.error, "HTTP status " + std::to_string(GetParam().status));
    EXPECT_EQ(reply.body, "moved");
}

// Rows print as their names in test output.
void PrintTo(const RedirectCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpLoopbackRedirectTest, testing::ValuesIn(kRedirectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The cap is 16 MiB, whether the server announces the length or streams the body in chunks.
struct BodyCapCase {
    const char* name;
    const char* path;
    size_t size;
    bool accepted;
};

// The cap itself is allowed: 16777216 bytes pass and 16777217 fail. Chunked rows give no length in
// advance, so there the excess can only be noticed by counting what arrives.
const BodyCapCase kBodyCapCases[] = {
    {"AnnouncedAtTheCap", "/sized/", 16u * 1024 * 1024, true},
    {"AnnouncedOneByteOver", "/sized/", 16u * 1024 * 1024 + 1, false},
    {"ChunkedAtTheCap", "/chunked/", 16u * 1024 * 1024, true},
    {"ChunkedOneByteOver", "/chunked/", 16u * 1024 * 1024 + 1, false},
};

class HttpLoopbackBodyCapTest : public HttpLoopbackTest, public testing::WithParamInterface<BodyCapCase> {};

TEST_P(HttpLoopbackBodyCapTest, BodyPastTheCapFailsWithOneLogLine)
{
    const BodyCapCase& row = GetParam();
    support::SeenReply reply = get(server_.url(row.path + std::to_string(row.size)));

    EXPECT_EQ(reply.succeed, row.accepted);
    // A refused body is delivered empty, not cut off at the cap.
    EXPECT_EQ(reply.body.size(), row.accepted ? row.size : 0u);
    EXPECT_EQ(reply.error, row.accepted ? "" : "reply body larger than 16777216 bytes");
    // Works in both directions: an accepted body must not leave this line in the log.
    EXPECT_EQ(harness_.logged("net: reply body over 16777216 bytes refused"), !row.accepted);
}

// Rows print as their names in test output.
void PrintTo(const BodyCapCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, HttpLoopbackBodyCapTest, testing::ValuesIn(kBodyCapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpLoopbackTest, FileUrlOfARealFileFailsWithoutReadingIt)
{
    const std::string path = harness_.writablePath() + "local.txt";
    std::ofstream(path) << "local secret";
    // Proves that the file exists and is readable, so the failure below cannot come from a missing
    // file.
    ASSERT_EQ(support::readFile(path), "local secret");

    support::SeenReply reply = get("file://" + path);

    EXPECT_EQ(reply.status, -1);
    EXPECT_FALSE(reply.succeed);
    EXPECT_EQ(reply.body, "");
    EXPECT_THAT(reply.error, testing::HasSubstr("file"));
}

TEST_F(HttpLoopbackTest, ReplyForAWithdrawnRequesterArrivesWithNullUserData)
{
    int requester = 0;
    HttpRequest* sent = request(server_.url("/hello"));
    sent->setUserData(&requester);
    HttpClient::getInstance()->send(sent);
    // Cleared after sending, while the transfer may be under way. The reply must carry the pointer
    // as it is at delivery, since the requester may be gone by then.
    sent->setUserData(nullptr);
    ASSERT_TRUE(counting_->waitForFinished(1));
    harness_.stepFrame();

    ASSERT_EQ(replies_->replies().size(), 1u);
    EXPECT_EQ(replies_->replies()[0].userData, nullptr);
    EXPECT_EQ(replies_->replies()[0].body, "hello");
}

// The status line arrived before the connection dropped, so 200 is kept, but succeed must not
// follow from the status alone.
TEST_F(HttpLoopbackTest, BodyThatEndsEarlyFailsWithTheStatusItGot)
{
    support::SeenReply reply = get(server_.url("/cut"));

    EXPECT_EQ(reply.status, 200);
    EXPECT_FALSE(reply.succeed);
    EXPECT_NE(reply.error, "");
}

TEST_F(HttpLoopbackTest, DestroyingTheClientCancelsAStalledTransfer)
{
    // Replaces the fixture's five-second limit, so that limit cannot be what ends the stalled
    // transfer.
    HttpClient::getInstance()->setTimeoutForRead(0);
    HttpClient::getInstance()->send(request(server_.url("/slow")));
    // Without this wait the client might be destroyed before the request had reached the server,
    // and no running transfer would be cancelled.
    ASSERT_TRUE(server_.waitUntilHeld());
    HttpClient::destroyInstance();  // returns once the worker has given up
    // Opened only after the client is gone, so an answer from the server cannot end the transfer
    // first.
    server_.openGate();
    // Gives a reply that was wrongly queued the chance to be delivered, so the empty list means
    // something.
    harness_.stepFrame();

    EXPECT_TRUE(replies_->replies().empty());
}

// Bad input: each comes back as a failed reply with an error text, and none is lost.
struct BadUrlCase {
    const char* name;
    std::string url;
};

// Ports end at 65535, so 99999 is out of range. The line break row tries to smuggle an extra
// header line into the request.
const BadUrlCase kBadUrls[] = {
    {"Empty", ""},
    {"UnclosedBracket", "http://[::1"},
    {"SpaceInside", "not a url"},
    {"PortTooLarge", "http://127.0.0.1:99999/"},
    {"LineBreakInside", "http://127.0.0.1:1/a\r\nX-Injected: 1"},
    {"NotTheWeb", "ftp://127.0.0.1:1/"},
    // A label longer than 63 bytes: the name service refuses it before any query is sent.
    {"UnknownHost", "http://" + std::string(64, 'a') + ".invalid/"},
};

class HttpLoopbackBadUrlTest : public HttpLoopbackTest, public testing::WithParamInterface<BadUrlCase> {};

// Only a non-empty error is required, because the wording differs from row to row.
TEST_P(HttpLoopbackBadUrlTest, FailsWithAnErrorText)
{
    support::SeenReply reply = get(GetParam().url);

    EXPECT_EQ(reply.status, -1);
    EXPECT_FALSE(reply.succeed);
    EXPECT_NE(reply.error, "");
}

// Rows print as their names in test output.
void PrintTo(const BadUrlCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Urls, HttpLoopbackBadUrlTest, testing::ValuesIn(kBadUrls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
