// The result panel of a finished stage campaign while it may still be claimed more than once:
// the rewards shown multiplied (merit six times, the stage amounts five times) with the claims
// left, and one claim button.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKNewCampaignBigResult : public WKInfoPanel {
public:
    static constexpr int kClaimTag = 100;

    // Null when the panel does not initialise.
    static WKNewCampaignBigResult* create(const std::string& layout, engine::Dictionary* info);

    WKNewCampaignBigResult();
    ~WKNewCampaignBigResult() override;
    const char* getClassName() const override;
    using WKInfoPanel::init;
    bool init(const std::string& layout, engine::Dictionary* info);

    // Writes "lefttimes" (2 − "rewardtimes") and multiplies "finishreward.jungong" by six and
    // "prereward" "copper", "bowlder" and "tf" by five, in the info itself.
    void customDict() override;
    // Shown on the panel layer with its claim button wired.
    void show();
    using WKInfoPanel::show;
    // The plain claim.
    void btnTapped(engine::Object* sender, unsigned controlEvents);
    // A claimed reward clears the panel layer (the stage map with it); an error is shown.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
