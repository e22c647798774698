// The page on which the player picks a city skin: one cell per skin on two horizontally
// scrolling pages with a two-dot page indicator, the skin in use marked and only the skins the
// VIP level allows enabled. Everything on it is built in code.
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKPageScrollView;

class WKChangeCityskinPage : public WKPanelPage {
public:
    // The recharge sheet that holds the indicator dots and the VIP badges.
    static constexpr const char* kSheet = "ui/ccbResources/chongzhi/chongzhiPak.plist";
    static constexpr int kScrollViewTag = 0;
    static constexpr int kIndicatorTag = 1;

    // The page with its indicator, scroll view and cells, marked for the player; null when the
    // view does not initialise.
    static WKChangeCityskinPage* create();

    // Loads the recharge sheet and holds one reference on it until the page goes.
    WKChangeCityskinPage();
    ~WKChangeCityskinPage() override;
    const char* getClassName() const override;

    // Skin id as decimal text ("0" to "10") to its cell; the hidden skins are there too.
    virtual engine::Dictionary* getCityskinDict() const;
    virtual void setCityskinDict(engine::Dictionary* cells);
    virtual engine::Sprite* getPagePic1() const;
    virtual void setPagePic1(engine::Sprite* sprite);
    virtual engine::Sprite* getpagePic2() const;
    virtual void setpagePic2(engine::Sprite* sprite);

    // Only the page's own rebinding; the cells take nothing from the page data.
    void reloadControls(engine::Dictionary* data) override;

    // Every cell unmarked, then the player's skin marked; cells enabled by the VIP level.
    void updateInfo();
    // The scroll view's page-changed handler (pages from 1): the yellow dot follows the page.
    void pageScrollCall(float page);

private:
    bool build();

    engine::Ref<engine::Dictionary> cityskinDict_;
    engine::Ref<engine::Sprite> pagePic1_;
    engine::Ref<engine::Sprite> pagePic2_;
};
