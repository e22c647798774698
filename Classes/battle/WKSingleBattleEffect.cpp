/*
 * Turns a word of the battle report into a moving picture, either a frame animation or a particle
 * system, and draws it in the view's layer. After create, one of the two init methods looks up the
 * animation name and its offset, sets the position and builds the drawing. From then on update
 * advances it and reports when it is over, and render puts it on the layer. The view should be set
 * before the init call, since a particle takes its scale from the view's cache, and render draws
 * nothing without a view. The lookup tables are shared by all effects and filled on first use.
 */
#include "battle/WKSingleBattleEffect.h"

#include "battle/CWAnimation2D.h"
#include "battle/CWTexture2DCache.h"
#include "battle/WKSingleBattleView.h"
#include "core/textHelpers.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/scene/ParticleSystem.h"

#include <cstdio>

namespace {

engine::Ref<engine::Dictionary> effectPicDict;
engine::Ref<engine::Dictionary> effectTypeDict;
engine::Ref<engine::Dictionary> effectPosOffset;
bool registered = false;

// Clearing the flag as well makes the next ensureTables register this release again along with the
// new tables.
void dropTables()
{
    effectPicDict = nullptr;
    effectTypeDict = nullptr;
    effectPosOffset = nullptr;
    registered = false;
}

void fillPicDict()
{
    // Each row is the report word, then its animation. Several words may share one, as 暴击 and 普通
    // both show "attack".
    static const char* const kRows[][2] = {
        {"暴击", "attack"},       {"普通", "attack"},      {"荆棘", "zhongdu2"},   {"火计", "fire"},
        {"水计", "water"},        {"雷击", "thunder"},     {"逃兵", "zhongdu1"},   {"强光", "highlight"},
        {"士气", "morale"},       {"士气1", "morale"},     {"士气2", "morale"},    {"士兵", "heal"},
        {"混乱", "stun"},         {"守护", "shouhu"},      {"坚守", "jianshou"},   {"战法", "zhanfa"},
        {"普通.113", "magicfire"}, {"洪水", "magictianji"}, {"霸王无双", "magicfissure"}, {"落石", "luoshi"},
        {"弩车", "nuche"},        {"火炮", "huopao"},      {"抵挡", "gedang"},     {"鼓舞", "guwu"},
    };
    for (const auto& row : kRows) effectPicDict->setObject(engine::String::create(row[1]), row[0]);
}

// The tables are process-wide; registering their release lets a reset of all shared instances
// (between tests, on leaving the game) let go of them too.
void ensureTables()
{
    if (!registered) {
        engine::registerSingleton(&dropTables);
        registered = true;
    }
    if (!effectPicDict) effectPicDict = engine::Dictionary::create();
    if (!effectTypeDict) effectTypeDict = engine::Dictionary::create();
}

}  // namespace

