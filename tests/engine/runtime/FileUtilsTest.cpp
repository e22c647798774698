#include "engine/runtime/FileUtils.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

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
