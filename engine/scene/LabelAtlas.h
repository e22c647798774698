// A label drawn from a character atlas: each byte of the text is one fixed-size cell, its glyph
// taken row by row from the picture counting from a start character.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture2D;

class LabelAtlas : public Node {
public:
    // Null when the character map cannot be loaded (the texture cache logs why) or a cell size
    // is zero (logged).
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                              unsigned itemHeight, unsigned startChar);

    LabelAtlas();
    ~LabelAtlas() override;

    bool initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                        unsigned itemHeight, unsigned startChar);

    const char* getClassName() const override;
    std::string describeForDump() const override;

    // Content size = (bytes × item width, item height).
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // The atlas cell the byte at `position` draws (byte − start character), or −1 when it draws
    // nothing: past the text, or a byte outside the atlas, which still takes its cell's room.
    int getGlyphIndex(unsigned position) const;
    // Cells the picture holds: whole columns × whole rows.
    unsigned getGlyphCount() const;

    Texture2D* getTexture() const;
    unsigned getItemWidth() const { return itemWidth_; }
    unsigned getItemHeight() const { return itemHeight_; }
    unsigned getStartChar() const { return startChar_; }

private:
    std::string text_;
    std::string charMapFile_;
    Ref<Texture2D> texture_;
    unsigned itemWidth_ = 0;
    unsigned itemHeight_ = 0;
    unsigned startChar_ = 0;
};

}  // namespace engine