// The caller gets an autoreleased effect and must retain it, or add it to something that does, to
// keep it. It has nothing to draw until initStayEffect or initFlyEffect is called.
WKSingleBattleEffect* WKSingleBattleEffect::create()
{
    auto* effect = new WKSingleBattleEffect();
    if (!effect->init()) {
        effect->release();
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

void WKSingleBattleEffect::loadConfig()
{
    ensureTables();
    if (effectPicDict->count() == 0) fillPicDict();
    if (!effectPosOffset) {
        effectPosOffset = engine::Dictionary::createWithContentsOfFile("datafiles/offset.plist");
        // An empty table stands in for a file that cannot be read, so the read is not tried again
        // for each effect and every offset is zero.
        if (!effectPosOffset) effectPosOffset = engine::Dictionary::create();
    }
}

// Drops only the offsets; the word tables stay. Pointers from getEffectPosOffset should not be
// kept across this call.
void WKSingleBattleEffect::reloadOffsets()
{
    effectPosOffset = nullptr;
    loadConfig();
}

engine::Dictionary* WKSingleBattleEffect::getEffectPicDict()
{
    loadConfig();
    return effectPicDict.get();
}

engine::Dictionary* WKSingleBattleEffect::getEffectTypeDict()
{
    loadConfig();
    return effectTypeDict.get();
}

engine::Dictionary* WKSingleBattleEffect::getEffectPosOffset()
{
    loadConfig();
    return effectPosOffset.get();
}

std::string WKSingleBattleEffect::animationNameOf(const std::string& word)
{
    engine::String* name = getEffectPicDict()->valueForKey(word);
    return name ? name->getCString() : std::string();
}

WKSingleBattleEffect::WKSingleBattleEffect()
{
    loadConfig();
}

// Defined here because the unique_ptr needs the full CWAnimation2D type to delete it, and the
// header only declares that class.
WKSingleBattleEffect::~WKSingleBattleEffect() = default;

const char* WKSingleBattleEffect::getClassName() const
{
    return "WKSingleBattleEffect";
}

engine::ParticleSystem* WKSingleBattleEffect::getParticle() const
{
    return Particle_.get();
}

void WKSingleBattleEffect::setParticle(engine::ParticleSystem* particle)
{
    Particle_ = particle;
}

// An entry must split into exactly two pieces: "12,-8" gives (12, -8), while a missing entry or
// "5" gives no shift.
engine::Point WKSingleBattleEffect::offsetOf(const std::string& animationName) const
{
    engine::String* text = getEffectPosOffset()->valueForKey(animationName);
    if (!text) return engine::Point(0, 0);
    engine::Array* pieces = componentsOfString(text->getCString(), ",");
    if (!pieces || pieces->count() != 2) return engine::Point(0, 0);
    auto* first = static_cast<engine::String*>(pieces->objectAtIndex(0));
    auto* second = static_cast<engine::String*>(pieces->objectAtIndex(1));
    return engine::Point(first->floatValue(), second->floatValue());
}

// Builds one kind of drawing. A particle entry for name_ wins over the frame animation, so the
// init methods set name_ first.
void WKSingleBattleEffect::makeDrawing(const std::string& animationName, int loopCount, int zOrder)
{
    engine::String* particleName = dynamic_cast<engine::String*>(getEffectTypeDict()->objectForKey(name_));
    if (particleName) {
        char path[256];
        std::snprintf(path, sizeof path, "battle/singlebattle/ani/%s.plist", particleName->getCString());
        engine::ParticleSystem* particle = engine::ParticleSystem::create(path);
        if (particle) {
            float scale = view_ && view_->getCache() ? view_->getCache()->getAnimationScale(particleName->getCString())
                                                     : 0.55f;
            particle->setScale(scale);
            particle->setZOrder(zOrder + 1);
        }
        // Stored even when loading failed. The effect then has no drawing at all, and update
        // reports it finished at once.
        setParticle(particle);
        return;
    }
    animation_ = std::make_unique<CWAnimation2D>(animationName, zOrder);
    animation_->setLoopNum(loopCount);
}

void WKSingleBattleEffect::initStayEffect(const std::string& name, float x, float y, int loopCount, int zOrder)
{
    name_ = name;
    isFly_ = 0;
    std::string animationName = animationNameOf(name);
    engine::Point offset = offsetOf(animationName);
    x_ = offset.x + x;
    y_ = offset.y + y;
    makeDrawing(animationName, loopCount, zOrder);
}

// The offset is added to both ends, so the whole path moves and keeps its direction.
void WKSingleBattleEffect::initFlyEffect(const std::string& name, float x, float y, float toX, float toY, int zOrder)
{
    name_ = name;
    isFly_ = 1;
    std::string animationName = animationNameOf(name);
    engine::Point offset = offsetOf(animationName);
    x_ = offset.x + x;
    y_ = offset.y + y;
    toX_ = offset.x + toX;
    toY_ = offset.y + toY;
    flyLeft_ = x_ > toX_;
    // One loop only: the flight ends when the animation does, not on arrival.
    makeDrawing(animationName, 1, zOrder);
}

bool WKSingleBattleEffect::update()
{
    if (isFly_ == 1) {
        // Each tick covers 30% of what is left, so the flight slows down towards its target: from
        // 100 to 200 it passes 130, 151 and 165.7.
        x_ = static_cast<float>(x_ - (static_cast<double>(x_) - toX_) * 0.3);
        y_ = static_cast<float>(y_ - (static_cast<double>(y_) - toY_) * 0.3);
    }
    if (Particle_) return Particle_->isActive();
    return animation_ ? animation_->update() : false;
}

void WKSingleBattleEffect::render()
{
    if (!view_) return;
    // The flag and the flight direction cancel out: a flag of 1 on an effect flying left draws it
    // unmirrored. The flag must be 0 or 1, as any other value would always mirror.
    bool mirrored = attackReversal_ != (flyLeft_ ? 1 : 0);
    engine::Node* layer = view_->getRenderLayer();
    if (Particle_) {
        // A particle system joins the layer once and then runs by itself. Its tag of 10000 keeps
        // it out of the clearing of tag 0 at each tick.
        if (Particle_->getParent()) return;
        // Scene nodes count y from the bottom: with a design height of 768, a y of 300 becomes
        // 468.
        Particle_->setPosition(x_, view_->getDesignSize().height - y_);
        if (mirrored) Particle_->setRotationY(180);
        layer->addChild(Particle_.get(), Particle_->getZOrder(), 10000);
        return;
    }
    if (!animation_) return;
    // Playback starts at the first draw, and only once, so later draws do not restart it.
    if (!started_) {
        animation_->play();
        started_ = true;
    }
    if (mirrored)
        animation_->render_reversal(view_->getDesignSize(), layer, view_->getCache(), x_, y_, 0);
    else
        animation_->render(view_->getDesignSize(), layer, view_->getCache(), x_, y_, 0);
}
