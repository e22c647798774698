// Five selectable city frames in two rows, laid out on a fixed 802 x 512 area; it binds like
// every data-bound control but takes nothing from the page's data.
#pragma once

#include "engine/base/Ref.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

namespace engine {
class Dictionary;
}

class WKPifuControl : public WKControl, public WKControlConfig {
public:
    static constexpr int kFrameCount = 5;

    // Null when the control does not initialise.
    static WKPifuControl* create();
    WKPifuControl();
    ~WKPifuControl() override;
    const char* getClassName() const override;

    // Builds the five frame buttons; the rectangle given is replaced by (0, 0, 802, 512).
    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    // Kept for screens that set one; the control itself does not read it.
    virtual engine::Dictionary* getBtnDict() const;
    virtual void setBtnDict(engine::Dictionary* buttons);
    // The page's data changes nothing here.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    // A frame was touched: the click sound, and the frame stays selected (nothing unselects it).
    void buttonTapped(engine::Object* sender, unsigned controlEvents);

private:
    engine::Ref<engine::Dictionary> btnDict_;
};
