/*
 * Connects the game with the Java platform SDK over JNI, and runs the login handshake, purchases
 * and version check on top of it. A login stores the player's id; choosing a server stores that
 * server and registers the player at the login site; the answer's time stamp goes into a ticket
 * for the game server, and an opened session saves the choice and loads the player. The steps are
 * separate requests tied together by tags and by the stored id and server, so those must be set
 * before a request goes out. Handshake failures meet in loginFailed. Purchases wait in a list
 * until the SDK reports them paid.
 */
#include "login/WKThirdPartyUtilityManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/platform/JniHelper.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/screenScale.h"
#include "core/serverSettings.h"
#include "core/urlParameters.h"
#include "login/WKLoginView.h"
#include "login/WKSplashView.h"
#include "login/WKStartFilmView.h"
#include "login/webAddresses.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "login/loginHooks.h"
#include "social/WKChatPanel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <openssl/evp.h>

namespace {

// Null before the first use and again after killInstance.
WKThirdPartyUtilityManager* gInstance = nullptr;

// JNI class names use slashes. The name and the method signatures used with it must match the Java
// class exactly, or the look-up fails at run time.
const char kBridgeClass[] = "com/brightmoor/TarvoMS/kx/TarvoKX";
const char kActivityClass[] = "com/brightmoor/TarvoMS/TarvoMS";
// The engine's own Java activity, which opens the browser.
const char kEngineActivityClass[] = "org/tarvo/engine/EngineActivity";
const char kStartPicture[] = "sdk/kx.png";
constexpr int kStartPictureZ = 100;
constexpr float kStartPictureSeconds = 3;
constexpr int kTopLayerTag = 103;
constexpr float kChatPollDelay = 0.1f;

const char kDefaultServerName[] = "一区";
const char kRegisterTag[] = "pre mix login";
const char kSessionTag[] = "mix login";
const char kVersionTag[] = "version info";
// Serves both as the command sent by leaveComplatformUI and as the tag of its reply, so changing
// it changes the request too.
const char kPlayerInfoTag[] = "getPlayerInfoByUserId";
const char kLoginOutTag[] = "loginOut";

const char kForcedUpdateText[] = "有新的凌岳版本可供主公使用了！";
const char kOptionalUpdateText[] = "有新的凌岳版本，是否要下載？";
const char kLoginFailedText[] = "登录失败，请稍后重试。";
const char kBadServerText[] = "服务器地址无效，无法进入该服务器。";
// The client's own texts for an unreachable server and a 404; it reports both as network
// trouble itself.
const char kUnreachableText[] = "连接服务器失败，请检查网络后重试。";
// loginFailed compares these two texts whole, so a single different character would bring up a
// second message for the same trouble.
const char kNotFoundText[] = "网络请求发生错误(代码: 404)，请检查网络后重试。";

// Time stamps beyond this are no time stamps; they would also write hundreds of digits.
constexpr double kLargestTimeStamp = 1e15;

// A property that was never set reads as an empty text.
std::string textOf(engine::String* text)
{
    return text ? text->getString() : std::string();
}

// A field of the order note: "%" and "#" written as "%25" and "%23", so a login id or player
// name can neither add a field nor be read back as another.
std::string noteField(const std::string& text)
{
    // Works on one character at a time, so the "%" it writes is not escaped again: "a#b%" becomes
    // "a%23b%25".
    std::string field;
    for (char c : text) {
        if (c == '%') {
            field += "%25";
        } else if (c == '#') {
            field += "%23";
        } else {
            field += c;
        }
    }
    return field;
}

// The leading decimal digits as `atoi` reads them (0 when none), without its overflow.
long leadingInteger(const std::string& text)
{
    // "1abc" gives 1, while "abc" and an empty text give 0. A number too large for long stops at
    // the limit of the type.
    const char* start = text.c_str();
    char* end = nullptr;
    long value = std::strtol(start, &end, 10);
    return end == start ? 0 : value;
}

}  // namespace

// --- Free helpers -----------------------------------------------------------------------------

jobject getRunActivity()
{
    // The result is a JNI local reference that the caller has to delete, or null when the call
    // fails.
    return engine::JniHelper::callStaticObjectMethod(kBridgeClass, "runActivity", "()Ljava/lang/Object;");
}

