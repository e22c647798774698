// The training page ("ui/wujiangxunlian"): its layout places the general strip, the training
// ground and the training pane, which talk through value-changed events; the page prepares its
// data for them before binding it.
#pragma once

#include "framework/WKPanelPage.h"

class WKFullOpenJudge : public WKPanelPage {
public:
    // Null when the view does not initialise.
    static WKFullOpenJudge* create();

    WKFullOpenJudge();
    ~WKFullOpenJudge() override;
    const char* getClassName() const override;

    // Adds the numbered trainer-tier keys, "mark" (every tier open for the player's level), the
    // rapid-training values and cooldown end on every general row, and the position level of each
    // general in training; then the standard rebind.
    void reloadControls(engine::Dictionary* data) override;
    // The rapid-training cooldown refusal gets the page's own alert; the rest as for any page.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Rapid-training cooldown ends as the server's clients count them: the clock's whole seconds
    // times 1000 plus the cooldown in milliseconds, in 32-bit arithmetic that wraps.
    static int cooldownEnd(int cooldownMs);
    // What is left of a cooldown ending at `end` (same arithmetic), never below 0.
    static int cooldownLeft(int end);
};
