#include "core/WKWebServiceClient.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/gzip_decoder.h"
#include "core/jsonShape.h"
#include "core/serverSettings.h"
#include "core/serviceHooks.h"
#include "core/urlParameters.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/CredentialStore.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/UserDefault.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

WKWebServiceClient* gClient = nullptr;

// Texts of the verdict, as the player reads them.
const char kConnectionFailed[] = "连接服务器失败，请检查网络后重试。";
const char kHttpErrorStart[] = "网络请求发生错误(代码: ";
const char kHttpErrorRest[] = "%d)，请检查网络后重试。";
const char kNotFound[] = "网络请求发生错误(代码: 404)";
const char kInflateFailed[] = "数据包解压缩错误，请检查网络后重试。";
const char kWebReplyRefused[] = "服务器返回的数据过大，无法读取，请稍后重试。";
const char kFailed[] = "失败。";
const char kUpgradeFailed[] = "强化失败，返还%d银币。";
const char kSilverIcon[] = "tongyong_pic_piaoyinbi.png";
const char kTimedOut[] = "你的连接已超时";
const char kLoggedInElsewhere[] = "当前用户已在别处登陆";
const char* const kLoginWords[] = {"登陆", "登录"};
const char* const kGuideExceptions[] = {"E0010", "E0013"};

const char kSavedNameKey[] = "wk acc name";
const char kSavedPasswordKey[] = "wk password";
const char kServerURLKey[] = "server_url";

constexpr unsigned kInflateChunkSize = 1024;
// Every sixth connection failure of chat polling shows the panel.
constexpr int kChatFailuresShownAfter = 5;
// The hold-to-repeat overlay a data-bound button puts on the top layer.
const char kUtf8Mark[] = "\xEF\xBB\xBF";

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// A missing entry, or one that is not a string, reads as empty text.
std::string entryText(engine::Dictionary* reply, const char* key)
{
    auto* text = dynamic_cast<engine::String*>(reply->objectForKey(key));
    return text ? text->getString() : std::string();
}

int entryInteger(engine::Dictionary* reply, const char* key)
{
    auto* text = dynamic_cast<engine::String*>(reply->objectForKey(key));
    return text ? text->intValue() : 0;
}

// What a failed transfer says to the player: the transport's own text when the status came,
// the fixed texts otherwise.
std::string transferErrorText(engine::HttpResponse* response)
{
    const int status = response->getResponseCode();
    // A body refused for its size is a bad reply to the player; the transport's own words are
    // for the log, which the HTTP client has written already.
    if (response->isBodyTooLarge()) return kInflateFailed;
    if (status == 200) {
        // A transfer that broke off without a word of its own still must not pass for success.
        const std::string error = response->getErrorBuffer();
        return error.empty() ? std::string(kConnectionFailed) : error;
    }
    if (status == -1) return kConnectionFailed;
    char rest[96];
    std::snprintf(rest, sizeof rest, kHttpErrorRest, status);
    return std::string(kHttpErrorStart) + rest;
}

bool isConnectionTrouble(const std::string& error)
{
    return contains(error, kConnectionFailed) || contains(error, kNotFound);
}

// "scheme://host:port" of a URL, lower-cased; "" when it has none.
std::string originOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return std::string();
    size_t end = url.find_first_of("/?#", scheme + 3);
    if (end == std::string::npos) end = url.size();
    std::string origin = url.substr(0, end);
    std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return origin;
}

// The XML of an inflated reply: after the server's UTF-8 byte-order mark, and past anything
// else before the first element, but never into the XML itself. Cut in place: a large reply is
// held once here, not twice.
std::string replyXml(std::string inflated)
{
    size_t start = inflated.compare(0, 3, kUtf8Mark) == 0 ? 3 : 0;
    const size_t firstTag = inflated.find('<', start);
    if (firstTag != std::string::npos) start = firstTag;
    inflated.erase(0, start);
    return inflated;
}

// At most `kMaxLoggedReplyBytes` of a reply's text for its log line, cut at a character
// boundary, with the whole size after it when it was cut.
std::string logExcerpt(const std::string& text)
{
    if (text.size() <= kMaxLoggedReplyBytes) return text;
    size_t end = kMaxLoggedReplyBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "... (" + std::to_string(text.size()) + " bytes)";
}