// Gives 32 lower-case hex digits. Null or empty input gives an empty string, not the digest of
// nothing, and so does a failed digest.
std::string stringFromMD5(const char* text)
{
    if (!text || !*text) return std::string();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text, std::strlen(text), digest, &length, EVP_md5(), nullptr) != 1) {
        engine::log("md5: the digest failed");
        return std::string();
    }
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: a byte of 0x3F is written as "3" and then "f".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return hex;
}

// Goes through the C string, so text after an embedded zero byte is not hashed.
std::string stringFromMD5(const std::string& text)
{
    return stringFromMD5(text.c_str());
}

std::string sessionTicket(const std::string& uid, int serverId, const std::string& timeStamp,
                          const std::string& salt)
{
    // The order of the parts is fixed. For uid "7", server 3 and time stamp "100", the hashed text
    // is "7731000" followed by the digest of the salt. Since that digest is itself hex text, the
    // outer hash takes 32 characters of it, not 16 bytes.
    return stringFromMD5(uid + uid + std::to_string(serverId) + timeStamp + "0" + stringFromMD5(salt));
}

// --- Life cycle -------------------------------------------------------------------------------

WKThirdPartyUtilityManager* WKThirdPartyUtilityManager::sharedInstance()
{
    if (!gInstance) {
        // The pointer is set before init runs, so a call to sharedInstance during init finds this
        // object instead of building a second one.
        gInstance = new WKThirdPartyUtilityManager();
        engine::registerSingleton(&WKThirdPartyUtilityManager::killInstance);
        gInstance->init();
    }
    return gInstance;
}

// The global pointer is cleared before the release, so code that runs during the destruction
// cannot pick up the dying object.
void WKThirdPartyUtilityManager::killInstance()
{
    WKThirdPartyUtilityManager* instance = gInstance;
    gInstance = nullptr;
    if (instance) instance->release();
}

WKThirdPartyUtilityManager::WKThirdPartyUtilityManager() = default;

