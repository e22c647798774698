/*
 * Rewrites the reward numbers of a finished stage campaign for display and sends the claim from a
 * single button. customDict changes the info dictionary in place, so what reads it afterwards gets
 * the multiplied amounts. show puts the panel up and wires the button, btnTapped sends the claim,
 * and __requestDidFinish either shows the server's error, leaving the panel open for another try,
 * or clears the panel layer.
 */
#include "campaign/WKNewCampaignBigResult.h"

#include "campaign/stageCampaign.h"
#include "core/WKWebServiceClient.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {

// The product is taken in 64 bits, since a large int times six would overflow, and goes back as
// text under the same key: "1200" with factor 6 becomes "7200".
void multiply(engine::Dictionary* dictionary, const char* key, int factor)
{
    dictionary->setObject(engine::String::create(std::to_string(int64_t(intOf(dictionary, key)) * factor)), key);
}

}  // namespace

WKNewCampaignBigResult* WKNewCampaignBigResult::create(const std::string& layout, engine::Dictionary* info)
{
    return engine::createAutoreleased<WKNewCampaignBigResult>(layout, info);
}

WKNewCampaignBigResult::WKNewCampaignBigResult() = default;
WKNewCampaignBigResult::~WKNewCampaignBigResult() = default;

const char* WKNewCampaignBigResult::getClassName() const
{
    return "WKNewCampaignBigResult";
}

bool WKNewCampaignBigResult::init(const std::string& layout, engine::Dictionary* info)
{
    return WKInfoPanel::init(layout, info, nullptr);
}

// Meant to run once per info, since a second pass would multiply the already multiplied amounts
// again.
void WKNewCampaignBigResult::customDict()
{
    engine::Dictionary* info = getInfo();
    if (!info) return;
    // One claim already made gives "1" and two give "0"; the map opens this panel only while
    // "rewardtimes" is at most 2.
    info->setObject(engine::String::create(std::to_string(2 - int64_t(intOf(info, "rewardtimes")))), "lefttimes");
    if (auto* finish = dynamic_cast<engine::Dictionary*>(info->objectForKey("finishreward")))
        multiply(finish, "jungong", 6);
    if (auto* stage = dynamic_cast<engine::Dictionary*>(info->objectForKey("prereward"))) {
        for (const char* key : {"copper", "bowlder", "tf"}) multiply(stage, key, 5);
    }
}

void WKNewCampaignBigResult::show()
{
    WKPanel::show(nullptr);
    WKInfoPanelPage* page = getContentView();
    auto* claim = page ? dynamic_cast<WKButton*>(page->getChildByTag(kClaimTag)) : nullptr;
    if (!claim) return;
    const auto action = engine::selector<engine::ControlSelector>(&WKNewCampaignBigResult::btnTapped);
    // Removing the action first keeps a repeated show from registering it twice, which would send
    // two claims for one tap.
    claim->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    claim->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
}

void WKNewCampaignBigResult::btnTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create("0"), "mode");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "campaign", "getCampaignNewReward", parameters,
                                                                 "getCampaignNewReward", true);
}

void WKNewCampaignBigResult::__requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (tag && std::string(tag) == "getCampaignNewReward") clearPanelLayer();
}
