// The general-hunting bar: a frame with four mode tabs, of which as many are usable as the page
// data has refresh modes. The picked mode's index is the bar's string value, where the page's
// layout-configured buttons take it; the bar sends nothing itself.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKHuntingTabbar;

class WKHuntingView : public WKControl, public WKControlConfig {
public:
    static constexpr int kTabCount = 4;
    static constexpr float kTabSpacing = 120;

    // Null when the bar does not initialise.
    static WKHuntingView* create();

    WKHuntingView();
    ~WKHuntingView() override;
    const char* getClassName() const override;

    // The control's init, then the frame picture at (0, 0).
    bool init() override;

    // The selected tab; null until the first reload.
    virtual WKHuntingTabbar* getHuntingBar() const;
    virtual void setHuntingBar(WKHuntingTabbar* tab);
    // Kept for the hunting page; the bar does not set them.
    virtual engine::Sprite* getHuntingImg() const;
    virtual void setHuntingImg(engine::Sprite* sprite);
    virtual engine::Sprite* getHeadSprite() const;
    virtual void setHeadSprite(engine::Sprite* sprite);
    // True: the next selection makes no sound (so the automatic first one is silent).
    virtual bool getSoundConfine() const { return soundConfine_; }
    virtual void setSoundConfine(bool confine) { soundConfine_ = confine; }
    // The last click sound a tab played, stopped before the next one.
    virtual unsigned getSoundID() const { return soundID_; }
    virtual void setSoundID(unsigned id) { soundID_ = id; }
    // The first reload builds the four tabs, disables those beyond the number of "refreshmodel"
    // elements and selects tab 0; once a tab is selected later reloads change nothing.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

private:
    void initUI();

    engine::Ref<WKHuntingTabbar> huntingBar_;
    engine::Ref<engine::Sprite> huntingImg_;
    engine::Ref<engine::Sprite> headSprite_;
    bool soundConfine_ = true;
    unsigned soundID_ = 0;
};