WKThirdPartyUtilityManager::~WKThirdPartyUtilityManager()
{
    // Requests carry this object as their target; cancelling them keeps a late reply from reaching
    // an object that is gone.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

bool WKThirdPartyUtilityManager::init()
{
    // The outcome of the call is not checked and init reports success either way. If the Java side
    // is not there, isSdkLogin answers false later on.
    engine::JniHelper::callStaticVoidMethod(kBridgeClass, "initSDK", "()V");
    return true;
}

// --- Properties -------------------------------------------------------------------------------

engine::String* WKThirdPartyUtilityManager::getPlayerLoginName() const
{
    return playerLoginName_;
}

void WKThirdPartyUtilityManager::setPlayerLoginName(engine::String* name)
{
    playerLoginName_ = name;
}

engine::String* WKThirdPartyUtilityManager::getPlayerLoginID() const
{
    return playerLoginID_;
}

// Set when the SDK reports a login. The handshake and the purchase notes read it through textOf,
// so no id and an empty id look the same to them.
void WKThirdPartyUtilityManager::setPlayerLoginID(engine::String* uid)
{
    playerLoginID_ = uid;
}

engine::String* WKThirdPartyUtilityManager::getServerURL() const
{
    return serverURL_;
}

void WKThirdPartyUtilityManager::setServerURL(engine::String* url)
{
    serverURL_ = url;
}

engine::String* WKThirdPartyUtilityManager::getServerName() const
{
    return serverName_;
}

void WKThirdPartyUtilityManager::setServerName(engine::String* name)
{
    serverName_ = name;
}

engine::String* WKThirdPartyUtilityManager::getUpdateUrl() const
{
    return updateUrl_;
}

void WKThirdPartyUtilityManager::setUpdateUrl(engine::String* url)
{
    updateUrl_ = url;
}

engine::String* WKThirdPartyUtilityManager::getOrderID() const
{
    return orderID_;
}

void WKThirdPartyUtilityManager::setOrderID(engine::String* id)
{
    orderID_ = id;
}

// --- Platform SDK calls -----------------------------------------------------------------------

void WKThirdPartyUtilityManager::callVoid(const char* method)
{
    // One name serves as log entry and as Java method, so it has to be the exact name of a static
    // method without arguments or result.
    logCall(method);
    engine::JniHelper::callStaticVoidMethod(kBridgeClass, method, "()V");
}

void WKThirdPartyUtilityManager::showLoginPanel()
{
    logCall("showLoginPanel");
    // Does not use callVoid because the Java method has a different name from the logged one.
    engine::JniHelper::callStaticVoidMethod(kBridgeClass, "showLogin", "()V");
}

void WKThirdPartyUtilityManager::switchAccount()
{
    callVoid("switchAccount");
}

void WKThirdPartyUtilityManager::cancelAutoLogin()
{
    callVoid("cancelAutoLogin");
}

void WKThirdPartyUtilityManager::enterPlatform()
{
    callVoid("enterPlatform");
}

void WKThirdPartyUtilityManager::userFeedback()
{
    callVoid("userFeedback");
}

void WKThirdPartyUtilityManager::enterAppBBS()
{
    callVoid("enterAppBBS");
}

void WKThirdPartyUtilityManager::antiAddiction()
{
    callVoid("antiAddiction");
}

void WKThirdPartyUtilityManager::pause()
{
    // Polling runs exactly while a player is in the game; off, the poll sends nothing.
    WKChatPanel::currentChatPanel()->getChatLog();
    callVoid("pause");
}

void WKThirdPartyUtilityManager::keyBackClicked()
{
    logCall("keyBackClicked");
    jobject activity = getRunActivity();
    // Without a running activity there is nothing to pass the key to, and the call is dropped.
    if (!activity) return;
    engine::JniHelper::callVoidMethod(activity, kActivityClass, "keyBackClicked", "()V");
    // Local references stay in use until native code returns to Java, so this one is given back as
    // soon as the call is done.
    engine::JniHelper::deleteLocalRef(activity);
}

bool WKThirdPartyUtilityManager::isSdkLogin()
{
    // Fails closed: a Java side that cannot answer (the look-up or the call logs why) has no
    // logged-in player.
    jobject activity = getRunActivity();
    if (!activity) return false;
    // The optional keeps "could not ask" apart from "answered no" up to the return, where both
    // become false.
    std::optional<bool> answer = engine::JniHelper::callBooleanMethod(activity, kActivityClass, "isSdkLogin", "()Z");
    engine::JniHelper::deleteLocalRef(activity);
    return answer.value_or(false);
}

// Falls back to "0", so the version check sends a value even when Java gives none.
engine::String* WKThirdPartyUtilityManager::getVersion()
{
    std::optional<std::string> version =
        engine::JniHelper::callStaticStringMethod(kBridgeClass, "getVersion", "()Ljava/lang/String;");
    if (!version || version->empty()) return engine::String::create("0");
    return engine::String::create(*version);
}

// Only the digest of the device id leaves this method. Without an id the result is empty, because
// stringFromMD5 gives nothing for an empty text.
std::string WKThirdPartyUtilityManager::getDeviceIdentifier()
{
    std::optional<std::string> id =
        engine::JniHelper::callStaticStringMethod(kBridgeClass, "getDeviceID", "()Ljava/lang/String;");
    return stringFromMD5(id.value_or(std::string()));
}

std::string WKThirdPartyUtilityManager::getMD5(const char* text)
{
    return stringFromMD5(text);
}

void WKThirdPartyUtilityManager::purchaseAction()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Five fields divided by "#": login id, server, channel, player id and player name. Login id
    // "u#1" on server 3 with player 42 named "Li" starts "u%231#3#" and ends "#42#Li". Without a
    // player record the last two are 0 and empty, so the number of fields stays the same.
    engine::String* note = engine::String::createWithFormat(
        "%s#%d#%s#%d#%s", noteField(textOf(playerLoginID_)).c_str(), serverID_, kChannelTag,
        player ? player->getPlayerid() : 0, player ? noteField(textOf(player->getPlayername())).c_str() : "");
    // The note names the player; the log keeps only what identifies no one.
    engine::log("cpp note = server %d, channel %s", serverID_, kChannelTag);
    startPurchase(note->getString());
}

void WKThirdPartyUtilityManager::purchaseAction(unsigned amount)
{
    // A shorter note than the one above: no player, and the amount follows the channel after a
    // space, not a "#".
    engine::String* note = engine::String::createWithFormat("%s#%d#%s %u", noteField(textOf(playerLoginID_)).c_str(),
                                                            serverID_, kChannelTag, amount);
    engine::log("cpp note = server %d, channel %s, amount %u", serverID_, kChannelTag, amount);
    startPurchase(note->getString());
}

