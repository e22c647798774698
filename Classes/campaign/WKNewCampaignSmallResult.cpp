/*
 * Offers a plain and a gold claim on one panel and sends either through the same request. show()
 * adds the check box, wires both claim buttons and hides the gold group; ticking the box only
 * swaps which group is visible. A tap on the plain button sends the claim at once, while the gold
 * button first opens a question whose accept sends it. The reply ends in __requestDidFinish, which
 * shows an error and keeps the panel, or empties the panel layer.
 */
#include "campaign/WKNewCampaignSmallResult.h"

#include "campaign/stageCampaign.h"
#include "core/WKWebServiceClient.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "widgets/WKCheckBox.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace {

const char kGoldClaimQuestion[] = "确定花费金币领取奖励吗？";

}  // namespace

WKNewCampaignSmallResult* WKNewCampaignSmallResult::create(const std::string& layout, engine::Dictionary* info)
{
    return engine::createAutoreleased<WKNewCampaignSmallResult>(layout, info);
}

WKNewCampaignSmallResult::WKNewCampaignSmallResult() = default;
WKNewCampaignSmallResult::~WKNewCampaignSmallResult() = default;

const char* WKNewCampaignSmallResult::getClassName() const
{
    return "WKNewCampaignSmallResult";
}

bool WKNewCampaignSmallResult::init(const std::string& layout, engine::Dictionary* info)
{
    return WKInfoPanel::init(layout, info, nullptr);
}

void WKNewCampaignSmallResult::show()
{
    WKPanel::show(nullptr);
    WKInfoPanelPage* page = getContentView();
    if (!page) return;
    if (WKCheckBox* box = WKCheckBox::create(std::string(28, ' ').c_str(), false)) {
        box->setTag(kCheckBoxTag);
        box->setAnchorPoint(engine::Point(0, 0.5f));
        box->setPosition(engine::Point(194, 168));
        box->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKNewCampaignSmallResult::checkGoldChange),
            engine::kControlEventValueChanged);
        page->addChild(box, 1);
    }
    const auto action = engine::selector<engine::ControlSelector>(&WKNewCampaignSmallResult::btnTapped);
    for (int tag : {kPlainClaimTag, kGoldClaimTag}) {
        auto* button = dynamic_cast<WKButton*>(page->getChildByTag(tag));
        if (!button) continue;
        // Removing the same target and action before adding them leaves one registration even if
        // the pair was already there, so one tap makes one claim.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
    // checkGoldChange runs on a value change of the box, not when it is added, so the starting
    // state is set here by hand; tags with no child are skipped.
    for (int tag = kGoldClaimTag; tag <= kLastGoldTag; ++tag) {
        if (engine::Node* child = page->getChildByTag(tag)) child->setVisible(false);
    }
}

void WKNewCampaignSmallResult::checkGoldChange(engine::Object* checkBox, unsigned)
{
    auto* box = dynamic_cast<WKCheckBox*>(checkBox);
    WKInfoPanelPage* page = getContentView();
    if (!box || !page) return;
    const bool gold = box->isChecked();
    for (int tag = kGoldClaimTag; tag <= kLastGoldTag; ++tag) {
        if (engine::Node* child = page->getChildByTag(tag)) child->setVisible(gold);
    }
    if (engine::Node* plain = page->getChildByTag(kPlainClaimTag)) plain->setVisible(!gold);
}

void WKNewCampaignSmallResult::btnTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Anything but a node tagged 100, a null sender included, takes the plain path, so gold is
    // never reached by default.
    if (!button || button->getTag() != kGoldClaimTag) {
        claim("0");
        return;
    }
    // Gold is spent only after the player has said yes.
    if (WKAlertPanel* confirm = WKAlertPanel::create(
            kGoldClaimQuestion, true, this,
            engine::selector<engine::ControlSelector>(&WKNewCampaignSmallResult::goldClaimConfirmed), false))
        confirm->show();
}

void WKNewCampaignSmallResult::goldClaimConfirmed(engine::Object*, unsigned)
{
    claim("1");
}

// Both claims differ only in the "mode" text, "0" or "1". The last name passed is the tag that
// __requestDidFinish compares, so the two must stay equal.
void WKNewCampaignSmallResult::claim(const char* mode)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(mode), "mode");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "campaign", "getCampaignNewReward", parameters,
                                                                 "getCampaignNewReward", true);
}

void WKNewCampaignSmallResult::__requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    // A null and an empty error both count as success.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    // The null test comes first because a std::string cannot be built from a null pointer. This
    // panel may itself be among those removed; clearPanelLayer holds it long enough for this call
    // to return.
    if (tag && std::string(tag) == "getCampaignNewReward") clearPanelLayer();
}
