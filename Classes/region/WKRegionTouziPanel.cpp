// The investment popup's construction.
#include "region/WKRegionTouziPanel.h"

WKRegionTouziPanel* WKRegionTouziPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKRegionTouziPanel();
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKRegionTouziPanel::WKRegionTouziPanel() = default;
WKRegionTouziPanel::~WKRegionTouziPanel() = default;

const char* WKRegionTouziPanel::getClassName() const
{
    return "WKRegionTouziPanel";
}

void WKRegionTouziPanel::customDict() {}

void WKRegionTouziPanel::show()
{
    WKPanel::show(nullptr);
}