void WKThirdPartyUtilityManager::startPurchase(const std::string& note)
{
    logCall("purchaseAction");
    // The purchase is remembered only if the Java call went through; otherwise a later paid report
    // could be matched with one that never started.
    if (!engine::JniHelper::callStaticVoidMethod(kBridgeClass, "purchase", "(Ljava/lang/String;)V", {note})) return;
    // Wide sum: the record's numbers come from the server.
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    const long long gold = player ? static_cast<long long>(player->getUser_gold()) + player->getSys_gold() : 0;
    // Cut to the range of int after adding: 2,000,000,000 and 1,000,000,000 make 3,000,000,000,
    // which is stored as 2,147,483,647.
    goldBought_ = static_cast<int>(std::clamp<long long>(gold, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    // At the limit the oldest entry makes room. New ones go to the end, so the front is the
    // oldest, which sdkPaySuccess relies on.
    if (pendingPurchases_.size() == kPendingPurchaseLimit) pendingPurchases_.erase(pendingPurchases_.begin());
    pendingPurchases_.push_back({note, goldBought_});
}

void WKThirdPartyUtilityManager::sdkPaySuccess(const std::string& order, const std::string& note)
{
    // Checked before the pending list, so a repeated report does not use up another purchase that
    // is still waiting. An empty order number cannot be recognised again and skips this test.
    if (!order.empty() && paidOrders_.count(order)) {
        engine::log("payment: order reported paid again, shown once");
        return;
    }
    // The order is not entered in paidOrders_ on this path.
    if (pendingPurchases_.empty()) {
        engine::log("payment: a paid order without a purchase of this run, nothing shown");
        return;
    }
    // The purchase with the order's own note, else the oldest: a platform may hand back no note.
    auto purchase = std::find_if(pendingPurchases_.begin(), pendingPurchases_.end(),
                                 [&note](const PendingPurchase& pending) { return pending.note == note; });
    if (purchase == pendingPurchases_.end()) purchase = pendingPurchases_.begin();
    // Copied out first, because erasing the entry makes the iterator invalid.
    const int goldBefore = purchase->goldBefore;
    pendingPurchases_.erase(purchase);
    if (!order.empty()) {
        // Keeps the set within its limit by emptying it whole; this order is then the first of the
        // new set, and the earlier ones are no longer known.
        if (paidOrders_.size() == kPaidOrderLimit) paidOrders_.clear();
        paidOrders_.insert(order);
    }
    showRechargeResult(goldBefore);
}

void WKThirdPartyUtilityManager::pushNotification(const std::string& key, long long delayMs, const std::string& text)
{
    // The Java side reads the delay as a 32-bit int: a longer one would wrap into the past.
    long long clamped = delayMs;
    if (clamped < 0) clamped = 0;
    // The largest delay is 2,147,483,647 ms, a little under 25 days. One of 30 days, 2,592,000,000
    // ms, is shortened to that.
    if (clamped > std::numeric_limits<int32_t>::max()) clamped = std::numeric_limits<int32_t>::max();
    logCall("pushNotification " + key);
    // The Java method takes three strings, so the delay is sent as decimal text.
    engine::JniHelper::callStaticVoidMethod(kBridgeClass, "pushNotification",
                                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                            {key, std::to_string(clamped), text});
}

void WKThirdPartyUtilityManager::sdkStartPic(engine::Node* node)
{
    logCall("sdkStartPic");
    if (!node) return;
    engine::Sprite* picture = engine::Sprite::create(kStartPicture);
    if (!picture) return;
    // Covers the node for three seconds and takes the touches meanwhile, so nothing beneath it is
    // pressed by accident; then it removes itself.
    picture->setSwallowsTouches(true);
    picture->setScale(getMaxWinScaleSize());
    engine::Size window = engine::Director::getInstance()->getWinSize();
    picture->setPosition(window.width / 2, window.height / 2);
    node->addChild(picture, kStartPictureZ);
    picture->runAction(engine::Sequence::create(engine::DelayTime::create(kStartPictureSeconds),
                                                engine::RemoveSelf::create(), nullptr));
}

void WKThirdPartyUtilityManager::openBrowerWithURL(const char* url)
{
    // A null address is tested as an empty one, so it needs no case of its own.
    if (!isWebURL(url ? url : "")) {
        engine::log("bridge: browser not opened, not an http or https URL (%s)", url ? url : "null");
        return;
    }
    logCall("openBrowerWithURL");
    engine::JniHelper::callStaticVoidMethod(kEngineActivityClass, "openBrowerWithURL", "(Ljava/lang/String;)V",
                                            {url});
}

// --- Targets of the SDK's callbacks ------------------------------------------------------------

engine::Node* WKThirdPartyUtilityManager::topLayer() const
{
    // Gives null without a main scene or without the tagged layer; both callers then do nothing or
    // answer false.
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getChildByTag(kTopLayerTag) : nullptr;
}

void WKThirdPartyUtilityManager::sdkFinishLogging(const char* loginName, const char* uid)
{
    logCall("sdkFinishLogging");
    // The id and the name must be stored before enableStartBtn(true), which makes the start screen
    // send its requests with that id. Null texts become empty strings.
    setPlayerLoginID(engine::String::create(uid ? uid : ""));
    setPlayerLoginName(engine::String::create(loginName ? loginName : ""));
    enableStartBtn(true);
}

void WKThirdPartyUtilityManager::startGameCallBack()
{
    logCall("startGameCallBack");
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return;
    main->addChatPanel();
    main->showLoginView(true);
}

void WKThirdPartyUtilityManager::leaveGameCallBack()
{
    logCall("leaveGameCallBack");
    // Polling stops before the logout is sent. The scene itself leaves the game only when the
    // reply tagged kLoginOutTag arrives without an error, in requestDidFinish.
    WKChatPanel::currentChatPanel()->stopGettingChatLog();
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "login", "loginOut", nullptr, kLoginOutTag,
                                                                 true);
}

void WKThirdPartyUtilityManager::leaveComplatformUI()
{
    logCall("leaveComplatformUI");
    // Nothing is asked for a player who is not logged in, nor while the splash view is still in
    // the top layer.
    if (!isSdkLogin() || isInSplashView()) return;
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", kPlayerInfoTag, nullptr,
                                                                 kPlayerInfoTag, true);
}

