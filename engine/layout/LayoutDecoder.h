// Decodes the bytes of a ".ccbi" version-5 layout file into a LayoutDocument or its compact form,
// LayoutDocumentView, checking every read against the end, every string index against the cache
// and every type id.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

struct LayoutDocument;
struct LayoutDocumentView;

class LayoutDecoder {
public:
    // Nodes nested deeper than this make the file unreadable.
    static constexpr unsigned kMaxDepth = 256;

    // False with one log line "layout: <reason> at offset <n> (<name>)" on a truncated or
    // corrupt file, a wrong magic or version, a string index out of range or an unknown type.
    // Bytes left over after the root node are logged and tolerated.
    bool decode(const unsigned char* data, size_t size, const std::string& name, LayoutDocument* document);
    // The same into the compact form, which holds copies of the file's strings (not the bytes).
    // What the view held goes; the room its arrays have is reused.
    bool decode(const unsigned char* data, size_t size, const std::string& name, LayoutDocumentView* view);

    // After a successful decode: where the root node ended (the file size for a clean file).
    size_t bytesDecoded() const { return bytesDecoded_; }
    // After a failed decode: what failed and where.
    const std::string& error() const { return error_; }
    size_t errorOffset() const { return errorOffset_; }

private:
    size_t bytesDecoded_ = 0;
    std::string error_;
    size_t errorOffset_ = 0;
};

}  // namespace engine
