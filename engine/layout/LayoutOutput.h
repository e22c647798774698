// Appends layout-file primitives to a byte buffer: the encodings LayoutInput reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class LayoutOutput {
public:
    void writeByte(uint8_t value) { bytes_.push_back(value); }
    void writeBool(bool value) { bytes_.push_back(value ? 1 : 0); }
    void writeUInt(uint32_t value);
    // INT32_MIN takes 9 bytes; LayoutInput reads it back.
    void writeSInt(int32_t value);
    // Tag 0 (also for -0), 1, 2 (-1), 3 (0.5), 4 for an integral value in the 32-bit range,
    // 5 (the full binary32) for everything else.
    void writeFloat(float value);
    // False, writing nothing, for a string longer than 65535 bytes.
    bool writeUtf8(const std::string& text);
    void writeBytes(const std::vector<uint8_t>& bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    void writeGamma(uint64_t n);

    std::vector<uint8_t> bytes_;
};

}  // namespace engine
