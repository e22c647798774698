// Writes a LayoutDocument as ".ccbi" bytes: header, string cache, sequences, nodes depth first.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct LayoutDocument;

class LayoutWriter {
public:
    // The file bytes; empty, with one log line, when a string is longer than 65535 bytes.
    // Writes what the document says, including version numbers and property type ids a
    // reader refuses, so that tests can build bad files too (a type id outside 0..27 is
    // written with no value).
    static std::vector<uint8_t> write(const LayoutDocument& document);
};

}  // namespace engine
