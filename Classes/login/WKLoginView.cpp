/*
 * Runs the login from the account form to the running game as a chain of server requests, each
 * reply starting the next step. The login button sends the two fields; its reply saves them and
 * asks for the player. That reply opens the rename or role-choice screen on top, or stores the
 * player and asks for the extra information, whose reply shows the main view and destroys this
 * one. Errors of all these requests meet in one branch of requestDidFinish(), which opens the
 * role-creation screen when the account has no player yet. The view is a single shared object
 * reached through a global pointer.
 */
#include "login/WKLoginView.h"

#include "tutorial/WKGuideManager.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "login/WKLoginChangeRoleView.h"
#include "login/WKLoginChooseRoleView.h"
#include "login/WKRegistCreatRoleView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/loginScreenParts.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "login/loginHooks.h"
#include "social/WKChatPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/GameAnalytics.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"

#include <cstring>
#include <string>

namespace {

// Holds the reference that `new` gives in sharedInstance(), and killInstance() releases it. Being
// a raw pointer, it keeps nothing alive beyond that one reference, so code that runs across
// killInstance() needs a hold of its own.
WKLoginView* gLoginView = nullptr;

constexpr const char* kPlayerInfoCommand = "getPlayerInfoByUserId";
constexpr const char* kExtraInfoCommand = "getExtraInfo";
constexpr const char* kNoPlayerYet = "当前用户没有玩家信息,请创建";
constexpr const char* kWrongCredentials = "用户名或密码错误";
constexpr const char* kMissingCredentials = "请输入用户名和密码。";
constexpr const char* kRegistered = "注册成功！";
constexpr const char* kNoPlayerInReply = "未能取得玩家信息，请重新登录。";
// Every transport failure text of the game-command client ends with this request.
constexpr const char* kNetworkTroubleSign = "请检查网络后重试";
constexpr int kScreenZ = 2;

// The left edge is anchored at x = 125 and y is the field's middle, so a picture placed at the
// same y stands level with it.
engine::EditBox* createFormField(const char* placeholder, int tag, float y, engine::EditBoxDelegate* delegate)
{
    engine::EditBox* field = createNameField("login/login_editBg.png", engine::Size(287, 57), placeholder);
    if (!field) return nullptr;
    field->setTag(tag);
    field->setInputFlag(engine::EditBoxInputFlag::Sensitive);
    field->setAnchorPoint(engine::Point(0, 0.5f));
    field->setPosition(engine::Point(125, y));
    field->setDelegate(delegate);
    return field;
}

// The value is written to the protected store before it is deleted from the settings, so at each
// moment at least one place has been given it. The flush makes the deletion lasting; on later
// calls the setting is empty and only the store is read.
std::string savedPassword()
{
    engine::CredentialStore* store = engine::CredentialStore::sharedCredentialStore();
    engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
    // A clear-text password an earlier version left in the settings moves to the protected store.
    std::string clear = defaults->getStringForKey(WKLoginView::kSavedPasswordKey);
    if (!clear.empty()) {
        store->set(WKLoginView::kSavedPasswordKey, clear);
        defaults->deleteValueForKey(WKLoginView::kSavedPasswordKey);
        defaults->flush();
    }
    return store->get(WKLoginView::kSavedPasswordKey);
}

}  // namespace

WKLoginView* WKLoginView::sharedInstance()
{
    if (!gLoginView) {
        // The pointer is set before init() runs, so a call of sharedInstance() from inside init()
        // gets this object instead of building a second one.
        gLoginView = new WKLoginView();
        engine::registerSingleton(&WKLoginView::killInstance);
        gLoginView->init();
        gLoginView->setTag(kTag);
    }
    return gLoginView;
}

void WKLoginView::killInstance()
{
    // The global pointer is cleared before the view is taken down. A nested call then finds null
    // and returns, so the reference is released only once, and a later sharedInstance() builds a
    // new view.
    WKLoginView* view = gLoginView;
    gLoginView = nullptr;
    if (!view) return;
    view->removeFromParent();
    view->release();
}

