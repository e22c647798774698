/*
 * Cuts chat markup into coloured pieces and lays plain text out as lines of labels; no state is
 * kept between calls. The markup side walks the text tag by tag: an opening font tag lists a
 * colour, and the following round lists the text that belongs to it. Digits are checked before
 * conversion, so a malformed colour falls back to the base instead of black. The label side is
 * separate and works through the caller's x and y, which carry the pen position from one call to
 * the next.
 */
#include "social/chatColorTags.h"

#include "engine/base/Array.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/LabelTTF.h"

#include <cstdio>

namespace {

// An opening font tag takes one round and its text another, so this bounds rounds, not tags; text
// left at the end is still listed after the loop.
constexpr int kMaxTagRounds = 9999;
constexpr char kFontColour[] = "font color=";
constexpr char kFontEnd[] = "/font";

// The colour a font tag names: a quote, "#" and six hexadecimal digits inside the tag itself;
// anything else gives the base colour, so that the tag's text still has a colour of its own.
engine::Color3B colourOfTag(const std::string& tag, const engine::Color3B& base)
{
    size_t quote = tag.find('\'');
    // In <font color='#FF0000'> the quote is at 12, "#" at 13 and the digits at 14 to 19, so quote
    // + 7 is the last index read and must lie inside the tag.
    if (quote == std::string::npos || quote + 7 >= tag.size() || tag[quote + 1] != '#') return base;
    for (size_t i = quote + 2; i < quote + 8; ++i) {
        if (hexCharToInt(tag[i]) < 0) return base;
    }
    return convertFromHexString(tag.substr(quote + 2, 6));
}

// The bytes of the UTF-8 character whose lead byte is `lead`; a stray continuation byte or an
// impossible lead byte counts as one.
size_t characterLength(unsigned char lead)
{
    // 0xE4 gives 3. Bytes from 0xF8 up fail this test and reach the next one, which gives 1, so a
    // caller moves forward on bad input too.
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

engine::LabelTTF* chatLineLabel(const std::string& text, int x, int y, const engine::Color3B& colour,
                                const engine::Size& size)
{
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", 17);
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(static_cast<float>(x), size.height - static_cast<float>(y));
    label->setHorizontalAlignment(engine::TextAlignment::Left);
    label->setVerticalAlignment(engine::VerticalTextAlignment::Top);
    label->setColor(colour);
    return label;
}

}  // namespace

// Traced: "hi <font color='#FF0000'>x</font>!" gives "hi " in base, "x" in red and "!" in base.
// Both lists are appended to, not cleared.
void getHTMLColorTags(const std::string& text, std::vector<engine::Color3B>& colours,
                      std::vector<std::string>& pieces, const engine::Color3B& base)
{
    std::string rest = text;
    bool insideFont = false;
    for (int round = 0; round < kMaxTagRounds; ++round) {
        if (insideFont) {
            // The tag's colour was listed when it opened; its text runs to the next tag.
            size_t open = rest.find('<');
            // An empty piece is pushed too when a tag follows at once, because its colour is
            // already listed and the lists must stay paired.
            pieces.push_back(rest.substr(0, open));
            if (open == std::string::npos) return;
            rest.erase(0, open);
            // The "<" stays at the front of the rest for the next round. Text after any tag but
            // another font colour tag is therefore back in base.
            insideFont = false;
            continue;
        }
        size_t open = rest.find('<');
        // The search starts at the "<", so a ">" earlier in the text remains ordinary text.
        size_t close = open == std::string::npos ? std::string::npos : rest.find('>', open);
        if (close == std::string::npos) {
            if (!rest.empty()) {
                colours.push_back(base);
                pieces.push_back(rest);
            }
            return;
        }
        const std::string tag = rest.substr(open, close - open + 1);
        if (open > 0) {
            colours.push_back(base);
            pieces.push_back(rest.substr(0, open));
        }
        if (tag.find(kFontColour) != std::string::npos) {
            colours.push_back(colourOfTag(tag, base));
            insideFont = true;
        } else if (tag.find(kFontEnd) != std::string::npos) {
            insideFont = false;
        }
        rest.erase(0, close + 1);
    }
    // Past the last round: what is left keeps its colour as it stands.
    if (insideFont) {
        pieces.push_back(rest);
    } else if (!rest.empty()) {
        colours.push_back(base);
        pieces.push_back(rest);
    }
}

engine::Color3B convertFromHexString(const std::string& hex)
{
    if (hex.size() != 6) return engine::Color3B(0, 0, 0);
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        int high = hexCharToInt(hex[2 * i]);
        int low = hexCharToInt(hex[2 * i + 1]);
        if (high < 0 || low < 0) return engine::Color3B(0, 0, 0);
        // "B56DB0" gives 11 * 16 + 5 = 181, then 109 and 176.
        bytes[i] = high * 16 + low;
    }
    return engine::Color3B(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                           static_cast<uint8_t>(bytes[2]));
}

int hexCharToInt(char character)
{
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    return -1;
}

std::string stringFromTime(int64_t seconds)
{
    engine::LocalTime local = engine::Clock::current()->localTime(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", local.hour, local.minute);
    return text;
}

engine::Array* createChatLogLabel(int& x, int& y, const std::string& text, const engine::Color3B& colour,
                                  const engine::Size& size)
{
    engine::Array* labels = engine::Array::create();
    const int limit = static_cast<int>(size.width) + 10;
    size_t lineStart = 0;
    // Each step builds a label of the whole line so far just to measure it; only a label that
    // closes a line is kept. The character that brings the right edge to the limit stays on that
    // line, and the next starts at x 10, whatever x the call began with.
    for (size_t at = 0; at < text.size();) {
        size_t end = at + characterLength(static_cast<unsigned char>(text[at]));
        // A character cut off at the end of the text would reach past it, so the step is clamped.
        if (end > text.size()) end = text.size();
        engine::LabelTTF* label = chatLineLabel(text.substr(lineStart, end - lineStart), x, y, colour, size);
        if (x + label->getContentSize().width >= limit) {
            labels->addObject(label);
            lineStart = end;
            x = 10;
            y += 23;
        }
        at = end;
    }
    if (lineStart < text.size()) {
        engine::LabelTTF* label = chatLineLabel(text.substr(lineStart), x, y, colour, size);
        labels->addObject(label);
        // x ends at the right edge of the unfinished line, so another call with the same x and y
        // continues there.
        x += static_cast<int>(label->getContentSize().width);
    }
    return labels;
}
