// The reply callbacks of everything that sends game commands or web-script requests.
#pragma once

#include <string>

namespace engine {
class Dictionary;
class Object;
class String;
}  // namespace engine

// Taken as an extra base class by requesters; every callback does nothing by default. The
// client never retains a requester: one that can die with requests pending withdraws first
// (`WKWebServiceClient::cancelRequestsForTarget`).
class ClientProtocol {
public:
    // A game-command reply: the request's tag (empty text for a request sent without one), the
    // converted reply or null, and an error text or null. A reply with an error text is a
    // failure, whatever its form (refusal, failure text, exception, transfer or HTTP error);
    // one without is a success.
    virtual void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error);
    // A web-script reply: the tag, the reply body, and an error text or null.
    virtual void requestDidFinishWithString(const char* tag, const std::string& text, const char* error);
    // A parameter value only the requester knows (a string object), or null.
    virtual engine::Object* valueForKey(engine::String* key);

protected:
    // Requesters are never destroyed through this interface.
    ~ClientProtocol() = default;
};
