// One reel of the gem cards: two card pictures scrolling down through a clipping window until
// the roll's last step brings in the face it stops on.
#pragma once

#include "framework/WKSubView.h"

#include "engine/base/Ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class WKGupaiBaoshiRound : public WKSubView {
public:
    // Null when the view does not initialise.
    static WKGupaiBaoshiRound* create(const engine::Rect& rect);
    WKGupaiBaoshiRound();
    ~WKGupaiBaoshiRound() override;
    const char* getClassName() const override { return "WKGupaiBaoshiRound"; }

    // The window of the rectangle's size, the face before the first roll and a random face above.
    bool init(const engine::Rect& rect) override;
    using WKSubView::init;

    virtual engine::Sprite* getItemPic1() const;
    virtual void setItemPic1(engine::Sprite* sprite);
    virtual engine::Sprite* getItemPic2() const;
    virtual void setItemPic2(engine::Sprite* sprite);
    virtual int getCardType() const { return cardType_; }
    virtual void setCardType(int face) { cardType_ = face; }
    virtual float getMoveSpeed() const { return moveSpeed_; }
    virtual void setMoveSpeed(float seconds) { moveSpeed_ = seconds; }
    virtual int getlengthMove() const { return lengthMove_; }
    virtual void setlengthMove(int points) { lengthMove_ = points; }
    virtual int getIndeMove() const { return indeMove_; }
    virtual void setIndeMove(int steps) { indeMove_ = steps; }
    virtual int getEndIndex() const { return endIndex_; }
    virtual void setEndIndex(int steps) { endIndex_ = steps; }

    // A roll of `duration` seconds in steps of `stepTime`, stopping on `cardType`.
    void beginRoll(int cardType, float duration, float stepTime);
    void moveBgImg(engine::Sprite* sprite);
    void moveBgImgFinished(engine::Node* sender);

private:
    engine::Ref<engine::Sprite> itemPic1_;
    engine::Ref<engine::Sprite> itemPic2_;
    int cardType_ = 1;
    float moveSpeed_ = 0.5f;
    int lengthMove_ = 0;
    int indeMove_ = 0;
    int endIndex_ = 25;
};
