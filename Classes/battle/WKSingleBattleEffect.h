// One animated effect of a single-battle playback: a skill's picture at its target, a tactic
// flying from its user to its target, or a lasting state looping over an army.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {
class Dictionary;
class ParticleSystem;
}  // namespace engine

class CWAnimation2D;
class WKSingleBattleView;

class WKSingleBattleEffect : public engine::Node {
public:
    enum EffectType { EffectTypeStay = 0, EffectTypeFly = 1 };

    static WKSingleBattleEffect* create();

    // Fills the word-to-animation table once and reads "datafiles/offset.plist" when the offsets
    // are not loaded yet; `reloadOffsets` drops them first (the battle view does so once per
    // battle, so each effect does not read the file again).
    static void loadConfig();
    static void reloadOffsets();
    // Report word to animation name; word to particle file (nothing fills it); animation name to
    // an "x,y" offset text. Shared by every effect; never null once `loadConfig` ran.
    static engine::Dictionary* getEffectPicDict();
    static engine::Dictionary* getEffectTypeDict();
    static engine::Dictionary* getEffectPosOffset();
    // The animation a report word shows; empty for a word without one.
    static std::string animationNameOf(const std::string& word);

    WKSingleBattleEffect();
    ~WKSingleBattleEffect() override;
    const char* getClassName() const override;

    virtual engine::ParticleSystem* getParticle() const;
    virtual void setParticle(engine::ParticleSystem* particle);

    void setView(WKSingleBattleView* view) { view_ = view; }
    WKSingleBattleView* getView() const { return view_; }
    void setAttackReversal(int flag) { attackReversal_ = flag; }
    int getAttackReversal() const { return attackReversal_; }

    // Positions are top-origin design units; the animation's offset is added to them.
    void initStayEffect(const std::string& name, float x, float y, int loopCount, int zOrder);
    void initFlyEffect(const std::string& name, float x, float y, float toX, float toY, int zOrder);

    // Moves a flying effect 30% of the remaining way; false once the effect has finished.
    bool update();
    // Draws the current frame into the view's render layer (tag 0: cleared at the next tick).
    void render();

    std::string getName() const { return name_; }
    float getEffectX() const { return x_; }
    float getEffectY() const { return y_; }
    bool isFly() const { return isFly_ == 1; }
    bool isFlyLeft() const { return flyLeft_; }
    CWAnimation2D* getAnimation() const { return animation_.get(); }

private:
    engine::Point offsetOf(const std::string& animationName) const;
    void makeDrawing(const std::string& animationName, int loopCount, int zOrder);

    engine::Ref<engine::ParticleSystem> Particle_;
    WKSingleBattleView* view_ = nullptr;  // not retained: the view owns the logic layer holding this
    std::string name_;
    float x_ = 0;
    float y_ = 0;
    float toX_ = 0;
    float toY_ = 0;
    int isFly_ = 0;
    std::unique_ptr<CWAnimation2D> animation_;
    bool started_ = false;
    bool flyLeft_ = false;
    int attackReversal_ = 0;
};
