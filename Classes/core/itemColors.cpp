/*
 * Converts between quality numbers and display colours, and cuts server markup into a name, a
 * trailing text and a colour. A server code is first matched to a quality, and that quality then
 * picks the display colour, so the colour handed back comes from the local table and not from the
 * code itself.
 */
#include "core/itemColors.h"

#include "engine/base/Log.h"

#include <cstring>

namespace {

// Index = quality; index 0 is the grey of "no recognised quality".
const engine::Color3B kDisplayColours[] = {
    {185, 185, 185}, {255, 255, 255}, {80, 169, 226}, {97, 211, 135}, {241, 160, 15}, {221, 77, 91}, {232, 77, 172},
};
// Last index of kDisplayColours and also the length of kServerCodes. The loops below index both
// arrays up to it unchecked, so all three must change together.
constexpr int kHighestQuality = 6;

// Index + 1 = quality. Compared exactly: the server writes them in upper case.
const char* const kServerCodes[] = {"#AAAAAA", "#4486AB", "#44AB66", "#97AB44", "#AB6644", "#AB558C"};

// text[start, end) where a missing end mark, or one before the start, reaches the end.
std::string between(const std::string& text, size_t startMark, size_t endMark)
{
    size_t start = startMark == std::string::npos ? 0 : startMark + 1;
    if (start > text.size()) start = text.size();
    // A lone apostrophe is both the first and the last match, so its end falls before the start
    // and the cut runs to the end of the text.
    size_t end = (endMark == std::string::npos || endMark < start) ? text.size() : endMark;
    return text.substr(start, end - start);
}

}  // namespace

engine::Color3B itemColor(int quality)
{
    if (quality < 1 || quality > kHighestQuality) return kDisplayColours[0];
    return kDisplayColours[quality];
}

bool iscc3Equal(engine::Color3B a, engine::Color3B b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

int ccc3ToItemQuality(const engine::Color3B& colour)
{
    for (int quality = 0; quality <= kHighestQuality; ++quality) {
        if (iscc3Equal(colour, kDisplayColours[quality])) return quality;
    }
    return 0;
}

void warMapFormatItem(const char* text, std::string& name, std::string& rest, engine::Color3B& colour)
{
    const std::string markup(text ? text : "");
    const std::string code = between(markup, markup.find('\''), markup.rfind('\''));
    // From the first '>' to the last '<', so tags nested inside the name stay in it.
    name = between(markup, markup.find('>'), markup.rfind('<'));
    rest = between(markup, markup.rfind('>'), std::string::npos);

    for (int quality = 1; quality <= kHighestQuality; ++quality) {
        // Code #4486AB is entry 1, hence quality 2 and colour (80, 169, 226).
        if (code == kServerCodes[quality - 1]) {
            colour = itemColor(quality);
            return;
        }
    }
    colour = itemColor(0);
    engine::log("warMapFormatItem error str = %s", markup.c_str());
}
