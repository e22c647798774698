// The nation's siege tasks of the day with their outcome and its nation tokens
// ("ui/gongjianzhan"); a token button puts the new world map into nation-token mode.
#pragma once

#include "framework/WKInfoPanel.h"

class WKNewWorldNationTaskPanel : public WKInfoPanel {
public:
    // Built over a dimming backdrop, close button hidden; asks for the nation's tokens. Null
    // when building fails.
    static WKNewWorldNationTaskPanel* create(const char* layout, engine::Dictionary* data);
    // The dimming backdrop both siege panels lie on, then the info panel's initialisation.
    static bool initSiegePanel(WKInfoPanel* panel, const char* layout, engine::Dictionary* data);

    const char* getClassName() const override;
    // "history_btn", "attToken_btn", "defToken_btn", "close_btn"; others nothing.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    engine::Node* parentToShow() override;
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
};

// The nations' record of past sieges ("ui/gongjianzhan_lidaiji").
class WKNewWorldNationHistoryPanel : public WKInfoPanel {
public:
    static WKNewWorldNationHistoryPanel* create(const char* layout, engine::Dictionary* data);

    const char* getClassName() const override;
    // "fanhui_btn" goes back to the task panel; others nothing.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    engine::Node* parentToShow() override;
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
};
