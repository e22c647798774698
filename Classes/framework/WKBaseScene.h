// The base of the full-screen scenes the main scene swaps in: an auto-scaling view with one
// background picture under its scaled content.
#pragma once

#include "framework/WKAutoScaleView.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Sprite;
}

class WKBaseScene : public WKAutoScaleView {
public:
    // A transparent scene with a zero design size and no background; null when init fails.
    static WKBaseScene* create();

    WKBaseScene();
    ~WKBaseScene() override;

    // Zero window and design sizes.
    bool init() override;
    // The auto-scaling view's set-up, then the backing colour made fully transparent.
    bool init(const engine::Size& windowSize, const engine::Size& designSize) override;
    const char* getClassName() const override;

    // Null until `setBackgroud` made one.
    virtual engine::Sprite* getBgSprite() const;
    virtual void setBgSprite(engine::Sprite* sprite);
    // The first call makes the background, centred on the design area (a placeholder picture
    // of 1000 x 600 when `path` does not load); later calls swap only its picture, and keep the
    // old one when the new one does not load.
    virtual void setBackgroud(const std::string& path);

private:
    engine::Ref<engine::Sprite> bgSprite_;
};
