#include "core/gzip_decoder.h"

#include "engine/base/Log.h"

#include <zlib.h>

#include <cstdint>

namespace {
// 15 window bits, plus 32: inflate recognises a zlib or a gzip header by itself.
constexpr int kWindowBitsAutoHeader = 15 + 32;
// Deflate never packs more than this many output bytes into one input byte.
constexpr size_t kMaxDeflateRatio = 1032;
// Reply XML packs about 10 to 20 times; beyond this the first guess stops trusting the trailer,
// so a garbled body cannot make us reserve a thousand times its size before it fails.
constexpr size_t kMaxTrustedRatio = 64;
// zlib counts bytes in 32-bit units; larger spans are handed over in slices of this.
constexpr size_t kLargestSlice = 0x40000000u;

// The size to inflate into at first. A gzip body ends with its inflated size (modulo 2^32), which
// is trusted only as far as deflate could reach, since trailing bytes may stand in its place.
size_t expectedSize(const unsigned char* data, size_t length)
{
    const size_t guess = length * 4;
    if (length < 18 || data[0] != 0x1f || data[1] != 0x8b) return guess;
    const unsigned char* tail = data + length - 4;
    const size_t announced = static_cast<size_t>(tail[0]) | static_cast<size_t>(tail[1]) << 8 |
                             static_cast<size_t>(tail[2]) << 16 | static_cast<size_t>(tail[3]) << 24;
    if (announced == 0 || length > SIZE_MAX / kMaxDeflateRatio || announced > length * kMaxDeflateRatio) return guess;
    return announced < length * kMaxTrustedRatio ? announced : length * kMaxTrustedRatio;
}
}  // namespace

gzip_decoder::gzip_decoder(unsigned chunkSize, size_t maxOutput) : chunkSize_(chunkSize), maxOutput_(maxOutput)
{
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

    const unsigned char* next = reinterpret_cast<const unsigned char*>(data);
    size_t remaining = length;
    // Inflated straight into the output, sized up front, so a body takes one inflate call and
    // no copying when its announced size is right.
    // One byte past the cap is room enough to see that a stream goes beyond it.
    const size_t ceiling = maxOutput_ < SIZE_MAX ? maxOutput_ + 1 : maxOutput_;
    const size_t expected = expectedSize(next, length);
    output.resize(expected < ceiling ? expected : ceiling);
    size_t produced = 0;

    int status = Z_OK;
    for (;;) {
        if (stream.avail_in == 0 && remaining > 0) {
            const size_t slice = remaining < kLargestSlice ? remaining : kLargestSlice;
            stream.next_in = const_cast<Bytef*>(next);
            stream.avail_in = static_cast<uInt>(slice);
            next += slice;
            remaining -= slice;
        }
        if (produced == output.size()) {
            if (produced >= ceiling) break;
            const size_t step = output.size() > chunkSize_ ? output.size() : chunkSize_;
            output.resize(step < ceiling - produced ? produced + step : ceiling);
        }
        const size_t room = output.size() - produced;
        const uInt given = static_cast<uInt>(room < kLargestSlice ? room : kLargestSlice);
        stream.next_out = reinterpret_cast<Bytef*>(&output[produced]);
        stream.avail_out = given;
        // Finishing once all the input is given: a stream that then ends in the room given
        // needs no window of its own, which spares its allocation and its copying.
        status = inflate(&stream, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
        produced += given - stream.avail_out;
        // Finishing with the room full: more room, and on.
        if (status == Z_BUF_ERROR && stream.avail_out == 0) continue;
        // Z_BUF_ERROR otherwise means no progress was possible: the input ran out before the
        // stream ended, so a truncated body is a failure, not a short success.
        if (status != Z_OK) break;
    }
    inflateEnd(&stream);

    if (produced > maxOutput_) {
        engine::log("gzip: body inflates past the limit of %zu bytes (%zu bytes compressed)", maxOutput_, length);
        output.clear();
        return false;
    }
    if (status != Z_STREAM_END) {
        engine::log("gzip: compressed body is corrupt or truncated (%zu bytes, zlib status %d)", length, status);
        output.clear();
        return false;
    }
    output.resize(produced);
    return true;
}
