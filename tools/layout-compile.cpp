// layout-compile IN.json OUT.ccbi: compiles a layout written in the fixture form to a layout file.
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutWriter.h"
#include "engine/layout/layoutJson.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

// Reads a JSON layout into memory, turns it into a LayoutDocument and writes the document's binary
// form. The output file is opened only after both conversions have succeeded, so a refused input
// leaves an existing output as it was.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.json OUT.ccbi\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "layout-compile: cannot open %s\n", argv[1]);
        return 1;
    }
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::LayoutDocument document;
    if (!engine::layoutDocumentFromJson(json, &document)) return 1;
    std::vector<uint8_t> bytes = engine::LayoutWriter::write(document);
    if (bytes.empty()) return 1;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test covers the open as well, because writing to a stream that did not open leaves it
    // failed.
    if (!out) {
        std::fprintf(stderr, "layout-compile: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
