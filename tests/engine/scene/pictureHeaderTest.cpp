/*
 * Checks that the size and format of a PNG or JPEG are read from its leading bytes, and that an
 * incomplete or malformed header is refused. Small byte blocks are joined into whole headers, and
 * a table pairs each of them with the expected result. One parameterized test runs over that
 * table, and a second one reads real fixture files through the same function. The last test passes
 * null pointers.
 */
#include "engine/scene/pictureHeader.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Joins the blocks in the order given, so a table row reads like the layout of the file it stands
// for.
Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Bytes kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// IHDR of 300 x 2: length 13, type, width, height, depth 8, colour 6, three zero bytes.
const Bytes kIhdr300x2 = {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0x01, 0x2c, 0, 0, 0, 2, 8, 6, 0, 0, 0};
const Bytes kSoi = {0xff, 0xd8};
// A JPEG segment length counts its own two bytes but not the marker: here 2 + 4 letters = 6.
const Bytes kApp0 = {0xff, 0xe0, 0x00, 0x06, 'J', 'F', 'I', 'F'};
// Start-of-frame bodies: length 11, precision 8, height 0x0102 (258), width 0x0203 (515), 1 component.
const Bytes kSof0 = {0xff, 0xc0, 0x00, 0x0b, 8, 0x01, 0x02, 0x02, 0x03, 1, 1, 0x11, 0};
// Same body as kSof0 under marker C2, the progressive frame, so both must give the same size.
const Bytes kSof2 = {0xff, 0xc2, 0x00, 0x0b, 8, 0x01, 0x02, 0x02, 0x03, 1, 1, 0x11, 0};
const Bytes kDht = {0xff, 0xc4, 0x00, 0x04, 0x00, 0x00};
// Image data starts after this segment, so a frame header that comes later must not be used.
const Bytes kSos = {0xff, 0xda, 0x00, 0x08, 1, 1, 0, 0, 0x3f, 0};

struct HeaderCase {
    const char* name;
    Bytes bytes;
    bool readable;
    // Rows that are not readable fill this and the two sizes with placeholders, which the test
    // does not compare.
    engine::PictureFormat format;
    unsigned width;
    unsigned height;
};

