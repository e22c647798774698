// A label of coloured runs written as mark-up: "[color=ffRRGGBB]" text "[/color]". Sized by the
// one text metric rule over the text without its mark-up. Headless nothing is drawn.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/textMetrics.h"

#include <string>
#include <vector>

namespace engine {

struct RichRun {
    Color4B color;
    std::string text;
    bool operator==(const RichRun& o) const { return color == o.color && text == o.text; }
};

class RichLabel : public Node {
public:
    static RichLabel* create(const std::string& text, const std::string& fontName, float fontSize);
    static RichLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextAlignment hAlignment);

    RichLabel();

    bool init() override { return initWithString("", "Helvetica", 12, Size(), TextAlignment::Left); }
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextAlignment hAlignment);

    const char* getClassName() const override;
    std::string describeForDump() const override;

    // Mark-up: "[color=AARRGGBB]" (eight hex digits) opens a run, "[/color]" closes it (a new
    // opening tag also closes the open run; a run left open ends with the text). "\[", "\]" and
    // "\\" stand for a literal bracket or backslash anywhere; any other backslash, any other
    // bracket that does not form a tag, and a stray closing tag, are literal text.
    void setString(const std::string& markup);
    const std::string& getString() const { return markup_; }
    // The text without its mark-up.
    const std::string& getPlainText() const { return plain_; }
    // The parsed runs in order; text outside coloured runs takes the label's colour (opaque).
    // Empty runs are left out.
    std::vector<RichRun> getRuns() const;

    void setFontName(const std::string& fontName) { fontName_ = fontName; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment) { hAlignment_ = alignment; }
    TextAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment) { vAlignment_ = alignment; }
    VerticalTextAlignment getVerticalAlignment() const { return vAlignment_; }

private:
    struct Run {
        bool coloured = false;
        Color4B color;
        std::string text;
    };

    void measure();

    std::string markup_;
    std::string plain_;
    std::vector<Run> runs_;
    std::string fontName_ = "Helvetica";
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment hAlignment_ = TextAlignment::Left;
    VerticalTextAlignment vAlignment_ = VerticalTextAlignment::Top;
};

}  // namespace engine
