// The base scene's background picture, with its placeholder.
#include "framework/WKBaseScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kPlaceholderPicture = "battle/Vwar/bg/place_holder.png";
const engine::Size kPlaceholderSize(1000, 600);

}  // namespace

WKBaseScene* WKBaseScene::create()
{
    return engine::createAutoreleased<WKBaseScene>();
}

WKBaseScene::WKBaseScene() = default;
WKBaseScene::~WKBaseScene() = default;

bool WKBaseScene::init()
{
    return init(engine::Size(), engine::Size());
}

bool WKBaseScene::init(const engine::Size& windowSize, const engine::Size& designSize)
{
    if (!WKAutoScaleView::init(windowSize, designSize)) return false;
    setFillAlpha(0);
    return true;
}

const char* WKBaseScene::getClassName() const
{
    return "WKBaseScene";
}

engine::Sprite* WKBaseScene::getBgSprite() const
{
    return bgSprite_;
}

void WKBaseScene::setBgSprite(engine::Sprite* sprite)
{
    bgSprite_ = sprite;
}

void WKBaseScene::setBackgroud(const std::string& path)
{
    if (bgSprite_) {
        // The sprite object stays, and with it its place among the scaled children; only the
        // texture changes, and a failed load skips even that.
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(path)) {
            bgSprite_->setTexture(texture);
        }
        return;
    }
    // An empty path goes straight to the placeholder without trying to load anything.
    engine::Sprite* sprite = path.empty() ? nullptr : engine::Sprite::create(path);
    if (!sprite) {
        sprite = engine::Sprite::create(kPlaceholderPicture);
        if (!sprite) {
            engine::log("base scene: no background and no placeholder (%s)", path.c_str());
            // `bgSprite_` is still null here, so the next call tries to make the background from
            // the start.
            return;
        }
        // The size is set by hand, so the placeholder counts as 1000 x 600 whatever its picture
        // measures.
        sprite->setContentSize(kPlaceholderSize);
    }
    setBgSprite(sprite);
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Added as a scalable child, the picture zooms with the design, and its position below is in
    // design units.
    addScalableChild(sprite);
    // The centre is taken from the design size at this moment: 1600 x 900 gives (800, 450), and
    // the zero size of a scene from `create` gives (0, 0).
    sprite->setPosition(engine::Point(getDesignSize().width / 2, getDesignSize().height / 2));
}
