/*
 * Cuts a picture to a mask's shape by drawing both into one render target, where the mask's alpha
 * decides how much of the picture remains.
 */
#include "legionbattle/maskedSprite.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

engine::Sprite* maskedSprite(engine::Sprite* mask, engine::Sprite* picture)
{
    if (!mask || !picture) return nullptr;
    // The size is cut to whole pixels, so a mask 0.8 wide counts as 0 and is refused below.
    const int width = static_cast<int>(mask->getContentSize().width);
    const int height = static_cast<int>(mask->getContentSize().height);
    if (width < 1 || height < 1) {
        engine::log("legion battle: mask of %d x %d cannot cut a picture", width, height);
        return nullptr;
    }
    engine::Ref<engine::RenderTexture> target = engine::RenderTexture::create(width, height);
    if (!target) return nullptr;
    const engine::Point centre(width / 2.0f, height / 2.0f);
    mask->setPosition(centre);
    picture->setPosition(centre);
    // The mask replaces the target's pixels, alpha included. The picture is then multiplied by
    // that alpha, so the mask must be visited first.
    mask->setBlendFunc(engine::BlendFunc{engine::blend::kOne, engine::blend::kZero});
    picture->setBlendFunc(engine::BlendFunc{engine::blend::kDstAlpha, engine::blend::kZero});
    target->begin();
    mask->visit();
    picture->visit();
    target->end();
    engine::Sprite* result = engine::Sprite::createWithTexture(target->getSprite()->getTexture());
    if (result) result->setFlipY(true);
    return result;
}
