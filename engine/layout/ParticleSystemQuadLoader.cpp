/*
 * Builds ParticleSystem nodes and sorts incoming properties by name. Colours and the texture are
 * set on the system, known emitter settings are swallowed in the handler for their value type, and
 * other names go on to NodeLoader. Handlers that store something first cast the node, and a node
 * of another class falls through to the base; handlers that only drop a setting look at nothing
 * but the name.
 */
#include "engine/layout/ParticleSystemQuadLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/scene/ParticleSystem.h"

#include <string>

namespace engine {

namespace {

// Compares the text exactly, including case. The std::string is needed because comparing two char
// pointers would compare addresses. The name must not be null.
bool isEmitterSetting(const char* name, std::initializer_list<const char*> names)
{
    for (const char* known : names) {
        if (std::string(name) == known) return true;
    }
    return false;
}

}  // namespace

ParticleSystemQuadLoader* ParticleSystemQuadLoader::loader()
{
    auto* made = new ParticleSystemQuadLoader();
    made->autorelease();
    return made;
}

Node* ParticleSystemQuadLoader::createCCNode(Node*, LayoutReader*)
{
    // A system with no plist: the layout supplies its settings.
    auto* system = new ParticleSystem();
    // Initialisation can fail, so autorelease waits until it has succeeded. On failure the
    // reference from new is released directly, and the caller gets null.
    if (!system->init()) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

void ParticleSystemQuadLoader::onHandlePropTypeColor4FVar(Node* node, Node* parent, const char* propertyName,
                                                          const Color4FVar& color, LayoutReader* reader)
{
    auto* system = layoutCast<ParticleSystem>(node);
    // One property carries both a colour and its variance, so both setters run for each match. The
    // cast is tested in both branches, so a null result reaches the base handler.
    if (system && named(propertyName, "startColor")) {
        system->setStartColor(color.color);
        system->setStartColorVar(color.variance);
    } else if (system && named(propertyName, "endColor")) {
        system->setEndColor(color.color);
        system->setEndColorVar(color.variance);
    } else {
        NodeLoader::onHandlePropTypeColor4FVar(node, parent, propertyName, color, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypeTexture(Node* node, Node* parent, const char* propertyName,
                                                       Texture2D* texture, LayoutReader* reader)
{
    auto* system = layoutCast<ParticleSystem>(node);
    if (system && named(propertyName, "texture")) {
        // A null texture still counts as handled: the system keeps what it had and the base
        // handler is not called.
        if (texture) system->setTexture(texture);
    } else {
        NodeLoader::onHandlePropTypeTexture(node, parent, propertyName, texture, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* propertyName,
                                                              int number, LayoutReader* reader)
{
    // No cast is needed here or in the handlers below, since nothing is written to the node.
    // Leaving a name out of a list sends that setting to NodeLoader instead.
    if (!isEmitterSetting(propertyName, {"emitterMode"}))
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, number, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName,
                                                     const Point& point, LayoutReader* reader)
{
    // For example, "gravity" ends here, while a point property with a name outside the list is
    // forwarded unchanged.
    if (!isEmitterSetting(propertyName, {"posVar", "gravity"}))
        NodeLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName, float number,
                                                     LayoutReader* reader)
{
    // Both names are matched only for float values; the same name arriving with another type would
    // go through that type's handler.
    if (!isEmitterSetting(propertyName, {"emissionRate", "duration"}))
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, number, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeInteger(Node* node, Node* parent, const char* propertyName, int number,
                                                       LayoutReader* reader)
{
    if (!isEmitterSetting(propertyName, {"totalParticles"}))
        NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeFloatVar(Node* node, Node* parent, const char* propertyName,
                                                        const FloatVar& value, LayoutReader* reader)
{
    // The settings for linear motion and for radial motion are listed together, because the
    // emitter mode is dropped and cannot be used to choose between them.
    if (!isEmitterSetting(propertyName, {"life", "startSize", "endSize", "startSpin", "endSpin", "angle", "speed",
                                         "tangentialAccel", "radialAccel", "startRadius", "endRadius",
                                         "rotatePerSecond"}))
        NodeLoader::onHandlePropTypeFloatVar(node, parent, propertyName, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName,
                                                         const BlendFunc& blendFunc, LayoutReader* reader)
{
    // The blend function is dropped here, unlike in SpriteLoader, which applies it.
    if (!isEmitterSetting(propertyName, {"blendFunc"}))
        NodeLoader::onHandlePropTypeBlendmode(node, parent, propertyName, blendFunc, reader);
}

}  // namespace engine
