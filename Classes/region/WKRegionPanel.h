// The player-city page of an old-world area ("ui/diquwanjia"): a data page laid on the current
// scene above the region map, listing one scope of the area's player cities.
#pragma once

#include "framework/WKPanelPage.h"

class WKRegionPanel : public WKPanelPage {
public:
    // The page read from "ui/diquwanjia" for the area, its data asked for; null when the layout
    // holds no such page.
    static WKRegionPanel* getPanel(int areaId);
    // An empty page (the loader's node).
    static WKRegionPanel* create();

    WKRegionPanel();
    ~WKRegionPanel() override;
    const char* getClassName() const override;

    // The page's control of that name (the tutorial marks "close"); null when there is none.
    engine::Node* getChildByName(const std::string& name, int index);

    virtual int getAreaId() const { return areaId_; }
    virtual void setAreaId(int areaId) { areaId_ = areaId; }
    virtual int getScopeId() const { return scopeId_; }
    virtual void setScopeId(int scopeId) { scopeId_ = scopeId; }

private:
    int areaId_ = 0;
    int scopeId_ = 1;
};
