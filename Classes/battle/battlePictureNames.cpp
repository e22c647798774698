/*
 * Turns names taken from battle data into sprites, trying the wanted picture first and falling
 * back step by step, so callers can place the result without a null test.
 */
#include "battle/battlePictureNames.h"

#include "core/WKResourceManager.h"

#include "engine/scene/Sprite.h"

bool isPlainPictureName(const std::string& name) { return isPlainName(name, kBaseNamePunctuation); }

engine::Sprite* createBattleSprite(const std::string& file)
{
    if (engine::Sprite* sprite = engine::Sprite::create(file)) return sprite;
    // The placeholder makes a missing picture visible; the empty sprite is the last resort.
    if (engine::Sprite* placeholder = engine::Sprite::create(WKResourceManager::kPlaceholder)) return placeholder;
    return engine::Sprite::create();
}

engine::Sprite* createBattleFrameSprite(const std::string& frame)
{
    if (engine::Sprite* sprite = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame.c_str()))
        return sprite;
    return engine::Sprite::create();
}
