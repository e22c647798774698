// Before the road: does the server the run plays against answer at all?
#pragma once

#include <string>

namespace engine {
class HttpTransport;
}

namespace host {

// Asks `server` (a base URL) for its base address once through `transport`, with the client's
// time-outs in seconds (0: none). Any HTTP status is an answer. True when one came; else false
// with one line in `error` naming the server and what went wrong (a refused connection, no
// route, no answer within the time-out, an address the transport does not take).
bool checkServerAnswers(engine::HttpTransport& transport, const std::string& server, int connectTimeout,
                        int readTimeout, std::string& error);
// The same with the game's own time-outs (`kRequestConnectTimeoutSeconds`,
// `kRequestReadTimeoutSeconds`): the host waits for a server no longer than the game would.
bool checkServerAnswers(engine::HttpTransport& transport, const std::string& server, std::string& error);

}  // namespace host
