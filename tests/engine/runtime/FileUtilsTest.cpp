/*
 * Checks how the shared FileUtils turns a name into a path, reads files through that path, and
 * remembers answers until something on disk or in the settings changes. FileUtilsTest resolves
 * names in the fixture tree on disk, while FileUtilsMemoryTest builds its tree below the harness's
 * writable folder so that it can add, move and remove files. Both set the root and search paths on
 * the shared object in their constructors, and a test may then replace them. In the memory tests
 * lookUp tells a remembered answer from a fresh search by watching the search counter.
 */
#include "engine/runtime/FileUtils.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace {

// The harness is declared first, so it is built before the shared FileUtils is asked for and
// destroyed after the test body is done. A later test expects exactly the three paths added here,
// so paths must not pile up on the shared object from one test to the next.
class FileUtilsTest : public testing::Test {
protected:
    FileUtilsTest()
    {
        // Passed without a closing slash although the expected paths have one, so setResourceRoot
        // must supply it, as addSearchPath does for "ui".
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
    // Replaces the fixture's root but keeps the three search paths, which is why shared.txt is
    // still found in the music/ folder of the new root.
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
    // Reading goes through the same resolution: the text is that of the user's file, not the
    // fallback's top.txt.
    EXPECT_EQ(files_->getStringFromFile("top.txt"), "own");
}

TEST_F(FileUtilsTest, SearchPathsKeepTheirOrderAndEndInASlash)
{
    EXPECT_EQ(files_->getSearchPaths(), (std::vector<std::string>{"ui/", "datafiles/", "music/"}));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndReportsMissingOnes)
{
    // Starts at a wrong value so that the zero expected for the missing file below must have been
    // written by the call.
    unsigned long size = 99;
    unsigned char* bytes = files_->getFileData("wei.xml", "rb", &size);
    ASSERT_NE(bytes, nullptr);
    // The string is built from the reported size, so a size that counted a closing null byte would
    // fail here: "wei\n" is 4 bytes.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), size), "wei\n");
    // The caller owns the buffer and must free it with the array form of delete.
    delete[] bytes;

    EXPECT_EQ(files_->getFileData("nowhere.bin", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    // Starts as true for the same reason as the size: an empty string alone cannot tell a missing
    // file from an empty one, so the flag has to be cleared by the call.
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
    // An absolute name is not joined to the root or a search path, and comes back as given.
    EXPECT_EQ(files_->fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files_->getStringFromFile(absolute), "root\n");
}

TEST_F(FileUtilsTest, WritablePathIsTheTestsOwnFolder)
{
    EXPECT_EQ(files_->getWritablePath(), harness_.writablePath());
    // Other tests append file names directly to this path, which works only with the closing
    // slash.
    EXPECT_EQ(files_->getWritablePath().back(), '/');
}

// --- Remembered answers ----------------------------------------------------------------------

// A root of the test's own with the search paths "ui" and "music", where files come and go.
class FileUtilsMemoryTest : public testing::Test {
protected:
    FileUtilsMemoryTest()
    {
        std::filesystem::create_directories(root_ + "ui");
        std::filesystem::create_directories(root_ + "music");
        files_->setResourceRoot(root_);
        files_->addSearchPath("ui");
        files_->addSearchPath("music");
    }

    // Creates missing parent folders too, so a call may change folders as well as add a file.
    // Where a test needs a change of one file only, the parent has to exist already.
    static void write(const std::string& path)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "x";
    }

    // The answer, and whether the folders were searched for it.
    std::pair<std::string, bool> lookUp(const std::string& name)
    {
        // Read before the call, since only the difference tells: an unchanged count means that the
        // answer came from memory.
        const unsigned long before = files_->getSearchCount();
        const std::string path = files_->fullPathForFilename(name);
        return {path, files_->getSearchCount() != before};
    }

    support::Harness harness_;
    engine::FileUtils* files_ = engine::FileUtils::sharedFileUtils();
    // Must stay below harness_, because its initialiser asks the harness for the writable folder
    // and members are initialised in the order of declaration.
    const std::string root_ = harness_.writablePath() + "assets/";
};

TEST_F(FileUtilsMemoryTest, AnAnswerFoundOrNotIsRememberedWhileNothingChanges)
{
    write(root_ + "music/theme.mp3");
    // One name that is found and one that is not, since a miss is remembered just as a hit is.
    for (const char* name : {"theme.mp3", "nowhere.png"}) {
        SCOPED_TRACE(name);
        const auto first = lookUp(name);
        EXPECT_TRUE(first.second);
        const auto again = lookUp(name);
        EXPECT_EQ(again.first, first.first);
        EXPECT_FALSE(again.second);
    }
    EXPECT_EQ(lookUp("theme.mp3").first, root_ + "music/theme.mp3");
    // Asking in these other ways must leave the remembered miss in place, so the look-up after
    // them still needs no search.
    EXPECT_FALSE(files_->isFileExist("nowhere.png"));
    EXPECT_EQ(files_->getFileData("nowhere.png", "rb", nullptr), nullptr);
    EXPECT_FALSE(lookUp("nowhere.png").second);
}

TEST_F(FileUtilsMemoryTest, AFileChangedForgetsOnlyTheNamesEndingInItsNameAFolderChangedForgetsAll)
{
    write(root_ + "music/theme.mp3");
    lookUp("theme.mp3");
    lookUp("ui/nowhere.png");
    lookUp("deep/nowhere.png");
    // The folder music/ exists already, so this adds a file and no folder. No remembered name ends
    // in other.png, so both look-ups are answered from memory.
    write(root_ + "music/other.png");
    EXPECT_FALSE(lookUp("theme.mp3").second);
    EXPECT_FALSE(lookUp("ui/nowhere.png").second);
    // Only the last part of a name is compared. The new file answers neither ui/nowhere.png nor
    // deep/nowhere.png, yet both end in nowhere.png and are searched again, while theme.mp3 stays
    // remembered.
    write(root_ + "nowhere.png");
    EXPECT_FALSE(lookUp("theme.mp3").second);
    EXPECT_TRUE(lookUp("ui/nowhere.png").second);
    EXPECT_TRUE(lookUp("deep/nowhere.png").second);
    // A new folder could hold files of whatever name, so even theme.mp3, which did not move, is
    // searched again.
    std::filesystem::create_directories(root_ + "fresh");
    EXPECT_TRUE(lookUp("theme.mp3").second);
}

// Each change below the folders searched, made after the name was looked up once, gives the
// answer the folders give now.
TEST_F(FileUtilsMemoryTest, EveryChangeBelowTheSearchedFoldersIsSeenAtTheNextLookUp)
{
    // Lies beside the searched root. The file moved in from here reaches the root by a rename,
    // without being opened or written there.
    const std::string outside = harness_.writablePath() + "outside/";
    const struct {
        const char* name;
        const char* lookedUp;
        std::function<void(const std::string& root)> before;
        std::function<void(const std::string& root)> change;
        std::string expected;  // below the root; "" for found nowhere
    } cases[] = {
        {"a missing file written in the root", "new.png", [](const std::string&) {},
         [](const std::string& root) { write(root + "new.png"); }, "new.png"},
        {"a missing file written in a search path", "new.png", [](const std::string&) {},
         [](const std::string& root) { write(root + "music/new.png"); }, "music/new.png"},
        {"a file in folders made after the look-up", "deep/er/new.png", [](const std::string&) {},
         [](const std::string& root) { write(root + "ui/deep/er/new.png"); }, "ui/deep/er/new.png"},
        {"a file removed", "old.png", [](const std::string& root) { write(root + "ui/old.png"); },
         [](const std::string& root) { std::filesystem::remove(root + "ui/old.png"); }, ""},
        {"a file written earlier in the order", "both.png", [](const std::string& root) { write(root + "music/both.png"); },
         [](const std::string& root) { write(root + "ui/both.png"); }, "ui/both.png"},
        {"a file moved in", "moved.png", [&outside](const std::string&) { write(outside + "moved.png"); },
         [&outside](const std::string& root) { std::filesystem::rename(outside + "moved.png", root + "moved.png"); },
         "moved.png"},
        {"a search folder removed with its files", "gone.png", [](const std::string& root) { write(root + "music/gone.png"); },
         [](const std::string& root) { std::filesystem::remove_all(root + "music"); }, ""},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case in a root of its own.
        const std::string root = root_ + std::to_string(++round) + "/";
        std::filesystem::create_directories(root + "ui");
        std::filesystem::create_directories(root + "music");
        files_->setResourceRoot(root);
        c.before(root);
        // The result is dropped on purpose: this call only puts an answer in memory for the change
        // to make stale.
        lookUp(c.lookedUp);
        c.change(root);
        const auto after = lookUp(c.lookedUp);
        // An empty expectation stands for a miss, where the name itself comes back. Otherwise the
        // expected path is relative to this round's root, such as assets/1/new.png in the first
        // case.
        EXPECT_EQ(after.first, c.expected.empty() ? std::string(c.lookedUp) : root + c.expected);
        EXPECT_TRUE(after.second);
    }
}

TEST_F(FileUtilsMemoryTest, ALinkedFolderMadeOrTurnedElsewhereIsSeen)
{
    const std::string first = harness_.writablePath() + "first/";
    const std::string second = harness_.writablePath() + "second/";
    write(first + "pic.png");
    write(second + "other.png");
    // Added before anything of that name exists, so the search path has to be noticed when it
    // appears later.
    files_->addSearchPath("linked");
    // No link yet: found nowhere.
    EXPECT_EQ(lookUp("pic.png").first, "pic.png");
    std::filesystem::create_directory_symlink(first, root_ + "linked");
    EXPECT_EQ(lookUp("pic.png").first, root_ + "linked/pic.png");
    // The link turned to another folder.
    std::filesystem::remove(root_ + "linked");
    std::filesystem::create_directory_symlink(second, root_ + "linked");
    EXPECT_EQ(lookUp("pic.png").first, "pic.png");
    EXPECT_EQ(lookUp("other.png").first, root_ + "linked/other.png");
    // A file made in the folder the link leads to.
    write(second + "pic.png");
    EXPECT_EQ(lookUp("pic.png").first, root_ + "linked/pic.png");
}

TEST_F(FileUtilsMemoryTest, AnAbsoluteSearchPathMadeLaterIsSeen)
{
    // None of these nested folders exists at the first look-up, so the change to be noticed starts
    // several levels above the search path.
    const std::string later = harness_.writablePath() + "later/than/the/look-up/";
    files_->addSearchPath(later);
    EXPECT_EQ(lookUp("late.png").first, "late.png");
    write(later + "late.png");
    // An absolute search path is used by itself and not joined to the root.
    EXPECT_EQ(lookUp("late.png").first, later + "late.png");
}

TEST_F(FileUtilsMemoryTest, ANewSearchOrderForgetsEveryAnswer)
{
    write(root_ + "music/theme.mp3");
    write(root_ + "ui/theme.mp3");
    EXPECT_EQ(lookUp("theme.mp3").first, root_ + "ui/theme.mp3");
    // No file changes between the two look-ups, so only the new order can have dropped the
    // remembered ui/ answer.
    files_->setSearchPaths({"music", "ui"});
    EXPECT_EQ(lookUp("theme.mp3").first, root_ + "music/theme.mp3");
    // A fallback root answers what the root lacks.
    const std::string fallback = harness_.writablePath() + "fallback/";
    write(fallback + "only-there.png");
    // Leaves a remembered miss that addFallbackRoot has to drop, although the file was on disk
    // before this look-up.
    EXPECT_EQ(lookUp("only-there.png").first, "only-there.png");
    files_->addFallbackRoot(fallback);
    EXPECT_EQ(lookUp("only-there.png").first, fallback + "only-there.png");
}

}  // namespace
