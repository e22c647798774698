/*
 * Checks the readers of the battle animation files: a rectangle file becomes a Texture2D, a frame
 * file an Animation2D with frames, parts and a table of logic frames. Most tests build the file in
 * memory with the support writer, some with a count or value changed, and pass the bytes to
 * readMFData or readAFData, which answer a refused file with null. The colour rule of
 * aniPartColour has its own table. The last tests write real files and go through the path lookup
 * and the loaders.
 */
#include "battle/battleAnimationFiles.h"

#include "support/BattleAnimationWriter.h"
#include "support/Harness.h"

#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::FrameFile;
using support::FrameRecord;
using support::PartRecord;
using support::RectangleFile;

// The name passed here comes back in the log messages, which is why the expected texts below
// contain "test.omf".
std::unique_ptr<Texture2D> readRectangles(const std::vector<uint8_t>& bytes)
{
    return readMFData(bytes.data(), bytes.size(), "test.omf");
}

std::unique_ptr<Animation2D> readFrames(const std::vector<uint8_t>& bytes)
{
    return readAFData(bytes.data(), bytes.size(), "test.oaf");
}

// Two frames: a tinted part and a plain one, then a blank frame; the table shows frame 1 twice.
FrameFile twoFrames()
{
    FrameFile file;
    // The first four numbers are the corners of the box, then come the rectangle index, the
    // texture, the fade and the tint. Fade 200 and tint alpha 100 differ so that a test can tell
    // which of them ends up as the part's alpha.
    PartRecord tinted{10, 20, 30, 60, 1, "1302.png", 200, {255, 0, 0, 100}};
    PartRecord plain{-7, -4, 2, 4, 0, "1302.png"};
    file.frames = {FrameRecord{{tinted, plain}, {}}, FrameRecord{}};
    // Each entry is an index into frames, so with two frames only 0 and 1 are valid.
    file.logicFrames = {0, 1, 1, 0};
    return file;
}

class BattleAnimationFilesTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(BattleAnimationFilesTest, RectangleFileGivesItsRecordsInFileOrder)
{
    std::unique_ptr<Texture2D> texture = readRectangles(support::rectangleFileBytes({{{0, 0, 16, 16}, {16, -2, 8, 30}}}));
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->rects.size(), 2u);
    EXPECT_EQ(texture->rects[1].x, 16);
    // An origin may be negative; a negative width is refused further down.
    EXPECT_EQ(texture->rects[1].y, -2);
    EXPECT_EQ(texture->rects[1].w, 8);
    EXPECT_EQ(texture->rects[1].h, 30);
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(BattleAnimationFilesTest, RectangleCountBelowOneGivesNoTexture)
{
    // The file still carries one whole record, so the refusal comes from the count itself and not
    // from missing bytes.
    for (int16_t count : {0, -1, -32768}) {
        SCOPED_TRACE(count);
        harness_.clearLog();
        EXPECT_EQ(readRectangles(support::rectangleFileBytes({{{0, 0, 4, 4}}, count})), nullptr);
        EXPECT_TRUE(harness_.logged("battle animation: There has not any model! (test.omf, count " +
                                    std::to_string(count) + ")"));
    }
}

TEST_F(BattleAnimationFilesTest, BrokenRectangleFilesGiveNoTexture)
{
    // The two records make a file of 104 bytes. Dropping the last byte gives the 103 in the second
    // message, and the first 71 bytes don't even complete the header.
    std::vector<uint8_t> whole = support::rectangleFileBytes({{{0, 0, 4, 4}, {4, 0, 4, 4}}});
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* logged;
    } cases[] = {
        {"ShortHeader", std::vector<uint8_t>(whole.begin(), whole.begin() + 71), "shorter than its header (test.omf, 71 bytes)"},
        {"LastRecordCut", std::vector<uint8_t>(whole.begin(), whole.end() - 1), "shorter than its 2 records (test.omf, 103 bytes)"},
        {"CountPastTheRecords", support::rectangleFileBytes({{{0, 0, 4, 4}}, 3}), "shorter than its 3 records"},
        {"NegativeWidth", support::rectangleFileBytes({{{0, 0, -4, 4}}}), "rectangle 0 has a negative size (test.omf, -4x4)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Without this, lines of earlier rows would still be there and break the count of one
        // below.
        harness_.clearLog();
        EXPECT_EQ(readRectangles(row.bytes), nullptr);
        ASSERT_EQ(harness_.logLines().size(), 1u);
        EXPECT_TRUE(harness_.logged(row.logged)) << harness_.logLines()[0];
    }
    EXPECT_EQ(readMFData(nullptr, 0, "none"), nullptr);
}

