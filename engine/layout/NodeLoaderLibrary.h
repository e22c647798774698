// Which loader makes the nodes of each class name a layout can hold.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

class NodeLoader;

class NodeLoaderLibrary : public Object {
public:
    // The process-wide library, made on first use with the engine's loaders registered.
    static NodeLoaderLibrary* sharedNodeLoaderLibrary();
    static void purgeSharedNodeLoaderLibrary();
    // A new empty library, autoreleased.
    static NodeLoaderLibrary* library();

    ~NodeLoaderLibrary() override;

    // The engine's loaders: CCNode, CCLayer, CCLayerColor, CCLayerGradient, CCSprite,
    // CCLabelBMFont, CCLabelTTF, CCScale9Sprite, CCScrollView, CCBFile, CCMenu, CCMenuItemImage,
    // CCControlButton, CCParticleSystemQuad.
    void registerDefaultNodeLoaders();
    // Retains the loader; a second registration of a name replaces the first. Null is refused (logged).
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    // Null when nothing is registered under the name.
    NodeLoader* getNodeLoader(const std::string& className) const;
    // Forgets every loader.
    void purge();
    // Changes whenever a loader is registered, unregistered or purged: a reader that remembers
    // the loaders it was given asks again after a change.
    uint64_t generation() const { return generation_; }

private:
    std::unordered_map<std::string, Ref<NodeLoader>> loaders_;
    uint64_t generation_ = 0;
};

}  // namespace engine
