// The advisor portrait of the player's nation, chosen from the player record when the control
// is made and drawn with its lower left corner at the control's origin.
#pragma once

#include "engine/base/Ref.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

namespace engine {
class Sprite;
}

class WKNationSign : public WKControl, public WKControlConfig {
public:
    // Null when the control does not initialise.
    static WKNationSign* create();
    WKNationSign();
    ~WKNationSign() override;
    bool init() override;
    const char* getClassName() const override;

    // The portrait shown; null when its picture could not be loaded.
    virtual engine::Sprite* getSign() const;
    virtual void setSign(engine::Sprite* sign);

private:
    void initUI();

    engine::Ref<engine::Sprite> sign_;
};