void WKThirdPartyUtilityManager::enableStartBtn(bool flag)
{
    // With true, start screens in the top layer are enabled and load their lists, and splash views
    // are removed. With false, splash views stay.
    logCall(flag ? "enableStartBtn true" : "enableStartBtn false");
    engine::Node* top = topLayer();
    if (!top) return;
    // A removal shifts the later children down, so the index moves on only past a kept child.
    size_t i = 0;
    while (i < top->getChildren().size()) {
        engine::Node* child = top->getChildren()[i];
        if (auto* start = dynamic_cast<WKStartFilmView*>(child)) {
            start->enableStartBtn(flag);
        } else if (flag && dynamic_cast<WKSplashView*>(child)) {
            child->removeFromParent();
            continue;
        }
        ++i;
    }
}

bool WKThirdPartyUtilityManager::isInSplashView()
{
    // Looks for the view by its type, so its tag and its place in the layer do not matter.
    engine::Node* top = topLayer();
    if (!top) return false;
    for (engine::Node* child : top->getChildren()) {
        if (dynamic_cast<WKSplashView*>(child)) return true;
    }
    return false;
}

void WKThirdPartyUtilityManager::purchaseSuccess(const char* order, const char* product, double price,
                                                 const char* currency, double amount, const char* note)
{
    (void)product;
    (void)price;
    (void)currency;
    (void)amount;
    // Only the order number and the note are used; the product, price, currency and amount from
    // the SDK have no influence on what is shown.
    logCall("purchaseSuccess");
    // The platform has the money: the player sees what the purchase brought.
    sdkPaySuccess(order ? order : "", note ? note : "");
}

void WKThirdPartyUtilityManager::startGettingChatLog()
{
    logCall("startGettingChatLog");
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    // The delay runs as an action on the chat panel, so the first poll comes 0.1 seconds later and
    // not within this call.
    chat->runAction(engine::Sequence::create(
        engine::DelayTime::create(kChatPollDelay),
        engine::CallFunc::create(chat, engine::selector<engine::CallFuncSelector>(&WKChatPanel::startGettingChatLog)),
        nullptr));
}