void showAlert(const char* text)
{
    engine::log("webservice: new login failed (%s)", text);
    showServiceAlert(text);
}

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
    if (engine::String* server = gameServerURL()) {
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
    if (showIndicator) showBusyIndicator();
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
    // Both set again before every send: they belong to the whole HTTP client.
    http->setTimeoutForConnect(kRequestConnectTimeoutSeconds);
    http->setTimeoutForRead(kRequestReadTimeoutSeconds);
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
    // The request waiting for a new login is sent again later: it must not call a requester gone by then.
    if (previousRequest_ && previousRequest_->getUserData() == static_cast<void*>(requester)) {
        previousRequest_->setUserData(nullptr);
    }
}

bool WKWebServiceClient::mayLogReplyBody(const char* tag)
{
    if (!tag) return true;
    std::string lower(tag);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Exchange-code answers ("getcode") hold the code the game server accepts.
    return lower.find("login") == std::string::npos && lower.find("code") == std::string::npos;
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
    hideBusyIndicator();
    if (!response) return;
    engine::Ref<engine::HttpRequest> request = response->getHttpRequest();
    const std::string tag = request ? request->getTag() : "";

    std::string body;
    std::string error;
    if (response->getResponseCode() == 200 && response->isSucceed()) {
        error = readWebReply(*response->getResponseData(), body);
    } else if (response->isBodyTooLarge()) {
        error = kWebReplyRefused;
    } else {
        error = transferErrorText(response);
    }
    ClientProtocol* requester = takeRequest(request);
    if (mayLogReplyBody(tag.c_str())) engine::log("json: %s", logExcerpt(body).c_str());

    if (requester) {
        requester->requestDidFinishWithString(tag.c_str(), body, body.empty() ? error.c_str() : nullptr);
    }
    if (tag == "mix login" && previousRequest_) {
        // The game server opens the session with an empty 200 reply; anything else is a failed
        // platform login, after which the refused request is not sent again.
        if (body.empty() && error.empty()) {
            resendPreviousRequest();
        } else {
            failPreviousRequest();
        }
    }
}

void WKWebServiceClient::gameActionResponceReceived(engine::Node* sender, engine::HttpResponse* response)
{
    (void)sender;
    if (!response) {
        hideBusyIndicator();
        return;
    }
    engine::Ref<engine::HttpRequest> request = response->getHttpRequest();
    const std::string tag = request ? request->getTag() : "";
    ClientProtocol* requester = takeRequest(request);
    const bool resent = request && resentRequests_ && resentRequests_->containsObject(request);
    // Chat polling never showed the indicator, so its replies do not hide it.
    if (tag != "chat") hideBusyIndicator();

    std::string error;
    if (response->getResponseCode() != 200 || !response->isSucceed()) {
        error = transferErrorText(response);
    } else {
        XmlParser parser;
        error = readGameReply(*response->getResponseData(), mayLogReplyBody(tag.c_str()), parser);
        if (error.empty()) {
            engine::Dictionary* reply = tag == "getQuestion2" ? parser.getDictionaryNew() : parser.getDictionary();
            if (tag == "chat") chatRequestErrorTimes_ = 0;
            if (reply->objectForKey("sceneevent")) passLegionSceneEvent(reply);
            updatePlayerInfo(reply, parser);
            error = readVerdict(request, requester, tag, reply);
        }
    }
    // Counted as sent again until its verdict was read: a second refusal logs in no more.
    if (resent) resentRequests_->removeObject(request);
    if (!error.empty()) reportFailure(requester, tag, error);
}

