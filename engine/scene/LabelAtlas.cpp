/*
 * Lays text out in fixed cells over a character map that comes from the shared texture cache.
 * Creation checks the cell size, loads the map and stores the cell data; after that each byte
 * finds its cell by its distance from the start character.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/base/Log.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                               unsigned itemHeight, unsigned startChar)
{
    auto* label = new LabelAtlas();
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar)) {
        // The label is not autoreleased yet, so this drops the creator's own reference.
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

LabelAtlas::LabelAtlas() = default;
LabelAtlas::~LabelAtlas() = default;

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                unsigned itemHeight, unsigned startChar)
{
    if (itemWidth == 0 || itemHeight == 0) {
        log("atlas label: empty cell size (%u x %u) for \"%s\"", itemWidth, itemHeight, charMapFile.c_str());
        return false;
    }
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(charMapFile);
    if (!texture) return false;  // the cache said why
    texture_ = texture;
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    // Has to follow the cell sizes, since setString multiplies by them and they start at zero.
    setString(text);
    return true;
}

const char* LabelAtlas::getClassName() const
{
    return "LabelAtlas";
}

std::string LabelAtlas::describeForDump() const
{
    return "text=\"" + text_ + "\" charMap=\"" + charMapFile_ + "\"";
}

void LabelAtlas::setString(const std::string& text)
{
    text_ = text;
    // Counts bytes, not characters: 3 bytes in cells of 10 x 16 give 30 x 16, and a two-byte UTF-8
    // character takes two cells.
    setContentSize(Size(static_cast<float>(text_.size()) * itemWidth_, static_cast<float>(itemHeight_)));
}

unsigned LabelAtlas::getGlyphCount() const
{
    // A label that was never initialised has zero cell sizes, which would divide by zero below.
    if (!texture_ || itemWidth_ == 0 || itemHeight_ == 0) return 0;
    // Integer division drops partial cells: a 100 x 40 picture with 16 x 16 cells holds 6 x 2 =
    // 12.
    return (texture_->getPixelsWide() / itemWidth_) * (texture_->getPixelsHigh() / itemHeight_);
}

int LabelAtlas::getGlyphIndex(unsigned position) const
{
    if (position >= text_.size()) return -1;
    // Where char is signed, a byte above 127 would otherwise turn negative and then into a huge
    // unsigned value.
    unsigned byte = static_cast<unsigned char>(text_[position]);
    // The first test keeps the unsigned subtraction from wrapping. With start 48 and 10 glyphs,
    // byte 53 gives cell 5 and byte 58 gives -1.
    if (byte < startChar_ || byte - startChar_ >= getGlyphCount()) return -1;
    return static_cast<int>(byte - startChar_);
}

Texture2D* LabelAtlas::getTexture() const
{
    return texture_;
}

}  // namespace engine
