// A bounds-checked cursor over layout-file bytes: bytes, bit-coded integers, tagged floats and
// the cache's length-prefixed strings. The first failure is kept with its offset; every read
// after it fails too, so a decoder can check once per record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class LayoutInput {
public:
    LayoutInput(const unsigned char* data, size_t size) : data_(data), size_(size) {}

    bool readByte(uint8_t* value);
    // Any byte other than 0 is true.
    bool readBool(bool* value);
    // Elias-gamma, least significant bit first, padded to a whole byte. A zero run longer than
    // 32 bits, or a value outside the 32-bit range, fails.
    bool readUInt(uint32_t* value);
    bool readSInt(int32_t* value);
    // Tag 0 to 4 as written, 5 a little-endian binary32; other tags fail.
    bool readFloat(float* value);
    // A 16-bit big-endian byte count, then the bytes.
    bool readUtf8(std::string* value);

    size_t offset() const { return pos_; }
    size_t size() const { return size_; }
    bool atEnd() const { return pos_ >= size_; }

    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    size_t errorOffset() const { return errorOffset_; }
    // Records a failure found by the caller; only the first one is kept.
    void fail(const std::string& reason, size_t offset);

private:
    bool readGamma(uint64_t* n);

    const unsigned char* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
    std::string error_;
    size_t errorOffset_ = 0;
};

}  // namespace engine
