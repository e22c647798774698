/*
 * Holds the rectangle tables and frame lists of a battle's animations and turns one logic frame
 * into sprites on a layer. Loading fills two maps, textures by file name and animations by base
 * name, in either order, so part rectangles are checked at load time where possible and again at
 * every draw. The pictures themselves live in the engine's shared texture cache under the
 * animation folder's path, and resetCache uses the texture map to find and remove them.
 */
#include "battle/CWTexture2DCache.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr float kDefaultAnimationScale = 0.55f;

// Turns a colour share from 0 to 1 into 0 to 255 and cuts off the fraction: 0.5 gives 127.5 and so
// 127. The input must lie within 0 to 1 to fit the byte.
uint8_t toByte(float unit)
{
    return static_cast<uint8_t>(unit * 255.0);
}

}  // namespace

CWTexture2DCache::CWTexture2DCache()
{
    setScaleDict(engine::Dictionary::createWithContentsOfFile("datafiles/scale.plist"));
}

// The engine's texture cache is shared and outlives this object, so destroying the maps alone
// would leave the battle's pictures in it.
CWTexture2DCache::~CWTexture2DCache()
{
    setScaleDict(nullptr);
    resetCache();
}

engine::Dictionary* CWTexture2DCache::getScaleDict() const
{
    return ScaleDict_;
}

void CWTexture2DCache::setScaleDict(engine::Dictionary* scales)
{
    ScaleDict_ = scales;
}

void CWTexture2DCache::resetCache()
{
    engine::TextureCache* engineTextures = engine::TextureCache::sharedTextureCache();
    // Has to run before the map is cleared, as the names come from it. The key must be built just
    // as playAnimation builds it for addImage, or the picture stays behind.
    for (const auto& entry : textures_) engineTextures->removeTextureForKey(kBattleAnimationFolder + entry.first);
    textures_.clear();
    animations_.clear();
}

bool CWTexture2DCache::isTex2DExist(const std::string& key) const
{
    return textures_.count(key) != 0;
}

bool CWTexture2DCache::isAni2DExist(const std::string& name) const
{
    return animations_.count(name) != 0;
}

void CWTexture2DCache::loadTexture2DByMF(const std::string& name, const std::string& ext)
{
    // The key has the form in which an animation part names its texture: "hit" and "png" give
    // "hit.png".
    std::string key = name + "." + ext;
    if (isTex2DExist(key)) return;
    std::unique_ptr<Texture2D> texture;
    if (loadPNGFile(name, ext, texture)) textures_[key] = std::move(texture);
}

void CWTexture2DCache::loadAnimationFile(const std::string& name, const std::string& ext)
{
    // The extension is not part of the key, so a second file with the same base name is ignored
    // once the first is stored.
    if (isAni2DExist(name)) return;
    std::unique_ptr<Animation2D> animation;
    if (!loadAFFile(getFilePath(name, ext), animation)) return;
    for (const AniFrame2D& frame : animation->frames) {
        for (const AniPart2D& part : frame.parts) {
            auto texture = textures_.find(part.textureName);
            // A texture that is not loaded yet cannot be checked, so the part is let through and
            // playAnimation decides at each draw.
            if (texture == textures_.end()) continue;
            // The cast also catches negative indexes: -1 becomes a huge unsigned number and so
            // lies outside every table.
            if (static_cast<size_t>(part.rectIndex) >= texture->second->rects.size()) {
                engine::log("battle animation: \"%s\" shows rectangle %d of %zu in \"%s\"", name.c_str(),
                            part.rectIndex, texture->second->rects.size(), part.textureName.c_str());
                // Leaving here drops the whole animation, not just the part, and since nothing is
                // stored a later call reads the file again.
                return;
            }
        }
    }
    animations_[name] = std::move(animation);
}

float CWTexture2DCache::getAnimationScale(const std::string& name) const
{
    // Looks for the entry first, so that a missing one gives the default scale and not a number
    // converted from nothing.
    if (!ScaleDict_ || !ScaleDict_->objectForKey(name)) return kDefaultAnimationScale;
    return ScaleDict_->valueForKey(name)->floatValue();
}

int CWTexture2DCache::playAnimation(engine::Node* layer, const std::string& name, int logicFrame, float x, float y,
                                    float rotationX, float rotationY, int zOrder, int tag)
{
    auto found = animations_.find(name);
    if (found == animations_.end() || !layer) return 0;
    const Animation2D& animation = *found->second;
    int logicCount = static_cast<int>(animation.logicFrames.size());
    if (logicFrame < 0 || logicFrame >= logicCount) {
        engine::log("battle animation: \"%s\" has no logic frame %d of %d", name.c_str(), logicFrame, logicCount);
        return 0;
    }
    // Two steps lead to the picture: the logic frame is an index into logicFrames, whose value is
    // the index into frames. Several logic frames can thus show the same frame.
    const AniFrame2D& frame = animation.frames[animation.logicFrames[logicFrame]];
    float scale = getAnimationScale(name);
    engine::TextureCache* engineTextures = engine::TextureCache::sharedTextureCache();
    for (const AniPart2D& part : frame.parts) {
        // Textures may be loaded after the animation, so the load-time check cannot see every part.
        auto texture = textures_.find(part.textureName);
        if (texture == textures_.end() || static_cast<size_t>(part.rectIndex) >= texture->second->rects.size()) {
            continue;
        }
        const TexRect2D& rect = texture->second->rects[part.rectIndex];
        engine::Texture2D* picture = engineTextures->addImage(kBattleAnimationFolder + part.textureName);
        if (!picture) continue;
        engine::SpriteFrame* spriteFrame = engine::SpriteFrame::createWithTexture(
            picture, engine::Rect(rect.x, rect.y, static_cast<float>(rect.w), static_cast<float>(rect.h)));
        engine::Sprite* sprite = spriteFrame ? engine::Sprite::createWithSpriteFrame(spriteFrame) : nullptr;
        if (!sprite) continue;
        sprite->setScale(scale);
        sprite->setOpacity(toByte(part.alpha));
        sprite->setColor(engine::Color3B(toByte(part.red), toByte(part.green), toByte(part.blue)));
        sprite->setRotationX(rotationX);
        sprite->setRotationY(rotationY);
        sprite->setTag(tag);
        // The animation's y runs downwards, the engine's upwards; a mirrored side flips its axis.
        float dx = part.centerX * scale;
        // With a scale of 0.5, a part centred at (40, 20) lands 20 to the right of the anchor and
        // 10 below it. With rotationY 180 it lands 20 to the left, so the parts change sides along
        // with their mirrored pictures.
        float dy = -(part.centerY * scale);
        if (rotationX > 0) dy = part.centerY * scale;
        if (rotationY > 0) dx = -(part.centerX * scale);
        sprite->setPosition(engine::Point(x + dx, y + dy));
        // Each call adds new sprites and removes none, so the caller has to clear the previous
        // step; the tag marks the sprites of this call.
        layer->addChild(sprite, zOrder);
    }
    // The wrap to 0 is what CWAnimation2D counts as one play. With 3 logic frames, frame 1 gives 2
    // and frame 2 gives 0.
    return logicFrame + 1 == logicCount ? 0 : logicFrame + 1;
}

int CWTexture2DCache::getAniLogicFrameNum(const std::string& name) const
{
    auto found = animations_.find(name);
    return found == animations_.end() ? 0 : static_cast<int>(found->second->logicFrames.size());
}
