/*
 * Keeps no state of its own. Both glow functions share one path: glowOf draws a temporary sprite
 * off-screen, reads the result back as an image and makes a new texture of it, so the glow does
 * not depend on its source afterwards. The name and path checks judge the text alone and do not
 * look for the file.
 */
#include "tutorial/guideHelpers.h"

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr size_t kScriptNameMax = 64;
constexpr size_t kPicturePathMax = 128;

// The glow of whatever `source` shows: drawn 24 times, one pixel around the centre, tinted and
// added together into a target of its texture rectangle's size.
engine::Sprite* glowOf(engine::Sprite* source, const engine::Color3B& colour)
{
    if (!source) return nullptr;
    const engine::Rect rect = source->getTextureRect();
    const int w = static_cast<int>(rect.size.width);
    const int h = static_cast<int>(rect.size.height);
    engine::Ref<engine::RenderTexture> target = engine::RenderTexture::create(w, h);
    if (!target) return nullptr;
    // Recolours, reblends and moves the source itself, which is why both callers pass a sprite
    // made just for this.
    source->setColor(colour);
    // Each pass adds to the target instead of covering it, so spots hit by more passes come out
    // brighter.
    source->setBlendFunc(engine::BlendFunc{engine::blend::kSrcAlpha, engine::blend::kOne});
    target->begin();
    for (int angle = 0; angle < 360; angle += 15) {
        // Degrees to radians, pi / 180. At 90 the sine is 1 and the cosine about 0, so that pass
        // lies one pixel to the right of the centre.
        const float radians = angle * 0.017453292f;
        source->setPosition(engine::Point(w / 2.0f + std::sin(radians), h / 2.0f + std::cos(radians)));
        source->visit();
    }
    target->end();
    engine::Image* image = target->newImage(true);
    if (!image) return nullptr;
    engine::Ref<engine::Texture2D> texture(new engine::Texture2D());
    // Drops the reference that came from new; the Ref holds its own, so the texture is freed on
    // return unless the new sprite keeps it.
    texture->release();
    const bool made = texture->initWithImage(image);
    image->release();
    return made ? engine::Sprite::createWithTexture(texture) : nullptr;
}

}  // namespace

std::string setActionGuideValue(const std::string& mask, int topic)
{
    // Topic 64 would reach the sign bit, hence the bound of 63.
    if (topic < 1 || topic > 63) return mask;
    // The 1 is widened first, or topics above 32 would shift past a 32-bit int. Mask "5" with
    // topic 2 is 5 | 2, giving "7"; a bit already set changes nothing.
    const int64_t value = strtoll(mask.c_str(), nullptr, 10) | (int64_t(1) << (topic - 1));
    return std::to_string(value);
}

std::string getActionGuideMsg(int topic)
{
    switch (topic) {
    case 1: return "主公，我军兵力不足，需要招募士兵。是否要妾身为主公讲解征兵？";
    case 2: return "主公，如今国库空虚，是否要妾身为您说说生财之道？";
    case 3: return "恭喜主公达到30级，开启了寻宝功能。是否要妾身为您讲解“寻宝”？";
    case 4: return "主公，我军资金短缺，是否要妾身为您讲解金币的充值？";
    case 5: return "恭喜主公升到41级，开启了通商功能，是否要妾身为主公讲解“通商”？";
    case 6: return "恭喜主公升到40级，可进行每日任务了，是否要妾身为主公讲解一番？";
    case 7: return "恭喜主公将纺织局升到82级，可以进行纺织了，是否要妾身为主公讲解“纺织”？";
    case 8: return "主公，您的军令不足，是否需要我为您讲解军令的获得方法？";
    case 9: return "恭喜主公升到20级，主公还未加入军团，是否需要妾身为主公讲解？";
    case 10: return "恭喜主公铁匠铺升到100级，是否要妾身讲解铁匠铺功能？";
    case 11: return "恭喜主公升到160级，是否要妾身讲解集市功能？";
    case 12: return "主公，您的威望值达到下一阶官级的条件，赶快去升官吧。";
    case 14: return "恭喜主公升到25级，解锁了武将狩猎功能，是否需要妾身为主公讲解？";
    case 15: return "主公，我军连日征战，征战处于CD中，需要继续征战吗？";
    case 16: return "主公，您又打输了，需要我告诉您怎么赢么？";
    default: return std::string();
    }
}

bool isOldPlayerGuide()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player && player->getIsOldPlayerGuide();
}

bool isPlainScriptName(const std::string& name)
{
    if (name.empty() || name.size() > kScriptNameMax) return false;
    // Spelled-out ranges do not depend on the locale. Without dots and slashes a name can carry
    // neither an extension nor a folder.
    for (unsigned char c : name) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                           c == '-';
        if (!plain) return false;
    }
    return true;
}

bool isPlainPicturePath(const std::string& path)
{
    if (path.empty() || path.size() > kPicturePathMax || path[0] == '/' || path[0] == '\\') return false;
    // Two dots refuse the path anywhere, even in "a..b.png"; slashes between folders pass, as in
    // "general/guide_name.png".
    if (path.find("..") != std::string::npos || path.find('%') != std::string::npos) return false;
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7F || c == '\\') return false;
    return true;
}

engine::Sprite* createHighlightedSpriteFromFrame(engine::SpriteFrame* frame, float, const engine::Color3B& colour)
{
    if (!frame) return nullptr;
    // The Ref holds the temporary while it is drawn. The glow gets no placement here; that is left
    // to the caller.
    engine::Ref<engine::Sprite> source = engine::Sprite::createWithSpriteFrame(frame);
    return glowOf(source, colour);
}

engine::Sprite* createHighlightedSprite(engine::Sprite* sprite, float, const engine::Color3B& colour)
{
    if (!sprite || !sprite->getTexture()) return nullptr;
    // A second sprite over the same texture rectangle, so the visible one keeps its colour,
    // blending and place.
    engine::Ref<engine::Sprite> source = engine::Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
    engine::Sprite* glow = glowOf(source, colour);
    if (!glow) return nullptr;
    // Copied once, in the coordinates of the sprite's parent: the glow lines up only under the
    // same parent and does not follow later moves.
    glow->setAnchorPoint(sprite->getAnchorPoint());
    glow->setPosition(sprite->getPosition());
    glow->setScaleX(sprite->getScaleX());
    glow->setScaleY(sprite->getScaleY());
    glow->setRotation(sprite->getRotation());
    return glow;
}
