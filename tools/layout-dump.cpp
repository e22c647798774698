// layout-dump FILE.ccbi: decodes a layout file and prints its sequences and node tree.
// Exit status 0 when every byte decoded, 3 when bytes were left over, 1 when unreadable.
#include "engine/layout/LayoutDecoder.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/layoutDump.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.ccbi\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "layout-dump: cannot open %s\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::LayoutDocument document;
    engine::LayoutDecoder decoder;
    if (!decoder.decode(bytes.data(), bytes.size(), argv[1], &document)) return 1;
    std::printf("file %s: %zu bytes, decoded to byte %zu\n", argv[1], bytes.size(), decoder.bytesDecoded());
    std::fputs(engine::dumpLayoutDocument(document).c_str(), stdout);
    return decoder.bytesDecoded() == bytes.size() ? 0 : 3;
}
