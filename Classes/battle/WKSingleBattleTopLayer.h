// The uppermost layer of the battle view, in design coordinates: head-up bars and pop-ups of the
// armies, the hero card shown when an army is touched, and the tutorial's guide rectangle.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class WKSingleBattleHeroView;
class WKSingleBattleView;

class WKSingleBattleTopLayer : public engine::Layer {
public:
    // Null when the layer does not initialise.
    static WKSingleBattleTopLayer* create();

    WKSingleBattleTopLayer();
    ~WKSingleBattleTopLayer() override;
    bool init() override;
    const char* getClassName() const override;

    // Takes every touch; one over an army shows that army's hero card.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The hero card (retained); made with the layer.
    virtual WKSingleBattleHeroView* getHeroView() const;
    virtual void setHeroView(WKSingleBattleHeroView* view);

    // Not retained: the view owns this layer.
    void setView(WKSingleBattleView* view) { view_ = view; }
    WKSingleBattleView* getView() const { return view_; }

    // The tutorial's blinking touch hint, drawn once per layer.
    void drawGuideRect();
    bool isGuideDrawn() const { return guideDrawn_; }

    // Shows the card for the army whose touch area (100 x 90 around its slot point) holds the
    // top-origin design point; the last such army in the view's order wins. False for none.
    bool showHeroCardAt(const engine::Point& designPoint);

private:
    engine::Ref<WKSingleBattleHeroView> HeroView_;
    WKSingleBattleView* view_ = nullptr;
    bool guideDrawn_ = false;
};
