/*
 * Keeps a map from layout class names to the loaders that build those nodes. Code that wants the
 * engine's loaders takes the shared library, which is created and filled on the first request and
 * handed to the singleton registry for teardown; library() gives an empty one to fill separately.
 * Lookups read the map, while changes to it also raise a generation counter that lets readers
 * notice stale loaders.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/layout/ControlButtonLoader.h"
#include "engine/layout/FileLoader.h"
#include "engine/layout/LabelBMFontLoader.h"
#include "engine/layout/LabelTTFLoader.h"
#include "engine/layout/LayerColorLoader.h"
#include "engine/layout/LayerGradientLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MenuItemImageLoader.h"
#include "engine/layout/MenuLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/ParticleSystemQuadLoader.h"
#include "engine/layout/Scale9SpriteLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace engine {

namespace {
// Owns the reference that came with new; the purge function gives it up.
NodeLoaderLibrary* shared = nullptr;
}  // namespace

NodeLoaderLibrary* NodeLoaderLibrary::sharedNodeLoaderLibrary()
{
    if (!shared) {
        shared = new NodeLoaderLibrary();
        shared->registerDefaultNodeLoaders();
        // Runs once per created library, so one made after a purge is registered for teardown
        // again.
        registerSingleton(&NodeLoaderLibrary::purgeSharedNodeLoaderLibrary);
    }
    return shared;
}

void NodeLoaderLibrary::purgeSharedNodeLoaderLibrary()
{
    if (!shared) return;
    // The static is cleared before the release, so code reached from the destructor cannot pick up
    // the dying library through it.
    NodeLoaderLibrary* gone = shared;
    shared = nullptr;
    gone->release();
}

NodeLoaderLibrary* NodeLoaderLibrary::library()
{
    auto* made = new NodeLoaderLibrary();
    made->autorelease();
    return made;
}

// Defined here, where NodeLoader is a complete type, because destroying the map releases the
// loaders.
NodeLoaderLibrary::~NodeLoaderLibrary() = default;

void NodeLoaderLibrary::registerDefaultNodeLoaders()
{
    registerNodeLoader("CCNode", NodeLoader::loader());
    registerNodeLoader("CCLayer", LayerLoader::loader());
    registerNodeLoader("CCLayerColor", LayerColorLoader::loader());
    registerNodeLoader("CCLayerGradient", LayerGradientLoader::loader());
    registerNodeLoader("CCSprite", SpriteLoader::loader());
    registerNodeLoader("CCLabelBMFont", LabelBMFontLoader::loader());
    registerNodeLoader("CCLabelTTF", LabelTTFLoader::loader());
    registerNodeLoader("CCScale9Sprite", Scale9SpriteLoader::loader());
    registerNodeLoader("CCScrollView", ScrollViewLoader::loader());
    registerNodeLoader("CCBFile", FileLoader::loader());
    registerNodeLoader("CCMenu", MenuLoader::loader());
    registerNodeLoader("CCMenuItemImage", MenuItemImageLoader::loader());
    registerNodeLoader("CCControlButton", ControlButtonLoader::loader());
    registerNodeLoader("CCParticleSystemQuad", ParticleSystemQuadLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader)
{
    if (!loader) {
        log("layout: null loader for class \"%s\" refused", className.c_str());
        return;
    }
    // Assigning over an existing entry drops the library's reference to the previous loader.
    loaders_[className] = loader;
    ++generation_;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className)
{
    loaders_.erase(className);
    // Counts even when the name was not registered, which costs readers only a needless refresh.
    ++generation_;
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const
{
    auto found = loaders_.find(className);
    // The pointer is borrowed: the map's reference may end at the next replacement, unregistration
    // or purge.
    return found == loaders_.end() ? nullptr : found->second.get();
}

void NodeLoaderLibrary::purge()
{
    loaders_.clear();
    ++generation_;
}

}  // namespace engine
