// Feeds bytes as a game reply through the whole reply pipeline: compressed as the server sends
// it and handed to the client's game path under the tags that take their own turns (a plain
// command, chat polling, the question reply read by the newer rules, a login), so the verdict,
// the player updates, the chat rows and notices, the trouble panels and the tutorial's hand-off
// of its exceptions all read it; then as the plain path's body (a web script, the platform's
// "mix login"); and as the replies of the client's own re-login chain (the login, then the
// player's record) while a refused request waits to be sent again.
#include "screens/keptScene.h"

#include "core/ClientProtocol.h"
#include "core/WKWebServiceClient.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A requester that takes every reply and does nothing with it.
class Requester : public ClientProtocol {};

// A pending request of the client with that tag, for `requester`.
engine::HttpRequest* pendingRequest(WKWebServiceClient* client, const char* tag, ClientProtocol* requester)
{
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl("http://127.0.0.1:8080/root/city!fuzz.action?1");
    request->setTag(tag);
    request->setUserData(requester);
    if (!client->getRequests()) client->setRequests(engine::Array::create());
    client->getRequests()->addObject(request);
    return request;
}

engine::HttpResponse* answered(engine::HttpRequest* request, const std::string& body)
{
    engine::HttpResponse* response = engine::HttpResponse::create(request);
    response->setResponseCode(200);
    response->setSucceed(true);
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    return response;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string body = support::gzipReply(text);
    Requester requester;
    for (const char* tag : {"fuzz", "chat", "getQuestion2", "login", "upgradeMyEquip"}) {
        WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
        client->gameActionResponceReceived(nullptr, answered(pendingRequest(client, tag, &requester), body));
        kept.settle(1);
    }
    for (const char* tag : {"fuzz", "mix login"}) {
        WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
        client->responceReceived(nullptr, answered(pendingRequest(client, tag, &requester), text));
    }
    for (const char* tag : {"login", "getPlayerInfoByUserId"}) {
        WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
        client->setPreviousRequest(pendingRequest(client, "fuzz", &requester));
        client->gameActionResponceReceived(nullptr, answered(pendingRequest(client, tag, client), body));
        kept.settle(1);
    }
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(&requester);
    kept.settle(1);
    kept.reset();
    return 0;
}
