#include "battle/battlePictureNames.h"

#include "core/WKResourceManager.h"

#include "engine/scene/Sprite.h"

bool isPlainPictureName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxPictureNameLength) return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return false;
    }
    return true;
}

engine::Sprite* createBattleSprite(const std::string& file)
{
    if (engine::Sprite* sprite = engine::Sprite::create(file)) return sprite;
    if (engine::Sprite* placeholder = engine::Sprite::create(WKResourceManager::kPlaceholder)) return placeholder;
    return engine::Sprite::create();
}

engine::Sprite* createBattleFrameSprite(const std::string& frame)
{
    if (engine::Sprite* sprite = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame.c_str()))
        return sprite;
    return engine::Sprite::create();
}