const char* WKLoginView::getClassName() const
{
    return "WKLoginView";
}

bool WKLoginView::init()
{
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!WKView::init(engine::Rect(0, 0, win.width, win.height))) return false;
    setColor(engine::Color3B(0, 0, 0));
    setFillAlpha(100);
    // Starts empty, is replaced by the notices of the player reply, and is read when the extra
    // information arrives.
    setNoticDict(engine::Dictionary::create());

    const float scaleX = getWinScaleX();
    const float scaleY = getWinScaleY();
    const float minScale = getMinWinScaleSize();
    addPicture(this, "login/startFilm_pic_bg1.jpg", engine::Point(win.width / 2, win.height / 2),
               0.83f * getMaxWinScaleSize());
    if (engine::Sprite* logo = addPicture(this, "login/login_logo1.png",
                                          engine::Point(20 * scaleX, win.height - 20 * scaleY), minScale,
                                          engine::Point(0, 1))) {
        logo->setVisible(false);
    }
    if (engine::Sprite* logo = addPicture(this, "login/login_logo2.png",
                                          engine::Point(win.width - 20 * scaleX, 20 * scaleY), minScale,
                                          engine::Point(1, 0))) {
        logo->setVisible(false);
    }
    // The form holds the fields and buttons; without its picture an empty sprite stands in.
    engine::Sprite* form = addPicture(this, "login/login_quyu.png",
                                      engine::Point(win.width / 2, win.height / 2 - 135 * scaleY), minScale);
    if (!form) {
        form = engine::Sprite::create();
        if (!form) return false;
        form->setPosition(engine::Point(win.width / 2, win.height / 2 - 135 * scaleY));
        addChild(form);
    }
    setQuyuImg(form);

    if (engine::EditBox* name = createFormField("输入用户名", 1, 240, this)) {
        form->addChild(name);
        setNameField(name);
    }
    if (engine::EditBox* password = createFormField("输入密码", 2, 160, this)) {
        // Takes the place of the flag that createFormField() gave the field, so the typed text is
        // masked.
        password->setInputFlag(engine::EditBoxInputFlag::Password);
        form->addChild(password);
        setPasswordField(password);
    }
    addPicture(form, "login/login_pic_yonghuming.png", engine::Point(65, 240), 1);
    addPicture(form, "login/login_pic_mima.png", engine::Point(65, 160), 1);
    if (WKButton* login = createFormButton("login/login_btn_denglu.png", engine::Size(141, 57), this,
                                           engine::selector<engine::ControlSelector>(&WKLoginView::loginButtonAction))) {
        login->setAnchorPoint(engine::Point(0.5f, 0.5f));
        login->setPosition(engine::Point(330, 60));
        login->setTag(1);
        form->addChild(login, 2);
        setLoginButton(login);
    }
    if (WKButton* regist = createFormButton("login/login_btn_zhuce.png", engine::Size(141, 57), this,
                                            engine::selector<engine::ControlSelector>(&WKLoginView::registButtonAction))) {
        regist->setAnchorPoint(engine::Point(0.5f, 0.5f));
        regist->setPosition(engine::Point(110, 60));
        regist->setTag(2);
        form->addChild(regist, 2);
        setRegistButton(regist);
    }

    // The name comes from the plain settings and the password from the protected store. Both are
    // filled in last because the fields have to exist; with nothing saved the placeholders stay.
    std::string name = engine::UserDefault::sharedUserDefault()->getStringForKey(kSavedNameKey);
    if (!name.empty() && getNameField()) getNameField()->setText(name);
    std::string password = savedPassword();
    if (!password.empty() && getPasswordField()) getPasswordField()->setText(password);
    setSwallowsTouches(true);
    return true;
}

