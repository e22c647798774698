// Prints a game reply as the game sees it: inflated when compressed, the 3-byte prefix
// dropped when present, converted by the reply rules (or the second rule set) and shown as
// indented JSON with keys in their order.
#include "core/XmlParser.h"
#include "core/gzip_decoder.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/describe.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: reply-dump FILE [--rules reply|question]\n");
    return 2;
}

bool looksCompressed(const std::string& bytes)
{
    if (bytes.size() < 2) return false;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (first == 0x1f && second == 0x8b) return true;  // gzip
    // zlib: deflate method, and the header read as a big-endian number is a multiple of 31.
    return (first & 0x0f) == 8 && ((first << 8) | second) % 31 == 0;
}

// The XML of a reply starts after 3 bytes the server puts first; plain XML has none.
std::string withoutPrefix(const std::string& text)
{
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) return text.substr(3);
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && text[start] == '<') return text;
    return text.size() > 3 ? text.substr(3) : std::string();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) return usage();
    bool questionRules = false;
    if (argc == 4) {
        if (std::strcmp(argv[2], "--rules") != 0) return usage();
        if (std::strcmp(argv[3], "question") == 0) {
            questionRules = true;
        } else if (std::strcmp(argv[3], "reply") != 0) {
            return usage();
        }
    }

    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "reply-dump: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::string text;
    if (looksCompressed(bytes)) {
        gzip_decoder decoder(1024);
        if (!decoder.ungzip(bytes.data(), bytes.size(), text)) {
            std::fprintf(stderr, "reply-dump: %s does not inflate\n", argv[1]);
            return 1;
        }
    } else {
        text = bytes;
    }

    XmlParser parser;
    if (!parser.parse(withoutPrefix(text))) {
        std::fprintf(stderr, "reply-dump: %s is not well-formed XML\n", argv[1]);
        return 1;
    }
    engine::Dictionary* dictionary = questionRules ? parser.getDictionaryNew() : parser.getDictionary();
    std::printf("%s\n", engine::describe(dictionary).c_str());
    engine::AutoreleasePool::current()->clear();
    return 0;
}
