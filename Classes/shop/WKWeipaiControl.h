// The merchant-commission board: the eight merchants on offer with their prices, one of them
// picked and handed on (its id and record, with the gold flag) to the page's buttons.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Array;
class Dictionary;
class Event;
class Object;
class Sprite;
class Touch;
}  // namespace engine

// The price colour of a merchant type: 2 and 6 blue, 3 and 7 green, 4 and 8 orange, any other
// white.
engine::Color3B WeipaiColor(int type);

class WKWeipaiControl : public WKControl, public WKControlConfig {
public:
    static constexpr int kUpperRow = 1;
    static constexpr int kLowerRow = 0;

    // Null when initialisation fails.
    static WKWeipaiControl* create();

    WKWeipaiControl();
    ~WKWeipaiControl() override;
    const char* getClassName() const override;

    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;
    // 470 x 300 with the eight merchant buttons (tags 1 to 8) and the hidden selection picture.
    bool init() override;
    // A copy of the last reply that held merchants.
    virtual engine::Dictionary* getShangrenDic() const;
    virtual void setShangrenDic(engine::Dictionary* reply);
    // The pictures and price labels of the merchants on offer.
    virtual engine::Array* getPicArray() const;
    virtual void setPicArray(engine::Array* nodes);
    virtual engine::Sprite* getSelectPic() const;
    virtual void setSelectPic(engine::Sprite* picture);
    // Touch-down of a merchant button: picks the merchant on offer under the button's tag.
    virtual void buttonTapped(engine::Object* sender, unsigned controlEvents);
    using WKControlConfig::reloadData;
    // A reply without "merchant" changes nothing; otherwise the offer is redrawn and a merchant
    // of the picked row (the last one of it, else the first on offer) is picked again.
    void reloadData(engine::Dictionary* reply) override;
    // The child with that tag.
    engine::Node* getChildByIndex(int index) override;

    // The picture and price label of one merchant record; nothing for a null one.
    void showOne(engine::Dictionary* merchant);

    int getPickedRow() const { return pickedRow_; }
    int getGoldFlag() const { return goldFlag_; }

private:
    // String value, "gold" and data value from the merchant, then the touch-down event.
    void handOn(engine::Dictionary* merchant);
    void unselectAll();

    engine::Ref<engine::Dictionary> shangrenDic_;
    engine::Ref<engine::Array> picArray_;
    engine::Ref<engine::Sprite> selectPic_;
    int pickedRow_ = kUpperRow;
    int goldFlag_ = 0;
};
