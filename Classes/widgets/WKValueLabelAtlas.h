// A number bound to a data key, drawn in the game's digit picture: a control holding an engine
// digit atlas label, with the ten-thousand abbreviation, a range bar and an optional tap handler.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include <string>

namespace engine {
class Dictionary;
class LabelAtlas;
class Object;
}  // namespace engine

class WKValueLabelAtlas : public WKControl, public WKControlConfig {
public:
    static constexpr int kRangeBarTag = 100;

    // Autoreleased; null when the control does not initialise.
    static WKValueLabelAtlas* create();

    WKValueLabelAtlas();
    ~WKValueLabelAtlas() override;
    // Enabled, showing "0" at the control's anchor, with an empty range bar. A digit picture that
    // does not load leaves the control without its label (logged by the texture cache).
    bool init() override;
    const char* getClassName() const override;

    // The digit label (owned).
    virtual engine::LabelAtlas* getLabel() const;
    virtual void setLabel(engine::LabelAtlas* label);
    // The tap handler and its target; the target is not retained, and one that has gone is
    // never called.
    virtual engine::ControlSelector getHander() const { return hander_; }
    virtual void setHander(engine::ControlSelector hander) { hander_ = hander; }
    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);
    // 1 shows numbers above 9999 in whole ten-thousands with the "万" glyph.
    virtual int getLimit() const { return limit_; }
    virtual void setLimit(int limit) { limit_ = limit; }
    // From 1 on, the maximum of the range bar.
    virtual int getRange() const { return range_; }
    virtual void setRange(int range) { range_ = range; }

    // The abbreviation, then ":" to ";", "万" to ":" and "/" to "<" (the picture's cells);
    // characters the picture has no glyph for keep their cell and draw nothing.
    virtual void setString(const std::string& text);
    // Without a key nothing happens; else the value at the key (data, then player record).
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    // Stores both when both are given.
    virtual void setTouchHandle(engine::Object* target, engine::ControlSelector handler);

    // The control's hit test; a hit also calls the tap handler.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;
    // The digit label takes the same anchor and stands at that point of the control.
    void setAnchorPoint(const engine::Point& anchor) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void placeLabel();
    void callHandler();

    engine::Ref<engine::LabelAtlas> label_;
    engine::ControlSelector hander_ = nullptr;
    engine::WeakRef<engine::Object> target_;
    int limit_ = 0;
    int range_ = 0;
};

