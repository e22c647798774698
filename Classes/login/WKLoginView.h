// The one login screen object, and the reply target of the enter-game sequence.
#pragma once

#include "framework/WKView.h"

// NOTE: only the first step of the enter-game sequence so far; the account form and the
// routing of the player reply come with the login screens.
class WKLoginView : public WKView {
public:
    // The one view, made on first use; never null.
    static WKLoginView* sharedInstance();
    static void killInstance();
    const char* getClassName() const override;

    // Asks the game server for the player: command "getPlayerInfoByUserId" of module "server",
    // with this view as target and the command as tag, busy indicator on.
    void getPlayerInfo();

    // Whether the screen's buttons take taps; they start disabled.
    virtual void enableBtns(bool flag);
    bool areBtnsEnabled() const { return btnsEnabled_; }
    // The picture of the chosen region, a child of the screen; never null after `init`.
    virtual engine::Node* getQuyuImg() const;

    bool init() override;

private:
    bool btnsEnabled_ = false;
    engine::Node* quyuImg_ = nullptr;  // a child of the view
};