TEST_F(BattleAnimationFilesTest, FrameFileGivesFramesPartsAndLogicFrames)
{
    std::unique_ptr<Animation2D> animation = readFrames(support::frameFileBytes(twoFrames()));
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->frames.size(), 2u);
    EXPECT_EQ(animation->logicFrames, (std::vector<int32_t>{0, 1, 1, 0}));
    ASSERT_EQ(animation->frames[0].parts.size(), 2u);
    // A blank frame keeps its place in the list; dropping it would leave the logic frames that
    // show frame 1 without a target.
    EXPECT_TRUE(animation->frames[1].parts.empty());

    const AniPart2D& tinted = animation->frames[0].parts[0];
    // The centre is the middle of the corners: (10 + 30) / 2 = 20 and (20 + 60) / 2 = 40.
    EXPECT_EQ(tinted.centerX, 20);
    EXPECT_EQ(tinted.centerY, 40);
    EXPECT_EQ(tinted.rectIndex, 1);
    EXPECT_EQ(tinted.textureName, "1302.png");
    EXPECT_FLOAT_EQ(tinted.red, 1);
    EXPECT_FLOAT_EQ(tinted.green, 0);
    // The lower of fade 200 and tint alpha 100 wins, scaled from 0-255 to 0-1.
    EXPECT_FLOAT_EQ(tinted.alpha, 100 / 255.0f);

    // Halves are kept: the box (-7, -4)-(2, 4) has its centre at (-2.5, 0).
    const AniPart2D& plain = animation->frames[0].parts[1];
    EXPECT_EQ(plain.centerX, -2.5f);
    EXPECT_EQ(plain.centerY, 0);
    EXPECT_EQ(plain.alpha, 1);
    EXPECT_TRUE(harness_.logLines().empty());
}

struct ColourCase {
    const char* name;
    uint8_t fade;
    uint8_t tint[4];
    float expected[4];
};

// A tint of four zeros means no tint: the part stays white and the fade alone gives its alpha. One
// byte above zero is enough to count as a tint, so {0, 0, 0, 7} turns the part black. With a tint,
// the alpha is the lower of the fade and the tint's own: 200 and 100 give 100 / 255, 50 and 200
// give 50 / 255.
const ColourCase kColourCases[] = {
    {"OpaqueUntinted", 255, {0, 0, 0, 0}, {1, 1, 1, 1}},
    {"OpaqueTinted", 255, {255, 128, 0, 200}, {1, 128 / 255.0f, 0, 200 / 255.0f}},
    {"OpaqueTintedByAlphaOnly", 255, {0, 0, 0, 7}, {0, 0, 0, 7 / 255.0f}},
    {"FadedUntinted", 128, {0, 0, 0, 0}, {1, 1, 1, 128 / 255.0f}},
    {"FadedTintedTakesTheTintAlphaWhenLower", 200, {255, 0, 0, 100}, {1, 0, 0, 100 / 255.0f}},
    {"FadedTintedTakesTheFadeWhenLower", 50, {0, 0, 255, 200}, {0, 0, 1, 50 / 255.0f}},
    {"FullyFaded", 0, {0, 0, 0, 0}, {1, 1, 1, 0}},
};

class BattleAnimationColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(BattleAnimationColourTest, FadeAndTintGiveThePartColour)
{
    const ColourCase& row = GetParam();
    AniPartColour colour = aniPartColour(row.fade, row.tint[0], row.tint[1], row.tint[2], row.tint[3]);
    EXPECT_FLOAT_EQ(colour.red, row.expected[0]);
    EXPECT_FLOAT_EQ(colour.green, row.expected[1]);
    EXPECT_FLOAT_EQ(colour.blue, row.expected[2]);
    EXPECT_FLOAT_EQ(colour.alpha, row.expected[3]);
}

