/*
 * Makes one request to a server's base address and turns the outcome into yes or one line of error
 * text. The shorter overload only fills in the game's time-outs.
 */
#include "host/serverCheck.h"

#include "core/serverSettings.h"

#include "engine/net/HttpTransport.h"

#include <utility>

namespace host {

bool checkServerAnswers(engine::HttpTransport& transport, const std::string& server, int connectTimeout,
                        int readTimeout, std::string& error)
{
    engine::HttpTransfer transfer;
    transfer.url = server;
    transfer.connectTimeout = connectTimeout;
    transfer.readTimeout = readTimeout;
    // Tells a transport that never called back from one that delivered a result.
    bool called = false;
    engine::HttpResult result;
    // A real transport calls back before it returns.
    transport.perform(transfer, [&called, &result](engine::HttpResult done) {
        // Only the first result counts; a repeated callback is dropped.
        if (called) return;
        called = true;
        result = std::move(done);
    });
    // Status -1 marks a request without an HTTP reply, so a 404 or 500 still passes. `error` is
    // left untouched here.
    if (called && result.status != -1) return true;
    std::string why = !called || result.error.empty() ? "no answer" : result.error;
    for (char& c : why) {
        if (c == '\n' || c == '\r') c = ' ';  // one line
    }
    error = "host: the server " + server + " did not answer: " + why;
    return false;
}

bool checkServerAnswers(engine::HttpTransport& transport, const std::string& server, std::string& error)
{
    return checkServerAnswers(transport, server, kRequestConnectTimeoutSeconds, kRequestReadTimeoutSeconds, error);
}

}  // namespace host