// The rows are built from the constants above when the program starts, in order of definition, so
// those constants must stay above this table. Sizes are big-endian: 0x01, 0x2c is 256 + 44 = 300.
// The cut rows stop just before a needed field: 12 IHDR bytes hold length, type and width but no
// height, and 7 frame bytes end after the height. A segment length of 0x4000 claims 16384 bytes
// where one follows, and a length of 1 cannot even cover its own two bytes.
const HeaderCase kHeaderCases[] = {
    {"Png", concat({kPngSignature, kIhdr300x2}), true, engine::PictureFormat::Png, 300, 2},
    {"JpegBaseline", concat({kSoi, kApp0, kSof0}), true, engine::PictureFormat::Jpeg, 515, 258},
    {"JpegProgressive", concat({kSoi, kSof2}), true, engine::PictureFormat::Jpeg, 515, 258},
    // Tables before the frame are skipped; C4 is a table, not a frame.
    {"JpegTablesFirst", concat({kSoi, kDht, kSof0}), true, engine::PictureFormat::Jpeg, 515, 258},
    {"JpegFillBytesBeforeMarker", concat({kSoi, {0xff, 0xff}, kSof0}), true, engine::PictureFormat::Jpeg, 515, 258},
    {"JpegRestartMarkerHasNoLength", concat({kSoi, {0xff, 0xd0}, kSof0}), true, engine::PictureFormat::Jpeg, 515,
     258},
    // Unreadable headers.
    {"Empty", {}, false, engine::PictureFormat::Png, 0, 0},
    {"PngSignatureOnly", kPngSignature, false, engine::PictureFormat::Png, 0, 0},
    {"PngCutInsideIhdr", concat({kPngSignature, Bytes(kIhdr300x2.begin(), kIhdr300x2.begin() + 12)}), false,
     engine::PictureFormat::Png, 0, 0},
    {"PngFirstChunkNotIhdr", concat({kPngSignature, {0, 0, 0, 13, 'I', 'D', 'A', 'T', 0, 0, 1, 0, 0, 0, 1, 0, 8, 6,
                                                     0, 0, 0}}),
     false, engine::PictureFormat::Png, 0, 0},
    {"PngZeroWidth", concat({kPngSignature, {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 0, 0, 0, 0, 2, 8, 6, 0, 0, 0}}),
     false, engine::PictureFormat::Png, 0, 0},
    {"PngWidthPastTwoToThe31", concat({kPngSignature, {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0x80, 0, 0, 0, 0, 0, 0, 2, 8,
                                                       6, 0, 0, 0}}),
     false, engine::PictureFormat::Png, 0, 0},
    {"JpegStartOnly", kSoi, false, engine::PictureFormat::Png, 0, 0},
    {"JpegImageDataBeforeFrame", concat({kSoi, kSos, kSof0}), false, engine::PictureFormat::Png, 0, 0},
    {"JpegEndBeforeFrame", concat({kSoi, {0xff, 0xd9}, kSof0}), false, engine::PictureFormat::Png, 0, 0},
    {"JpegSegmentLongerThanFile", concat({kSoi, {0xff, 0xe0, 0x40, 0x00, 'J'}}), false, engine::PictureFormat::Png,
     0, 0},
    {"JpegSegmentLengthBelowTwo", concat({kSoi, {0xff, 0xe0, 0x00, 0x01}, kSof0}), false, engine::PictureFormat::Png,
     0, 0},
    {"JpegFrameCutShort", concat({kSoi, Bytes(kSof0.begin(), kSof0.begin() + 7)}), false, engine::PictureFormat::Png,
     0, 0},
    {"JpegZeroHeight", concat({kSoi, {0xff, 0xc0, 0x00, 0x0b, 8, 0, 0, 0x02, 0x03, 1, 1, 0x11, 0}}), false,
     engine::PictureFormat::Png, 0, 0},
    {"JpegGarbageBetweenSegments", concat({kSoi, {0x12}, kSof0}), false, engine::PictureFormat::Png, 0, 0},
    {"Gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, false, engine::PictureFormat::Png, 0, 0},
};

class PictureHeaderTest : public testing::TestWithParam<HeaderCase> {
protected:
    support::Harness harness_;
};

TEST_P(PictureHeaderTest, ReadsTheSizeOnlyFromACompleteHeader)
{
    const HeaderCase& c = GetParam();
    engine::PictureHeader header;
    // Any value that differs from the expected widths would do; it shows whether a failed read
    // wrote to the header.
    header.width = 77;  // a failed read must leave it alone
    ASSERT_EQ(engine::readPictureHeader(c.bytes.data(), c.bytes.size(), &header), c.readable);
    if (c.readable) {
        EXPECT_EQ(header.format, c.format);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
    } else {
        EXPECT_EQ(header.width, 77u);
    }
}

// Rows print as their names in test output.
void PrintTo(const HeaderCase& row, std::ostream* out)
{
    *out << row.name;
}

// The lambda names each test after its row. GoogleTest needs these names to be unique and made of
// letters and digits, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Headers, PictureHeaderTest, testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One fixture file with its expected result; the sizes count just for readable rows.
struct FileCase {
    const char* name;
    const char* file;
    bool readable;
    unsigned width;
    unsigned height;
};

const FileCase kFileCases[] = {
    {"Png", "pictures/sample.png", true, 5, 3},
    {"Jpeg", "pictures/sample.jpg", true, 7, 4},
    {"TruncatedPng", "pictures/truncated.png", false, 0, 0},
    {"TruncatedJpeg", "pictures/truncated.jpg", false, 0, 0},
    {"Text", "pictures/notapicture.png", false, 0, 0},
};

class PictureHeaderFileTest : public testing::TestWithParam<FileCase> {
protected:
    support::Harness harness_;
};

TEST_P(PictureHeaderFileTest, ReadsTheFixturePictures)
{
    const FileCase& c = GetParam();
    std::string bytes = support::readFile(support::Harness::fixtureRoot() + c.file);
    // An empty string would be refused by the reader too, so without this check the unreadable
    // rows could pass without their fixture's content.
    ASSERT_FALSE(bytes.empty());
    engine::PictureHeader header;
    ASSERT_EQ(engine::readPictureHeader(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &header),
              c.readable);
    // An unreadable file has no size to compare.
    if (!c.readable) return;
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, c.height);
}

// Rows print as their names in test output.
void PrintTo(const FileCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Files, PictureHeaderFileTest, testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureHeaderNullTest, NullBytesOrHeaderReadNothing)
{
    support::Harness harness;
    engine::PictureHeader header;
    // The length claims ten bytes, so the null pointer has to be noticed before anything is read.
    EXPECT_FALSE(engine::readPictureHeader(nullptr, 10, &header));
    // These bytes are valid memory, which leaves the null header as the pointer under test.
    const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    EXPECT_FALSE(engine::readPictureHeader(png, sizeof png, nullptr));
}

}  // namespace