// The row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Parts, BattleAnimationColourTest, testing::ValuesIn(kColourCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The cut is applied to the finished bytes, after the edits to the file. The logged text may be
// just a part of the message, for rows where the rest isn't pinned.
struct BrokenFrameCase {
    const char* name;
    FrameFile file;
    size_t cut;  // bytes dropped from the end
    const char* logged;
};

// Starts from a fresh twoFrames() on each call, so a row differs from a good file only by its own
// edit. The edit is a plain function pointer, so the lambdas can't capture anything.
FrameFile edited(void (*edit)(FrameFile&))
{
    FrameFile file = twoFrames();
    edit(file);
    return file;
}

// Setting a count changes only the number written, not the records behind it. A count of 5 frames
// passes the first size check and runs out of bytes while reading, whereas 32767 frames can't fit
// in 256 bytes and are refused up front. A logic frame of 2 is one past the end with two frames.
// The name of 64 letters fills its field and leaves no ending zero.
const BrokenFrameCase kBrokenFrameCases[] = {
    {"NoFrames", edited([](FrameFile& f) { f.frameCount = 0; }), 0,
     "There has not Frame! (test.oaf, 0 frames, 4 logic frames)"},
    {"OneFrameNoLogicFrames",
     edited([](FrameFile& f) {
         f.frames.resize(1);
         // No count is set in this row, so the written ones follow the lists: 1 frame and 0 logic
         // frames. One frame alone isn't enough for an animation.
         f.logicFrames.clear();
     }),
     0, "There has not Frame! (test.oaf, 1 frames, 0 logic frames)"},
    {"NegativeFrameCount", edited([](FrameFile& f) { f.frameCount = -3; }), 0, "There has not Frame!"},
    {"NegativeLogicFrameCount", edited([](FrameFile& f) { f.logicFrameCount = -1; }), 0, "There has not Frame!"},
    {"NegativePartCount", edited([](FrameFile& f) { f.frames[1].partCount = -1; }), 0,
     "frame 1 has a negative part count (test.oaf, -1)"},
    {"MoreFramesThanWritten", edited([](FrameFile& f) { f.frameCount = 5; }), 0, "ends inside frame"},
    {"CountsFarPastTheFile", edited([](FrameFile& f) { f.frameCount = 32767; }), 0,
     "frame file shorter than its 32767 frames and 4 logic frames (test.oaf, 256 bytes)"},
    {"PartCountPastTheParts", edited([](FrameFile& f) { f.frames[0].partCount = 400; }), 0,
     "ends inside the parts of frame 0"},
    {"LogicTableCut", twoFrames(), 1, "ends inside its 4 logic frames"},
    {"LogicFramePastTheFrames", edited([](FrameFile& f) { f.logicFrames[2] = 2; }), 0,
     "logic frame 2 shows frame 2 of 2 (test.oaf)"},
    {"NegativeLogicFrame", edited([](FrameFile& f) { f.logicFrames[0] = -1; }), 0, "logic frame 0 shows frame -1 of 2"},
    {"NegativeRectangleIndex", edited([](FrameFile& f) { f.frames[0].parts[1].rectIndex = -2; }), 0,
     "frame 0 part 1 has a negative rectangle index (test.oaf, -2)"},
    {"TextureNameWithoutEnd", edited([](FrameFile& f) { f.frames[0].parts[0].textureName = std::string(64, 'a'); }),
     0, "texture name of frame 0 part 0 has no end (test.oaf)"},
};

class BattleAnimationBrokenFrameTest : public testing::TestWithParam<BrokenFrameCase> {
protected:
    support::Harness harness_;
};

TEST_P(BattleAnimationBrokenFrameTest, GivesNoAnimation)
{
    std::vector<uint8_t> bytes = support::frameFileBytes(GetParam().file);
    bytes.resize(bytes.size() - GetParam().cut);
    EXPECT_EQ(readFrames(bytes), nullptr);
    // Exactly one line means that reading stops at the first fault; the check also guards the
    // index 0 used in the next line.
    ASSERT_EQ(harness_.logLines().size(), 1u);
    EXPECT_TRUE(harness_.logged(GetParam().logged)) << harness_.logLines()[0];
}