std::string WKWebServiceClient::readGameReply(const std::vector<char>& body, bool logText, XmlParser& parser)
{
    std::string inflated;
    // Bounded while it inflates: a small body that unpacks past the bound is stopped there,
    // before it takes the memory (the three bytes of the server's mark come on top).
    gzip_decoder decoder(kInflateChunkSize, kMaxReplyXmlBytes + 3);
    decoder.ungzip(body.data(), body.size(), inflated);
    if (inflated.size() <= 3) return kInflateFailed;

    std::string xml = replyXml(std::move(inflated));
    if (logText) engine::log("xml = %s", logExcerpt(xml).c_str());
    if (xmlElementsExceed(xml, kMaxReplyElements)) {
        // Counted before the tree is built: a tree of that many elements and its dictionaries
        // would take many times the text's size.
        engine::log("webservice: reply refused, more than %zu elements", kMaxReplyElements);
        return kInflateFailed;
    }
    // Handed over: parsed in place, the reply is held once. The requester must hear of a reply
    // that does not parse, or its control waits for good.
    if (!parser.parse(std::move(xml))) return kInflateFailed;
    return std::string();
}

std::string WKWebServiceClient::readWebReply(const std::vector<char>& body, std::string& text)
{
    text.clear();
    if (body.size() > kMaxWebReplyBytes) {
        engine::log("webservice: web reply refused, %zu bytes (at most %zu)", body.size(), kMaxWebReplyBytes);
        return kWebReplyRefused;
    }
    const JsonShape shape = measureJson(body.data(), body.size(), kMaxWebReplyValues, kMaxWebReplyDepth);
    if (shape.values > kMaxWebReplyValues) {
        engine::log("webservice: web reply refused, more than %zu values", kMaxWebReplyValues);
        return kWebReplyRefused;
    }
    if (shape.depth > kMaxWebReplyDepth) {
        engine::log("webservice: web reply refused, nested deeper than %zu levels", kMaxWebReplyDepth);
        return kWebReplyRefused;
    }
    text.assign(body.begin(), body.end());
    return std::string();
}

std::string WKWebServiceClient::readVerdict(engine::HttpRequest* request, ClientProtocol* requester,
                                            const std::string& tag, engine::Dictionary* reply)
{
    const int state = entryInteger(reply, "state");
    if (state == 2) {
        const std::string exception = entryText(reply, "exception");
        int style = -1;
        if (contains(exception, kGuideExceptions[0]) || contains(exception, kGuideExceptions[1])) {
            if (passGuideException(tag.c_str(), exception.c_str())) {
                return std::string();
            }
            style = kTimeoutUnknownError;
        } else if (contains(exception, kTimedOut)) {
            style = kTimeoutTimedOut;
        } else if (contains(exception, kLoggedInElsewhere)) {
            style = kTimeoutLoggedInElsewhere;
        }
        // Told first, so that the panel replaces whatever alert the requester puts up.
        sendResult(requester, tag.c_str(), nullptr, exception.c_str());
        if (style < 0) return std::string();
        showTroublePanel(style);
        if (style == kTimeoutLoggedInElsewhere) stopChatPoll();
        clearTopLayerOverlays();
        return std::string();
    }

    if (state != 0) {
        const int flag = entryInteger(reply, "flag");
        if (flag == 2) {
            const std::string message = entryText(reply, "msg");
            if (!message.empty()) return message;
            if (tag == "enchant") {
                sendResult(requester, tag.c_str(), reply, nullptr);
                return std::string();
            }
            return kFailed;
        }
        if (flag == 3 && tag == "upgradeMyEquip") {
            char text[128];
            std::snprintf(text, sizeof text, kUpgradeFailed, entryInteger(reply, "copper"));
            showServiceFloatingMessage(kSilverIcon, text);
            return text;
        }
        if (flag == 3 && tag != "enchant") return kFailed;
        sendResult(requester, tag.c_str(), reply, nullptr);
        return std::string();
    }

    const std::string message = entryText(reply, "message");
    const bool asksForLogin = contains(message, kLoginWords[0]) || contains(message, kLoginWords[1]);
    if (!asksForLogin || !startNewLogin(request, requester, message)) {
        sendResult(requester, tag.c_str(), nullptr, message.c_str());
    }
    return std::string();
}

