/*
 * Takes over the reads that the header's inline paths give up on, such as a field close to the end
 * of the data, and turns a bad field into a failure with a reason and an offset. Signed and
 * unsigned integers share one gamma decoder and are range-checked after it. A successful read
 * leaves the cursor just past its field.
 */
#include "engine/layout/LayoutInput.h"

#include <cstdint>
#include <cstring>

namespace engine {

void LayoutInput::fail(const std::string& reason, size_t offset)
{
    // A second call leaves the first reason and offset alone.
    if (failed_) return;
    failed_ = true;
    error_ = reason;
    errorOffset_ = offset;
}

bool LayoutInput::readByteCarefully(uint8_t* value)
{
    if (failed_) return false;
    if (pos_ >= size_) {
        fail("truncated: a byte is missing", pos_);
        return false;
    }
    *value = data_[pos_++];
    return true;
}

bool LayoutInput::readBool(bool* value)
{
    uint8_t byte = 0;
    if (!readByte(&byte)) return false;
    *value = byte != 0;
    return true;
}

bool LayoutInput::readGamma(uint64_t* n)
{
    if (failed_) return false;
    const size_t start = pos_;
    if (quickGamma(n)) return true;

    // Works on a copy of the cursor, so pos_ stays at the code's start until the whole code is
    // read.
    size_t p = pos_;
    unsigned bit = 0;
    // Every bit read is checked against the end, including those inside the last byte.
    auto next = [&](unsigned* out) {
        if (p >= size_) return false;
        *out = (data_[p] >> bit) & 1u;
        if (++bit == 8) {
            bit = 0;
            ++p;
        }
        return true;
    };
    unsigned b = 0;
    unsigned zeros = 0;
    for (;;) {
        if (!next(&b)) {
            fail("truncated inside an integer", start);
            return false;
        }
        if (b) break;
        // Thirty-two zeros are still allowed: UINT32_MAX and INT32_MIN are both coded as n = 2^32,
        // which needs them.
        if (++zeros > 32) {
            fail("integer longer than 32 bits", start);
            return false;
        }
    }
    uint64_t value = 1;
    for (unsigned i = 0; i < zeros; ++i) {
        if (!next(&b)) {
            fail("truncated inside an integer", start);
            return false;
        }
        value = value * 2 + b;
    }
    // Codes end on a byte boundary; the rest of a partly read byte is padding.
    if (bit != 0) ++p;
    pos_ = p;
    *n = value;
    return true;
}

bool LayoutInput::readUIntCarefully(uint32_t* value)
{
    const size_t start = pos_;
    uint64_t n = 0;
    if (!readGamma(&n)) return false;
    // A code with 32 zeros can reach 2^33 - 1, so the value is tested before it is narrowed.
    if (n - 1 > UINT32_MAX) {
        fail("unsigned integer out of range", start);
        return false;
    }
    *value = static_cast<uint32_t>(n - 1);
    return true;
}

bool LayoutInput::readSIntCarefully(int32_t* value)
{
    const size_t start = pos_;
    uint64_t n = 0;
    if (!readGamma(&n)) return false;
    // Odd n give zero and up, even n the negatives: 1, 2, 3, 4, 5 become 0, -1, 1, -2, 2.
    int64_t v = (n & 1) ? static_cast<int64_t>((n - 1) / 2) : -static_cast<int64_t>(n / 2);
    if (v < INT32_MIN || v > INT32_MAX) {
        fail("signed integer out of range", start);
        return false;
    }
    *value = static_cast<int32_t>(v);
    return true;
}

bool LayoutInput::readFloatCarefully(float* value)
{
    const size_t start = pos_;
    uint8_t tag = 0;
    if (!readByte(&tag)) return false;
    switch (tag) {
    case 0: *value = 0.0f; return true;
    case 1: *value = 1.0f; return true;
    case 2: *value = -1.0f; return true;
    case 3: *value = 0.5f; return true;
    case 4: {
        int32_t integral = 0;
        if (!readSInt(&integral)) return false;
        *value = static_cast<float>(integral);
        return true;
    }
    case 5: {
        if (size_ - pos_ < 4) {
            fail("truncated inside a float", start);
            return false;
        }
        uint32_t bits = static_cast<uint32_t>(data_[pos_]) | static_cast<uint32_t>(data_[pos_ + 1]) << 8 |
                        static_cast<uint32_t>(data_[pos_ + 2]) << 16 | static_cast<uint32_t>(data_[pos_ + 3]) << 24;
        std::memcpy(value, &bits, sizeof(bits));
        pos_ += 4;
        return true;
    }
    default:
        fail("unknown float tag " + std::to_string(tag), start);
        return false;
    }
}

bool LayoutInput::readUtf8(std::string* value)
{
    std::string_view bytes;
    if (!readUtf8(&bytes)) return false;
    value->assign(bytes.data(), bytes.size());
    return true;
}

bool LayoutInput::readUtf8(std::string_view* value)
{
    const size_t start = pos_;
    uint8_t high = 0, low = 0;
    if (!readByte(&high) || !readByte(&low)) return false;
    // Bytes 01 02 give 258; the largest length is 65535.
    size_t length = static_cast<size_t>(high) << 8 | low;
    // Compares with what is left; the subtraction cannot wrap, since pos_ never passes size_.
    if (size_ - pos_ < length) {
        fail("string of " + std::to_string(length) + " bytes runs past the end", start);
        return false;
    }
    *value = std::string_view(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return true;
}

}  // namespace engine
