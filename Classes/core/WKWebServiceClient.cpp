#include "core/WKWebServiceClient.h"

#include "core/WKPlayerDataManager.h"
#include "core/serverSettings.h"
#include "core/urlParameters.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKActivityIndicator.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/runtime/Clock.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

WKWebServiceClient* gClient = nullptr;

// Both set again before every send: they belong to the whole HTTP client.
constexpr int kConnectTimeoutSeconds = 15;
constexpr int kReadTimeoutSeconds = 15;

std::string textOf(engine::String* text)
{
    return text ? text->getString() : std::string();
}

// The wall-clock suffix that makes every URL differ: seconds, then whole milliseconds, with
// nothing between them.
std::string timeSuffix()
{
    const engine::WallTime now = engine::Clock::current()->now();
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, "%" PRId64 "%" PRId64, now.seconds, now.microseconds / 1000);
    return suffix;
}

}  // namespace

// --- Life cycle -------------------------------------------------------------------------------

WKWebServiceClient* WKWebServiceClient::sharedInstance()
{
    if (!gClient) {
        gClient = new WKWebServiceClient();
        engine::registerSingleton(&WKWebServiceClient::killInstance);
        gClient->init();
    }
    return gClient;
}

void WKWebServiceClient::killInstance()
{
    WKWebServiceClient* client = gClient;
    gClient = nullptr;
    if (client) client->release();
}

WKWebServiceClient::WKWebServiceClient() = default;

WKWebServiceClient::~WKWebServiceClient() = default;

bool WKWebServiceClient::init()
{
    requests_ = engine::Array::create();
    return true;
}

// --- Properties -------------------------------------------------------------------------------

int WKWebServiceClient::getChatRequestErrorTimes() const
{
    return chatRequestErrorTimes_;
}

void WKWebServiceClient::setChatRequestErrorTimes(int times)
{
    chatRequestErrorTimes_ = times;
}

engine::Array* WKWebServiceClient::getRequests() const
{
    return requests_;
}

void WKWebServiceClient::setRequests(engine::Array* requests)
{
    requests_ = requests;
}

engine::HttpRequest* WKWebServiceClient::getPreviousRequest() const
{
    return previousRequest_;
}

void WKWebServiceClient::setPreviousRequest(engine::HttpRequest* request)
{
    previousRequest_ = request;
}

// --- Building and sending -----------------------------------------------------------------------

std::string WKWebServiceClient::gameCommandURL(const std::string& module, const std::string& command,
                                               engine::Dictionary* parameters) const
{
    std::string url;
    if (engine::String* server = WKThirdPartyUtilityManager::sharedInstance()->getServerURL()) {
        url = server->getString() + "root/";
    } else {
        url = kDefaultGameURL;
    }
    if (!module.empty()) url += module + "!";
    url += command.empty() ? "?" : command + ".action?";

    if (parameters) {
        // Keys and values are encoded so that no value can add, cut or rename a parameter.
        for (const engine::DictElement& element : *parameters) {
            const std::string key = parameters->keyKind() == engine::Dictionary::KeyKind::Integer
                                        ? std::to_string(element.getIntKey())
                                        : element.getStrKey();
            auto* value = dynamic_cast<engine::String*>(element.getObject());
            if (!value) {
                engine::log("webservice: parameter left out, its value is not a string (%s)", key.c_str());
                continue;
            }
            url += percentEncode(key) + "=" + percentEncode(value->getString()) + "&";
        }
    }
    return url + timeSuffix();
}

void WKWebServiceClient::sendGameCommandRequest(ClientProtocol* requester, const char* module, const char* command,
                                                engine::Dictionary* parameters, const char* tag, bool showIndicator)
{
    engine::String* moduleText = engine::String::create(module ? module : "");
    engine::String* commandText = engine::String::create(command ? command : "");
    sendGameCommandRequest(requester, moduleText, commandText, parameters, tag, showIndicator);
}

void WKWebServiceClient::sendGameCommandRequest(ClientProtocol* requester, engine::String* module,
                                                engine::String* command, engine::Dictionary* parameters,
                                                const char* tag, bool showIndicator)
{
    const std::string url = gameCommandURL(textOf(module), textOf(command), parameters);
    if (showIndicator) WKActivityIndicator::sharedIndicator()->show(false);
    sendRequest(url, requester, true, tag);
}

void WKWebServiceClient::sendGameCommandRequest(ClientProtocol* requester, engine::String* module,
                                                engine::String* command, engine::Dictionary* parameters)
{
    sendGameCommandRequest(requester, module, command, parameters, nullptr, true);
}

