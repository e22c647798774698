// An off-screen target: nodes visited between `begin` and `end` are recorded, with their blend
// functions, in place of being drawn; the result is shown through a sprite.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class Image;
class Renderer;
class Sprite;
class Texture2D;

// One node drawn into a render texture. The pointer is only for comparing: it is not retained.
struct RenderRecord {
    const Node* node = nullptr;
    std::string className;
    BlendFunc blendFunc;  // the node's own for sprites, colour layers and draw nodes; else the default
};

class RenderTexture : public Node {
public:
    // Null (logged) for a size that is not at least 1 × 1.
    static RenderTexture* create(int width, int height);

    RenderTexture();
    ~RenderTexture() override;

    bool initWithWidthAndHeight(int width, int height);

    const char* getClassName() const override;
    std::string describeForDump() const override;

    // Between the two, whatever is visited is recorded here instead of going to the frame's
    // renderer, which is current again after `end`. Records add up over several pairs.
    void begin();
    void end();
    bool isRecording() const;
    const std::vector<RenderRecord>& getRecords() const { return records_; }

    // The result, flipped vertically, the target's size. Owned by the render texture.
    Sprite* getSprite() const;
    // The result turned upright, as an image of the target's size. The caller owns it (count 1)
    // and releases it.
    Image* newImage(bool flipped = true) const;

private:
    class Recorder;

    Ref<Texture2D> texture_;
    Ref<Sprite> sprite_;
    Ref<Recorder> recorder_;
    Renderer* previous_ = nullptr;  // the renderer current before `begin`, restored by `end`
    std::vector<RenderRecord> records_;
    unsigned width_ = 0;
    unsigned height_ = 0;
};

}  // namespace engine
