// A bounds-checked cursor over layout-file bytes: bytes, bit-coded integers, tagged floats and
// the cache's length-prefixed strings. The first failure is kept with its offset; every read
// after it fails too, so a decoder can check once per record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

namespace layoutinput {

// n for a byte that holds a whole gamma code (at most three zeros), else 0.
struct ByteCodes {
    uint8_t n[256] = {};
    constexpr ByteCodes()
    {
        for (unsigned byte = 1; byte < 256; ++byte) {
            unsigned zeros = 0;
            while (!(byte >> zeros & 1u)) ++zeros;
            if (2 * zeros + 1 > 8) continue;
            unsigned value = 1;
            for (unsigned i = 0; i < zeros; ++i) value = value * 2 + (byte >> (zeros + 1 + i) & 1u);
            n[byte] = static_cast<uint8_t>(value);
        }
    }
};
inline constexpr ByteCodes kByteCodes{};

}  // namespace layoutinput

class LayoutInput {
public:
    LayoutInput(const unsigned char* data, size_t size) : data_(data), size_(size) {}

    // The reads a layout is made of are inline for the common case (a clean cursor, the whole
    // field at hand); anything else goes the careful way, which also names the failure.
    bool readByte(uint8_t* value)
    {
        if (failed_ || pos_ >= size_) return readByteCarefully(value);
        *value = data_[pos_++];
        return true;
    }
    // Any byte other than 0 is true.
    bool readBool(bool* value);
    // Elias-gamma, least significant bit first, padded to a whole byte. A zero run longer than
    // 32 bits, or a value outside the 32-bit range, fails.
    bool readUInt(uint32_t* value)
    {
        uint64_t n = 0;
        const size_t start = pos_;
        if (!quickGamma(&n) || n - 1 > UINT32_MAX) {
            pos_ = start;
            return readUIntCarefully(value);
        }
        *value = static_cast<uint32_t>(n - 1);
        return true;
    }
    bool readSInt(int32_t* value)
    {
        uint64_t n = 0;
        const size_t start = pos_;
        if (!quickGamma(&n) || n > UINT32_MAX) {
            pos_ = start;
            return readSIntCarefully(value);
        }
        // n below 2^32 always gives a value inside the 32-bit range.
        *value = (n & 1) ? static_cast<int32_t>((n - 1) / 2) : -static_cast<int32_t>(n / 2);
        return true;
    }
    // Tag 0 to 4 as written, 5 a little-endian binary32; other tags fail.
    bool readFloat(float* value)
    {
        if (failed_ || size_ - pos_ < 5) return readFloatCarefully(value);
        switch (data_[pos_]) {
        case 0: *value = 0.0f; break;
        case 1: *value = 1.0f; break;
        case 2: *value = -1.0f; break;
        case 3: *value = 0.5f; break;
        case 4: {
            int32_t integral = 0;
            ++pos_;
            if (!readSInt(&integral)) return false;
            *value = static_cast<float>(integral);
            return true;
        }
        case 5: {
            uint32_t bits = static_cast<uint32_t>(data_[pos_ + 1]) | static_cast<uint32_t>(data_[pos_ + 2]) << 8 |
                            static_cast<uint32_t>(data_[pos_ + 3]) << 16 | static_cast<uint32_t>(data_[pos_ + 4]) << 24;
            std::memcpy(value, &bits, sizeof(bits));
            pos_ += 5;
            return true;
        }
        default: return readFloatCarefully(value);
        }
        ++pos_;
        return true;
    }
    // A 16-bit big-endian byte count, then the bytes.
    bool readUtf8(std::string* value);
    // The same, as a view of the input's own bytes.
    bool readUtf8(std::string_view* value);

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
    bool readByteCarefully(uint8_t* value);
    bool readUIntCarefully(uint32_t* value);
    bool readFloatCarefully(float* value);
    bool readSIntCarefully(int32_t* value);

    // A code that lies whole in the next eight bytes; false, with the cursor as it was, for
    // anything else (fewer bytes left, a zero run past the word, a failed cursor).
    bool quickGamma(uint64_t* n)
    {
        if (failed_ || pos_ >= size_) return false;
        // Most codes (n below 16: at most three zeros) lie whole in their first byte.
        if (const uint8_t small = layoutinput::kByteCodes.n[data_[pos_]]) {
            ++pos_;
            *n = small;
            return true;
        }
        if (size_ - pos_ < 8) return false;
        uint64_t word = 0;
        std::memcpy(&word, data_ + pos_, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        word = __builtin_bswap64(word);
#endif
        if (word == 0) return false;
        const unsigned zeros = static_cast<unsigned>(__builtin_ctzll(word));
        const unsigned total = 2 * zeros + 1;
        if (total > 64) return false;
        // The bits after the terminating 1 follow the value's leading 1, the first read the
        // highest: those `zeros` bits reversed.
        uint64_t value = uint64_t(1) << zeros;
        if (zeros > 0) value |= reversed(word >> (zeros + 1)) >> (64 - zeros);
        pos_ += (total + 7) / 8;
        *n = value;
        return true;
    }

    static uint64_t reversed(uint64_t x)
    {
        x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
        x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
        x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
        return __builtin_bswap64(x);
    }

    const unsigned char* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
    std::string error_;
    size_t errorOffset_ = 0;
};

}  // namespace engine
