#include "core/gzip_decoder.h"

#include "engine/base/Log.h"

#include <zlib.h>

namespace {
// 15 window bits, plus 32: inflate recognises a zlib or a gzip header by itself.
constexpr int kWindowBitsAutoHeader = 15 + 32;
}  // namespace

gzip_decoder::gzip_decoder(unsigned chunkSize) : chunkSize_(chunkSize), buffer_(new unsigned char[chunkSize > 0 ? chunkSize : 1])
{
}

gzip_decoder::~gzip_decoder()
{
    delete[] buffer_;
}

bool gzip_decoder::ungzip(const char* data, size_t length, std::string& output)
{
    output.clear();
    if (!data || length == 0 || chunkSize_ == 0) {
        engine::log("gzip: nothing to inflate (%zu bytes)", length);
        return false;
    }

    z_stream stream = {};
    if (inflateInit2(&stream, kWindowBitsAutoHeader) != Z_OK) {
        engine::log("gzip: inflate could not start (%s)", stream.msg ? stream.msg : "no message");
        return false;
    }

    // zlib counts input in 32-bit units; replies are far smaller, but feed larger input in slices.
    const unsigned char* next = reinterpret_cast<const unsigned char*>(data);
    size_t remaining = length;
    auto refill = [&]() {
        if (stream.avail_in > 0 || remaining == 0) return;
        const uInt slice = remaining > 0x40000000u ? 0x40000000u : static_cast<uInt>(remaining);
        stream.next_in = const_cast<Bytef*>(next);
        stream.avail_in = slice;
        next += slice;
        remaining -= slice;
    };

    int status = Z_OK;
    for (;;) {
        refill();
        stream.next_out = buffer_;
        stream.avail_out = chunkSize_;
        status = inflate(&stream, Z_SYNC_FLUSH);
        output.append(reinterpret_cast<const char*>(buffer_), chunkSize_ - stream.avail_out);
        // Z_BUF_ERROR means no progress was possible: the input ran out before the stream
        // ended, so a truncated body is a failure, not a short success.
        if (status != Z_OK) break;
    }
    inflateEnd(&stream);

    if (status != Z_STREAM_END) {
        engine::log("gzip: compressed body is corrupt or truncated (%zu bytes, zlib status %d)", length, status);
        output.clear();
        return false;
    }
    return true;
}
