// The old-world area page: read from its layout and bound to the area it lists.
#include "region/WKRegionPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {
const char kLayout[] = "ui/diquwanjia";
}  // namespace

WKRegionPanel* WKRegionPanel::getPanel(int areaId)
{
    auto* panel = dynamic_cast<WKRegionPanel*>(WKPanelPage::create(kLayout));
    if (!panel) {
        engine::log("region page: \"%s\" holds no area page", kLayout);
        return nullptr;
    }
    panel->setCcbFile(kLayout);
    panel->setAreaId(areaId);
    engine::Dictionary* posts = engine::Dictionary::create();
    posts->setObject(engine::String::createWithFormat("%d", areaId), "areaId");
    posts->setObject(engine::String::create("1"), "scopeId");
    panel->setOtherPosts(posts);
    panel->loadPageData();
    return panel;
}

WKRegionPanel* WKRegionPanel::create()
{
    auto* panel = new WKRegionPanel();
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKRegionPanel::WKRegionPanel() = default;
WKRegionPanel::~WKRegionPanel() = default;

const char* WKRegionPanel::getClassName() const
{
    return "WKRegionPanel";
}

engine::Node* WKRegionPanel::getChildByName(const std::string& name, int index)
{
    return controlByName(name, index);
}
