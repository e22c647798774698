/*
 * Exercises ungzip, which inflates a compressed buffer into a caller's string and returns whether
 * it succeeded. Bodies are mostly built by the support helpers, then passed on whole, cut short,
 * damaged or extended. Output strings usually start with old text, so a pass shows that success
 * replaces the contents and failure empties them. Several refusals are also matched against the
 * exact log message through the harness, so rewording a message breaks its test.
 */
#include "core/gzip_decoder.h"

#include "support/Harness.h"
#include "support/ReplyBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// GoogleTest builds a new fixture for each test, so a decoder or output changed by one test never
// reaches the next.
class gzip_decoderTest : public testing::Test {
protected:
    support::Harness harness_;
    gzip_decoder decoder_{1024};
    std::string output_ = "left over";
};

// Text that compresses well but spans many 1024-byte steps.
std::string longText()
{
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "<id>" + std::to_string(i) + "</id>";
    return text;
}

TEST_F(gzip_decoderTest, InflatesAGzipBody)
{
    const std::string body = support::compress("<results><state>1</state></results>");
    EXPECT_TRUE(decoder_.ungzip(body.data(), body.size(), output_));
    EXPECT_EQ(output_, "<results><state>1</state></results>");
}

TEST_F(gzip_decoderTest, InflatesAZlibBody)
{
    // The call is the same as for gzip, with no framing argument, so the decoder has to tell the
    // two apart from the data.
    const std::string body = support::compress("zlib framed", support::ReplyFraming::Zlib);
    EXPECT_TRUE(decoder_.ungzip(body.data(), body.size(), output_));
    EXPECT_EQ(output_, "zlib framed");
}

TEST_F(gzip_decoderTest, InflatesAcrossManySteps)
{
    const std::string text = longText();
    const std::string body = support::compress(text);
    // Guards the premise: the 63890 characters must really shrink, so that a small input drives a
    // long run of output steps.
    ASSERT_LT(body.size(), text.size() / 4);
    EXPECT_TRUE(decoder_.ungzip(body.data(), body.size(), output_));
    EXPECT_EQ(output_, text);
}

TEST_F(gzip_decoderTest, OneByteChunksGiveTheSameBytes)
{
    const std::string body = support::compress("tiny steps");
    gzip_decoder decoder(1);
    EXPECT_TRUE(decoder.ungzip(body.data(), body.size(), output_));
    EXPECT_EQ(output_, "tiny steps");
}

TEST_F(gzip_decoderTest, KeepsThePrefixBytes)
{
    const std::string body = support::gzipReply("<results/>");
    EXPECT_TRUE(decoder_.ungzip(body.data(), body.size(), output_));
    // The three bytes are a UTF-8 byte order mark; the decoder passes them through, leaving any
    // stripping to its caller.
    EXPECT_EQ(output_, "\xEF\xBB\xBF<results/>");
}

TEST_F(gzip_decoderTest, PlainTextFailsWithEmptyOutput)
{
    const std::string body = "<results><state>1</state></results>";
    EXPECT_FALSE(decoder_.ungzip(body.data(), body.size(), output_));
    EXPECT_EQ(output_, "");
    EXPECT_TRUE(harness_.logged("gzip: compressed body is corrupt or truncated"));
}

TEST_F(gzip_decoderTest, TruncatedBodyFailsWithEmptyOutput)
{
    const std::string body = support::compress(longText());
    // The cuts lose one trailer byte, the whole 8-byte gzip trailer, half the body, and everything
    // past a minimal 10-byte header. With the second, all the deflate data is present, yet the
    // call must still fail.
    for (size_t keep : {body.size() - 1, body.size() - 8, body.size() / 2, size_t(10)}) {
        SCOPED_TRACE(keep);
        // Refilled each round, or the empty string left by the previous cut would satisfy the
        // check below.
        output_ = "left over";
        EXPECT_FALSE(decoder_.ungzip(body.data(), keep, output_));
        EXPECT_EQ(output_, "");
    }
}

TEST_F(gzip_decoderTest, CorruptBodyFails)
{
    std::string body = support::compress(longText());
    // XOR with a nonzero value always changes the byte, and the length stays the same, so only the
    // content can cause the failure.
    body[body.size() / 2] = static_cast<char>(body[body.size() / 2] ^ 0x55);
    body[body.size() / 2 + 1] = static_cast<char>(body[body.size() / 2 + 1] ^ 0x55);
    EXPECT_FALSE(decoder_.ungzip(body.data(), body.size(), output_));
    EXPECT_EQ(output_, "");
}

