#include "engine/runtime/FileUtils.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class FileUtilsTest : public testing::Test {
protected:
    FileUtilsTest()
    {
        files_->setResourceRoot(support::Harness::fixtureRoot() + "search");
        files_->addSearchPath("ui");
        files_->addSearchPath("datafiles");
        files_->addSearchPath("music");
    }
    support::Harness harness_;
    engine::FileUtils* files_ = engine::FileUtils::sharedFileUtils();
};

TEST_F(FileUtilsTest, ResolvesUnderTheRootFirstThenEachSearchPathInOrder)
{
    const std::string root = support::Harness::fixtureRoot() + "search/";
    struct Case { const char* name; std::string expected; };
    const Case cases[] = {
        {"top.txt", root + "top.txt"},
        {"shared.txt", root + "ui/shared.txt"},  // ui comes before music
        {"music/shared.txt", root + "music/shared.txt"},
        {"wei.xml", root + "datafiles/wei.xml"},
        {"ui/layout.txt", root + "ui/layout.txt"},
        {"missing.txt", "missing.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files_->fullPathForFilename(c.name), c.expected);
    }
}

// A user's own asset folder in front of the stand-in assets: each file from the first root
// that has it, under the root itself or any search path, before the next root is tried.
TEST_F(FileUtilsTest, FallbackRootsAreSearchedOnlyForWhatTheRootsBeforeLack)
{
    const std::string own = harness_.writablePath() + "own/";
    std::filesystem::create_directories(own + "music");
    std::ofstream(own + "top.txt") << "own";
    std::ofstream(own + "music/shared.txt") << "own";
    const std::string fallback = support::Harness::fixtureRoot() + "search/";
    files_->setResourceRoot(own);
    files_->addFallbackRoot(fallback);
    ASSERT_EQ(files_->getFallbackRoots().size(), 1u);
    EXPECT_EQ(files_->getFallbackRoots()[0], fallback);
    struct Case { const char* name; std::string expected; };
    const Case cases[] = {
        {"top.txt", own + "top.txt"},
        {"shared.txt", own + "music/shared.txt"},  // the fallback's ui/ would come first, but it is the fallback
        {"wei.xml", fallback + "datafiles/wei.xml"},
        {"ui/layout.txt", fallback + "ui/layout.txt"},
        {"missing.txt", "missing.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files_->fullPathForFilename(c.name), c.expected);
    }
    EXPECT_EQ(files_->getStringFromFile("top.txt"), "own");
}

TEST_F(FileUtilsTest, SearchPathsKeepTheirOrderAndEndInASlash)
{
    EXPECT_EQ(files_->getSearchPaths(), (std::vector<std::string>{"ui/", "datafiles/", "music/"}));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndReportsMissingOnes)
{
    unsigned long size = 99;
    unsigned char* bytes = files_->getFileData("wei.xml", "rb", &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), size), "wei\n");
    delete[] bytes;

    EXPECT_EQ(files_->getFileData("nowhere.bin", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    bool found = true;
    EXPECT_EQ(files_->getStringFromFile("nowhere.bin", &found), "");
    EXPECT_FALSE(found);
    EXPECT_TRUE(files_->isFileExist("layout.txt"));
    EXPECT_FALSE(files_->isFileExist("ui"));  // a folder is not a file
}

TEST_F(FileUtilsTest, AbsolutePathsAreUsedAsTheyAre)
{
    std::string absolute = support::Harness::fixtureRoot() + "search/top.txt";
    EXPECT_TRUE(files_->isAbsolutePath(absolute));
    EXPECT_EQ(files_->fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files_->getStringFromFile(absolute), "root\n");
}

TEST_F(FileUtilsTest, WritablePathIsTheTestsOwnFolder)
{
    EXPECT_EQ(files_->getWritablePath(), harness_.writablePath());
    EXPECT_EQ(files_->getWritablePath().back(), '/');
}

}  // namespace
