// The general cultivation page: its layout gives the page data and the controls; the page picks
// the general to show and exposes the refresh modes of its data under numbered keys.
#pragma once

#include "framework/WKPanelPage.h"

namespace engine {
class Dictionary;
}

// Keys it adds to the reply before the standard reload: "cultivation" (the chosen general row),
// "refreshmodel0", "refreshmodel1", ... (each refresh mode in order) and "freeCost3",
// "freeCost4", ... ("1" when the third and later modes cost nothing, "0" when they cost,
// "2" for the third and fourth when the reply has no such mode).
class WKGeneralCultivatePage : public WKPanelPage {
public:
    // Null when the page does not initialise.
    static WKGeneralCultivatePage* create();

    WKGeneralCultivatePage();
    ~WKGeneralCultivatePage() override;
    const char* getClassName() const override;

    void reloadControls(engine::Dictionary* data) override;
};
