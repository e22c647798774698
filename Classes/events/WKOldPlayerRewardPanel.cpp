#include "events/WKOldPlayerRewardPanel.h"

WKOldPlayerRewardPanel* WKOldPlayerRewardPanel::create(const std::string& layout, engine::Dictionary* awards)
{
    auto* panel = new WKOldPlayerRewardPanel();
    if (!panel->WKInfoPanel::init(layout, awards, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKOldPlayerRewardPanel::getClassName() const
{
    return "WKOldPlayerRewardPanel";
}

void WKOldPlayerRewardPanel::show()
{
    WKPanel::show(nullptr);
}
