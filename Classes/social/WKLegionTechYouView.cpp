// The legion technology's donation view.
#include "social/WKLegionTechYouView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/frameworkHooks.h"
#include "framework/plainIds.h"
#include "social/WKLegionDonationSlider.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <string>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";

}  // namespace

WKLegionTechYouView* WKLegionTechYouView::create()
{
    return engine::createAutoreleased<WKLegionTechYouView>();
}

const char* WKLegionTechYouView::getClassName() const
{
    return "WKLegionTechYouView";
}

void WKLegionTechYouView::reloadControls(engine::Dictionary* data)
{
    WKSubView::reloadControls(data);
    // The cast gives null for a missing child and for one of another type alike, so a layout
    // without the button still rebinds and only gets no handler.
    if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kDonateButtonTag))) {
        const auto action = engine::selector<engine::ControlSelector>(&WKLegionTechYouView::btnTapped);
        // Taken off before it is put on, because this runs at each rebind: a second registration
        // could make one tap run btnTapped twice.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
}

void WKLegionTechYouView::btnTapped(engine::Object* button, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    auto* slider = dynamic_cast<WKLegionDonationSlider*>(getChildByTag(kSliderTag));
    engine::String* chosen = slider ? slider->getStringValue() : nullptr;
    // Without the slider's amount there is nothing to give.
    if (!chosen) return;
    int amount = 0;
    // Text that does not parse as a plain integer ends the tap here, with neither alert nor
    // request.
    if (!plainIdOf(chosen->getString(), &amount)) return;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without player info the silver counts as 0, so a positive amount gets the second alert.
    const int silver = player ? player->getCopper() : 0;
    // Zero needs its own test, as it would pass the comparison below whatever the silver. With 500
    // silver, 500 is sent and 501 refused.
    if (amount == 0) {
        showViewAlert("主公，您忘记带银两了吧，1银币都没捐出去。");
        return;
    }
    if (amount > silver) {
        showViewAlert("主公，您太慷慨了，国库的银两都不够捐了。");
        return;
    }
    if (auto* control = dynamic_cast<engine::Control*>(button)) {
        control->sendActionsForControlEvents(engine::kControlEventValueChanged);
    }
}
