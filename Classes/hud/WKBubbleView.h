// The secretary's speech bubble on the HUD: a title and a message for ten seconds, greeting the
// player or announcing a promotion or a war; a tap opens the matching page or joins the war.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "framework/WKLabel.h"

// What the bubble announces; it decides the tap action.
enum BubbleType {
    BubbleTypeNone = 0,
    BubbleTypePromotion = 1,
    BubbleTypeGreeting = 2,
    BubbleTypeMinerWar = 3,
    BubbleTypeResWar = 4,
    BubbleTypeAreaWar = 5,
    BubbleTypeBowlderWar = 6,
};

class WKBubbleView : public WKView {
public:
    static constexpr float kLifeSeconds = 10;
    static constexpr int kLifeActionTag = 1;

    // The 502 x 156 bubble, hidden; null when it does not initialise.
    static WKBubbleView* create();
    bool init() override;
    const char* getClassName() const override { return "WKBubbleView"; }

    virtual WKLabel* getTitleLabel() const { return titleLabel_.get(); }
    virtual void setTitleLabel(WKLabel* label) { titleLabel_ = label; }
    virtual WKLabel* getInfoLabel() const { return infoLabel_.get(); }
    virtual void setInfoLabel(WKLabel* label) { infoLabel_ = label; }
    // The picture; parent of both labels and the tap button. Never null after `init`.
    virtual engine::Sprite* getBgImg() const { return bgImg_.get(); }
    virtual void setBgImg(engine::Sprite* image) { bgImg_ = image; }
    virtual int getBubbleType() const { return bubbleType_; }
    virtual void setBubbleType(int type) { bubbleType_ = type; }

    // Types 1, 2 and 5 show their texts; on a shown bubble every type restarts the ten seconds
    // and decides the tap from then on. A war without texts of its own does not take over a
    // bubble that announces the area war, so its text and its tap name the same war.
    void setInfo(BubbleType type);
    // The tap: the current type's page or war; the bubble stays.
    void infoButtonFun(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // End of the life: the picture, and with it the bubble, hidden.
    void endBackCall();

private:
    engine::Ref<WKLabel> titleLabel_;
    engine::Ref<WKLabel> infoLabel_;
    engine::Ref<engine::Sprite> bgImg_;
    int bubbleType_ = BubbleTypeNone;
};
