// Bit-coded integers and tagged floats with their bytes, as the file format lists them.
#pragma once

#include <cstdint>
#include <vector>

namespace layoutcases {

// One value and the exact bytes it is coded as, usable in both directions.
struct UIntCase {
    uint32_t value;
    std::vector<uint8_t> bytes;
};
struct SIntCase {
    int32_t value;
    std::vector<uint8_t> bytes;
};
struct FloatCase {
    float value;
    std::vector<uint8_t> bytes;
};

// The table is a static local of an inline function, so test files that include this header share
// one copy. It is built on the first call, and the reference stays valid afterwards.
inline const std::vector<UIntCase>& uintCases()
{
    static const std::vector<UIntCase> cases = {
        {0, {0x01}},         {1, {0x02}},        {2, {0x06}},        {3, {0x04}},
        {4, {0x14}},         {5, {0x0C}},        {6, {0x1C}},        {7, {0x08}},
        {8, {0x48}},         {9, {0x28}},        {10, {0x68}},       {14, {0x78}},
        {15, {0x10, 0x00}},  {24, {0x30, 0x01}}, {25, {0xB0, 0x00}}, {27, {0x70, 0x00}},
        {31, {0x20, 0x00}},  {32, {0x20, 0x04}}, {100, {0xC0, 0x14}}, {255, {0x00, 0x01, 0x00}},
        {65535, {0x00, 0x00, 0x01, 0x00, 0x00}},
        // The largest: 32 zero bits, then the 33 digits of 2^32.
        {4294967295u, {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
    };
    return cases;
}

// Signed values share the codes of unsigned ones: v from 0 up uses the code of 2v, a negative v
// that of -2v - 1. So 50 has the bytes of unsigned 100, and -3 those of unsigned 5.
inline const std::vector<SIntCase>& sintCases()
{
    static const std::vector<SIntCase> cases = {
        {0, {0x01}},          {-1, {0x02}},         {1, {0x06}},         {-2, {0x04}},
        {2, {0x14}},          {3, {0x1C}},          {-3, {0x0C}},        {10, {0x50, 0x01}},
        {25, {0x60, 0x06}},   {50, {0xC0, 0x14}},   {100, {0x80, 0x49}}, {123, {0x80, 0x77}},
        {-100, {0x80, 0x09}}, {1000, {0x00, 0x7C, 0x11}}, {-1000, {0x00, 0x7C, 0x01}},
        // n = 2^32: nine bytes, beyond what the editor writes, still read back.
        {INT32_MIN, {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
    };
    return cases;
}

// The first byte selects the form. Four common values need nothing more, whole numbers go on with
// their signed integer code (-3.0 ends in the 0x0C of -3), and other fractions take four bytes. So
// 0.5 needs one byte but -0.5 five.
inline const std::vector<FloatCase>& floatCases()
{
    static const std::vector<FloatCase> cases = {
        {0.0f, {0x00}},
        {1.0f, {0x01}},
        {-1.0f, {0x02}},
        {0.5f, {0x03}},
        {2.0f, {0x04, 0x14}},
        {-3.0f, {0x04, 0x0C}},
        {100.0f, {0x04, 0x80, 0x49}},
        {0.25f, {0x05, 0x00, 0x00, 0x80, 0x3E}},
        {1.5f, {0x05, 0x00, 0x00, 0xC0, 0x3F}},
        {-0.5f, {0x05, 0x00, 0x00, 0x00, 0xBF}},
    };
    return cases;
}

}  // namespace layoutcases
