// A countdown's time text drawn in the digit picture: an engine digit atlas label behind the
// label protocol. The picture holds the ten digits, the glyph of "万" at ":", a colon at ";" and
// a slash at "<", so texts are mapped to those cells before they are shown.
#pragma once

#include "engine/scene/LabelAtlas.h"
#include "widgets/WKLabelProtocol.h"

#include <string>

class WKTextureLabel : public engine::LabelAtlas, public WKLabelProtocol {
public:
    // Glyphs of glyphWidth x glyphHeight standing for the characters from firstCharacter on;
    // autoreleased, or null when the picture does not load or a glyph size is zero.
    static WKTextureLabel* create(const std::string& text, const std::string& picture, unsigned glyphWidth,
                                  unsigned glyphHeight, unsigned firstCharacter);

    const char* getClassName() const override;

    void setLabelColor(const engine::Color3B& color) override;
    // ":" becomes ";", then "万" becomes ":", then "/" becomes "<"; large numbers are not
    // abbreviated.
    void setLabelString(const std::string& text) override;
    // The node's size.
    engine::Size getContentSize() const override;
};
