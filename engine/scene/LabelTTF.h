// A system-font text label. Its content size is the rendered text's size by the one text
// metric rule (textMetrics.h), recomputed after every change of text, font, size, dimensions
// or alignment.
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

    // The rendered text: its content size is the label's rendered size, (0, 0) when the text
    // cannot be rendered (empty, or not valid UTF-8). Owned by the label, the same object for
    // the label's whole life.
    Texture2D* getTexture() const;

private:
    void render();
    // Gives the texture the size last rendered.
    void sizeTexture() const;

    std::string text_;
    std::string fontName_ = "Helvetica";
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment hAlignment_ = TextAlignment::Left;
    VerticalTextAlignment vAlignment_ = VerticalTextAlignment::Top;
    Size rendered_;
    // Made when first asked for: most labels read from a layout are never asked. Once made it
    // follows every render at once.
    mutable Ref<Texture2D> texture_;
};

}  // namespace engine
