/*
 * Checks that the shared texture cache loads a picture once and finds it again under each name
 * that leads to the same file. The tests ask for pictures with addImage and compare the returned
 * pointers, since one texture must come back for a relative name, a full path or a name found
 * through a search path. They then change what a name leads to, by way of new search paths or a
 * file that turns up late, and expect the cache to follow. The rest covers failed loads, lookups
 * that must not load, removal and the reload count. Fixture pictures are told apart by their pixel
 * sizes.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Texture2D.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::Size;
using engine::Texture2D;
using testing::ElementsAre;
using testing::HasSubstr;

class TextureCacheTest : public testing::Test {
protected:
    // Declared first, so the harness is built before cache_ and root_ are filled in and destroyed
    // after them.
    support::Harness harness_;
    engine::TextureCache* cache_ = engine::TextureCache::sharedTextureCache();
    const std::string root_ = support::Harness::fixtureRoot();
};

TEST_F(TextureCacheTest, SizesComeFromThePictureHeaders)
{
    struct Case {
        const char* file;
        Size size;
    };
    const Case cases[] = {
        {"pictures/sample.png", {5, 3}},
        {"pictures/sample.jpg", {7, 4}},
        {"pictures/panel.png", {20, 20}},
        {"sheets/icons.png", {64, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Texture2D* texture = cache_->addImage(c.file);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getContentSize(), c.size);
        EXPECT_EQ(texture->getPixelsWide(), static_cast<unsigned>(c.size.width));
        EXPECT_EQ(texture->getPixelsHigh(), static_cast<unsigned>(c.size.height));
        // The texture reports the path as it was asked for, not the full path with the resource
        // root in front.
        EXPECT_EQ(texture->getPath(), c.file);
    }
}

TEST_F(TextureCacheTest, FileUtilitiesMadeAnewAfterAPurgeServeTheCache)
{
    // cache_ was fetched before this purge, so a cache that held on to the old file utilities
    // object would go wrong here. The new object gets its resource root before the first load.
    engine::FileUtils::purgeFileUtils();
    engine::FileUtils::sharedFileUtils()->setResourceRoot(root_);
    Texture2D* texture = cache_->addImage("pictures/sample.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache_->textureForKey(root_ + "pictures/sample.png"), texture);
}

TEST_F(TextureCacheTest, LoadsEachPictureOnce)
{
    Texture2D* first = cache_->addImage("pictures/sample.png");
    EXPECT_EQ(cache_->addImage("pictures/sample.png"), first);
    EXPECT_EQ(cache_->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, GivenPathAndFullPathFindTheSameTexture)
{
    Texture2D* byName = cache_->addImage("pictures/sample.png");
    EXPECT_EQ(cache_->textureForKey(root_ + "pictures/sample.png"), byName);
    // Asking by full path after a relative name must not load a second copy. The JPEG below goes
    // the other way round, full path first, which is why the final count is 2 and not 3 or 4.
    EXPECT_EQ(cache_->addImage(root_ + "pictures/sample.png"), byName);

    Texture2D* byFullPath = cache_->addImage(root_ + "pictures/sample.jpg");
    EXPECT_EQ(cache_->textureForKey("pictures/sample.jpg"), byFullPath);
    EXPECT_EQ(cache_->getTextureCount(), 2u);
}

TEST_F(TextureCacheTest, NameFoundThroughASearchPathIsTheSameTexture)
{
    // With this search path the bare name "panel.png" leads to pictures/panel.png, the file
    // already loaded under its longer name.
    engine::FileUtils::sharedFileUtils()->addSearchPath("pictures");
    Texture2D* texture = cache_->addImage("pictures/panel.png");
    EXPECT_EQ(cache_->addImage("panel.png"), texture);
    EXPECT_EQ(cache_->textureForKey("panel.png"), texture);
}

// Copies a fixture picture to the test's writable folder under another name.
void copyPicture(const std::string& from, const std::string& to)
{
    // copy_file does not create missing folders, so the target's parent is made first. Overwriting
    // lets a copy left at the same place be replaced instead of raising an error.
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(TextureCacheTest, ANameResolvesAnewOnceTheSearchPathsChange)
{
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    files->addSearchPath("pictures");
    Texture2D* first = cache_->addImage("panel.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache_->addImage("panel.png"), first) << "asked again, the same texture";

    const std::string other = harness_.writablePath() + "other/";
    copyPicture(root_ + "pictures/sample.png", other + "panel.png");
    // The list now names just the folder with the copy, so a remembered answer for "panel.png"
    // would be out of date.
    files->setSearchPaths({other});
    Texture2D* second = cache_->addImage("panel.png");
    ASSERT_NE(second, nullptr);
    // The size shows which file was read: the fixture panel.png is 20 × 20, while the copy under
    // the same name came from sample.png and is 5 × 3.
    EXPECT_EQ(second->getContentSize(), Size(5, 3)) << "the picture of the new search path";
}

TEST_F(TextureCacheTest, APictureMissingAtFirstIsFoundOnceItIsThere)
{
    const std::string folder = harness_.writablePath() + "late/";
    engine::FileUtils::sharedFileUtils()->addSearchPath(folder);
    // The search path is set before this miss and does not change afterwards, so the later success
    // shows that the miss itself was not remembered.
    EXPECT_EQ(cache_->addImage("later.png"), nullptr);
    copyPicture(root_ + "pictures/sample.png", folder + "later.png");
    Texture2D* found = cache_->addImage("later.png");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getContentSize(), Size(5, 3));
}

TEST_F(TextureCacheTest, UnloadablePicturesGiveNullAndOneLogLine)
{
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"pictures/nowhere.png", "is missing"},
        {"pictures/truncated.png", "has no readable PNG/JPEG header"},
        {"pictures/truncated.jpg", "has no readable PNG/JPEG header"},
        {"pictures/notapicture.png", "has no readable PNG/JPEG header"},
        {"", "is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Cleared for each row, so the one line expected below belongs to this row's load.
        harness_.clearLog();
        EXPECT_EQ(cache_->addImage(c.file), nullptr);
        // The line must quote the name as given and then the reason, for example
        // "pictures/nowhere.png" is missing.
        EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr(std::string("\"") + c.file + "\" " + c.reason)));
        EXPECT_EQ(cache_->textureForKey(c.file), nullptr);
    }
    // No failed load may leave an entry behind, not even an empty one.
    EXPECT_EQ(cache_->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, TextureForKeyNeverLoads)
{
    EXPECT_EQ(cache_->textureForKey("pictures/sample.png"), nullptr);
    EXPECT_EQ(cache_->getTextureCount(), 0u);
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(TextureCacheTest, RemovingForgetsTheTextureButItsHoldersKeepIt)
{
    // The handle keeps the texture alive after the cache lets go of it. It also makes the last
    // check sound: while the old object lives, a new one cannot be given the same address.
    engine::Ref<Texture2D> held = cache_->addImage("pictures/sample.png");
    cache_->removeTextureForKey(root_ + "pictures/sample.png");
    EXPECT_EQ(cache_->textureForKey("pictures/sample.png"), nullptr);
    EXPECT_EQ(held->getContentSize(), Size(5, 3));
    EXPECT_NE(cache_->addImage("pictures/sample.png"), held.get());  // loaded afresh
}

TEST_F(TextureCacheTest, RemoveTextureDropsItByIdentity)
{
    Texture2D* png = cache_->addImage("pictures/sample.png");
    Texture2D* jpg = cache_->addImage("pictures/sample.jpg");
    cache_->removeTexture(png);
    // Removing null must leave the other entries alone; the JPEG is still found below.
    cache_->removeTexture(nullptr);
    EXPECT_EQ(cache_->textureForKey("pictures/sample.png"), nullptr);
    EXPECT_EQ(cache_->textureForKey("pictures/sample.jpg"), jpg);
    cache_->removeAllTextures();
    EXPECT_EQ(cache_->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, ReloadingAllTexturesIsCounted)
{
    Texture2D* texture = cache_->addImage("pictures/sample.png");
    cache_->reloadAllTextures();
    cache_->reloadAllTextures();
    // The count goes up by one per call, not per texture. The cached texture stays the same object
    // through both reloads.
    EXPECT_EQ(cache_->getReloadCount(), 2u);
    EXPECT_EQ(cache_->textureForKey("pictures/sample.png"), texture);
}

}  // namespace
