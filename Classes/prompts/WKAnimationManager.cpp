#include "prompts/WKAnimationManager.h"

#include "core/WKResourceManager.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace {
WKAnimationManager* gManager = nullptr;

// The frames are built at this delay and then stretched to the asked duration, so the duration
// never has to be divided by the frame count (which may be 0).
constexpr float kBuildDelay = 0.01f;

// A play shorter than a display frame cannot be seen, and repeated it would run thousands of plays
// within one frame (a script may ask 2,147,483,647 plays of a zero-length animation, which would
// never let the frame end): a repeated play lasts at least this long.
constexpr float kShortestRepeatedPlay = 1.0f / 60;
}  // namespace

WKAnimationManager* WKAnimationManager::sharedInstance()
{
    if (!gManager) {
        gManager = new WKAnimationManager();
        engine::registerSingleton(&WKAnimationManager::killInstance);
    }
    return gManager;
}

void WKAnimationManager::killInstance()
{
    WKAnimationManager* manager = gManager;
    gManager = nullptr;
    if (manager) manager->release();
}

engine::Action* WKAnimationManager::createAni(engine::Array* fileNames, float duration, int repeat)
{
    engine::Array* frames = engine::Array::create();
    if (fileNames) {
        for (engine::Object* object : *fileNames) {
            auto* name = dynamic_cast<engine::String*>(object);
            if (!name) continue;
            engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(name->getCString());
            if (!texture) continue;
            engine::Rect whole(0, 0, texture->getContentSize().width, texture->getContentSize().height);
            frames->addObject(engine::SpriteFrame::createWithTexture(texture, whole));
        }
    }
    return actionOfFrames(frames, duration, repeat);
}

engine::Action* WKAnimationManager::createAniFromPak(engine::Array* frameNames, float duration, int repeat)
{
    engine::Array* frames = engine::Array::create();
    if (frameNames) {
        for (engine::Object* object : *frameNames) {
            auto* name = dynamic_cast<engine::String*>(object);
            if (!name) continue;
            engine::SpriteFrame* frame = WKResourceManager::sharedInstance()->getSpriteFrame(name->getCString());
            if (frame) frames->addObject(frame);
        }
    }
    return actionOfFrames(frames, duration, repeat);
}

engine::Action* WKAnimationManager::actionOfFrames(engine::Array* frames, float duration, int repeat)
{
    if (repeat < -1) {
        engine::log("animations: repeat count must be -1 or more (%d)", repeat);
        return nullptr;
    }
    engine::Animate* animate = engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kBuildDelay));
    if (!animate) return nullptr;
    if (repeat != 0 && repeat != 1 && !(duration >= kShortestRepeatedPlay)) duration = kShortestRepeatedPlay;
    animate->setDuration(duration);
    if (repeat == -1) return engine::RepeatForever::create(animate);
    return engine::Repeat::create(animate, static_cast<unsigned>(repeat));
}
