// The per-battle cache of frame-animation textures and animations, and the immediate-mode
// drawing of one animation step onto a layer. One per battle view; everything it loaded goes
// with it.
#pragma once

#include "battle/battleAnimationFiles.h"

#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

class CWTexture2DCache {
public:
    // Empty tables; the scales come from "datafiles/scale.plist" (without it every animation
    // draws at 0.55).
    CWTexture2DCache();
    virtual ~CWTexture2DCache();
    CWTexture2DCache(const CWTexture2DCache&) = delete;
    CWTexture2DCache& operator=(const CWTexture2DCache&) = delete;

    // Animation base name to its drawing scale (retained; may be null).
    virtual engine::Dictionary* getScaleDict() const;
    virtual void setScaleDict(engine::Dictionary* scales);

    // Forgets every table entry and removes the textures it added from the engine's cache.
    void resetCache();

    // `key` is a texture's file name with its extension.
    bool isTex2DExist(const std::string& key) const;
    bool isAni2DExist(const std::string& name) const;

    // Loads the picture and rectangle file of a texture once; nothing is stored when either
    // is missing or refused.
    void loadTexture2DByMF(const std::string& name, const std::string& ext);
    // Loads a frame file once, stored under `name`. An animation whose part shows a rectangle
    // outside the table of an already loaded texture is refused (logged).
    void loadAnimationFile(const std::string& name, const std::string& ext);

    // The scale "datafiles/scale.plist" gives the animation; 0.55 when it lists none.
    float getAnimationScale(const std::string& name) const;

    // Adds one sprite per part of the frame shown at `logicFrame` to `layer` (anchor (x, y),
    // engine y upwards), and returns the next logic frame, 0 after the last. An animation that is
    // not loaded, or a logic frame outside its table (logged), draws nothing and gives 0. A part
    // whose texture is not loaded or whose rectangle lies outside that texture's table is skipped.
    int playAnimation(engine::Node* layer, const std::string& name, int logicFrame, float x, float y,
                      float rotationX, float rotationY, int zOrder, int tag);

    // The logic-frame count of an animation; 0 when it is not loaded.
    int getAniLogicFrameNum(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<Texture2D>> textures_;      // by file name with extension
    std::map<std::string, std::unique_ptr<Animation2D>> animations_;  // by base name
    engine::Ref<engine::Dictionary> ScaleDict_;
};
