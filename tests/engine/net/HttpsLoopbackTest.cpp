// The libcurl transport against a real HTTPS server on 127.0.0.1 whose certificate nobody vouches
// for: the transport must refuse it rather than hand its bytes to the game.
#include "engine/net/CurlTransport.h"

#include "engine/base/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "support/CountingTransport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using engine::HttpClient;
using engine::HttpRequest;

template <typename T, void (*Free)(T*)>
struct OpenSslFree {
    void operator()(T* object) const { Free(object); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslFree<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, OpenSslFree<X509, X509_free>>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, OpenSslFree<X509_EXTENSION, X509_EXTENSION_free>>;
using BioPtr = std::unique_ptr<BIO, OpenSslFree<BIO, BIO_free_all>>;

bool writePem(const std::string& path, const std::function<int(BIO*)>& write)
{
    BioPtr file(BIO_new_file(path.c_str(), "w"));
    return file && write(file.get()) == 1;
}

// A fresh key and a certificate for 127.0.0.1 signed by that same key, so no authority in the
// system's store can have issued it. Made at test time: nothing secret or expiring is checked in.
bool writeSelfSigned(const std::string& certPath, const std::string& keyPath)
{
    KeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    CertPtr cert(X509_new());
    if (!key || !cert) return false;
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60 * 60);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert.get(), name);
    // The address is named too, so only the missing trust can be what the client objects to.
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
    ExtensionPtr altName(X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1"));
    if (!altName || X509_add_ext(cert.get(), altName.get(), -1) != 1) return false;
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return false;
    return writePem(certPath, [&](BIO* out) { return PEM_write_bio_X509(out, cert.get()); }) &&
           writePem(keyPath, [&](BIO* out) {
               return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
           });
}

// The test's own HTTPS server, on 127.0.0.1 only, stopped when the test ends. It counts the
// requests that reached its handler.
class HttpsServer {
public:
    HttpsServer(const std::string& certPath, const std::string& keyPath) : server_(certPath.c_str(), keyPath.c_str())
    {
        if (!server_.is_valid()) return;
        server_.set_read_timeout(5, 0);
        server_.set_write_timeout(5, 0);
        server_.Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
            ++handled_;
            res.set_content("hello", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // `stop` does nothing until the server runs, so the test waits (boundedly) for that.
        for (int tries = 0; tries < 5000 && !server_.is_running(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ~HttpsServer()
    {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    int handled() const { return handled_.load(); }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::SSLServer server_;
    int port_ = -1;
    std::thread thread_;
    std::atomic<int> handled_{0};
};

// Passes transfers on and counts the finished ones, so the test can wait for the worker.
using support::CountingTransport;

class HttpsLoopbackTest : public testing::Test {
protected:
    HttpsLoopbackTest()
    {
        // Loopback traffic must not wander off to a proxy named in the environment.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(name);
        HttpClient::getInstance()->setTransport(counting_);
        HttpClient::getInstance()->setTimeoutForConnect(5);
        HttpClient::getInstance()->setTimeoutForRead(5);
    }

    // Sends a GET, waits for the transfer, steps one frame and gives back what the handler saw.
    support::SeenReply get(const std::string& url)
    {
        HttpRequest* sent = HttpRequest::create();
        sent->setUrl(url.c_str());
        replies_->listen(sent);
        HttpClient::getInstance()->send(sent);
        EXPECT_TRUE(counting_->waitForFinished(1)) << "the worker did not finish in time";
        harness_.stepFrame();
        if (replies_->replies().size() != 1) {
            ADD_FAILURE() << "no reply delivered for " << url;
            return support::SeenReply();
        }
        return replies_->replies().back();
    }

    support::Harness harness_;
    const std::string certPath_ = harness_.writablePath() + "server-cert.pem";
    const std::string keyPath_ = harness_.writablePath() + "server-key.pem";
    const bool written_ = writeSelfSigned(certPath_, keyPath_);
    HttpsServer server_{certPath_, keyPath_};
    std::shared_ptr<engine::CurlTransport> curl_ = std::make_shared<engine::CurlTransport>();
    std::shared_ptr<CountingTransport> counting_ = std::make_shared<CountingTransport>(curl_);
    engine::Ref<support::ReplyRecorder> replies_ = support::ReplyRecorder::create();
};

TEST_F(HttpsLoopbackTest, SelfSignedCertificateIsRefusedBeforeAnyRequestReachesTheServer)
{
    ASSERT_TRUE(written_);
    ASSERT_GT(server_.port(), 0);
    support::SeenReply reply = get(server_.url("/hello"));

    EXPECT_EQ(reply.status, -1);
    EXPECT_FALSE(reply.succeed);
    // libcurl says "SSL certificate problem: self-signed certificate"; a bare handshake failure
    // ("SSL connect error") would not show that the certificate was checked.
    EXPECT_THAT(reply.error, testing::HasSubstr("certificate"));
    EXPECT_EQ(reply.body, "");
    EXPECT_EQ(server_.handled(), 0);
}

// The control for the test above: the same server answers a client told to trust its certificate,
// so the refusal comes from the missing trust and not from a broken server or certificate.
TEST_F(HttpsLoopbackTest, SameServerAnswersAClientThatTrustsItsCertificate)
{
    ASSERT_TRUE(written_);
    ASSERT_GT(server_.port(), 0);
    httplib::SSLClient trusting("127.0.0.1", server_.port());
    trusting.set_ca_cert_path(certPath_.c_str());
    trusting.enable_server_certificate_verification(true);
    trusting.set_connection_timeout(5, 0);
    trusting.set_read_timeout(5, 0);
    httplib::Result answer = trusting.Get("/hello");

    ASSERT_TRUE(answer) << httplib::to_string(answer.error()) << " (verify result " << trusting.get_openssl_verify_result()
                        << ")";
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "hello");
    EXPECT_EQ(server_.handled(), 1);
}

}  // namespace
