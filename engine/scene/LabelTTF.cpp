/*
 * Keeps a label's text settings and turns changes to them into a newly measured size. The setters
 * store their value and call render, which measures at once or, while the label is held, only
 * marks a measure as pending. Measuring updates the rendered size, then an existing texture, then
 * the content size. Asking for the texture or setting the content size settles a pending measure
 * first.
 */
#include "engine/scene/LabelTTF.h"

#include "engine/scene/Texture2D.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// Whole pixels covering `length`, kept inside what an unsigned holds.
unsigned pixelsFor(float length)
{
    // Written as a negation so that NaN gives 0 too, as zero and negative lengths do.
    if (!(length > 0)) return 0;
    // Converting a float beyond the unsigned range is undefined, so such lengths stop at the
    // largest value.
    if (length >= 4294967295.0f) return 4294967295u;
    return static_cast<unsigned>(std::ceil(length));
}
}  // namespace

LabelTTF* LabelTTF::create()
{
    return createAutoreleased<LabelTTF>();
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, Size(), TextAlignment::Left, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment hAlignment)
{
    return create(text, fontName, fontSize, dimensions, hAlignment, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment)
{
    auto* label = new LabelTTF();
    label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    label->autorelease();
    return label;
}

LabelTTF::LabelTTF() = default;
LabelTTF::~LabelTTF() = default;

bool LabelTTF::init()
{
    return initWithString("", "Helvetica", 12);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment)
{
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    setAnchorPoint(Point(0.5f, 0.5f));
    // Runs once after all the fields are set, so the text is measured with the complete settings.
    render();
    return true;
}

const char* LabelTTF::getClassName() const
{
    return "LabelTTF";
}

std::string LabelTTF::describeForDump() const
{
    char size[32];
    std::snprintf(size, sizeof size, "%g", static_cast<double>(fontSize_));
    return "text=\"" + text_ + "\" font=\"" + fontName_ + "\" fontSize=" + size;
}

void LabelTTF::setString(const std::string& text)
{
    text_ = text;
    render();
}

void LabelTTF::setFontName(const std::string& fontName)
{
    fontName_ = fontName;
    render();
}

void LabelTTF::setFontSize(float fontSize)
{
    fontSize_ = fontSize;
    render();
}

void LabelTTF::setDimensions(const Size& dimensions)
{
    dimensions_ = dimensions;
    render();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment)
{
    hAlignment_ = alignment;
    render();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment)
{
    vAlignment_ = alignment;
    render();
}

void LabelTTF::holdRender()
{
    ++renderHolds_;
}

void LabelTTF::releaseRender()
{
    // Holds nest. The first test keeps the counter from dropping below zero, and only the step
    // from 1 to 0 with a change pending goes on to measure: after two holds, the first release
    // just lowers the count to 1.
    if (renderHolds_ == 0 || --renderHolds_ != 0 || !renderPending_) return;
    measure();
}

void LabelTTF::setContentSize(const Size& size)
{
    // Set after a held change: the change measures first, as it would have without the hold.
    if (renderPending_) measure();
    Node::setContentSize(size);
}

Texture2D* LabelTTF::getTexture() const
{
    // Measures even while the label is held. This clears the pending flag, so the last release
    // measures again only if another change follows.
    if (renderPending_) const_cast<LabelTTF*>(this)->measure();
    if (!texture_) {
        texture_ = new Texture2D();
        texture_->release();  // the label's handle holds it now
        sizeTexture();
    }
    return texture_;
}

void LabelTTF::sizeTexture() const
{
    // No pixel data is passed, only sizes: a text of 10.2 x 14 gets 11 x 14 pixels, while the
    // exact size goes along as the last argument.
    texture_->initWithData(nullptr, Texture2D::PixelFormat::A8, pixelsFor(rendered_.width),
                           pixelsFor(rendered_.height), rendered_);
}

// Alignment moves the text inside its box but never changes the box, so only the size is kept.
void LabelTTF::render()
{
    if (renderHolds_ != 0) {
        renderPending_ = true;
        return;
    }
    measure();
}

void LabelTTF::measure()
{
    // Must be cleared before setContentSize below, which measures when the flag is set: the two
    // would otherwise call each other without end.
    renderPending_ = false;
    rendered_ = measureText(text_, fontSize_, dimensions_);
    // The texture object is resized in place, so a pointer handed out earlier still names the
    // label's texture.
    if (texture_) sizeTexture();
    // Replaces a content size set by hand before this measure.
    setContentSize(rendered_);
}

}  // namespace engine
