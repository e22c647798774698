// Inflates compressed reply bodies (gzip or zlib framing, recognised by their header).
#pragma once

#include "core/serverSettings.h"

#include <cstddef>
#include <string>

class gzip_decoder {
public:
    // The output grows by at least `chunkSize` bytes whenever the size a gzip body announces
    // (or, for zlib framing, a guess from the compressed size) turns out too small.
    // Inflating past `maxOutput` bytes fails like a corrupt body.
    explicit gzip_decoder(unsigned chunkSize, size_t maxOutput = kMaxInflatedReplyBytes);
    gzip_decoder(const gzip_decoder&) = delete;
    gzip_decoder& operator=(const gzip_decoder&) = delete;

    // Replaces `output` with the inflated bytes of `data`. True only when the compressed
    // stream ends properly; on any failure (no header, corrupt or truncated data, too large) `output`
    // is left empty and one line is logged.
    bool ungzip(const char* data, size_t length, std::string& output);

private:
    unsigned chunkSize_;
    size_t maxOutput_;
};
