// The platform bridge: the game's one gateway to the app's Java side and the platform SDK, the
// keeper of the platform login and the chosen game server, and the login-site handshake.
#pragma once

#include "core/ClientProtocol.h"

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <jni.h>

#include <set>
#include <string>
#include <vector>

namespace engine {
class Node;
class String;
}  // namespace engine

class WKAlertPanel;

// The activity object the bridge class hands out (a local reference for the caller to delete),
// or null when the bridge class or its `runActivity` is missing.
jobject getRunActivity();

// The MD5 digest of the text's bytes as 32 lower-case hexadecimal characters; "" for a null or
// empty text (not the digest of the empty text).
std::string stringFromMD5(const char* text);
std::string stringFromMD5(const std::string& text);

// The game-server session ticket: the MD5 (lower-case hex) of the uid, the uid again, the
// server id in decimal, the time stamp text, "0" and the MD5 of the salt, with no separators.
std::string sessionTicket(const std::string& uid, int serverId, const std::string& timeStamp,
                          const std::string& salt);

class WKThirdPartyUtilityManager : public engine::Object, public ClientProtocol {
public:
    // The one bridge, made on first use (its `init` calls the SDK's `initSDK`); never null.
    static WKThirdPartyUtilityManager* sharedInstance();
    static void killInstance();

    WKThirdPartyUtilityManager();
    ~WKThirdPartyUtilityManager() override;
    bool init();

    // What the platform login delivered: the account name and the platform user id (uid).
    virtual engine::String* getPlayerLoginName() const;
    virtual void setPlayerLoginName(engine::String* name);
    virtual engine::String* getPlayerLoginID() const;
    virtual void setPlayerLoginID(engine::String* uid);
    // The chosen game server's base URL (ending in "/"); null before any server was chosen.
    virtual engine::String* getServerURL() const;
    virtual void setServerURL(engine::String* url);
    virtual engine::String* getServerName() const;
    virtual void setServerName(engine::String* name);
    // The download link of a newer app version.
    virtual engine::String* getUpdateUrl() const;
    virtual void setUpdateUrl(engine::String* url);
    virtual engine::String* getOrderID() const;
    virtual void setOrderID(engine::String* id);
    virtual int getServerID() const { return serverID_; }
    virtual void setServerID(int id) { serverID_ = id; }
    virtual bool getIsDoneLoginOut() const { return isDoneLoginOut_; }
    virtual void setIsDoneLoginOut(bool done) { isDoneLoginOut_ = done; }
    virtual bool getIsPlayerLogin() const { return isPlayerLogin_; }
    virtual void setIsPlayerLogin(bool login) { isPlayerLogin_ = login; }
    // The player's gold (paid plus system) when the latest purchase was started.
    virtual int getGoldBought() const { return goldBought_; }
    virtual void setGoldBought(int gold) { goldBought_ = gold; }
    virtual bool getIsPurchase() const { return isPurchase_; }
    virtual void setIsPurchase(bool purchase) { isPurchase_ = purchase; }

    // Login-site replies: "pre mix login", "mix login" and "version info".
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override;
    // Game replies of "loginOut" and "getPlayerInfoByUserId": an error text is shown to the player.
    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override;

    // --- Platform SDK calls (each a no-op when the Java side lacks the method) ---
    void showLoginPanel();
    void switchAccount();
    void cancelAutoLogin();
    void enterPlatform();
    void userFeedback();
    void enterAppBBS();
    void antiAddiction();
    // The app came back: one chat poll when a player is in the game, then the SDK's pause hook.
    void pause();
    // Hands the device back key to the app's activity.
    void keyBackClicked();
    // Whether the player is logged in to the platform; false when the Java side cannot say.
    bool isSdkLogin();
    // The app version text ("0" when the Java side cannot say), autoreleased.
    engine::String* getVersion();
    // The MD5 of the Java device id; "" when the Java side gives none.
    std::string getDeviceIdentifier();
    std::string getMD5(const char* text);
    // A full purchase: hands the purchase note to the SDK and, once it took it, keeps the
    // purchase pending with the gold total of now.
    void purchaseAction();
    // The same for a purchase of `amount`.
    void purchaseAction(unsigned amount);
    // A paid order: the recharge result panel measured from the gold total of the pending
    // purchase with the same note (the oldest one when none has it), which is then no longer
    // pending. Nothing when no purchase of this run is pending or `order` was reported before.
    void sdkPaySuccess(const std::string& order = std::string(), const std::string& note = std::string());
    // Schedules a local notification (delay in milliseconds, clamped to 0 .. 2^31 - 1, the
    // most the Java side takes).
    void pushNotification(const std::string& key, long long delayMs, const std::string& text);
    // The platform's start picture "sdk/kx.png" over `node` (z 100) for 3 s, swallowing touches;
    // nothing when the picture does not load.
    void sdkStartPic(engine::Node* node);
    // Opens an http or https URL in the device's browser; any other text is refused with a log line.
    void openBrowerWithURL(const char* url);