// --- Replies ------------------------------------------------------------------------------------

WKAlertPanel* WKThirdPartyUtilityManager::showAlert(const std::string& text)
{
    engine::log("bridge: alert (%s)", text.c_str());
    WKAlertPanel* alert = WKAlertPanel::create(text, false);
    if (alert) alert->show();
    // May be null, so a caller that wants to attach something to the alert has to test it.
    return alert;
}

void WKThirdPartyUtilityManager::requestDidFinish(const char* tag, engine::Dictionary* result, const char* error)
{
    (void)result;
    // An error ends the handling whatever the tag is. A failed logout therefore shows its message
    // and the player stays in the game.
    if (error && *error) {
        showAlert(error);
        return;
    }
    if (tag && std::strcmp(tag, kLoginOutTag) == 0) {
        logCall("loginOut done");
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->leaveGame();
    }
}

void WKThirdPartyUtilityManager::requestDidFinishWithString(const char* tag, const std::string& text,
                                                            const char* error)
{
    if (!tag) return;
    if (std::strcmp(tag, kRegisterTag) == 0) {
        onRegistered(text, error);
    } else if (std::strcmp(tag, kSessionTag) == 0) {
        onSessionOpened(text, error);
    } else if (std::strcmp(tag, kVersionTag) == 0) {
        // The error is not passed on: an unanswered version check has an empty body, and
        // onVersionInfo ends quietly on that.
        onVersionInfo(text);
    }
}

// --- Login handshake ----------------------------------------------------------------------------

void WKThirdPartyUtilityManager::loginIntoDefaultGameServer()
{
    // The default game-command URL ends in "root/"; the server's base is what comes before it.
    std::string base = kDefaultGameURL;
    const std::string root = "root/";
    // The length is tested first because the subtraction is unsigned and would wrap for a shorter
    // text. "a/root/" becomes "a/"; the last slash stays, since onRegistered adds
    // "root/start.action" directly behind it.
    if (base.size() >= root.size() && base.compare(base.size() - root.size(), root.size(), root) == 0) {
        base.erase(base.size() - root.size());
    }
    didSelectGameServer(1, base.c_str(), kDefaultServerName);
}

void WKThirdPartyUtilityManager::didSelectGameServer(int serverId, const char* serverUrl, const char* serverName)
{
    // Checked before anything is stored, so a bad address leaves the earlier server in place.
    if (!isWebURL(serverUrl ? serverUrl : "")) {
        engine::log("login: game server not chosen, its URL is not a plain http or https address (id %d)", serverId);
        showAlert(kBadServerText);
        return;
    }
    // Stored before the request goes out, because onRegistered builds the next URL and the ticket
    // from these members, not from the reply.
    setServerID(serverId);
    setServerURL(engine::String::create(serverUrl));
    setServerName(engine::String::create(serverName ? serverName : ""));
    chooseServer();

    const std::string uid = textOf(playerLoginID_);
    // The platform id goes out twice, as user id and as account. Values that may hold special
    // characters are percent-encoded; the server number cannot.
    const std::string url = std::string(kLoginSiteURL) + "register_jw.php?userid=" + percentEncode(uid) +
                            "&account=" + percentEncode(uid) + "&gsnumber=" + std::to_string(serverId) +
                            "&platform=iPad&udid=" + percentEncode(getDeviceIdentifier()) +
                            "&mixflag=" + percentEncode(kChannelTag);
    WKActivityIndicator::sharedIndicator()->show(false);
    WKWebServiceClient::sharedInstance()->sendRequest(url, this, false, kRegisterTag);
}

void WKThirdPartyUtilityManager::reconnectLastGameServer()
{
    // textOf makes copies that live until the call is over, so the pointers stay valid while
    // didSelectGameServer replaces the stored strings they came from.
    didSelectGameServer(serverID_, textOf(serverURL_).c_str(), textOf(serverName_).c_str());
}