bool WKWebServiceClient::startNewLogin(engine::HttpRequest* request, ClientProtocol* requester,
                                       const std::string& message)
{
    if (!request) return false;
    // The chain's own commands, a request already sent again after a new login, and a reply of
    // another host never start one: at most one new login per refused request, and the saved
    // account goes to the game server in force only.
    if (requester == this) return false;
    if (resentRequests_ && resentRequests_->containsObject(request)) return false;
    if (!isGameServerURL(request->getUrl())) {
        engine::log("webservice: refusal from another host starts no new login (%s)",
                    originOf(request->getUrl()).c_str());
        return false;
    }

    engine::CredentialStore* store = engine::CredentialStore::sharedCredentialStore();
    const bool hasAccount = !store->get(kSavedNameKey).empty() && !store->get(kSavedPasswordKey).empty();
    // The platform login runs again on the server the bridge kept; without one it could only
    // fail, and the refused request would wait for good.
    const bool hasServer = !engine::UserDefault::sharedUserDefault()->getStringForKey(kServerURLKey).empty() &&
                           gameServerURL();
    if (!hasAccount && !hasServer) return false;

    // A refusal during a running login takes the place of the one before, which is told now.
    if (previousRequest_ && previousRequest_ != request) failPreviousRequest();
    setPreviousRequest(request);
    previousRefusal_ = message;
    if (hasAccount) {
        reconnectWithSavedLoginInfo();
    } else {
        reconnectLastGameServer();
    }
    return true;
}

void WKWebServiceClient::reportFailure(ClientProtocol* requester, const std::string& tag, const std::string& error)
{
    // The requester hears of every failure with the tag of the request that failed, as it hears
    // of a refusal, so that its control is enabled again and its own recovery runs; the panel
    // comes after, replacing the alert it may have put up.
    sendResult(requester, tag.c_str(), nullptr, error.c_str());
    if (!isConnectionTrouble(error)) return;
    if (tag != "chat") {
        showTroublePanel(kTimeoutConnectionLost);
    } else if (chatRequestErrorTimes_ >= kChatFailuresShownAfter) {
        showTroublePanel(kTimeoutConnectionLost);
        chatRequestErrorTimes_ = 0;
    } else {
        ++chatRequestErrorTimes_;
    }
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

// --- New login ------------------------------------------------------------------------------

bool WKWebServiceClient::isGameServerURL(const std::string& url) const
{
    const std::string origin = originOf(url);
    return !origin.empty() && origin == originOf(gameCommandURL("", "", nullptr));
}

void WKWebServiceClient::reconnectWithSavedLoginInfo()
{
    engine::CredentialStore* store = engine::CredentialStore::sharedCredentialStore();
    const std::string name = store->get(kSavedNameKey);
    const std::string password = store->get(kSavedPasswordKey);
    if (name.empty() || password.empty()) return;

    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(name), "userName");
    parameters->setObject(engine::String::create(password), "password");
    sendGameCommandRequest(this, "", "login", parameters, "login", true);
}

void WKWebServiceClient::requestDidFinish(const char* tag, engine::Dictionary* result, const char* error)
{
    if (error) {
        showAlert(error);
        failPreviousRequest();
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "login") {
        sendGameCommandRequest(this, "server", "getPlayerInfoByUserId", nullptr, "getPlayerInfoByUserId", true);
    } else if (name == "getPlayerInfoByUserId") {
        if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) player->setDict(result);
        resendPreviousRequest();
    }
}

void WKWebServiceClient::resendPreviousRequest()
{
    engine::Ref<engine::HttpRequest> request = previousRequest_;
    setPreviousRequest(nullptr);
    previousRefusal_.clear();
    if (!request) return;
    // Pending again, so that a requester that withdraws meanwhile is never called.
    if (!requests_) requests_ = engine::Array::create();
    requests_->addObject(request);
    if (!resentRequests_) resentRequests_ = engine::Array::create();
    resentRequests_->addObject(request);
    engine::HttpClient::getInstance()->send(request);
}

void WKWebServiceClient::failPreviousRequest()
{
    engine::Ref<engine::HttpRequest> request = previousRequest_;
    const std::string refusal = previousRefusal_;
    setPreviousRequest(nullptr);
    previousRefusal_.clear();
    if (!request) return;
    sendResult(static_cast<ClientProtocol*>(request->getUserData()), request->getTag(), nullptr, refusal.c_str());
}
