// The player-city pages of an area: one scope of its player cities as a list, paged, with the
// chosen city's owner and level and an attack on it. `WKRegionPanel` is the old world's page
// ("ui/diquwanjia"), `WKNewRegionPanel` the new world's ("ui/newWorld_diqu"); both are laid on
// the current scene above the region map.
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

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

    virtual int getScopeCount() const { return scopeCount_; }
    virtual void setScopeCount(int count) { scopeCount_ = count; }
    virtual int getScopeId() const { return scopeId_; }
    virtual void setScopeId(int scopeId) { scopeId_ = scopeId; }
    virtual int getAreaId() const { return areaId_; }
    virtual void setAreaId(int areaId) { areaId_ = areaId; }

    // The page request with "areaId" (for an area above 0).
    void loadPageData() override;
    // The city list shows the tapped row's owner and level; "up", "down", "close" and "attack"
    // act; other controls do nothing.
    void controlAction(engine::Object* control) override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // area!getAllCity for the scope, tag "getAllCity".
    void getRegionInfo(int areaId, int scopeId);
    // Attacks the last tapped row ("cityDict" of the root data); nothing without one.
    void attack();
    // The accept action of the paid recovery.
    void clearTokenCD(engine::Object* sender = nullptr, unsigned controlEvents = 0);

protected:
    // Where the scope title stands after the page data and after a named control.
    virtual engine::Point pageDataTitlePosition() const { return engine::Point(230, 380); }
    virtual engine::Point pagingTitlePosition() const { return engine::Point(230, 380); }
    void showScopeTitle(const engine::Point& position);

private:
    void attackCity(engine::Dictionary* city);

    int scopeCount_ = 0;
    int scopeId_ = 0;
    int areaId_ = 0;
    // The city an attack went to: the paid recovery attacks it again.
    engine::Ref<engine::Dictionary> attackTarget_;
    std::string refusalText_;
};

class WKNewRegionPanel : public WKRegionPanel {
public:
    // The page read from "ui/newWorld_diqu"; null when the layout holds none. Asks for nothing.
    static WKNewRegionPanel* getnewPanel(int areaId);
    // The same from "ui/diquwanjia".
    static WKNewRegionPanel* getPanel(int areaId);
    static WKNewRegionPanel* create();
    const char* getClassName() const override;

    // Does nothing: the page shows its layout until it is paged.
    void loadPageData() override;
    // Does nothing.
    void xuanzhong();

protected:
    engine::Point pageDataTitlePosition() const override { return engine::Point(295, 42); }
    engine::Point pagingTitlePosition() const override { return engine::Point(290, 42); }
};
