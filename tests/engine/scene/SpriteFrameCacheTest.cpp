/*
 * Drives the shared sprite frame cache with plist sheets and checks which frame a name then gives.
 * Sheets come either from the fixtures ("sheets/icons.plist") or from text that sheet() and
 * format2Frame() build and writeSheet() puts into the test's writable folder, so a test can
 * rewrite or delete a file between two loads. The central rule is ownership: a frame name belongs
 * to the sheet that added it last, and removing another sheet leaves it alone. Failures are judged
 * by the false result, the log lines the harness collects and the frames that remain.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/runtime/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using testing::ElementsAre;
using testing::HasSubstr;

// A sheet plist around `frames` (the body of the "frames" dictionary) with the given metadata.
std::string sheet(const std::string& frames, const std::string& metadata)
{
    // The "metadata" key is left out altogether when `metadata` is empty, which is how a sheet
    // without that dictionary is made. Both arguments go in unescaped, so they must already be
    // well-formed plist markup.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           frames + "</dict>" + (metadata.empty() ? "" : "<key>metadata</key><dict>" + metadata + "</dict>") +
           "</dict></plist>\n";
}

// Offset, rotation and source size are fixed, so frames made here differ just in name and
// rectangle. `rect` is inserted as given, which lets a test pass a malformed one such as
// "{{0,0},{4}}".
std::string format2Frame(const std::string& name, const std::string& rect)
{
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{4,4}</string></dict>";
}

// Names a picture that loads, so a sheet written by a test gets its texture without the test
// having to write an image.
const char kIconsMetadata[] =
    "<key>format</key><integer>2</integer><key>textureFileName</key><string>sheets/icons.png</string>";

class SpriteFrameCacheTest : public testing::Test {
protected:
    // Writes a plist into the test's own folder and answers its full path.
    std::string writeSheet(const std::string& name, const std::string& text)
    {
        // The name is appended directly, so the file lands inside the folder because
        // writablePath() ends in a separator.
        std::string path = harness_.writablePath() + name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is handed to the cache. Opening it truncates, so writing the
        // same name again replaces the earlier sheet.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Declared before cache_ because members are initialised in order: the harness is set up
    // before the shared cache is fetched. The cache pointer is borrowed, and the fixture does not
    // delete it.
    support::Harness harness_;
    engine::SpriteFrameCache* cache_ = engine::SpriteFrameCache::sharedSpriteFrameCache();
};

TEST_F(SpriteFrameCacheTest, ReadsFramesWithRectRotationOffsetAndOriginalSize)
{
    ASSERT_TRUE(cache_->addSpriteFramesWithFile("sheets/icons.plist"));
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->textureForKey("sheets/icons.png");
    ASSERT_NE(texture, nullptr);  // named in the metadata, found beside the plist

    SpriteFrame* shield = cache_->spriteFrameByName("icons/shield.png");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->getTexture(), texture);
    // The two numbers of each pair differ here and in the offset and original size below, so a
    // swap of x and y or of width and height would show.
    EXPECT_EQ(shield->getRect(), Rect(32, 0, 16, 24));
    EXPECT_TRUE(shield->isRotated());
    EXPECT_EQ(shield->getOffset(), Point(1, -2));
    EXPECT_EQ(shield->getOriginalSize(), Size(28, 20));
    EXPECT_EQ(shield->getName(), "icons/shield.png");

    SpriteFrame* sword = cache_->spriteFrameByName("icons/sword.png");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getRect(), Rect(0, 0, 32, 32));
    EXPECT_FALSE(sword->isRotated());
    EXPECT_NE(cache_->spriteFrameByName("dot.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FileUtilitiesMadeAnewAfterAPurgeServeTheCache)
{
    // The purge discards the shared FileUtils, so the new one needs its resource root again before
    // a relative sheet path can resolve. cache_ was fetched before the purge, so a FileUtils
    // pointer remembered inside the cache would now be stale. Both loading and removal are tried,
    // since each is given a relative path.
    engine::FileUtils::purgeFileUtils();
    engine::FileUtils::sharedFileUtils()->setResourceRoot(support::Harness::fixtureRoot());
    ASSERT_TRUE(cache_->addSpriteFramesWithFile("sheets/icons.plist"));
    EXPECT_NE(cache_->spriteFrameByName("icons/sword.png"), nullptr);
    cache_->removeSpriteFramesFromFile("sheets/icons.plist");
    EXPECT_EQ(cache_->spriteFrameByName("icons/sword.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, MissingNameGivesNullWithoutLogging)
{
    // The result is not checked here, but a sheet that fails to load writes a log line, so the
    // empty log at the end covers that as well.
    cache_->addSpriteFramesWithFile("sheets/icons.plist");
    EXPECT_EQ(cache_->spriteFrameByName("icons/bow.png"), nullptr);
    EXPECT_EQ(cache_->spriteFrameByName("shield.png"), nullptr);  // the exact name, folder included
    EXPECT_EQ(cache_->spriteFrameByName(""), nullptr);
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(SpriteFrameCacheTest, GivenTextureWinsOverTheMetadata)
{
    // The sheet's metadata names sheets/icons.png. The second argument overrides it, and the
    // texture is then found in the texture cache under the path as passed.
    ASSERT_TRUE(cache_->addSpriteFramesWithFile("sheets/icons.plist", "pictures/panel.png"));
    EXPECT_EQ(cache_->spriteFrameByName("dot.png")->getTexture(),
              engine::TextureCache::sharedTextureCache()->textureForKey("pictures/panel.png"));
}

TEST_F(SpriteFrameCacheTest, SheetWithoutMetadataUsesThePngOfTheSameName)
{
    // With no metadata there is no format number either, and the frame is written with the
    // separate x, y, width and height keys of format 0. The texture name is derived from the
    // sheet's own: plain.plist leads to plain.png.
    std::string plist = writeSheet("plain.plist", sheet("<key>x</key><dict><key>x</key><string>1</string>"
                                                        "<key>y</key><string>2</string><key>width</key><string>3</string>"
                                                        "<key>height</key><string>4</string></dict>",
                                                        ""));
    // Nothing named plain.png exists next to it: the texture cannot load, and no frame is added.
    EXPECT_FALSE(cache_->addSpriteFramesWithFile(plist));
    // ElementsAre with one matcher demands exactly one log line, so the failed texture must not be
    // reported a second time by the sheet loader.
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("plain.png")));
    EXPECT_EQ(cache_->spriteFrameByName("x"), nullptr);
}

TEST_F(SpriteFrameCacheTest, AddingASheetAgainReplacesItsFrames)
{
    std::string plist = writeSheet("again.plist", sheet(format2Frame("a", "{{0,0},{4,4}}") +
                                                            format2Frame("b", "{{4,0},{4,4}}"),
                                                        kIconsMetadata));
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(plist));
    SpriteFrame* firstA = cache_->spriteFrameByName("a");
    ASSERT_NE(firstA, nullptr);

    // The second version moves "a" from (0,0) to (8,8), drops "b" and brings "c". The path is the
    // same, so the cache has to notice the changed content and not just the known name.
    writeSheet("again.plist", sheet(format2Frame("a", "{{8,8},{4,4}}") + format2Frame("c", "{{12,0},{4,4}}"),
                                    kIconsMetadata));
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(plist));
    ASSERT_NE(cache_->spriteFrameByName("a"), nullptr);
    EXPECT_EQ(cache_->spriteFrameByName("a")->getRect(), Rect(8, 8, 4, 4));
    // "b" stood only in the first version. A reload that merely overwrote matching names would
    // leave it behind.
    EXPECT_EQ(cache_->spriteFrameByName("b"), nullptr);
    EXPECT_NE(cache_->spriteFrameByName("c"), nullptr);
}

TEST_F(SpriteFrameCacheTest, AddingAnUnchangedSheetAgainKeepsTheFramesItRead)
{
    std::string plist = writeSheet("same.plist", sheet(format2Frame("a", "{{0,0},{4,4}}") +
                                                           format2Frame("b", "{{4,0},{4,4}}"),
                                                       kIconsMetadata));
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(plist));
    SpriteFrame* firstA = cache_->spriteFrameByName("a");
    SpriteFrame* firstB = cache_->spriteFrameByName("b");
    ASSERT_NE(firstA, nullptr);

    ASSERT_TRUE(cache_->addSpriteFramesWithFile(plist));
    // Pointers are compared, not rectangles: frames parsed afresh would have equal values yet be
    // other objects. Code that holds a frame can therefore add the same sheet again and still find
    // that frame under its name.
    EXPECT_EQ(cache_->spriteFrameByName("a"), firstA);
    EXPECT_EQ(cache_->spriteFrameByName("b"), firstB);
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(SpriteFrameCacheTest, AddingAnUnchangedSheetAgainTakesBackTheNamesAnotherSheetTook)
{
    std::string first = writeSheet("first.plist", sheet(format2Frame("shared", "{{0,0},{4,4}}"), kIconsMetadata));
    std::string second = writeSheet("second.plist", sheet(format2Frame("shared", "{{8,0},{4,4}}"), kIconsMetadata));
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(first));
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(second));
    // Adding an unchanged sheet cannot simply be skipped. "shared" starts at (0,0) from the first
    // sheet, moves to (8,0) with the second, and this call must bring it back to (0,0) although
    // the first file is the same as before.
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(first));
    ASSERT_NE(cache_->spriteFrameByName("shared"), nullptr);
    EXPECT_EQ(cache_->spriteFrameByName("shared")->getRect(), Rect(0, 0, 4, 4));

    // The frame is the first sheet's again, so removing the second leaves it.
    cache_->removeSpriteFramesFromFile(second);
    EXPECT_NE(cache_->spriteFrameByName("shared"), nullptr);
}

// Covers both ways of removal, by sheet and of everything at once. After either one, whatever the
// cache remembers about the sheet must not let a new add succeed without putting the frames back.
TEST_F(SpriteFrameCacheTest, SheetAddedAgainAfterItsRemovalBringsItsFramesBack)
{
    ASSERT_TRUE(cache_->addSpriteFramesWithFile("sheets/icons.plist"));
    cache_->removeSpriteFramesFromFile("sheets/icons.plist");
    ASSERT_EQ(cache_->spriteFrameByName("dot.png"), nullptr);
    ASSERT_TRUE(cache_->addSpriteFramesWithFile("sheets/icons.plist"));
    EXPECT_NE(cache_->spriteFrameByName("dot.png"), nullptr);

    cache_->removeSpriteFrames();
    ASSERT_EQ(cache_->spriteFrameByName("dot.png"), nullptr);
    ASSERT_TRUE(cache_->addSpriteFramesWithFile("sheets/icons.plist"));
    EXPECT_NE(cache_->spriteFrameByName("dot.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, SheetRewrittenWhileRemovedIsReadAgain)
{
    std::string plist = writeSheet("later.plist", sheet(format2Frame("a", "{{0,0},{4,4}}"), kIconsMetadata));
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(plist));
    cache_->removeSpriteFramesFromFile(plist);
    // The same length, and most likely the same time stamps.
    writeSheet("later.plist", sheet(format2Frame("b", "{{8,8},{4,4}}"), kIconsMetadata));
    // Comparing length and time stamps could take this file for the old one and bring back "a" at
    // (0,0). The removed sheet has to be read from disk again to give "b" at (8,8).
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(plist));
    EXPECT_EQ(cache_->spriteFrameByName("a"), nullptr);
    ASSERT_NE(cache_->spriteFrameByName("b"), nullptr);
    EXPECT_EQ(cache_->spriteFrameByName("b")->getRect(), Rect(8, 8, 4, 4));
}

TEST_F(SpriteFrameCacheTest, UnchangedSheetAddedAgainShowsTheTextureTheCallNames)
{
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    // One pair of loads of the same sheet: the texture named in the first call, the one named in
    // the second, and the key of the texture the frames must show afterwards.
    struct Case {
        const char* name;
        const char* firstTexture;  // null: the one its metadata names
        const char* againTexture;
        const char* shownTexture;
    };
    // The latest call decides. A given texture replaces the one from the metadata, and a call
    // without a texture goes back to the metadata's picture instead of keeping the one given
    // earlier.
    const Case cases[] = {
        {"GivenAfterNamed", nullptr, "pictures/panel.png", "pictures/panel.png"},
        {"NamedAfterGiven", "pictures/panel.png", nullptr, "sheets/icons.png"},
        {"AnotherGiven", "sheets/icons.png", "pictures/panel.png", "pictures/panel.png"},
    };
    // The cache is not emptied between cases, so from the second case on even the first add meets
    // a sheet that is already loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For a null texture this calls the one-argument form, so the null pointer itself is not
        // passed on as a texture name.
        auto add = [this](const char* texture) {
            return texture ? cache_->addSpriteFramesWithFile("sheets/icons.plist", texture)
                           : cache_->addSpriteFramesWithFile("sheets/icons.plist");
        };
        ASSERT_TRUE(add(c.firstTexture));
        ASSERT_TRUE(add(c.againTexture));
        ASSERT_NE(cache_->spriteFrameByName("dot.png"), nullptr);
        EXPECT_EQ(cache_->spriteFrameByName("dot.png")->getTexture(), textures->textureForKey(c.shownTexture));
    }
}

TEST_F(SpriteFrameCacheTest, UnchangedSheetAddedAgainAfterItsTextureWasDroppedShowsTheNewTexture)
{
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    ASSERT_TRUE(cache_->addSpriteFramesWithFile("sheets/icons.plist"));
    engine::Texture2D* first = textures->textureForKey("sheets/icons.png");
    ASSERT_NE(first, nullptr);
    // Drops the texture from the texture cache alone. The sprite frames stay cached, so the next
    // add finds an unchanged sheet whose frames still refer to the old texture.
    textures->removeTextureForKey("sheets/icons.png");

    ASSERT_TRUE(cache_->addSpriteFramesWithFile("sheets/icons.plist"));
    // Looked up after the second add, so a null here would mean that the add did not load the
    // picture again. The frame must then point to this entry, or sprites and the texture cache
    // would use different textures.
    engine::Texture2D* reloaded = textures->textureForKey("sheets/icons.png");
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(cache_->spriteFrameByName("dot.png"), nullptr);
    EXPECT_EQ(cache_->spriteFrameByName("dot.png")->getTexture(), reloaded);
}

TEST_F(SpriteFrameCacheTest, SheetWhoseFileWentFailsWhenAddedAgainAndKeepsItsFrames)
{
    std::string plist = writeSheet("gone.plist", sheet(format2Frame("a", "{{0,0},{4,4}}"), kIconsMetadata));
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(plist));
    // The cache has already read this sheet, but adding it again still needs the file: the call
    // fails with one log line naming it, and the frame from the first load stays usable.
    std::remove(plist.c_str());
    EXPECT_FALSE(cache_->addSpriteFramesWithFile(plist));
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("gone.plist")));
    EXPECT_NE(cache_->spriteFrameByName("a"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetKeepsFramesAnotherSheetReplaced)
{
    std::string first = writeSheet("first.plist", sheet(format2Frame("shared", "{{0,0},{4,4}}") +
                                                            format2Frame("own", "{{4,0},{4,4}}"),
                                                        kIconsMetadata));
    std::string second = writeSheet("second.plist", sheet(format2Frame("shared", "{{8,0},{4,4}}"), kIconsMetadata));
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(first));
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(second));

    // The first sheet listed both names, but "shared" went to the second sheet when that was
    // added. Removal therefore takes "own" and leaves "shared" at (8,0), until the second sheet is
    // removed too.
    cache_->removeSpriteFramesFromFile(first);
    EXPECT_EQ(cache_->spriteFrameByName("own"), nullptr);
    ASSERT_NE(cache_->spriteFrameByName("shared"), nullptr);
    EXPECT_EQ(cache_->spriteFrameByName("shared")->getRect(), Rect(8, 0, 4, 4));

    cache_->removeSpriteFramesFromFile(second);
    EXPECT_EQ(cache_->spriteFrameByName("shared"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovingBySheetNameFindsTheSameSheet)
{
    cache_->addSpriteFramesWithFile("sheets/icons.plist");
    // The sheet was added by its relative name and is removed by its full path. Both have to
    // resolve to the same sheet, or the removal would find nothing and "dot.png" would stay.
    cache_->removeSpriteFramesFromFile(support::Harness::fixtureRoot() + "sheets/icons.plist");
    EXPECT_EQ(cache_->spriteFrameByName("dot.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ReadsEveryPlistFormat)
{
    // `frame` is the body of one frame's dictionary, written with the keys of `format`; the
    // remaining fields are what the cache must read from it.
    struct Case {
        const char* name;
        const char* format;
        const char* frame;
        Rect rect;
        bool rotated;
        Point offset;
        Size original;
    };
    // Format 0 spells its numbers out one by one, and a negative original width of -6 is read as
    // 6. The format 2 case leaves out offset and source size, which fall back to (0,0) and to the
    // rectangle's own size, 3 by 4. Format 3 uses other key names and adds aliases.
    const Case cases[] = {
        {"Format0", "0",
         "<key>x</key><string>1</string><key>y</key><string>2</string><key>width</key><string>3</string>"
         "<key>height</key><string>4</string><key>offsetX</key><string>0.5</string><key>offsetY</key>"
         "<string>-1</string><key>originalWidth</key><string>-6</string><key>originalHeight</key><string>8</string>",
         Rect(1, 2, 3, 4), false, Point(0.5f, -1), Size(6, 8)},
        {"Format1", "1",
         "<key>frame</key><string>{{10, 20}, {30, 40}}</string><key>offset</key><string>{2,3}</string>"
         "<key>sourceSize</key><string>{32,44}</string><key>rotated</key><true/>",
         Rect(10, 20, 30, 40), false, Point(2, 3), Size(32, 44)},  // rotation came with format 2
        {"Format2", "2",
         "<key>frame</key><string>{{1.5,2},{3,4}}</string><key>rotated</key><true/>",
         Rect(1.5f, 2, 3, 4), true, Point(0, 0), Size(3, 4)},
        {"Format3", "3",
         "<key>textureRect</key><string>{{5,6},{7,8}}</string><key>textureRotated</key><true/>"
         "<key>spriteOffset</key><string>{-1,1}</string><key>spriteSourceSize</key><string>{9,10}</string>"
         "<key>aliases</key><array><string>alias.png</string></array>",
         Rect(5, 6, 7, 8), true, Point(-1, 1), Size(9, 10)},
    };
    // The sheets have different file names but share the frame name "f", so each load takes "f"
    // over from the case before, and the getters describe the current case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string plist = writeSheet(std::string(c.name) + ".plist",
                                       sheet(std::string("<key>f</key><dict>") + c.frame + "</dict>",
                                             std::string("<key>format</key><integer>") + c.format +
                                                 "</integer><key>textureFileName</key><string>sheets/icons.png</string>"));
        ASSERT_TRUE(cache_->addSpriteFramesWithFile(plist));
        SpriteFrame* frame = cache_->spriteFrameByName("f");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.original);
    }
    // This relies on Format3 being the last case: "f" is then the frame of the sheet that declares
    // the alias, and the alias must give the same object, not a copy.
    EXPECT_EQ(cache_->spriteFrameByName("alias.png"), cache_->spriteFrameByName("f"));
}

TEST_F(SpriteFrameCacheTest, UnreadableSheetsAddNothingAndLogOnce)
{
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // The cases fail at successive depths: text that is no complete XML, a sheet without frames, a
    // format beyond the 0 to 3 read above, and a rectangle with its height missing.
    const Case cases[] = {
        {"NotXml", "<plist", "plist:"},
        {"NoFrames", std::string("<plist><dict><key>metadata</key><dict>") + kIconsMetadata + "</dict></dict></plist>",
         "no \"frames\""},
        {"UnknownFormat", sheet(format2Frame("a", "{{0,0},{4,4}}"),
                                "<key>format</key><integer>9</integer>"),
         "unknown format (9)"},
        {"BadRect", sheet(format2Frame("a", "{{0,0},{4}}"), kIconsMetadata), "frame \"a\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the lines of earlier cases would pile up and the match for exactly one line
        // would fail.
        harness_.clearLog();
        std::string plist = writeSheet(std::string(c.name) + ".plist", c.text);
        EXPECT_FALSE(cache_->addSpriteFramesWithFile(plist));
        EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr(c.logged)));
        EXPECT_EQ(cache_->spriteFrameByName("a"), nullptr);
    }
    harness_.clearLog();
    EXPECT_FALSE(cache_->addSpriteFramesWithFile("sheets/nowhere.plist"));
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("nowhere.plist")));
}

TEST_F(SpriteFrameCacheTest, FailedReloadKeepsTheFramesOfTheEarlierLoad)
{
    std::string plist = writeSheet("keep.plist", sheet(format2Frame("a", "{{0,0},{4,4}}"), kIconsMetadata));
    ASSERT_TRUE(cache_->addSpriteFramesWithFile(plist));
    // The file is still a valid plist and just the rectangle of "a" cannot be read. Dropping the
    // old frames before the new ones are known to be good would lose "a"; it must stay at (0,0)
    // with size 4 by 4.
    writeSheet("keep.plist", sheet(format2Frame("a", "broken"), kIconsMetadata));
    EXPECT_FALSE(cache_->addSpriteFramesWithFile(plist));
    ASSERT_NE(cache_->spriteFrameByName("a"), nullptr);
    EXPECT_EQ(cache_->spriteFrameByName("a")->getRect(), Rect(0, 0, 4, 4));
}

}  // namespace