TEST_F(gzip_decoderTest, GarbledBodyCannotMakeTheDecoderReserveTheSizeItsTrailerAnnounces)
{
    std::string body = support::compress(longText());
    const size_t length = body.size();
    // The deflate data garbled from its first block on; the trailer announces a thousand times
    // the body, which deflate could still reach.
    for (size_t i = 10; i < length - 8; ++i) body[i] = '\xff';
    const uint32_t announced = static_cast<uint32_t>(length * 1000);
    // A gzip stream ends with its inflated size, low byte first, so the loop overwrites those last
    // four bytes.
    for (int i = 0; i < 4; ++i) body[length - 4 + i] = static_cast<char>((announced >> (8 * i)) & 0xff);
    // Clearing alone keeps the old allocation, which would blur the capacity measured below.
    output_.clear();
    output_.shrink_to_fit();

    EXPECT_FALSE(decoder_.ungzip(body.data(), body.size(), output_));
    EXPECT_TRUE(output_.empty());
    EXPECT_LE(output_.capacity(), length * 64 + 1024) << "reserved as far as the trailer is trusted, no more";
}

TEST_F(gzip_decoderTest, EmptyInputFails)
{
    EXPECT_FALSE(decoder_.ungzip("", 0, output_));
    // A null pointer is refused even when the length is not zero.
    EXPECT_FALSE(decoder_.ungzip(nullptr, 10, output_));
    EXPECT_EQ(output_, "");
    EXPECT_TRUE(harness_.logged("gzip: nothing to inflate"));
}

TEST_F(gzip_decoderTest, BytesAfterTheStreamEndAreIgnored)
{
    // The input now ends in "ling" where the size field would otherwise sit, and the length passed
    // includes the extra text.
    const std::string body = support::compress("complete") + "trailing";
    EXPECT_TRUE(decoder_.ungzip(body.data(), body.size(), output_));
    EXPECT_EQ(output_, "complete");
}

TEST_F(gzip_decoderTest, DecoderServesSeveralBodies)
{
    const std::string first = support::compress("first");
    const std::string second = support::compress("second");
    EXPECT_TRUE(decoder_.ungzip(first.data(), first.size(), output_));
    EXPECT_TRUE(decoder_.ungzip(second.data(), second.size(), output_));
    EXPECT_EQ(output_, "second");
}

struct SizeCapCase {
    const char* name;
    size_t inflated;
    size_t cap;
    bool accepted;
};

// The cap is inclusive: 1000 bytes pass and 1001 fail. Refused rows need a cap of 1000, because
// the expected log message spells out that number.
const SizeCapCase kSizeCapCases[] = {
    {"WellUnderTheCap", 100, 1000, true},
    {"ExactlyTheCap", 1000, 1000, true},
    {"OneByteOverTheCap", 1001, 1000, false},
    {"FarOverTheCap", 1000000, 1000, false},
};

class gzip_decoderSizeCapTest : public testing::TestWithParam<SizeCapCase> {
protected:
    support::Harness harness_;
};

TEST_P(gzip_decoderSizeCapTest, RefusesBodiesThatInflatePastTheCap)
{
    const SizeCapCase& row = GetParam();
    const std::string body = support::compress(std::string(row.inflated, 'x'));
    // A small step makes the output grow many times before it reaches the cap.
    gzip_decoder decoder(16, row.cap);
    std::string output = "left over";
    EXPECT_EQ(decoder.ungzip(body.data(), body.size(), output), row.accepted);
    // A refused body leaves nothing behind, not the first 1000 bytes.
    EXPECT_EQ(output.size(), row.accepted ? row.inflated : 0u);
    EXPECT_EQ(harness_.logged("gzip: body inflates past the limit of 1000 bytes"), !row.accepted);
}

// Rows print as their names in test output.
void PrintTo(const SizeCapCase& row, std::ostream* out)
{
    *out << row.name;
}

// The row name becomes the test name's suffix, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Sizes, gzip_decoderSizeCapTest, testing::ValuesIn(kSizeCapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(gzip_decoderTest, ByDefaultABodyInflatingPast64MiBIsRefused)
{
    // One byte more than 67108864, the limit in the message below.
    const std::string body = support::compress(std::string(64u * 1024 * 1024 + 1, 'x'));
    // Shows that the input itself is small, so the refusal comes from the inflated size.
    ASSERT_LT(body.size(), 1024u * 1024);
    EXPECT_FALSE(decoder_.ungzip(body.data(), body.size(), output_));
    EXPECT_EQ(output_, "");
    EXPECT_TRUE(harness_.logged("gzip: body inflates past the limit of 67108864 bytes"));
}

}  // namespace
