/*
 * Encodes integers, floats and strings at the end of one growing buffer, each in the form the
 * matching LayoutInput read expects. Both integer writers first map their value to a number of at
 * least 1, which writeGamma needs in order to find a highest set bit.
 */
#include "engine/layout/LayoutOutput.h"

#include <cstring>

namespace engine {

void LayoutOutput::writeGamma(uint64_t n)
{
    unsigned highest = 63;
    while (!((n >> highest) & 1u)) --highest;
    // n = 5 (binary 101) has highest = 2: two zeros, then 1, 0, 1, five bits that make the byte
    // 0x14.
    const unsigned totalBits = 2 * highest + 1;
    const size_t start = bytes_.size();
    bytes_.resize(start + (totalBits + 7) / 8, 0);
    // The first `highest` bits are zeros; then the digits of n, most significant first.
    for (unsigned i = 0; i <= highest; ++i) {
        if ((n >> (highest - i)) & 1u) {
            unsigned k = highest + i;
            bytes_[start + k / 8] |= static_cast<uint8_t>(1u << (k % 8));
        }
    }
}

void LayoutOutput::writeUInt(uint32_t value)
{
    writeGamma(static_cast<uint64_t>(value) + 1);
}

void LayoutOutput::writeSInt(int32_t value)
{
    // Widened first, since -2 * INT32_MIN does not fit in 32 bits.
    int64_t v = value;
    writeGamma(v >= 0 ? static_cast<uint64_t>(2 * v + 1) : static_cast<uint64_t>(-2 * v));
}

void LayoutOutput::writeFloat(float value)
{
    if (value == 0.0f) {
        writeByte(0);
    } else if (value == 1.0f) {
        writeByte(1);
    } else if (value == -1.0f) {
        writeByte(2);
    } else if (value == 0.5f) {
        writeByte(3);
    } else if (value >= -2147483648.0f && value < 2147483648.0f &&
               static_cast<float>(static_cast<int32_t>(value)) == value) {
        // The range test comes ahead of the casts, which are undefined for NaN and for values
        // outside int32_t.
        writeByte(4);
        writeSInt(static_cast<int32_t>(value));
    } else {
        writeByte(5);
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        for (int i = 0; i < 4; ++i) writeByte(static_cast<uint8_t>(bits >> (8 * i)));
    }
}

bool LayoutOutput::writeUtf8(const std::string& text)
{
    if (text.size() > 0xFFFF) return false;
    writeByte(static_cast<uint8_t>(text.size() >> 8));
    writeByte(static_cast<uint8_t>(text.size() & 0xFF));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return true;
}

}  // namespace engine
