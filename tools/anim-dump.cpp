// anim-dump FILE.omf|FILE.oaf: reads a battle rectangle file or frame file and prints its
// tables. Exit status 0 when the file was read, 1 when it is unreadable or refused.
#include "battle/battleAnimationFiles.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Loads the whole file named on the command line into memory, picks a reader by the file's ending
// and prints what the reader returns. An .omf path goes through readMFData to a list of
// rectangles, an .oaf path through readAFData to frames, their parts and the logic frame numbers.
// Both readers hand back an owning pointer, and an empty one ends the run with status 1 before a
// table is printed.
bool endsWith(const std::string& text, const std::string& tail)
{
    // The length test must come first: the subtraction is unsigned and would wrap for a text
    // shorter than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void printRectangles(const Texture2D& texture)
{
    std::printf("rectangles %zu\n", texture.rects.size());
    for (size_t i = 0; i < texture.rects.size(); ++i) {
        const TexRect2D& rect = texture.rects[i];
        std::printf("  %zu: x %g y %g w %d h %d\n", i, rect.x, rect.y, rect.w, rect.h);
    }
}

void printFrames(const Animation2D& animation)
{
    std::printf("frames %zu, logic frames %zu\n", animation.frames.size(), animation.logicFrames.size());
    for (size_t f = 0; f < animation.frames.size(); ++f) {
        const AniFrame2D& frame = animation.frames[f];
        std::printf("  frame %zu: %zu parts\n", f, frame.parts.size());
        for (const AniPart2D& part : frame.parts) {
            std::printf("    centre (%g, %g) colour (%.3f, %.3f, %.3f, %.3f) rectangle %d of \"%s\"\n", part.centerX,
                        part.centerY, part.red, part.green, part.blue, part.alpha, part.rectIndex,
                        part.textureName.c_str());
        }
    }
    std::printf("  logic:");
    for (int32_t frame : animation.logicFrames) std::printf(" %d", frame);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    // Case matters here. With nothing but the two endings let through, the else branch below can
    // take every path that is not .omf as .oaf.
    if (argc != 2 || !(endsWith(argv[1], ".omf") || endsWith(argv[1], ".oaf"))) {
        std::fprintf(stderr, "usage: %s FILE.omf|FILE.oaf\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "anim-dump: cannot open %s\n", argv[1]);
        return 1;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("file %s: %zu bytes\n", argv[1], bytes.size());
    if (endsWith(argv[1], ".omf")) {
        std::unique_ptr<Texture2D> texture = readMFData(bytes.data(), bytes.size(), argv[1]);
        if (!texture) return 1;
        printRectangles(*texture);
    } else {
        std::unique_ptr<Animation2D> animation = readAFData(bytes.data(), bytes.size(), argv[1]);
        if (!animation) return 1;
        printFrames(*animation);
    }
    return 0;
}
