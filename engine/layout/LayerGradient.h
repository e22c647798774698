// A minimal gradient layer for layouts: it keeps its two colours, their opacities and the
// direction, and draws nothing.
#pragma once

#include "engine/scene/LayerColor.h"

namespace engine {

class LayerGradient : public LayerColor {
public:
    // Window-sized, from transparent black to transparent black, direction (0, -1).
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Point& vector);

    bool init() override;
    bool initWithColor(const Color4B& start, const Color4B& end, const Point& vector);
    const char* getClassName() const override;
    std::string describeForDump() const override;

    void setStartColor(const Color3B& color) { startColor_ = color; }
    const Color3B& getStartColor() const { return startColor_; }
    void setEndColor(const Color3B& color) { endColor_ = color; }
    const Color3B& getEndColor() const { return endColor_; }
    void setStartOpacity(uint8_t opacity) { startOpacity_ = opacity; }
    uint8_t getStartOpacity() const { return startOpacity_; }
    void setEndOpacity(uint8_t opacity) { endOpacity_ = opacity; }
    uint8_t getEndOpacity() const { return endOpacity_; }
    void setVector(const Point& vector) { vector_ = vector; }
    const Point& getVector() const { return vector_; }

private:
    Color3B startColor_{0, 0, 0};
    Color3B endColor_{0, 0, 0};
    uint8_t startOpacity_ = 0;
    uint8_t endOpacity_ = 0;
    Point vector_{0, -1};
};

}  // namespace engine
