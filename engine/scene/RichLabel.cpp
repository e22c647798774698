/*
 * Parses colour mark-up into runs and keeps three forms of the text: the mark-up as given, the
 * plain text and the runs. Setting the string rebuilds all of them in one pass and then measures
 * the plain text to set the content size. Runs outside a colour tag store no colour of their own;
 * getRuns fills in the label's colour when asked.
 */
#include "engine/scene/RichLabel.h"

namespace engine {

namespace {

constexpr char kOpenTag[] = "[color=";
constexpr char kCloseTag[] = "[/color]";
// sizeof counts the terminating zero, hence the minus one: 7 for the opening tag and 8 for the
// closing one.
constexpr size_t kOpenLength = sizeof kOpenTag - 1;
constexpr size_t kCloseLength = sizeof kCloseTag - 1;
constexpr size_t kHexDigits = 8;

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An opening tag at `at`: its colour and length; false when the bytes there are not one.
bool readOpenTag(const std::string& text, size_t at, Color4B* color, size_t* length)
{
    if (text.compare(at, kOpenLength, kOpenTag) != 0) return false;
    size_t digits = at + kOpenLength;
    // The length is checked first, so the digits and the closing bracket can be read without
    // running past the end.
    if (text.size() < digits + kHexDigits + 1 || text[digits + kHexDigits] != ']') return false;
    uint8_t bytes[4];
    for (size_t i = 0; i < 4; ++i) {
        int high = hexValue(text[digits + 2 * i]);
        int low = hexValue(text[digits + 2 * i + 1]);
        // Colour and length are written only after all eight digits pass, so a failed read leaves
        // the caller's values as they were.
        if (high < 0 || low < 0) return false;
        // The bytes arrive alpha first, while Color4B takes alpha last. "[color=80ff0000]" gives
        // 128, 255, 0, 0 here, then the colour (255, 0, 0, 128) and a length of 16.
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    *color = Color4B(bytes[1], bytes[2], bytes[3], bytes[0]);
    *length = kOpenLength + kHexDigits + 1;
    return true;
}

// The characters a backslash stands before to be read as themselves. The backslash itself is
// among them, so a text that ends in one cannot swallow the bracket of the tag after it.
bool isEscapable(char c)
{
    return c == '[' || c == ']' || c == '\\';
}

}  // namespace

RichLabel* RichLabel::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, Size(), TextAlignment::Left);
}

RichLabel* RichLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextAlignment hAlignment)
{
    auto* label = new RichLabel();
    // The result is not tested because initWithString has no failing path.
    label->initWithString(text, fontName, fontSize, dimensions, hAlignment);
    label->autorelease();
    return label;
}

RichLabel::RichLabel() = default;

bool RichLabel::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                               const Size& dimensions, TextAlignment hAlignment)
{
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = VerticalTextAlignment::Top;
    setAnchorPoint(Point(0.5f, 0.5f));
    // Comes last because it measures the text, which needs the font size and dimensions set above.
    setString(text);
    return true;
}

const char* RichLabel::getClassName() const
{
    return "RichLabel";
}

std::string RichLabel::describeForDump() const
{
    return "text=\"" + plain_ + "\" runs=" + std::to_string(getRuns().size());
}

void RichLabel::setString(const std::string& markup)
{
    markup_ = markup;
    runs_.clear();
    plain_.clear();
    Run current;
    // Stores the run gathered so far, unless it is empty, and starts an uncoloured one. For
    // "a[color=ff00ff00]b[/color]c" the runs are "a", a green "b" and "c", and the plain text is
    // "abc".
    auto finish = [&] {
        if (!current.text.empty()) runs_.push_back(current);
        current = Run();
    };
    for (size_t at = 0; at < markup.size();) {
        char c = markup[at];
        // Escapes are tried before tags, so an escaped bracket never opens one. A backslash at the
        // very end has nothing after it and falls through to literal text.
        if (c == '\\' && at + 1 < markup.size() && isEscapable(markup[at + 1])) {
            current.text += markup[at + 1];
            plain_ += markup[at + 1];
            at += 2;
            continue;
        }
        Color4B color;
        size_t length = 0;
        if (c == '[' && readOpenTag(markup, at, &color, &length)) {
            finish();
            current.coloured = true;
            current.color = color;
            at += length;
            continue;
        }
        // Recognised only inside a coloured run; elsewhere the bracket falls through and is kept
        // as text.
        if (c == '[' && current.coloured && markup.compare(at, kCloseLength, kCloseTag) == 0) {
            finish();
            at += kCloseLength;
            continue;
        }
        // Only one character is consumed, so after a bracket that forms no tag, scanning resumes
        // right behind it.
        current.text += c;
        plain_ += c;
        ++at;
    }
    finish();
    measure();
}

std::vector<RichRun> RichLabel::getRuns() const
{
    const Color3B& own = getColor();
    std::vector<RichRun> runs;
    runs.reserve(runs_.size());
    for (const Run& run : runs_) {
        // Resolved on each call, so a later change of the label's colour shows up without parsing
        // again.
        runs.push_back(RichRun{run.coloured ? run.color : Color4B(own.r, own.g, own.b, 255), run.text});
    }
    return runs;
}

void RichLabel::setFontSize(float fontSize)
{
    fontSize_ = fontSize;
    measure();
}

void RichLabel::setDimensions(const Size& dimensions)
{
    dimensions_ = dimensions;
    measure();
}

// Must run after any change to the plain text, font size or dimensions. The font name and
// alignments do not enter the measurement, so their setters skip it.
void RichLabel::measure()
{
    setContentSize(measureText(plain_, fontSize_, dimensions_));
}

}  // namespace engine