// tag and why go only to the log; the player sees error, or a general text if there is none. What
// follows depends on whether the loading screen was up: if so, the login screens come back, at
// once or after the alert is closed; if not, the alert is all.
void WKThirdPartyUtilityManager::loginFailed(const char* tag, const char* why, const char* error)
{
    engine::log("login: %s (%s)", why, tag);
    std::string message = error && *error ? error : kLoginFailedText;
    // A server chosen from the start screen left the loading screen in its place: it goes now,
    // and the login screens come back once the player has read why (an alert about logging in
    // clears the top layer when accepted).
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    const bool loading = main && main->getTopLayer()->getChildByTag(TarvoMainScene::kWaitFilmViewTag);
    if (loading) main->removeWaitFileView();
    // The web client has already told the player about these two, so no second alert is shown.
    if (message == kUnreachableText || message == kNotFoundText) {
        if (loading) backToLoginScreens();
        return;
    }
    WKAlertPanel* alert = showAlert(message);
    if (!loading) return;
    // Without an alert there is nothing whose closing could bring the login screens back, so it is
    // done here.
    if (!alert) {
        backToLoginScreens();
        return;
    }
    alert->setPanelCloseTarget(this);
    alert->setPanelCloseHandler(engine::selector<engine::CallFuncSelector>(&WKThirdPartyUtilityManager::backToLoginScreens));
}

void WKThirdPartyUtilityManager::backToLoginScreens()
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showLoginView(true);
}

// Second step of the handshake. Each check guards the next: a body, a JSON object with content, an
// accepted registration, a usable time stamp. The first that fails ends the login, and no request
// goes to the game server.
void WKThirdPartyUtilityManager::onRegistered(const std::string& body, const char* error)
{
    if (body.empty()) {
        loginFailed(kRegisterTag, "registration unanswered", error);
        return;
    }
    engine::Dictionary* reply = engine::JsonConverter::sharedConverter()->dictionaryFrom(body);
    if (!reply || reply->count() == 0) {
        loginFailed(kRegisterTag, "registration reply is not a JSON object", nullptr);
        return;
    }
    if (reply->valueForKey("loginres")->getString() != "rec_succ") {
        loginFailed(kRegisterTag, "registration refused", nullptr);
        return;
    }
    // The stamp has to be a JSON number; one written as a string fails the cast and the login is
    // given up.
    auto* stamp = dynamic_cast<engine::Double*>(reply->objectForKey("tstamp"));
    // Written as a negated range so that NaN is refused as well: its comparisons are false, and
    // "less than 0 or too large" would let it through.
    if (!stamp || !(stamp->getValue() >= 0 && stamp->getValue() < kLargestTimeStamp)) {
        loginFailed(kRegisterTag, "registration reply has no numeric time stamp", nullptr);
        return;
    }
    char timeStamp[32];
    // "%.0f" writes plain digits without an exponent or a fraction. Below the limit that is at
    // most 16 digits, so 32 bytes are enough. The same text goes into the URL and into the ticket,
    // so the two cannot differ by rounding.
    std::snprintf(timeStamp, sizeof timeStamp, "%.0f", stamp->getValue());

    const std::string uid = textOf(playerLoginID_);
    const std::string url = textOf(serverURL_) + "root/start.action?tstamp=" + percentEncode(timeStamp) +
                            "&accid=" + percentEncode(uid) + "&accname=" + percentEncode(uid) +
                            "&serverid=" + std::to_string(serverID_) + "&ticket=" +
                            sessionTicket(uid, serverID_, timeStamp, kTicketSalt) + "&fcm=0&mixflag=" +
                            percentEncode(kChannelTag);
    WKWebServiceClient::sharedInstance()->sendRequest(url, this, false, kSessionTag);
}

void WKThirdPartyUtilityManager::onSessionOpened(const std::string& body, const char* error)
{
    // Only an HTTP 200 without a body opens the session; an empty body that comes with an
    // error text is a failed transfer.
    if (!body.empty()) {
        loginFailed(kSessionTag, "game server refused the session", nullptr);
        return;
    }
    if (error && *error) {
        loginFailed(kSessionTag, "session request failed", error);
        return;
    }
    // Saved only now that the session is open, so a failed login does not replace the last server
    // that worked. The flush writes the values out before the player's data is asked for.
    engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
    defaults->setStringForKey("mix_player_id", textOf(playerLoginID_));
    defaults->setIntegerForKey("server_id", serverID_);
    defaults->setStringForKey("server_url", textOf(serverURL_));
    defaults->flush();
    WKLoginView::sharedInstance()->getPlayerInfo();
}

