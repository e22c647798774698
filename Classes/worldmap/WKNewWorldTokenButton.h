// One personal-token slot of the token panel, placed by its layout: its picture and command
// follow the kind of the token entry it is bound to.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKNewWorldTokenPanelA;

// Each button holds "bg/xinshijie/token/tokenPak.plist" for its life.
class WKNewWorldTokenButton : public WKButton {
public:
    static WKNewWorldTokenButton* create();

    WKNewWorldTokenButton();
    ~WKNewWorldTokenButton() override;
    bool init() override;
    const char* getClassName() const override;

    // A tap on an enemy-side token (kinds 2, 5, 6, 7) puts the new world map into token mode and
    // closes the panel, without the normal dispatch; everything else is dispatched as usual.
    void sendActionsForControlEvents(engine::ControlEvent events) override;
    // Binds the token entry (a list row itself, or the entry of the panel's "tokenlist" that
    // the button's tag numbers from 0) and sets the kind's pictures and configuration.
    void reloadData(engine::Dictionary* data) override;
    using WKButton::reloadData;
    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* entry);

    int getTokenKind() const { return tokenKind_; }
    // The whole configuration of the kind: pictures, command, confirmation, messages, post keys.
    void updateImage();
    // The nearest enclosing token panel; null when there is none.
    WKNewWorldTokenPanelA* getParentPanel() const;

private:
    void rememberLayoutConfiguration();

    int tokenKind_ = 0;
    engine::Ref<engine::Dictionary> infoDict_;
    // What the layout configured, put back whenever a kind of its own does not change it.
    bool layoutRemembered_ = false;
    engine::Ref<engine::Dictionary> layoutPostKeys_;
    int layoutScheme_ = 0;
};
