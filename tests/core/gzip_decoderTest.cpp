#include "core/gzip_decoder.h"

#include "support/Harness.h"
#include "support/ReplyBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    const std::string body = support::compress("zlib framed", support::ReplyFraming::Zlib);
    EXPECT_TRUE(decoder_.ungzip(body.data(), body.size(), output_));
    EXPECT_EQ(output_, "zlib framed");
}

TEST_F(gzip_decoderTest, InflatesAcrossManySteps)
{
    const std::string text = longText();
    const std::string body = support::compress(text);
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
    for (size_t keep : {body.size() - 1, body.size() - 8, body.size() / 2, size_t(10)}) {
        SCOPED_TRACE(keep);
        output_ = "left over";
        EXPECT_FALSE(decoder_.ungzip(body.data(), keep, output_));
        EXPECT_EQ(output_, "");
    }
}

TEST_F(gzip_decoderTest, CorruptBodyFails)
{
    std::string body = support::compress(longText());
    body[body.size() / 2] = static_cast<char>(body[body.size() / 2] ^ 0x55);
    body[body.size() / 2 + 1] = static_cast<char>(body[body.size() / 2 + 1] ^ 0x55);
    EXPECT_FALSE(decoder_.ungzip(body.data(), body.size(), output_));
    EXPECT_EQ(output_, "");
}

TEST_F(gzip_decoderTest, EmptyInputFails)
{
    EXPECT_FALSE(decoder_.ungzip("", 0, output_));
    EXPECT_FALSE(decoder_.ungzip(nullptr, 10, output_));
    EXPECT_EQ(output_, "");
    EXPECT_TRUE(harness_.logged("gzip: nothing to inflate"));
}

TEST_F(gzip_decoderTest, BytesAfterTheStreamEndAreIgnored)
{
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

}  // namespace
