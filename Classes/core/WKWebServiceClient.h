// The one sender of game commands and web-script requests, with the list of requests in
// flight and the withdrawal of requesters that go away before their replies.
#pragma once

#include "core/ClientProtocol.h"

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class HttpRequest;
class HttpResponse;
class Node;
class String;
}  // namespace engine

class XmlParser;

class WKWebServiceClient : public engine::Object, public ClientProtocol {
public:
    // The one client, made on first use with no requests.
    static WKWebServiceClient* sharedInstance();
    static void killInstance();

    WKWebServiceClient();
    ~WKWebServiceClient() override;
    bool init();

    // Connection failures counted for requests tagged "chat".
    virtual int getChatRequestErrorTimes() const;
    virtual void setChatRequestErrorTimes(int times);
    // Requests sent and not yet answered or withdrawn, in sending order (owned).
    virtual engine::Array* getRequests() const;
    virtual void setRequests(engine::Array* requests);
    // The request to send again once a new login completes (owned), or null.
    virtual engine::HttpRequest* getPreviousRequest() const;
    virtual void setPreviousRequest(engine::HttpRequest* request);
    // The client's own callback, for its re-login chain.
    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override;

    // Sends command `command` of `module` (null counts as empty) with the parameters (string
    // values, sent in the dictionary's key order, every key and value percent-encoded) to the
    // game server. The busy indicator is shown first when `showIndicator` is set. The requester
    // is not retained; its reply arrives through `requestDidFinish`.
    void sendGameCommandRequest(ClientProtocol* requester, const char* module, const char* command,
                                engine::Dictionary* parameters, const char* tag, bool showIndicator);
    void sendGameCommandRequest(ClientProtocol* requester, engine::String* module, engine::String* command,
                                engine::Dictionary* parameters, const char* tag, bool showIndicator);
    // No tag, indicator shown.
    void sendGameCommandRequest(ClientProtocol* requester, engine::String* module, engine::String* command,
                                engine::Dictionary* parameters);
    // A command described by a dictionary: "module", "command", and "post_values" (one name or a
    // list of names whose values come from the requester's `valueForKey`, else from the player
    // data store). Indicator shown; a null description sends nothing.
    void sendGameCommandRequest(ClientProtocol* requester, engine::Dictionary* description, const char* tag);

    // Sends a finished URL (spaces become "%20", nothing else changes) as a POST with an empty
    // body and cookies kept. `gameReply` routes the reply to the compressed-XML path, otherwise
    // the body reaches `requestDidFinishWithString`.
    void sendRequest(const std::string& url, ClientProtocol* requester, bool gameReply, const char* tag);

    // Withdraws a requester from all its pending requests: their replies are still processed,
    // but it is told nothing. Other requests keep their order.
    void cancelRequestsForTarget(ClientProtocol* requester);

    // The plain path (web scripts): the body, or an empty body with the error text (a body past
    // the web reply bounds among them, see `readWebReply`). A "mix
    // login" reply ends a platform re-login: the waiting request is sent again only when the
    // game server opened the session (an empty 200 reply).
    void responceReceived(engine::Node* sender, engine::HttpResponse* response);
    // The game path (compressed XML): a result comes with the tag and no error; a refusal and
    // every failure (transfer, HTTP status, a body that does not inflate or parse, a reply past
    // the bounds, the server's exception or failure text) with the tag, no result and an error
    // text, so that a requester always knows which of its requests failed. Connection trouble
    // and the exceptions that end the session also bring up the network trouble panel, after
    // the requester was told. A refusal that asks for a new login starts one, at most once per
    // request and only for the game server in force; the requester hears nothing until the
    // request, sent again, is answered, or until the new login failed (then: the refusal).
    void gameActionResponceReceived(engine::Node* sender, engine::HttpResponse* response);

    // Delivery to a requester that may be null: without the tag, and with it.
    void sendResult(ClientProtocol* requester, engine::Dictionary* result, const char* error);
    void sendResult(ClientProtocol* requester, const char* tag, engine::Dictionary* result, const char* error);

    // Starts the login chain with the saved account (the protected credential store's "wk acc
    // name" and "wk password"); nothing when either is empty.
    void reconnectWithSavedLoginInfo();

    // Applies the player updates a converted game reply carries.
    void updatePlayerInfo(engine::Dictionary* reply);
    // The same, given the parser that read the reply as well: a "playerupdateinfo" holding a
    // single value, which the conversion lifts out of its element, is read back from the parser
    // and applied too. The game path calls this form.
    void updatePlayerInfo(engine::Dictionary* reply, XmlParser& parsed);

    // The URL of a game command at the current wall-clock time (see `sendGameCommandRequest`).
    std::string gameCommandURL(const std::string& module, const std::string& command,
                               engine::Dictionary* parameters) const;
    // The body of a game reply inflated, checked against the reply bounds (`kMaxReplyXmlBytes`,
    // `kMaxReplyElements`) and parsed into `parser`, its text logged (a bounded excerpt) when
    // `logText` is set: "" when it parsed, otherwise the error text the player is shown. A reply
    // past a bound is refused before its tree is built.
    static std::string readGameReply(const std::vector<char>& body, bool logText, XmlParser& parser);
    // The body of a web-script reply checked against the web reply bounds (`kMaxWebReplyBytes`,
    // `kMaxWebReplyValues`, `kMaxWebReplyDepth`) and copied into `text` when it is within them:
    // "" then, otherwise the error text the player is shown, `text` left empty. The bounds are
    // read on the body itself, before anything of it is copied or converted.
    static std::string readWebReply(const std::vector<char>& body, std::string& text);
    // False for the tags of login and exchange-code replies, whose bodies carry credentials or
    // codes and must never be logged.
    static bool mayLogReplyBody(const char* tag);

private:
    // Removes the request of a reply from `Requests`; hands back its requester, or null when it
    // withdrew.
    ClientProtocol* takeRequest(engine::HttpRequest* request);
    // The verdict of a converted reply: delivers what reaches the requester and hands back the
    // error text still to report ("" when none).
    std::string readVerdict(engine::HttpRequest* request, ClientProtocol* requester, const std::string& tag,
                            engine::Dictionary* reply);
    // A refusal that asks for a new login: true when a new login was started for the request.
    bool startNewLogin(engine::HttpRequest* request, ClientProtocol* requester, const std::string& message);
    // The error of a failed reply: the requester learns of it; connection trouble also brings up
    // the network trouble panel (for chat polling only every sixth time).
    void reportFailure(ClientProtocol* requester, const std::string& tag, const std::string& error);
    // Sends the remembered request once more, as a pending request again.
    void resendPreviousRequest();
    // The new login failed: the remembered request's requester gets the refusal after all.
    void failPreviousRequest();
    // True when the URL goes to the game server in force (same scheme, host and port).
    bool isGameServerURL(const std::string& url) const;

    int chatRequestErrorTimes_ = 0;
    engine::Ref<engine::Array> requests_;
    engine::Ref<engine::HttpRequest> previousRequest_;
    // The refusal that made `PreviousRequest` wait for a new login.
    std::string previousRefusal_;
    // Requests sent again after a new login whose replies are still to come: a second refusal
    // of one of them reaches its requester instead of starting yet another login.
    engine::Ref<engine::Array> resentRequests_;
};
