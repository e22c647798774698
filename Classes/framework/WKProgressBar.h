// A self-running loading bar centred on the window: its fill grows over 25 seconds while its
// label counts the steps up to 500/500.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/runtime/TouchReceiver.h"
#include "engine/scene/Sprite.h"

namespace engine {
class LabelTTF;
}

class WKProgressBar : public engine::Sprite, public engine::TouchReceiver {
public:
    static constexpr int kSteps = 500;
    static constexpr float kStepInterval = 0.05f;

    // Null when the bar does not initialise.
    static WKProgressBar* create();
    static WKProgressBar* _sprite();
    WKProgressBar();
    ~WKProgressBar() override;
    // The sprite's own initialisation, then the background, fill and label, and the step timer.
    bool init() override;
    const char* getClassName() const override;

    virtual engine::Sprite* getProgressBg() const;
    virtual void setProgressBg(engine::Sprite* sprite);
    virtual engine::Sprite* getProgressValue() const;
    virtual void setProgressValue(engine::Sprite* sprite);
    // Kept for callers; the bar itself never shows it.
    virtual engine::LabelTTF* getBaseLabel() const;
    virtual void setBaseLabel(engine::LabelTTF* label);
    virtual engine::LabelTTF* getValueLabel() const;
    virtual void setValueLabel(engine::LabelTTF* label);

    // "current/total", and the fill as wide as that share of the background (wider past the
    // total; empty for a total of 0 or less).
    void setProgress(int total, int current);

    // The bar takes no touches.
    void touchesBegan(engine::TouchSet* touches, engine::Event* event) override;
    void touchesMoved(engine::TouchSet* touches, engine::Event* event) override;
    void touchesEnded(engine::TouchSet* touches, engine::Event* event) override;
    void touchesCancelled(engine::TouchSet* touches, engine::Event* event) override;

private:
    void initUI();
    void randomNum(float dt);

    engine::Size winSize_;
    int counter_ = 0;
    engine::Ref<engine::Sprite> progressBg_;
    engine::Ref<engine::Sprite> progressValue_;
    engine::Ref<engine::LabelTTF> baseLabel_;
    engine::Ref<engine::LabelTTF> valueLabel_;
};
