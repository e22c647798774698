// The world-goods card: its frame and picture.
#include "events/WKWorldGoodsActivityCell.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <cstdio>
#include <string>

namespace {

// Builds a square button that shows a frame while selected and a picture picked by type and
// colour. The base button must initialise first, as the frame and the picture are attached to it.
// A frame or picture that cannot be created is left out and the card still works. The three
// numbers are kept for the panel, which reads them back to find combos and to name the piece in
// its commands.
constexpr const char* kSelectionFrame = "ui/ccbResources/dangqianhuodong/suipianshouji/suipian_pic_xuanzhongkuang.png";
constexpr float kPictureScale = 1.7f;

}  // namespace

WKWorldGoodsActivityCell* WKWorldGoodsActivityCell::create(int typeId, int colorId, int id)
{
    return engine::createAutoreleased<WKWorldGoodsActivityCell>(typeId, colorId, id);
}

// Defined here, where engine::Sprite is a complete type for the Ref members; the header only
// declares it.
WKWorldGoodsActivityCell::WKWorldGoodsActivityCell() = default;
WKWorldGoodsActivityCell::~WKWorldGoodsActivityCell() = default;

const char* WKWorldGoodsActivityCell::getClassName() const
{
    return "WKWorldGoodsActivityCell";
}

engine::Sprite* WKWorldGoodsActivityCell::getTypeImg() const { return typeImg_; }
void WKWorldGoodsActivityCell::setTypeImg(engine::Sprite* sprite) { typeImg_ = sprite; }
engine::Sprite* WKWorldGoodsActivityCell::getColorImg() const { return colorImg_; }
void WKWorldGoodsActivityCell::setColorImg(engine::Sprite* sprite) { colorImg_ = sprite; }

std::string WKWorldGoodsActivityCell::pictureFile(int typeId, int colorId)
{
    // Widened: the server's type and colour are any int, and the number must not wrap.
    const long long number = static_cast<long long>(colorId) * 4 + typeId + 2;
    // The longest number has twelve characters with its sign, so the whole path stays under 80.
    char file[128];
    std::snprintf(file, sizeof file, "ui/ccbResources/dangqianhuodong/suipianshouji/WorldGoods-%lld.png", number);
    return file;
}

bool WKWorldGoodsActivityCell::init(int typeId, int colorId, int id)
{
    if (!WKButton::init()) return false;
    setPreferredSize(engine::Size(kSide, kSide));
    if (engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kSelectionFrame)) {
        setBackgroundSpriteForState(frame, engine::kControlStateSelected);
    }
    if (engine::Sprite* picture = engine::Sprite::create(pictureFile(typeId, colorId))) {
        picture->setScale(kPictureScale);
        // The centre of the card, 58 by 58.
        picture->setPosition(engine::Point(kSide / 2, kSide / 2));
        addChild(picture);
        setTypeImg(picture);
    }
    setColorId(colorId);
    setTypeId(typeId);
    setId(id);
    return true;
}