engine::EditBox* WKLoginView::getNameField() const { return nameField_.get(); }
void WKLoginView::setNameField(engine::EditBox* field) { nameField_ = field; }
engine::Sprite* WKLoginView::getQuyuImg() const { return quyuImg_.get(); }
void WKLoginView::setQuyuImg(engine::Sprite* form) { quyuImg_ = form; }
engine::EditBox* WKLoginView::getPasswordField() const { return passwordField_.get(); }
void WKLoginView::setPasswordField(engine::EditBox* field) { passwordField_ = field; }
WKButton* WKLoginView::getLoginButton() const { return loginButton_.get(); }
void WKLoginView::setLoginButton(WKButton* button) { loginButton_ = button; }
WKButton* WKLoginView::getRegistButton() const { return registButton_.get(); }
void WKLoginView::setRegistButton(WKButton* button) { registButton_ = button; }
engine::Dictionary* WKLoginView::getNoticDict() const { return noticDict_.get(); }
void WKLoginView::setNoticDict(engine::Dictionary* notices) { noticDict_ = notices; }

void WKLoginView::editBoxEditingDidBegin(engine::EditBox*) {}
void WKLoginView::editBoxEditingDidEnd(engine::EditBox*) {}
void WKLoginView::editBoxReturn(engine::EditBox*) {}

// Login and registration are locked together, so neither can be started while the other waits for
// its reply.
void WKLoginView::enableBtns(bool flag)
{
    if (getLoginButton()) getLoginButton()->setEnabled(flag);
    if (getRegistButton()) getRegistButton()->setEnabled(flag);
}

// True only when both buttons exist and are enabled; a form that lacks one of them counts as
// locked.
bool WKLoginView::areBtnsEnabled() const
{
    return getLoginButton() && getLoginButton()->isEnabled() && getRegistButton() && getRegistButton()->isEnabled();
}

// Looks for the closing request anywhere in the text, so the differing first parts of the failure
// messages do not matter. A failure text without that request is treated as a refusal by
// requestDidFinish().
bool WKLoginView::isNetworkTrouble(const std::string& error)
{
    return error.find(kNetworkTroubleSign) != std::string::npos;
}

// Both fields must exist, which the two button actions check before calling. The command name also
// serves as the tag, so requestDidFinish() tells "login" from "register" by the same string that
// was sent.
void WKLoginView::sendAccountCommand(const char* command)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(getNameField()->getText()), "userName");
    parameters->setObject(engine::String::create(getPasswordField()->getText()), "password");
    // The client percent-encodes every value and masks the password in its log.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", command, parameters, command, true);
}

void WKLoginView::loginButtonAction(engine::Object*, unsigned)
{
    playButtonSound();
    // The buttons are locked before anything is checked, so each way out that sends nothing has to
    // unlock them. After sending they stay locked until a reply unlocks them: an error does, while
    // a successful login goes on with them locked.
    enableBtns(false);
    if (!getNameField() || !getPasswordField() || getNameField()->getText().empty() ||
        getPasswordField()->getText().empty()) {
        enableBtns(true);
        showPlainAlert(kMissingCredentials);
        return;
    }
    sendAccountCommand("login");
    showLoadingScreen();
}

// Follows the same checks as the login but puts up no loading screen, because registration does
// not go on into the game: on success the form is unlocked and the player still has to press
// login.
void WKLoginView::registButtonAction(engine::Object*, unsigned)
{
    playButtonSound();
    enableBtns(false);
    if (!getNameField() || !getPasswordField() || getNameField()->getText().empty() ||
        getPasswordField()->getText().empty()) {
        enableBtns(true);
        showPlainAlert(kMissingCredentials);
        return;
    }
    sendAccountCommand("register");
}

// Needs a finished login, since the request carries no account of its own: its parameters are
// null. The reply returns under the command's name and is handled by onPlayerInfo().
void WKLoginView::getPlayerInfo()
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", kPlayerInfoCommand, nullptr,
                                                                 kPlayerInfoCommand, true);
}

// For failures that end the login: accepting the alert calls leaveGameAccepted(), which leaves the
// game through the main scene if there is one.
void WKLoginView::showLeavingAlert(const std::string& text)
{
    WKAlertPanel* alert = WKAlertPanel::create(
        text, false, this, engine::selector<engine::ControlSelector>(&WKLoginView::leaveGameAccepted), false);
    if (alert) alert->show();
}

void WKLoginView::leaveGameAccepted(engine::Object*, unsigned)
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->leaveGame();
}

