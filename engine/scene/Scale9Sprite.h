// A nine-slice sprite: corners keep their size, edges and centre stretch to the content size.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Sprite;
class SpriteFrame;
class Texture2D;

class Scale9Sprite : public Node {
public:
    static constexpr unsigned kSliceCount = 9;

    // Empty: no picture, content size (0, 0).
    static Scale9Sprite* create();
    // Null for a missing or unreadable picture (the texture cache logs why). A zero-sized
    // `rect` means the whole picture; any other is taken as given, negative or fractional.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    // Null for a null frame, or a name no loaded sheet holds (logged).
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);

    Scale9Sprite();
    ~Scale9Sprite() override;

    bool init() override;
    // (Re)initialise: the content size becomes the original size; false leaves it as it was.
    bool initWithFile(const std::string& file, const Rect& rect = Rect(), const Rect& capInsets = Rect());
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());

    const char* getClassName() const override;
    std::string describeForDump() const override;

    // Shows the frame (its texture and rectangle) with the same insets and content size; on an
    // empty nine-slice the content size becomes the frame's size. A null frame is ignored.
    void setSpriteFrame(SpriteFrame* frame);

    // The centre rectangle, in the source rectangle's coordinates (origin at its top-left).
    // (0, 0, 0, 0) means "not given" and, like a rectangle equal to the whole source, makes the
    // whole picture the centre.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    // The four margins around the centre; setting one keeps the other three.
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);
    float getInsetLeft() const;
    float getInsetTop() const;
    float getInsetRight() const;
    float getInsetBottom() const;

    // Sets the content size too.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    void setContentSize(const Size& size) override;
    // The source rectangle's size.
    const Size& getOriginalSize() const { return originalSize_; }

    Texture2D* getTexture() const;
    const Rect& getSourceRect() const { return sourceRect_; }

    // Applied to every slice too.
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

    // The slices, row by row from the top-left (0 top-left … 4 centre … 8 bottom-right), placed in
    // this node's space by their lower-left corners; null on an empty nine-slice or past 8.
    Sprite* getSlice(unsigned index) const;

private:
    struct Margins {
        float left, top, right, bottom;
    };

    bool showPicture(Texture2D* texture, const Rect& rect, bool rotated, const std::string& frameName);
    // What a fresh init does once the picture is shown: these insets, no preferred size,
    // centred, at the picture's own size.
    void startAtPictureSize(const Rect& capInsets);
    Margins margins() const;
    void setMargins(const Margins& margins);
    // The slices are laid out when first asked for after a change, so a run of changes (a
    // fresh picture, then its size) lays them out once, and a nine-slice never drawn never
    // builds them.
    void layoutSlices() { slicesStale_ = true; }
    void placeSlices() const;

    Ref<Texture2D> texture_;
    Rect sourceRect_;
    bool rotated_ = false;
    std::string frameName_;
    Size originalSize_;
    Rect capInsets_;
    Size preferredSize_;
    mutable Ref<Sprite> slices_[kSliceCount];  // owned, not children: drawn as part of this node
    mutable bool slicesStale_ = false;
};

}  // namespace engine
