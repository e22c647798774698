// The personal-token panel ("ui/gerenling"): the player's token slots as layout buttons; own
// tokens are used after a confirmation, enemy-side ones handed to the new world map, slots
// bought for gold. Its data is the token list reply.
#pragma once

#include "framework/WKDetailPanel.h"

#include "engine/base/Ref.h"

class WKNewWorldTokenPanelA : public WKDetailPanel {
public:
    // Null when the panel cannot be initialised.
    static WKNewWorldTokenPanelA* create(const char* layout, engine::Dictionary* data);

    WKNewWorldTokenPanelA();
    ~WKNewWorldTokenPanelA() override;
    const char* getClassName() const override;

    // Errors shown; a list reply rebinds every token button; a use is announced; every other
    // success asks for the list again.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    engine::Node* parentToShow() override;
    // Copies "nextbuygold", "canrefresh" and "onecost" into every token entry.
    void customDict() override;
    virtual engine::Dictionary* getTokensDict() const;
    virtual void setTokensDict(engine::Dictionary* tokens);
    virtual void show();
    using WKDetailPanel::show;

    // world!getNewAreaToken.
    void reloadWebData();

private:
    engine::Ref<engine::Dictionary> tokensDict_;
};
