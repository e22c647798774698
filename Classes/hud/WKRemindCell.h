// One reminder row: an icon, a count and the caption "剩余" on a small button.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "framework/WKLabel.h"

class WKRemindCell : public WKButton {
public:
    // A 120 x 30 row; null when the button does not initialise.
    static WKRemindCell* create();
    bool init() override;
    const char* getClassName() const override { return "WKRemindCell"; }

    virtual engine::Sprite* getInconImg() const { return inconImg_.get(); }
    virtual void setInconImg(engine::Sprite* image) { inconImg_ = image; }
    virtual WKLabel* getNumLabel() const { return numLabel_.get(); }
    virtual void setNumLabel(WKLabel* label) { numLabel_ = label; }
    virtual WKLabel* getRemindLabel() const { return remindLabel_.get(); }
    virtual void setRemindLabel(WKLabel* label) { remindLabel_ = label; }

private:
    engine::Ref<engine::Sprite> inconImg_;
    engine::Ref<WKLabel> numLabel_;
    engine::Ref<WKLabel> remindLabel_;
};
