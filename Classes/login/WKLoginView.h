// The one login screen object: the form of the game's own accounts, the backdrop and parent of
// the role screens, and the reply target of the enter-game sequence that follows every login.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"
#include "engine/ui/EditBoxDelegate.h"

namespace engine {
class Dictionary;
class EditBox;
class Sprite;
}  // namespace engine

class WKButton;

class WKLoginView : public WKView, public engine::EditBoxDelegate {
public:
    static constexpr int kTag = 10000;
    // The user-defaults key of the saved account name; the password is kept under
    // `kSavedPasswordKey` in the platform's protected credential store only.
    static constexpr const char* kSavedNameKey = "wk acc name";
    static constexpr const char* kSavedPasswordKey = "wk password";

    // The one view, made on first use (tag 10000); never null.
    static WKLoginView* sharedInstance();
    // Takes the view from its parent and forgets it; the next `sharedInstance` makes a new one.
    static void killInstance();
    const char* getClassName() const override;
    bool init() override;

    virtual engine::EditBox* getNameField() const;
    virtual void setNameField(engine::EditBox* field);
    // The account form; never null after `init`.
    virtual engine::Sprite* getQuyuImg() const;
    virtual void setQuyuImg(engine::Sprite* form);
    virtual engine::EditBox* getPasswordField() const;
    virtual void setPasswordField(engine::EditBox* field);
    virtual WKButton* getLoginButton() const;
    virtual void setLoginButton(WKButton* button);
    virtual WKButton* getRegistButton() const;
    virtual void setRegistButton(WKButton* button);
    // The "notice" dictionary of the last player reply; empty at first, null once a reply had none.
    virtual engine::Dictionary* getNoticDict() const;
    virtual void setNoticDict(engine::Dictionary* notices);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    void loginButtonAction(engine::Object* sender, unsigned controlEvent = 0);
    void registButtonAction(engine::Object* sender, unsigned controlEvent = 0);
    // Asks the game server for the player ("getPlayerInfoByUserId" of module "server").
    void getPlayerInfo();
    // The enter-game sequence.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Both buttons take taps or not.
    virtual void enableBtns(bool flag);
    bool areBtnsEnabled() const;

    // Whether an error text is one of the game-command client's transport failures (no
    // connection, an HTTP error, a reply that did not inflate): passing trouble, not a verdict.
    static bool isNetworkTrouble(const std::string& error);

private:
    void onPlayerInfo(engine::Dictionary* reply);
    void onExtraInfo(engine::Dictionary* reply);
    void showLeavingAlert(const std::string& text);
    // The accept button of the error alert: back to the login screens.
    void leaveGameAccepted(engine::Object* sender, unsigned controlEvent);
    void sendAccountCommand(const char* command);

    engine::Ref<engine::EditBox> nameField_;
    engine::Ref<engine::Sprite> quyuImg_;
    engine::Ref<engine::EditBox> passwordField_;
    engine::Ref<WKButton> loginButton_;
    engine::Ref<WKButton> registButton_;
    engine::Ref<engine::Dictionary> noticDict_;
};
