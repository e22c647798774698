// A particle effect as a recording stub: it keeps its file, its settings and the colours and
// texture given to it, and whether it is active. No particle is simulated.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Dictionary;
class Texture2D;

class ParticleSystem : public Node {
public:
    // Null when the plist cannot be read (the plist reader logs why).
    static ParticleSystem* create(const std::string& plistFile);
    // The ready-made explosion.
    static ParticleSystem* createExplosion();

    ParticleSystem();
    ~ParticleSystem() override;

    bool initWithFile(const std::string& plistFile);
    bool initExplosion();

    const char* getClassName() const override;
    std::string describeForDump() const override;

    // The plist as given; "" for a ready-made effect.
    const std::string& getPlistFile() const { return plistFile_; }
    // The plist's settings as read; null for a ready-made effect.
    Dictionary* getSettings() const;
    bool isExplosion() const { return explosion_; }

    void setStartColor(const Color4F& color) { startColor_ = color; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& color) { startColorVar_ = color; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& color) { endColorVar_ = color; }
    const Color4F& getEndColorVar() const { return endColorVar_; }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;

    // True from creation until `stopSystem` or removal with cleanup.
    bool isActive() const { return active_; }
    void stopSystem() { active_ = false; }
    void cleanup() override;

private:
    std::string plistFile_;
    Ref<Dictionary> settings_;
    bool explosion_ = false;
    Color4F startColor_;
    Color4F startColorVar_;
    Color4F endColor_;
    Color4F endColorVar_;
    Ref<Texture2D> texture_;
    bool active_ = true;
};

}  // namespace engine
