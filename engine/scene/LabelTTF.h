// A system-font text label. Its content size is the rendered text's size by the one text
// metric rule (textMetrics.h), recomputed after every change of text, font, size, dimensions
// or alignment (once, at the release, for the changes made while the label is held).
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/textMetrics.h"

#include <string>

namespace engine {

class Texture2D;

class LabelTTF : public Node {
public:
    // Text "", font "Helvetica", size 12.
    static LabelTTF* create();
    // Any font name is accepted and kept ("" stands for the engine default).
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment);

    LabelTTF();
    ~LabelTTF() override;

    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions = Size(), TextAlignment hAlignment = TextAlignment::Left,
                        VerticalTextAlignment vAlignment = VerticalTextAlignment::Top);

    const char* getClassName() const override;
    std::string describeForDump() const override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    // (0, 0) natural size; (w, 0) wraps at w and the height follows; (w, h) fixed.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return vAlignment_; }

    // While held, changes of text, font, size, dimensions or alignment leave the content size as
    // it is; the last release measures once if one was made. A content size set meanwhile, or
    // asking for the texture, measures first, so it comes out as it would have without the hold.
    // A release without a hold does nothing. A layout reader holds a label while it applies the
    // label's properties.
    void holdRender();
    void releaseRender();
    // Measures the text now unless the label is held.
    void setContentSize(const Size& size) override;

    // The rendered text: its content size is the label's rendered size, (0, 0) when the text
    // cannot be rendered (empty, or not valid UTF-8). Owned by the label, the same object for
    // the label's whole life.
    Texture2D* getTexture() const;

private:
    // Measures now, or at the last release while held.
    void render();
    void measure();
    // Gives the texture the size last rendered.
    void sizeTexture() const;

    std::string text_;
    std::string fontName_ = "Helvetica";
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment hAlignment_ = TextAlignment::Left;
    VerticalTextAlignment vAlignment_ = VerticalTextAlignment::Top;
    Size rendered_;
    unsigned renderHolds_ = 0;
    bool renderPending_ = false;
    // Made when first asked for: most labels read from a layout are never asked. Once made it
    // follows every render at once.
    mutable Ref<Texture2D> texture_;
};

}  // namespace engine