INSTANTIATE_TEST_SUITE_P(Files, BattleAnimationBrokenFrameTest, testing::ValuesIn(kBrokenFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleAnimationFilesTest, EveryCutOfAFrameFileIsRefused)
{
    std::vector<uint8_t> whole = support::frameFileBytes(twoFrames());
    // Runs from the empty file to one byte short of the whole, so a cut falls at every position,
    // between fields as well as inside them.
    for (size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + size);
        EXPECT_EQ(readAFData(cut.data(), cut.size(), "cut.oaf"), nullptr);
    }
}

class BattleAnimationFileLoadingTest : public testing::Test {
protected:
    support::Harness harness_;
    // Must stay below harness_, because members are built in the order of declaration and this one
    // takes the harness.
    support::BattleAnimationFolder folder_{harness_};
};

TEST_F(BattleAnimationFileLoadingTest, FilePathResolvesLikeEveryResourceName)
{
    ASSERT_TRUE(folder_.writeRectangles("1302", {{{0, 0, 4, 4}}}));
    // The extension is passed without its dot, which the lookup adds.
    EXPECT_EQ(getFilePath("1302", "omf"), folder_.folder() + "1302.omf");
}

TEST_F(BattleAnimationFileLoadingTest, LoadersReadWholeFiles)
{
    ASSERT_TRUE(folder_.writeRectangles("1302", {{{0, 0, 4, 4}}}));
    ASSERT_TRUE(folder_.writeFrames("1302_daiji", twoFrames()));
    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Animation2D> animation;
    ASSERT_TRUE(loadMFFile(getFilePath("1302", "omf"), texture));
    ASSERT_TRUE(loadAFFile(getFilePath("1302_daiji", "oaf"), animation));
    EXPECT_EQ(texture->rects.size(), 1u);
    EXPECT_EQ(animation->logicFrames.size(), 4u);
}

TEST_F(BattleAnimationFileLoadingTest, MissingFilesLoadNothing)
{
    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Animation2D> animation;
    EXPECT_FALSE(loadMFFile(getFilePath("none", "omf"), texture));
    EXPECT_FALSE(loadAFFile(getFilePath("none", "oaf"), animation));
    // A failed load leaves the caller's pointer null, so the result can be tested by either the
    // return value or the pointer.
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(animation, nullptr);
    EXPECT_TRUE(harness_.logged("battle animation: rectangle file missing or empty"));
    EXPECT_TRUE(harness_.logged("battle animation: frame file missing or empty"));
}

TEST_F(BattleAnimationFileLoadingTest, PictureLoadsIntoTheEngineCacheBeforeItsRectangles)
{
    ASSERT_TRUE(folder_.writePicture("1302.png", 32, 16));
    ASSERT_TRUE(folder_.writeRectangles("1302", {{{0, 0, 4, 4}, {4, 0, 4, 4}}}));
    std::unique_ptr<Texture2D> texture;
    // One call loads both the picture and the rectangle file of the same base name; the two
    // rectangles below can only come from "1302.omf".
    ASSERT_TRUE(loadPNGFile("1302", "png", texture));
    EXPECT_EQ(texture->rects.size(), 2u);
    EXPECT_NE(engine::TextureCache::sharedTextureCache()->textureForKey("battle/singlebattle/ani/1302.png"), nullptr);
}

TEST_F(BattleAnimationFileLoadingTest, MissingPictureSkipsItsRectangles)
{
    ASSERT_TRUE(folder_.writeRectangles("1302", {{{0, 0, 4, 4}}}));
    std::unique_ptr<Texture2D> texture;
    EXPECT_FALSE(loadPNGFile("1302", "png", texture));
    EXPECT_EQ(texture, nullptr);
    // The rectangle file is there and valid, so the null texture shows that it was skipped. Only
    // messages with this prefix are ruled out; the missing picture may be logged in other words.
    EXPECT_FALSE(harness_.logged("battle animation:"));
}

}  // namespace