// An error is handled by its text and not by its tag, so the same branch serves the login, the
// registration and both player requests. The order of the tests matters: a missing player is a
// normal step, network trouble lets the player try again, and only what is left leads to the alert
// that leaves the game.
void WKLoginView::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        enableBtns(true);
        std::string text = error;
        // A new account has no role on the server yet, and the server says so with an error text.
        // The creation screen opens above the form, and the loading screen goes so that it does
        // not cover the new one.
        if (text.find(kNoPlayerYet) != std::string::npos) {
            WKRegistCreatRoleView* create = WKRegistCreatRoleView::create();
            if (create) {
                create->setTargetView(this);
                setVisible(true);
                addChild(create, kScreenZ);
            }
            removeLoadingScreen();
            return;
        }
        if (isNetworkTrouble(text)) {
            // Passing trouble: the network panel offers the way on, so the login is not given up;
            // the loading screen goes so that nothing waits for a reply that will not come.
            removeLoadingScreen();
            showPlainAlert(text);
            return;
        }
        // A refused name or password and the other remaining errors both end in the leaving alert;
        // the refusal also takes down the loading screen first.
        if (text.find(kWrongCredentials) != std::string::npos) removeLoadingScreen();
        showLeavingAlert(text);
        return;
    }
    if (!tag) return;
    if (std::strcmp(tag, "login") == 0) {
        // Saving waits for the server's acceptance, so a mistyped pair never replaces a saved one.
        // This copy of the name in the settings is the one init() puts back into the form.
        engine::UserDefault::sharedUserDefault()->setStringForKey(kSavedNameKey, getNameField()->getText());
        engine::UserDefault::sharedUserDefault()->flush();
        engine::CredentialStore* store = engine::CredentialStore::sharedCredentialStore();
        // The client's lost-session re-login reads the account from the protected store.
        store->set(kSavedNameKey, getNameField()->getText());
        store->set(kSavedPasswordKey, getPasswordField()->getText());
        getPlayerInfo();
    } else if (std::strcmp(tag, "register") == 0) {
        // Nothing is saved and no player is requested here; the fields keep their text, so the new
        // account can log in at once with the unlocked button.
        enableBtns(true);
        showPlainAlert(kRegistered);
    } else if (std::strcmp(tag, kPlayerInfoCommand) == 0) {
        onPlayerInfo(data);
    } else if (std::strcmp(tag, kExtraInfoCommand) == 0) {
        onExtraInfo(data);
    }
}

