// Loads "CCParticleSystemQuad" into the engine's recording particle system: colours and texture
// are kept; the emitter settings (mode, rates, sizes, speeds and their variances) are read and
// dropped, since nothing is simulated.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Each override claims the property names it knows and hands the rest to NodeLoader, so a new
// emitter setting must be added to the handler of its value type.
class ParticleSystemQuadLoader : public NodeLoader {
public:
    // The result is autoreleased; a holder must retain it, as NodeLoaderLibrary does.
    static ParticleSystemQuadLoader* loader();

    // Ignores both arguments and returns an autoreleased system, or null when its initialisation
    // fails.
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    // Stores "startColor" and "endColor", each with its variance.
    void onHandlePropTypeColor4FVar(Node* node, Node* parent, const char* propertyName, const Color4FVar& color,
                                    LayoutReader* reader) override;
    // A null "texture" leaves the system unchanged.
    void onHandlePropTypeTexture(Node* node, Node* parent, const char* propertyName, Texture2D* texture,
                                 LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* propertyName, int number,
                                        LayoutReader* reader) override;
    // Drops "posVar" and "gravity".
    void onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName, const Point& point,
                               LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName, float number,
                               LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const char* propertyName, int number,
                                 LayoutReader* reader) override;
    // Drops value and variance together for the listed names.
    void onHandlePropTypeFloatVar(Node* node, Node* parent, const char* propertyName, const FloatVar& value,
                                  LayoutReader* reader) override;
    void onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName, const BlendFunc& blendFunc,
                                   LayoutReader* reader) override;
};

}  // namespace engine
