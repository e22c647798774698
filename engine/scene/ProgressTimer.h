// A progress bar over a sprite: the percentage shown, where the fill starts and which way it grows.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

enum class ProgressTimerType { Radial = 0, Bar = 1 };

class ProgressTimer : public Node {
public:
    // Null (logged) without a sprite. The timer takes the sprite's content size.
    static ProgressTimer* create(Sprite* sprite);

    ProgressTimer();
    ~ProgressTimer() override;

    bool initWithSprite(Sprite* sprite);

    const char* getClassName() const override;
    std::string describeForDump() const override;

    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    // Where a bar starts filling, (0, 0) to (1, 1) of the sprite.
    void setMidpoint(const Point& midpoint) { midpoint_ = midpoint; }
    const Point& getMidpoint() const { return midpoint_; }
    // How much each axis grows with the percentage: (1, 0) fills along x only.
    void setBarChangeRate(const Point& rate) { barChangeRate_ = rate; }
    const Point& getBarChangeRate() const { return barChangeRate_; }
    // Clamped to 0..100 (anything not a number counts as 0).
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    Sprite* getSprite() const;

    // Applied to the sprite too.
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

private:
    Ref<Sprite> sprite_;  // owned, drawn as part of the timer
    ProgressTimerType type_ = ProgressTimerType::Radial;
    Point midpoint_{0.5f, 0.5f};
    Point barChangeRate_{1, 1};
    float percentage_ = 0;
};

}  // namespace engine
