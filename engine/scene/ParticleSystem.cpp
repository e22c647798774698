/*
 * Builds an effect from a plist or as the built-in explosion, and keeps only its description and
 * an active flag. Both `create` forms run an init method that sets the source fields together, so
 * a plist path and the explosion preset never coexist.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Texture2D.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    auto* system = new ParticleSystem();
    if (!system->initWithFile(plistFile)) {
        // Drops the creation reference, since a failed effect never reaches the autorelease below.
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createExplosion()
{
    auto* system = new ParticleSystem();
    system->initExplosion();
    system->autorelease();
    return system;
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    Dictionary* settings = Dictionary::createWithContentsOfFile(plistFile);
    // Returning before any assignment leaves an already initialised effect unchanged.
    if (!settings) return false;  // the plist reader said why
    plistFile_ = plistFile;
    settings_ = settings;
    explosion_ = false;
    active_ = true;
    return true;
}

bool ParticleSystem::initExplosion()
{
    plistFile_.clear();
    settings_ = nullptr;
    explosion_ = true;
    active_ = true;
    return true;
}

const char* ParticleSystem::getClassName() const
{
    return "ParticleSystem";
}

std::string ParticleSystem::describeForDump() const
{
    // A stopped effect from `a.plist` gives `file="a.plist" active=0`.
    std::string out = explosion_ ? "preset=explosion" : "file=\"" + plistFile_ + "\"";
    return out + (active_ ? " active=1" : " active=0");
}

Dictionary* ParticleSystem::getSettings() const
{
    return settings_;
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    texture_ = texture;
}

Texture2D* ParticleSystem::getTexture() const
{
    return texture_;
}

void ParticleSystem::cleanup()
{
    // Adding the node again does not undo this; only another init call does.
    active_ = false;
    Node::cleanup();
}

}  // namespace engine
