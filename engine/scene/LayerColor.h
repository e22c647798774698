// A layer filled with one colour, with a blend function. The fill's alpha (the colour's own, as
// the layer was made) is no part of the layer's opacity: a transparent layer hands its children
// their own opacity, and the fill is drawn at its alpha × the layer's displayed opacity / 255, so
// a fade of the layer takes the fill and the children along and a faded-in transparent layer
// stays transparent.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Window-sized and transparent black: fill alpha 0, opacity 255.
    static LayerColor* create();
    // Window-sized.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    const char* getClassName() const override;
    std::string describeForDump() const override;

    void setFillAlpha(uint8_t alpha) { fillAlpha_ = alpha; }
    uint8_t getFillAlpha() const { return fillAlpha_; }
    // The fill's alpha as drawn: its own × the layer's displayed opacity / 255.
    uint8_t getDisplayedFillAlpha() const;

    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

private:
    BlendFunc blendFunc_;
    uint8_t fillAlpha_ = 0;
};

}  // namespace engine