// The branches run from the exceptional to the plain case: a forced rename, then a choice among
// several roles, then a single player. The first two open a screen and return before any player is
// stored, since the role is not settled yet; the player is then asked for again once that screen's
// request succeeds.
void WKLoginView::onPlayerInfo(engine::Dictionary* reply)
{
    WKResourceManager::sharedInstance()->downloadServerRefreshConfig();
    engine::String* op = valueForKeyPath(reply, "op");
    // The rename request needs the code of this reply, so the code is copied into the new screen
    // before it is shown. A reply without one hands over an empty string.
    if (op && std::strcmp(op->getCString(), "ggmz") == 0) {
        if (WKLoginChangeRoleView* rename = WKLoginChangeRoleView::create()) {
            rename->setTargetView(this);
            engine::String* code = valueForKeyPath(reply, "code");
            rename->setModiCode(engine::String::create(code ? code->getCString() : ""));
            setVisible(true);
            addChild(rename, kScreenZ);
        }
        removeLoadingScreen();
        return;
    }
    // Notices arrive with the player but can only be shown once the main view is up, so they are
    // kept until onExtraInfo(). Without a "notice" entry the dictionary may become null, which is
    // tested there.
    if (engine::Dictionary* updates = dictForKey(reply, "playerupdateinfo")) {
        setNoticDict(dictForKey(updates, "notice"));
    }
    engine::Array* players = arrayForKey(reply, "player");
    // A list with a single role offers nothing to choose and goes on to the code below; two or
    // more open the choice screen, which gets the whole reply because it needs the code as well as
    // the roles.
    if (players && players->count() > 1) {
        if (WKLoginChooseRoleView* choose = WKLoginChooseRoleView::create()) {
            choose->setTargetView(this);
            choose->loadData(reply);
            addChild(choose, kScreenZ);
        }
        removeLoadingScreen();
        return;
    }

    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    engine::Dictionary* source = reply;
    // The player may sit at the top of the reply or inside "message". A reply with only "player"
    // is its own source; one whose "message" holds a "player" uses that message; a "message"
    // without a player gives null, even if a player stands beside it.
    if (reply && reply->objectForKey("message")) {
        engine::Dictionary* message = dictForKey(reply, "message");
        source = message && message->objectForKey("player") ? message : nullptr;
    }
    // setDict() receives the dictionary around the "player" entry, not the entry itself. When
    // there is none, a player id other than 0 from before is enough to go on; with id 0 the login
    // stops here, and the buttons are unlocked again.
    if (source && dictForKey(source, "player")) {
        player->setDict(source);
    } else if (player->getPlayerid() == 0) {
        // Nothing to enter the game with: no player in the reply and none known from before.
        engine::log("login: player reply without a player (%s)", kPlayerInfoCommand);
        enableBtns(true);
        removeLoadingScreen();
        showLeavingAlert(kNoPlayerInReply);
        return;
    }
    // Reached only with a player at hand, new or known from before. The reply to this request, not
    // this method, opens the game.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", kExtraInfoCommand, nullptr,
                                                                 kExtraInfoCommand, true);
    engine::AnalyticsAccount account;
    account.id = std::to_string(player->getPlayerid());
    account.type = 1;
    // The name may be null, and building a std::string from a null pointer is undefined, so an
    // empty text takes its place.
    account.name = player->getPlayername() ? player->getPlayername()->getCString() : "";
    account.level = player->getPlayerlevel();
    account.gameServer = std::to_string(WKThirdPartyUtilityManager::sharedInstance()->getServerID());
    engine::GameAnalytics::setAccount(account);
}

// The player and the gold confirmation data are loaded before the main view appears, so what is
// shown there can already read them. Without a main scene the showing is skipped, yet the view is
// still destroyed at the end.
void WKLoginView::onExtraInfo(engine::Dictionary* reply)
{
    // Released below; the object lives until this callback returns.
    engine::Ref<WKLoginView> keep = this;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    player->setDict(reply);
    WKGoldConfirmManager::sharedInstance()->loadData(reply);
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) {
        main->showMainUIView();
        showEnteredHudBubbles();
        main->removeWaitFileView();
        WKGuideManager::sharedInstance()->enterGame();
        // The entry is either one notice or a list of them. Each cast gives null for the other
        // kind, so a missing or unexpected value shows nothing, and list items that are not
        // dictionaries are passed over.
        engine::Object* notices = getNoticDict() ? getNoticDict()->objectForKey("property") : nullptr;
        if (auto* one = dynamic_cast<engine::Dictionary*>(notices)) {
            main->appendUINotice(one);
        } else if (auto* many = dynamic_cast<engine::Array*>(notices)) {
            for (engine::Object* notice : *many) {
                if (auto* dict = dynamic_cast<engine::Dictionary*>(notice)) main->appendUINotice(dict);
            }
        }
        // Reports the server and the role to the platform bridge; a missing server or player name
        // is passed as an empty string, not as a null pointer.
        WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
        engine::String* serverName = bridge->getServerName();
        bridge->playerEnterGame(bridge->getServerID(), serverName ? serverName->getCString() : "",
                                player->getPlayername() ? player->getPlayername()->getCString() : "",
                                player->getPlayerlevel());
    }
    // Fetching the chat log starts now that a player is in the game, while the panel itself stays
    // hidden until it is opened.
    if (WKChatPanel* chat = WKChatPanel::currentChatPanel()) {
        chat->startGettingChatLog();
        chat->hidePanel();
    }
    // The login is over, so the shared object goes. The comparison keeps a late reply to one view
    // from destroying another that has become the shared instance in the meantime.
    if (gLoginView == this) killInstance();
}
