// Inflates compressed reply bodies (gzip or zlib framing, recognised by their header).
#pragma once

#include <cstddef>
#include <string>

class gzip_decoder {
public:
    // `chunkSize` bytes are inflated per step into a buffer owned by the decoder.
    explicit gzip_decoder(unsigned chunkSize);
    ~gzip_decoder();
    gzip_decoder(const gzip_decoder&) = delete;
    gzip_decoder& operator=(const gzip_decoder&) = delete;

    // Replaces `output` with the inflated bytes of `data`. True only when the compressed
    // stream ends properly; on any failure (no header, corrupt or truncated data) `output`
    // is left empty and one line is logged.
    bool ungzip(const char* data, size_t length, std::string& output);

private:
    unsigned chunkSize_;
    unsigned char* buffer_;
};