    // --- Targets of the SDK's callbacks (the JNI exports) ---
    void sdkFinishLogging(const char* loginName, const char* uid);
    void startGameCallBack();
    void leaveGameCallBack();
    void leaveComplatformUI();
    // Start screens on the top layer get their start button set to `flag`; when `flag` is set
    // the platform login has finished and every splash screen there is removed.
    void enableStartBtn(bool flag);
    // True when a splash screen lies on the main scene's top layer; false without a main scene.
    bool isInSplashView();
    // A purchase the SDK reports as paid: the recharge result panel.
    void purchaseSuccess(const char* order, const char* product, double price, const char* currency,
                         double amount, const char* note);
    // After 0.1 s the chat panel starts its periodic poll.
    void startGettingChatLog();

    // --- Login handshake ---
    // The default game server (id 1, "一区").
    void loginIntoDefaultGameServer();
    // Keeps the server and registers the platform user for it with the login site; a server
    // whose URL is not a plain http or https address is refused with a message.
    void didSelectGameServer(int serverId, const char* serverUrl, const char* serverName);
    // The handshake again on the server kept in the bridge.
    void reconnectLastGameServer();

    // --- Version check ---
    // Asks the login site whether a newer app exists; returns at once.
    void sdkUpdate();
    void sdkUpdateYes();
    void sdkUpdateNo();

    // Hooks kept for the platform; they do nothing.
    void enterUserCenter();
    void chooseServer();
    void createRole(const char* serverIdText, const char* loginName);
    void playerEnterGame(int serverId, const char* serverName, const char* playerName, int level);
    void playerLevelChanged(int level);
    int getSysVersion();
    void getServerList();

    // The newest bridge calls (at most `kCallLogLimit`), oldest first, each as its name
    // ("pushNotification" with the key after a space), so the start-up and life-cycle order
    // can be checked.
    static constexpr size_t kCallLogLimit = 64;
    const std::vector<std::string>& getCallLog() const { return callLog_; }

private:
    void onRegistered(const std::string& body, const char* error);
    void onSessionOpened(const std::string& body, const char* error);
    void onVersionInfo(const std::string& body);
    // Tells the player that the login stopped; HTTP failures the client already reports as
    // network trouble (no connection, 404) get no second message.
    void loginFailed(const char* tag, const char* why, const char* error);
    // The one-button alert, shown; null when it could not be made.
    WKAlertPanel* showAlert(const std::string& text);
    // The login screens again, after a failed login begun from the start screen.
    void backToLoginScreens();
    // The version alert: accept opens the update link and leaves the alert up, so it can be
    // opened again; the optional one also has a cancel.
    void showUpdateAlert(const std::string& text, bool optional);
    // The version alert's buttons.
    void updateAccepted(engine::Object* sender, unsigned controlEvents);
    void updateDeclined(engine::Object* sender, unsigned controlEvents);
    // Hands the note to the SDK and keeps the purchase pending once it took it.
    void startPurchase(const std::string& note);
    void callVoid(const char* method);
    void logCall(std::string call);
    engine::Node* topLayer() const;

    engine::Ref<engine::String> playerLoginName_;
    engine::Ref<engine::String> playerLoginID_;
    engine::Ref<engine::String> serverURL_;
    engine::Ref<engine::String> serverName_;
    engine::Ref<engine::String> updateUrl_;
    engine::Ref<engine::String> orderID_;
    int serverID_ = 0;
    bool isDoneLoginOut_ = false;
    bool isPlayerLogin_ = false;
    int goldBought_ = 0;
    bool isPurchase_ = false;
    // Purchases started and not yet reported paid, oldest first (at most the limit: an older
    // one the platform never reports is let go), and the orders already reported.
    struct PendingPurchase {
        std::string note;
        int goldBefore = 0;
    };
    static constexpr size_t kPendingPurchaseLimit = 16;
    static constexpr size_t kPaidOrderLimit = 256;
    std::vector<PendingPurchase> pendingPurchases_;
    std::set<std::string> paidOrders_;
    std::vector<std::string> callLog_;  // at most kCallLogLimit, oldest first
};
