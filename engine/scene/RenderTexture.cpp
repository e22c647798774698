/*
 * Captures the nodes drawn between begin and end as a list of records. It works by making a
 * private Recorder the current renderer, so that drawing code asking for the current one reaches
 * the recorder, which appends to the owner's list. The end call puts back the renderer that begin
 * found. Records are never cleared here, so several begin and end pairs add up in one list.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <cstdio>

namespace engine {

// Takes what `Node::draw` hands over while the render texture is recording.
class RenderTexture::Recorder : public Renderer {
public:
    explicit Recorder(RenderTexture* owner) : owner_(owner) {}

    void drawNode(const Node* node) override
    {
        RenderRecord record;
        record.node = node;
        // The name is copied into a std::string, so it can still be read after the node is gone,
        // unlike the node pointer.
        record.className = node->getClassName();
        // These casts match derived classes too, so a subclass of Sprite is recorded with its
        // sprite blend function.
        if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
            record.blendFunc = sprite->getBlendFunc();
        } else if (auto* layer = dynamic_cast<const LayerColor*>(node)) {
            record.blendFunc = layer->getBlendFunc();
        } else if (auto* shapes = dynamic_cast<const DrawNode*>(node)) {
            record.blendFunc = shapes->getBlendFunc();
        }
        owner_->records_.push_back(record);
    }

private:
    RenderTexture* owner_;  // owns the recorder
};

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* target = new RenderTexture();
    if (!target->initWithWidthAndHeight(width, height)) {
        target->release();
        return nullptr;
    }
    target->autorelease();
    return target;
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture()
{
    // Without this, the current renderer would still point at the recorder after the handle let go
    // of it.
    if (isRecording()) end();
}

bool RenderTexture::initWithWidthAndHeight(int width, int height)
{
    // Tested before the casts to unsigned, where -1 would turn into a huge width.
    if (width < 1 || height < 1) {
        log("render texture: size %d x %d is not drawable", width, height);
        return false;
    }
    width_ = static_cast<unsigned>(width);
    height_ = static_cast<unsigned>(height);
    Size size(static_cast<float>(width), static_cast<float>(height));
    texture_ = new Texture2D();
    texture_->release();  // the handle holds it now
    texture_->initWithData(nullptr, Texture2D::PixelFormat::RGBA8888, width_, height_, size);
    sprite_ = Sprite::createWithTexture(texture_);
    sprite_->setFlipY(true);
    recorder_ = new Recorder(this);
    // As with the texture, the handle keeps its own reference, so the one from new is given up.
    recorder_->release();
    setContentSize(size);
    return true;
}

const char* RenderTexture::getClassName() const
{
    return "RenderTexture";
}

std::string RenderTexture::describeForDump() const
{
    char line[48];
    std::snprintf(line, sizeof line, "records=%zu", records_.size());
    return line;
}

void RenderTexture::begin()
{
    // A second begin must not get through: it would store the recorder itself as the previous
    // renderer, and end would then make the recorder current again.
    if (!recorder_ || isRecording()) return;
    // This is null when recording starts outside a frame, and end then leaves no renderer current.
    // For a target begun inside another it is the outer recorder, so nested pairs unwind from the
    // inside out.
    previous_ = Renderer::current();
    recorder_->beginFrame();
}

void RenderTexture::end()
{
    if (!isRecording()) return;
    recorder_->endFrame();
    // Only the base makes a renderer current: the frame's own `beginFrame` would also start a
    // new frame and forget what it has drawn so far.
    if (previous_) previous_->Renderer::beginFrame();
    previous_ = nullptr;
}

bool RenderTexture::isRecording() const
{
    // Derived from the current renderer, with no flag of its own, so it is false while a nested
    // target is recording.
    return recorder_ && Renderer::current() == recorder_.get();
}

Sprite* RenderTexture::getSprite() const
{
    return sprite_;
}

Image* RenderTexture::newImage(bool flipped) const
{
    (void)flipped;  // no pixels headless: upright or not, the size is the same
    auto* image = new Image();
    image->initWithSize(width_, height_);
    return image;
}

}  // namespace engine
