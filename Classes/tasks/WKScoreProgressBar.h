// The day's score as a bar on a fixed 495-point scale, growing from the left, animated and
// glowing on changes after its first load.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class ProgressTimer;
}

class WKScoreProgressBar : public WKControl, public WKControlConfig {
public:
    static constexpr int kGlowTag = 100;
    static constexpr double kScale = 495;

    static WKScoreProgressBar* create();
    // The bar's length in points for a score (clamped to 900); 0 for none.
    static int lengthForScore(int score);

    WKScoreProgressBar();
    ~WKScoreProgressBar() override;
    const char* getClassName() const override;

    // The bar over "renwu_pic_jindutiao.png" and the hidden glow strip.
    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    virtual engine::Size getFrameSize() const { return frameSize_; }
    virtual void setFrameSize(const engine::Size& size) { frameSize_ = size; }
    virtual engine::ProgressTimer* getBar() const;
    virtual void setBar(engine::ProgressTimer* bar);
    // A score of 0 or less keeps the bar and records 0.
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

    void blinkFrame();
    int getLastLength() const { return lastLength_; }

private:
    engine::Size frameSize_;
    engine::Ref<engine::ProgressTimer> bar_;
    bool loaded_ = false;
    int lastLength_ = 0;
};
