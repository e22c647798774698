/*
 * Checks how engine::LayoutInput decodes integers, floats, booleans and strings from a byte
 * buffer. Well-formed values come mostly from the tables in codingCases.h, read one to a buffer
 * and then all in a row; each read must give the table's value and stop where the field ends.
 * Malformed inputs are rows of kBadInputCases, which LayoutInputBadTest runs one at a time,
 * comparing the reason and the offset that the input keeps after a failed read.
 */
#include "engine/layout/LayoutInput.h"

#include "codingCases.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LayoutInputTest : public testing::Test {
protected:
    support::Harness harness_;
};

// An offset equal to the row's length shows that the unused bits of the last byte were skipped and
// that no byte beyond it was taken; the extra byte then has to come back whole.
TEST_F(LayoutInputTest, UnsignedIntegersReadBackAndEndOnAByteBoundary)
{
    for (const layoutcases::UIntCase& row : layoutcases::uintCases()) {
        SCOPED_TRACE(row.value);
        std::vector<uint8_t> bytes = row.bytes;
        bytes.push_back(0x7A);  // the next field starts right after the padding
        engine::LayoutInput in(bytes.data(), bytes.size());
        uint32_t value = 0;
        uint8_t next = 0;
        ASSERT_TRUE(in.readUInt(&value));
        EXPECT_EQ(value, row.value);
        EXPECT_EQ(in.offset(), row.bytes.size());
        ASSERT_TRUE(in.readByte(&next));
        EXPECT_EQ(next, 0x7A);
    }
}

// One after another in a long buffer, as a file holds them: each is read with plenty of bytes
// after it, and the last ones close to the end.
TEST_F(LayoutInputTest, IntegersAndFloatsReadBackInSequence)
{
    // Nothing in the bytes marks where one value ends or which kind comes next, so the three read
    // loops must keep the order of these three appends. A read that takes a byte too many spoils
    // the values after it.
    std::vector<uint8_t> bytes;
    for (const layoutcases::UIntCase& row : layoutcases::uintCases()) bytes.insert(bytes.end(), row.bytes.begin(), row.bytes.end());
    for (const layoutcases::SIntCase& row : layoutcases::sintCases()) bytes.insert(bytes.end(), row.bytes.begin(), row.bytes.end());
    for (const layoutcases::FloatCase& row : layoutcases::floatCases()) bytes.insert(bytes.end(), row.bytes.begin(), row.bytes.end());
    engine::LayoutInput in(bytes.data(), bytes.size());
    for (const layoutcases::UIntCase& row : layoutcases::uintCases()) {
        uint32_t value = 0;
        ASSERT_TRUE(in.readUInt(&value)) << row.value;
        EXPECT_EQ(value, row.value);
    }
    for (const layoutcases::SIntCase& row : layoutcases::sintCases()) {
        int32_t value = 0;
        ASSERT_TRUE(in.readSInt(&value)) << row.value;
        EXPECT_EQ(value, row.value);
    }
    for (const layoutcases::FloatCase& row : layoutcases::floatCases()) {
        // Starting from 7 catches a read that reports success without storing: a row of zero would
        // otherwise match the initial value.
        float value = 7;
        ASSERT_TRUE(in.readFloat(&value)) << row.value;
        EXPECT_EQ(value, row.value);
    }
    EXPECT_TRUE(in.atEnd());
}

