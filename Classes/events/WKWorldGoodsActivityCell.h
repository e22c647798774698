// One goods piece of the world-goods event: a selectable card showing the piece's picture.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

class WKWorldGoodsActivityCell : public WKButton {
public:
    static constexpr float kSide = 116;

    // Null when the card does not initialise.
    static WKWorldGoodsActivityCell* create(int typeId, int colorId, int id);

    WKWorldGoodsActivityCell();
    ~WKWorldGoodsActivityCell() override;
    const char* getClassName() const override;

    virtual int getTypeId() const { return typeId_; }
    virtual void setTypeId(int typeId) { typeId_ = typeId; }
    virtual int getColorId() const { return colorId_; }
    virtual void setColorId(int colorId) { colorId_ = colorId; }
    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual engine::Sprite* getTypeImg() const;
    virtual void setTypeImg(engine::Sprite* sprite);
    virtual engine::Sprite* getColorImg() const;
    virtual void setColorImg(engine::Sprite* sprite);

    // The button, its selection frame and the piece picture of number colour x 4 + type + 2.
    virtual bool init(int typeId, int colorId, int id);
    using WKButton::init;

    // The picture file of a piece.
    static std::string pictureFile(int typeId, int colorId);

private:
    int typeId_ = 0;
    int colorId_ = 0;
    int id_ = 0;
    engine::Ref<engine::Sprite> typeImg_;
    engine::Ref<engine::Sprite> colorImg_;
};