void WKWebServiceClient::sendGameCommandRequest(ClientProtocol* requester, engine::Dictionary* description,
                                                const char* tag)
{
    if (!description) {
        engine::log("webservice: no command description, nothing sent (tag %s)", tag ? tag : "none");
        return;
    }
    engine::Array* names = nullptr;
    engine::Object* postValues = description->objectForKey("post_values");
    if (auto* list = dynamic_cast<engine::Array*>(postValues)) {
        names = list;
    } else if (postValues) {
        names = engine::Array::create();
        names->addObject(postValues);
    }

    engine::Dictionary* parameters = nullptr;
    if (names) {
        for (engine::Object* entry : *names) {
            auto* name = dynamic_cast<engine::String*>(entry);
            if (!name) continue;
            engine::Object* value = requester ? requester->valueForKey(name) : nullptr;
            if (!value) value = WKPlayerDataManager::sharedInstance()->valueForKey(name);
            if (!value) continue;
            if (!parameters) parameters = engine::Dictionary::create();
            parameters->setObject(value, name->getString());
        }
    }
    sendGameCommandRequest(requester, description->valueForKey("module"), description->valueForKey("command"),
                           parameters, tag, true);
}

void WKWebServiceClient::sendRequest(const std::string& url, ClientProtocol* requester, bool gameReply, const char* tag)
{
    engine::log("webservice: request %s", maskSecretParameters(url).c_str());

    // Callers of web scripts build their own URLs; spaces are the one thing made safe here.
    std::string sent = url;
    for (size_t space = sent.find(' '); space != std::string::npos; space = sent.find(' ', space + 3)) {
        sent.replace(space, 1, "%20");
    }

    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(sent.c_str());
    request->setRequestType(engine::HttpRequest::Type::Post);
    request->setRequestData(nullptr, 0);
    request->setUserData(static_cast<void*>(requester));
    request->setCookiePersistence(true);
    request->setResponseCallback(
        this, gameReply ? engine::selector<engine::HttpResponseSelector>(&WKWebServiceClient::gameActionResponceReceived)
                        : engine::selector<engine::HttpResponseSelector>(&WKWebServiceClient::responceReceived));
    if (tag) request->setTag(tag);

    engine::HttpClient* http = engine::HttpClient::getInstance();
    http->setTimeoutForConnect(kConnectTimeoutSeconds);
    http->setTimeoutForRead(kReadTimeoutSeconds);
    http->send(request);
    if (!requests_) requests_ = engine::Array::create();
    requests_->addObject(request);
}

void WKWebServiceClient::cancelRequestsForTarget(ClientProtocol* requester)
{
    if (!requester || !requests_) return;
    std::vector<engine::HttpRequest*> withdrawn;
    for (engine::Object* object : *requests_) {
        auto* request = dynamic_cast<engine::HttpRequest*>(object);
        if (request && request->getUserData() == static_cast<void*>(requester)) {
            request->setUserData(nullptr);
            withdrawn.push_back(request);
        }
    }
    for (engine::HttpRequest* request : withdrawn) requests_->removeObject(request);
}

bool WKWebServiceClient::mayLogReplyBody(const char* tag)
{
    if (!tag) return true;
    std::string lower(tag);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("login") == std::string::npos;
}

// --- Replies --------------------------------------------------------------------------------

ClientProtocol* WKWebServiceClient::takeRequest(engine::HttpRequest* request)
{
    if (!request) return nullptr;
    auto* requester = static_cast<ClientProtocol*>(request->getUserData());
    if (requests_) requests_->removeObject(request);
    return requester;
}

void WKWebServiceClient::responceReceived(engine::Node* sender, engine::HttpResponse* response)
{
    (void)sender;
    WKActivityIndicator::sharedIndicator()->hide();
    if (!response) return;
    takeRequest(response->getHttpRequest());
}

void WKWebServiceClient::gameActionResponceReceived(engine::Node* sender, engine::HttpResponse* response)
{
    (void)sender;
    if (!response) {
        WKActivityIndicator::sharedIndicator()->hide();
        return;
    }
    engine::HttpRequest* request = response->getHttpRequest();
    takeRequest(request);
    // Chat polling never showed the indicator, so its replies do not hide it.
    if (!request || std::strcmp(request->getTag(), "chat") != 0) WKActivityIndicator::sharedIndicator()->hide();
}

void WKWebServiceClient::sendResult(ClientProtocol* requester, engine::Dictionary* result, const char* error)
{
    if (requester) requester->requestDidFinish(nullptr, result, error);
}

void WKWebServiceClient::sendResult(ClientProtocol* requester, const char* tag, engine::Dictionary* result,
                                    const char* error)
{
    if (requester) requester->requestDidFinish(tag, result, error);
}

void WKWebServiceClient::requestDidFinish(const char* tag, engine::Dictionary* result, const char* error)
{
    // NOTE: the re-login chain that drives this callback is not wired yet.
    (void)tag;
    (void)result;
    (void)error;
}

void WKWebServiceClient::reconnectWithSavedLoginInfo()
{
    // NOTE: the re-login chain is not wired yet; nothing is sent.
}