TEST_F(LayoutInputTest, SignedIntegersReadBack)
{
    for (const layoutcases::SIntCase& row : layoutcases::sintCases()) {
        SCOPED_TRACE(row.value);
        engine::LayoutInput in(row.bytes.data(), row.bytes.size());
        int32_t value = 0;
        ASSERT_TRUE(in.readSInt(&value));
        EXPECT_EQ(value, row.value);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST_F(LayoutInputTest, FloatsReadBackFromEveryTag)
{
    for (const layoutcases::FloatCase& row : layoutcases::floatCases()) {
        SCOPED_TRACE(row.value);
        engine::LayoutInput in(row.bytes.data(), row.bytes.size());
        float value = 7;
        ASSERT_TRUE(in.readFloat(&value));
        EXPECT_EQ(value, row.value);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST_F(LayoutInputTest, AnyNonZeroByteIsTrue)
{
    // 0x80 has only its top bit set, so a test of the lowest bit alone would take it for false.
    const uint8_t bytes[] = {0x00, 0x01, 0x80};
    engine::LayoutInput in(bytes, sizeof(bytes));
    bool a = true, b = false, c = false;
    // The && chain reads left to right and stops at a failure, which ties a, b and c to the three
    // bytes in order. Each starts as the opposite of what it must become.
    ASSERT_TRUE(in.readBool(&a) && in.readBool(&b) && in.readBool(&c));
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_TRUE(c);
}

TEST_F(LayoutInputTest, StringsReadTheirByteCount)
{
    // The count is in bytes, high byte first: 00 06 covers two characters of three bytes each. The
    // closing 00 00 is an empty string, which must still clear the "x" that second starts with.
    const uint8_t bytes[] = {0x00, 0x06, 0xE8, 0xBF, 0x94, 0xE5, 0x9B, 0x9E, 0x00, 0x00};
    engine::LayoutInput in(bytes, sizeof(bytes));
    std::string first = "x", second = "x";
    ASSERT_TRUE(in.readUtf8(&first));
    ASSERT_TRUE(in.readUtf8(&second));
    EXPECT_EQ(first, "返回");
    EXPECT_EQ(second, "");
}

struct BadInputCase {
    const char* name;
    std::vector<uint8_t> bytes;
    char read;  // 'u' unsigned, 's' signed, 'f' float, 't' string
    const char* error;
    // Where the failing field starts, not where the bytes ran out: the full float cut short
    // reports 0, the place of its tag. The integral float reports 1, since the integer behind its
    // tag is a field of its own.
    size_t offset;
};

// Integer bits run from the low end of each byte: n zeros, a one, then n more digits, and the
// value is that number less one. 0x10 has four zeros and a one, needs four digits and finds three.
// The nine-byte rows spell 2^32 + 1, so the value is 2^32, one more than a uint32_t holds.
const BadInputCase kBadInputCases[] = {
    {"EmptyInteger", {}, 'u', "truncated inside an integer", 0},
    {"ZeroRunEndsTheInput", {0x00, 0x00}, 'u', "truncated inside an integer", 0},
    {"DigitsEndTheInput", {0x10}, 'u', "truncated inside an integer", 0},
    {"ZeroRunOf33Bits", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 'u', "integer longer than 32 bits", 0},
    {"UnsignedAbove32Bits", {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}, 'u', "unsigned integer out of range", 0},
    {"SignedAboveTheRange", {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}, 's', "signed integer out of range", 0},
    {"FloatTagAboveFive", {0x06}, 'f', "unknown float tag 6", 0},
    {"FullFloatCutShort", {0x05, 0x00, 0x00, 0x80}, 'f', "truncated inside a float", 0},
    {"IntegralFloatCutShort", {0x04}, 'f', "truncated inside an integer", 1},
    {"MissingFloatTag", {}, 'f', "truncated: a byte is missing", 0},
    {"StringPastTheEnd", {0x00, 0x05, 'a', 'b'}, 't', "string of 5 bytes runs past the end", 0},
    {"StringWithoutLength", {0x00}, 't', "truncated: a byte is missing", 1},
};

class LayoutInputBadTest : public testing::TestWithParam<BadInputCase> {
protected:
    support::Harness harness_;
};

TEST_P(LayoutInputBadTest, FailsWithTheReasonAndTheOffset)
{
    const BadInputCase& row = GetParam();
    engine::LayoutInput in(row.bytes.data(), row.bytes.size());
    uint32_t u = 0;
    int32_t s = 0;
    float f = 0;
    std::string t;
    // One read for each row, chosen by its letter; a letter other than u, s or f falls through to
    // the string read.
    bool ok = row.read == 'u' ? in.readUInt(&u) : row.read == 's' ? in.readSInt(&s) : row.read == 'f' ? in.readFloat(&f) : in.readUtf8(&t);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.error(), row.error);
    EXPECT_EQ(in.errorOffset(), row.offset);
}

// Rows print as their names in test output.
void PrintTo(const BadInputCase& row, std::ostream* out)
{
    *out << row.name;
}

// gtest takes the names as parts of test names, so they must be unique within the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, LayoutInputBadTest, testing::ValuesIn(kBadInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutInputTest, EveryReadAfterAFailureFailsAndTheFirstReasonStays)
{
    // 0x06 is no float tag and fails the first read. The 0x01 bytes after it would decode as the
    // integer 0, so u staying 7 proves that the second read neither succeeded nor stored anything.
    const uint8_t bytes[] = {0x06, 0x01, 0x01};
    engine::LayoutInput in(bytes, sizeof(bytes));
    float f = 0;
    uint32_t u = 7;
    EXPECT_FALSE(in.readFloat(&f));
    EXPECT_FALSE(in.readUInt(&u));
    EXPECT_EQ(u, 7u);
    in.fail("something later", 2);
    EXPECT_EQ(in.error(), "unknown float tag 6");
    EXPECT_EQ(in.errorOffset(), 0u);
}

}  // namespace
