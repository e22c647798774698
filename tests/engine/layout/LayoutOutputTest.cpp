/*
 * Checks the bytes that engine::LayoutOutput produces, using the same codingCases.h tables that
 * the input tests decode, so both directions are held to one encoding. Each row gets a fresh
 * output, because bytes() returns everything written so far.
 */
#include "engine/layout/LayoutOutput.h"

#include "codingCases.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LayoutOutputTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(LayoutOutputTest, UnsignedIntegersTakeTheirGammaBytes)
{
    for (const layoutcases::UIntCase& row : layoutcases::uintCases()) {
        SCOPED_TRACE(row.value);
        engine::LayoutOutput out;
        out.writeUInt(row.value);
        EXPECT_EQ(out.bytes(), row.bytes);
    }
}

TEST_F(LayoutOutputTest, SignedIntegersTakeTheirGammaBytes)
{
    for (const layoutcases::SIntCase& row : layoutcases::sintCases()) {
        SCOPED_TRACE(row.value);
        engine::LayoutOutput out;
        out.writeSInt(row.value);
        EXPECT_EQ(out.bytes(), row.bytes);
    }
}

TEST_F(LayoutOutputTest, FloatsTakeTheShortestTag)
{
    for (const layoutcases::FloatCase& row : layoutcases::floatCases()) {
        SCOPED_TRACE(row.value);
        engine::LayoutOutput out;
        out.writeFloat(row.value);
        EXPECT_EQ(out.bytes(), row.bytes);
    }
}

TEST_F(LayoutOutputTest, NegativeZeroIsWrittenAsZero)
{
    // Negative zero equals zero in a comparison but has its sign bit set; the single byte 0x00
    // means that the sign is dropped.
    engine::LayoutOutput out;
    out.writeFloat(-0.0f);
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{0x00}));
}

TEST_F(LayoutOutputTest, IntegralFloatsOutsideTheIntegerRangeKeepAllTheirBits)
{
    engine::LayoutOutput out;
    // The value must be checked against the integer range before it is converted, as an
    // out-of-range conversion is undefined in C++. Tag 5 is followed by the float's bits
    // 0x4F800000, low byte first.
    out.writeFloat(4294967296.0f);  // 2^32: integral, but no 32-bit integer holds it
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{0x05, 0x00, 0x00, 0x80, 0x4F}));
}

TEST_F(LayoutOutputTest, StringsCarryABigEndianByteCount)
{
    engine::LayoutOutput out;
    EXPECT_TRUE(out.writeUtf8("返回"));
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{0x00, 0x06, 0xE8, 0xBF, 0x94, 0xE5, 0x9B, 0x9E}));
}

TEST_F(LayoutOutputTest, StringLongerThanTheCountAllowsIsRefused)
{
    engine::LayoutOutput out;
    // Two count bytes reach 65535. A longer string must be refused before its count is written, or
    // the output would hold half a field; the same output then takes 65535 bytes plus 2 for the
    // count, 65537.
    EXPECT_FALSE(out.writeUtf8(std::string(65536, 'x')));
    EXPECT_TRUE(out.bytes().empty());
    EXPECT_TRUE(out.writeUtf8(std::string(65535, 'x')));
    EXPECT_EQ(out.bytes().size(), 65537u);
}

}  // namespace