void WKThirdPartyUtilityManager::logCall(std::string call)
{
    // The newest calls only: the log is there to be looked at, not to grow with the session.
    if (callLog_.size() >= kCallLogLimit) callLog_.erase(callLog_.begin());
    callLog_.push_back(std::move(call));
}

// --- Version check ------------------------------------------------------------------------------

void WKThirdPartyUtilityManager::sdkUpdate()
{
    logCall("sdkUpdate");
    const std::string url = std::string(kLoginSiteURL) + "version.php?ver=" + percentEncode(textOf(getVersion())) +
                            "&country=cn&device=android&&mixflag=" + percentEncode(kChannelTag);
    WKWebServiceClient::sharedInstance()->sendRequest(url, this, false, kVersionTag);
}

void WKThirdPartyUtilityManager::onVersionInfo(const std::string& body)
{
    if (body.empty()) return;
    engine::Dictionary* reply = engine::JsonConverter::sharedConverter()->dictionaryFrom(body);
    if (!reply) return;
    // Only a text counts: the site writes its flags as JSON strings.
    auto* result = dynamic_cast<engine::String*>(reply->objectForKey("result"));
    if (!result || leadingInteger(result->getString()) != 1) return;
    const std::string match = reply->valueForKey("match")->getString();
    // "2" gives an alert without a way to decline, "0" one that can be declined; with another
    // value nothing is shown and the stored address stays as it was.
    if (match == "2") {
        showUpdateAlert(kForcedUpdateText, false);
    } else if (match == "0") {
        showUpdateAlert(kOptionalUpdateText, true);
    } else {
        return;
    }
    // Set after the alert is shown, which is early enough: the address is read only when the
    // player accepts.
    setUpdateUrl(engine::String::create(reply->valueForKey("url")->getString()));
}

void WKThirdPartyUtilityManager::sdkUpdateYes()
{
    // The address comes from the reply, so it passes through the http and https check in
    // openBrowerWithURL; a missing one ends there as an empty text.
    openBrowerWithURL(textOf(updateUrl_).c_str());
}

void WKThirdPartyUtilityManager::sdkUpdateNo() {}

void WKThirdPartyUtilityManager::showUpdateAlert(const std::string& text, bool optional)
{
    const engine::ControlSelector accept =
        engine::selector<engine::ControlSelector>(&WKThirdPartyUtilityManager::updateAccepted);
    WKAlertPanel* alert =
        optional ? WKAlertPanel::create(
                       text, this, accept,
                       engine::selector<engine::ControlSelector>(&WKThirdPartyUtilityManager::updateDeclined))
                 : WKAlertPanel::create(text, false, this, accept, false);
    if (!alert) return;
    alert->show();
    // Set for both kinds of alert, so accepting the update is not meant to close it.
    alert->setIsYesClose(false);
}

void WKThirdPartyUtilityManager::updateAccepted(engine::Object*, unsigned)
{
    sdkUpdateYes();
}

void WKThirdPartyUtilityManager::updateDeclined(engine::Object*, unsigned)
{
    sdkUpdateNo();
}

// --- Hooks kept for the platform ----------------------------------------------------------------

void WKThirdPartyUtilityManager::enterUserCenter() {}

// didSelectGameServer calls this once the new server is stored and before the registration is
// sent; here it has nothing to do.
void WKThirdPartyUtilityManager::chooseServer() {}

void WKThirdPartyUtilityManager::createRole(const char* serverIdText, const char* loginName)
{
    (void)loginName;
    // Only a trace in the call log; a null id is written as an empty text.
    logCall(std::string("createRole ") + (serverIdText ? serverIdText : ""));
}

void WKThirdPartyUtilityManager::playerEnterGame(int serverId, const char* serverName, const char* playerName,
                                                 int level)
{
    (void)serverId;
    (void)serverName;
    (void)playerName;
    (void)level;
}

void WKThirdPartyUtilityManager::playerLevelChanged(int level)
{
    (void)level;
}

int WKThirdPartyUtilityManager::getSysVersion()
{
    return 0;
}

// Does nothing here; the start screen requests the list itself in WKStartFilmView::loadServerList.
void WKThirdPartyUtilityManager::getServerList() {}
