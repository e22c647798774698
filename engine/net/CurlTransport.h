// The real transport: HTTP and HTTPS through libcurl, with certificate checks, time-outs and a
// cookie jar kept per host for the life of the transport.
#pragma once

#include "engine/net/HttpTransport.h"

#include <memory>
#include <string>

namespace engine {

class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    // Resolves `host`:`port` to `address` without asking the name service (call before sending;
    // tests use it to reach a second host name on loopback).
    void pinHost(const std::string& host, int port, const std::string& address);

    // Only http and https URLs; no redirects followed; bodies arrive undecoded (a gzip body stays
    // gzip). A reply whose status is not 2xx fails with the text "HTTP status <code>"; a body
    // past `kMaxReplyBodyBytes` stops the transfer and fails as `refuseOversizedBody` says.
    void perform(const HttpTransfer& transfer, Completion done) override;

private:
    struct Jar;
    std::unique_ptr<Jar> jar_;
};

}  // namespace engine
