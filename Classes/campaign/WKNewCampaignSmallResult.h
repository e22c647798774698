// The result panel of a finished stage campaign claimed more than twice: a plain claim and,
// behind a check box, a gold claim that the player confirms first. The server decides whether
// the gold claim is possible and what it costs.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKNewCampaignSmallResult : public WKInfoPanel {
public:
    static constexpr int kPlainClaimTag = 99;
    static constexpr int kGoldClaimTag = 100;
    static constexpr int kLastGoldTag = 105;
    static constexpr int kCheckBoxTag = 98;

    // Null when the panel does not initialise.
    static WKNewCampaignSmallResult* create(const std::string& layout, engine::Dictionary* info);

    WKNewCampaignSmallResult();
    ~WKNewCampaignSmallResult() override;
    const char* getClassName() const override;
    using WKInfoPanel::init;
    bool init(const std::string& layout, engine::Dictionary* info);

    // Shown on the panel layer with the check box added and the plain claim showing.
    void show();
    using WKInfoPanel::show;
    // Ticked: the gold claim (tags 100 to 105) shows; cleared: the plain claim (99).
    void checkGoldChange(engine::Object* checkBox, unsigned controlEvents);
    // 99 claims plainly; 100 asks a two-button confirmation first, whose accept claims for gold.
    void btnTapped(engine::Object* sender, unsigned controlEvents);
    void goldClaimConfirmed(engine::Object* sender, unsigned controlEvents);
    // A claimed reward clears the panel layer (the stage map with it); an error is shown.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    void claim(const char* mode);
};
