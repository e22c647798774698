/*
 * Exercises the shared resource manager end to end: sprite sheet counting, placeholder sprites,
 * packed paths, the refresh table, digest-checked downloads, guarded file writing and map images.
 * Requests go to a scripted transport instead of a network. A test queues a reply, starts a
 * download, waits for the worker's answer and then steps one frame, which is when the manager
 * handles it. A file download is accepted only against the table loaded earlier, so those tests
 * load the table first. Parameterized fixtures run one body over a table of named rows.
 */
#include "core/WKResourceManager.h"

#include "core/serverSettings.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kCaijiSheet[] = "ui/ccbResources/waicheng/caiji/caijiPak.plist";
const char kCaijiTexture[] = "ui/ccbResources/waicheng/caiji/caijiPak.png";
const char kCaijiFrame[] = "caiji_btn_shouhuo.png";

// The fixture root is joined without a separator, so it has to end in a slash itself. The reply
// bodies and the expected file contents both come through here, which lets tests compare saved
// files byte for byte.
std::string refreshFixture(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "refresh/" + name);
}

// Uses lstat so that a link reports its own mode and not that of its target. The mask drops the
// file type bits: a regular file of mode 0100600 gives 0600. A path that cannot be examined gives
// -1, which equals no real mode.
int modeOf(const std::string& path)
{
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return -1;
    return static_cast<int>(status.st_mode & 0777);
}

// Ignores the callback, because the delegate test only needs two distinct addresses to tell
// requests apart.
class NoDelegate : public WKResourceManagerDelegate {
public:
    void resourceManagerDidFinishDownloadingWithSavedPath(int, const char*) override {}
};

class WKResourceManagerTest : public testing::Test {
protected:
    WKResourceManagerTest()
    {
        // The body runs after harness_ and http_ are constructed, so the file and HTTP singletons
        // are set up before a test first asks for the manager.
        engine::FileUtils::sharedFileUtils()->addSearchPath("refresh/res");
        engine::HttpClient::getInstance()->setTransport(http_);
    }

    WKResourceManager* manager() { return WKResourceManager::sharedInstance(); }
    bool frameLoaded(const char* name) { return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name); }

    // Lets the worker answer `count` requests in all and hands the replies over.
    void deliver(size_t count)
    {
        ASSERT_TRUE(http_->waitForAnswers(count));
        harness_.stepFrame();
    }

    // Has to come before any other request of the test, since it waits for a total of one.
    // Clearing the log afterwards means that later log checks see only lines written after the
    // table was loaded.
    void loadRefreshTable()
    {
        http_->queueReply("refresh_version.plist", support::ScriptedReply::ok(refreshFixture("refresh_version.plist")));
        manager()->downloadServerRefreshConfig();
        deliver(1);
        harness_.clearLog();
    }

    // The request list is null until something has been requested, so null counts as zero here.
    unsigned pendingCount() { return manager()->getRequests() ? manager()->getRequests()->count() : 0; }

    support::Harness harness_;
    std::shared_ptr<support::ScriptedHttp> http_ = std::make_shared<support::ScriptedHttp>();
};

// --- Sprite sheets ----------------------------------------------------------------------------

TEST_F(WKResourceManagerTest, SheetWithoutTextureFileLoadsThePngOfItsPath)
{
    // With a null texture name the manager swaps the sheet's extension: caijiPak.plist leads to
    // caijiPak.png in the same folder.
    manager()->addSpriteFramesWithFile(kCaijiSheet, nullptr);
    engine::SpriteFrame* frame = manager()->getSpriteFrame(kCaijiFrame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), engine::TextureCache::sharedTextureCache()->textureForKey(kCaijiTexture));
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64);
}

TEST_F(WKResourceManagerTest, SheetStaysUntilItsLastUserReleasesIt)
{
    // Adding a sheet loads it but does not count as a use. Two retains and one release therefore
    // leave 1, not 2.
    manager()->addSpriteFramesWithFile(kCaijiSheet, nullptr);
    manager()->retainSpriteFramesWithFile(kCaijiSheet);
    manager()->retainSpriteFramesWithFile(kCaijiSheet);

    manager()->releaseSpriteFramesWithFile(kCaijiSheet);
    EXPECT_TRUE(frameLoaded(kCaijiFrame));
    auto* count = dynamic_cast<engine::Integer*>(manager()->getSpriteFramesReference()->objectForKey(kCaijiSheet));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getValue(), 1);

    // The count goes from 1 to 0, and the frames, the texture and the count entry go together.
    // Removing the entry is what lets the next retain start from one.
    manager()->releaseSpriteFramesWithFile(kCaijiSheet);
    EXPECT_FALSE(frameLoaded(kCaijiFrame));
    EXPECT_EQ(engine::TextureCache::sharedTextureCache()->textureForKey(kCaijiTexture), nullptr);
    EXPECT_EQ(manager()->getSpriteFramesReference()->objectForKey(kCaijiSheet), nullptr);
}

TEST_F(WKResourceManagerTest, ReleasingASheetNeverRetainedUnloadsNothing)
{
    manager()->addSpriteFramesWithFile(kCaijiSheet, nullptr);
    // This release comes before any retain at all; the one below comes when another sheet has been
    // retained but this one has not. Neither may unload a sheet that was merely added.
    manager()->releaseSpriteFramesWithFile(kCaijiSheet);
    manager()->retainSpriteFramesWithFile("other.plist");
    manager()->releaseSpriteFramesWithFile(kCaijiSheet);
    EXPECT_TRUE(frameLoaded(kCaijiFrame));
}

TEST_F(WKResourceManagerTest, SheetCountsFromOneAgainAfterItsLastRelease)
{
    // This pair takes the count to 1 and back to 0. Were a stale 1 left behind, the later retain
    // would make 2, the last release would leave 1, and the frame would stay loaded.
    manager()->retainSpriteFramesWithFile(kCaijiSheet);
    manager()->releaseSpriteFramesWithFile(kCaijiSheet);
    manager()->addSpriteFramesWithFile(kCaijiSheet, nullptr);
    manager()->retainSpriteFramesWithFile(kCaijiSheet);
    manager()->releaseSpriteFramesWithFile(kCaijiSheet);
    EXPECT_FALSE(frameLoaded(kCaijiFrame));
}

TEST_F(WKResourceManagerTest, CountThatIsNotANumberIsLeftAlone)
{
    engine::Dictionary* references = engine::Dictionary::create();
    // A text stands where a number is expected. Retain and release must neither replace it nor
    // treat it as zero, because zero would unload the sheet. The final cast shows that the entry
    // is still a text.
    references->setObject(engine::String::create("many"), kCaijiSheet);
    manager()->setSpriteFramesReference(references);
    manager()->addSpriteFramesWithFile(kCaijiSheet, nullptr);
    manager()->retainSpriteFramesWithFile(kCaijiSheet);
    manager()->releaseSpriteFramesWithFile(kCaijiSheet);
    EXPECT_TRUE(frameLoaded(kCaijiFrame));
    EXPECT_NE(dynamic_cast<engine::String*>(references->objectForKey(kCaijiSheet)), nullptr);
}

// --- Sprites by frame name --------------------------------------------------------------------

TEST_F(WKResourceManagerTest, SpriteOfALoadedFrameShowsIt)
{
    manager()->addSpriteFramesWithFile(kCaijiSheet, nullptr);
    engine::Sprite* sprite = manager()->getCCSpriteFromSpriteFrames(kCaijiFrame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 40, 20));
}

TEST_F(WKResourceManagerTest, SpriteOfAFrameNotLoadedShowsThePlaceholder)
{
    // No sheet has been added, so the placeholder comes from the loose 2 by 2 image file and works
    // without any preparation.
    engine::Sprite* sprite = manager()->getCCSpriteFromSpriteFrames("missing.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), engine::TextureCache::sharedTextureCache()->textureForKey("zhuui/blackdot.png"));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(2, 2));
}

TEST_F(WKResourceManagerTest, NineSliceOfAFrameNotLoadedUsesThePlaceholderFrame)
{
    // Unlike a plain sprite, a nine-slice sprite needs its placeholder as a loaded frame, so
    // callers must expect null until that sheet is added. The 4 by 4 size below, against 2 by 2
    // for the loose image, shows that the frame was used.
    EXPECT_EQ(manager()->getCCScale9SpriteFromSpriteFrames("missing.png"), nullptr) << "no sheet holds the placeholder yet";
    manager()->addSpriteFramesWithFile("zhuui/zhuui0Pak.plist", nullptr);
    engine::Scale9Sprite* sprite = manager()->getCCScale9SpriteFromSpriteFrames("missing.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 4));
}

TEST_F(WKResourceManagerTest, FrameLookupsOfAFrameNotLoaded)
{
    // The three lookups fail differently: the frame is null, the rectangle is empty, and the
    // texture is the 2 pixel wide placeholder. Only the frame result needs a null check.
    EXPECT_EQ(manager()->getSpriteFrame("missing.png"), nullptr);
    EXPECT_EQ(manager()->getSpriteFrameRect("missing.png"), engine::Rect());
    engine::Texture2D* texture = manager()->getCCTexture2DFromSpriteFrames("missing.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 2);
}

TEST_F(WKResourceManagerTest, FrameRectAndTextureOfALoadedFrame)
{
    manager()->addSpriteFramesWithFile(kCaijiSheet, nullptr);
    EXPECT_EQ(manager()->getSpriteFrameRect("caiji_pic_di.png"), engine::Rect(40, 0, 24, 30));
    // The texture is that of the whole sheet, so its height is 32 although the frame is only 30
    // high. The frame's rectangle has to be used with it to pick out the picture.
    EXPECT_EQ(manager()->getCCTexture2DFromSpriteFrames("caiji_pic_di.png")->getPixelsHigh(), 32);
}

// --- Packed paths -----------------------------------------------------------------------------

struct ResPathCase {
    // Becomes the suffix of the test's name, so it must be unique within its table and use only
    // characters that are valid in a test name.
    const char* name;
    const char* path;
    const char* expected;
};

// Only the exact folder part of a path is looked up. For ui/ccbResources/tongyong/big/a.png that
// part ends in big, which is not listed, so the path stays whole even though its parent is packed.
// A path without a slash has no folder part and is returned as it is, even when it spells a packed
// folder's name.
const ResPathCase kResPathCases[] = {
    {"PackedFolderGivesTheFileName", "ui/ccbResources/tongyong/tongyong_btn_guanbi.png", "tongyong_btn_guanbi.png"},
    {"OtherPackedFolder", "zhuui/zhuui_pic_di.png", "zhuui_pic_di.png"},
    {"SubfolderOfAPackedFolderIsNotPacked", "ui/ccbResources/tongyong/big/a.png", "ui/ccbResources/tongyong/big/a.png"},
    {"UnlistedFolder", "bg/outCity_bg.jpg", "bg/outCity_bg.jpg"},
    {"NoFolder", "blackdot.png", "blackdot.png"},
    {"FolderNameWithoutSlash", "zhuui", "zhuui"},
};

// Needs no HTTP transport, so it holds just a harness, which lives as long as the test body runs.
class WKResourceManagerResPathTest : public testing::TestWithParam<ResPathCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKResourceManagerResPathTest, PackedFoldersGiveBareFrameNames)
{
    EXPECT_EQ(WKResourceManager::sharedInstance()->getResPath(GetParam().path), GetParam().expected);
}

// Rows print as their names in test output.
void PrintTo(const ResPathCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Paths, WKResourceManagerResPathTest, testing::ValuesIn(kResPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKResourceManagerTest, MissingPackedFolderFileLeavesEveryPathAsItIs)
{
    // Must precede the first path lookup, because the folder table is looked for once and the
    // result is kept. The writable folder holds no such table, and the single log line after two
    // lookups shows that the failure is remembered too.
    engine::FileUtils::sharedFileUtils()->setResourceRoot(harness_.writablePath());
    EXPECT_EQ(manager()->getResPath("zhuui/zhuui_pic_di.png"), "zhuui/zhuui_pic_di.png");
    EXPECT_EQ(manager()->getResPath("ui/ccbResources/tongyong/a.png"), "ui/ccbResources/tongyong/a.png");
    EXPECT_EQ(harness_.logLines().size(), 1u) << "the folder table is looked for once";
}

// --- Refresh table ----------------------------------------------------------------------------

TEST_F(WKResourceManagerTest, RefreshPathIsThePackagedPathAndStartsNoDownload)
{
    // With no table loaded nothing is known to be newer: the path comes back unchanged, the
    // refresh check gives -1, and the request list is not even created.
    EXPECT_EQ(manager()->getRefreshPath("bg/outCity_bg.jpg"), "bg/outCity_bg.jpg");
    EXPECT_EQ(manager()->needRefreshResource("bg/outCity_bg.jpg"), -1);
    EXPECT_EQ(manager()->getRequests(), nullptr);
    EXPECT_TRUE(http_->requests().empty());
}

TEST_F(WKResourceManagerTest, RefreshTableDownloadIsSavedAndMadeCurrent)
{
    http_->queueReply("refresh_version.plist", support::ScriptedReply::ok(refreshFixture("refresh_version.plist")));
    manager()->downloadServerRefreshConfig();
    // The request is listed as soon as the call returns and leaves the list once its reply has
    // been handled, here during deliver.
    EXPECT_EQ(pendingCount(), 1u);
    deliver(1);

    ASSERT_EQ(http_->requests().size(), 1u);
    EXPECT_EQ(http_->requests()[0].url, std::string(kStaticFileHostURL) + "refresh/refresh_version.plist");
    EXPECT_EQ(http_->requests()[0].type, engine::HttpRequest::Type::Get);
    EXPECT_EQ(http_->requests()[0].tag, "refresh_version");
    EXPECT_EQ(pendingCount(), 0u);
    EXPECT_EQ(manager()->getServerRefreshConfig()->count(), 5u);
    // The table is saved at the top of the writable folder exactly as received, whereas refreshed
    // files go under refresh/.
    EXPECT_EQ(support::readFile(harness_.writablePath() + "refresh_version.plist"), refreshFixture("refresh_version.plist"));
}

struct TableReplyCase {
    const char* name;
    support::ScriptedReply reply;
};

// The first row reads its fixture while the table is being initialized, before any test has built
// a harness, so it can use only the static fixtureRoot.
const TableReplyCase kTableReplyCases[] = {
    {"EmptyTable", support::ScriptedReply::ok(support::readFile(support::Harness::fixtureRoot() + "refresh/refresh_empty.plist"))},
    {"NotAPropertyList", support::ScriptedReply::ok("<html>503</html>")},
    {"ServerError", support::ScriptedReply::httpError(500, "oops")},
    {"NoConnection", support::ScriptedReply::connectionFailure()},
};

// Takes WithParamInterface rather than TestWithParam, because the latter derives from
// testing::Test as well and would give the class two such bases.
class WKResourceManagerTableReplyTest : public WKResourceManagerTest,
                                        public testing::WithParamInterface<TableReplyCase> {
};

TEST_P(WKResourceManagerTableReplyTest, BadTableLeavesTheCurrentOneAndTheSavedFile)
{
    // A good table of five entries goes in first, so that a bad reply has something to damage. The
    // table in memory and the saved copy must both survive, and the failed request must still
    // leave the pending list.
    loadRefreshTable();
    http_->queueReply("refresh_version.plist", GetParam().reply);
    manager()->downloadServerRefreshConfig();
    deliver(2);
    EXPECT_EQ(manager()->getServerRefreshConfig()->count(), 5u);
    EXPECT_EQ(support::readFile(harness_.writablePath() + "refresh_version.plist"), refreshFixture("refresh_version.plist"));
    EXPECT_EQ(pendingCount(), 0u);
}

// Rows print as their names in test output.
void PrintTo(const TableReplyCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Replies, WKResourceManagerTableReplyTest, testing::ValuesIn(kTableReplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKResourceManagerTest, ReadingATableWithoutEntriesKeepsTheCurrentOne)
{
    manager()->readServerRefreshConfig((support::Harness::fixtureRoot() + "refresh/refresh_version.plist").c_str());
    engine::Dictionary* current = manager()->getServerRefreshConfig();
    manager()->readServerRefreshConfig((support::Harness::fixtureRoot() + "refresh/refresh_empty.plist").c_str());
    manager()->readServerRefreshConfig((harness_.writablePath() + "absent.plist").c_str());
    // Compares addresses: the very same dictionary has to stay in place after a table without
    // entries and after a file that does not exist.
    EXPECT_EQ(manager()->getServerRefreshConfig(), current);
    EXPECT_EQ(current->count(), 5u);
}

// --- Refreshed files --------------------------------------------------------------------------

TEST_F(WKResourceManagerTest, RefreshedFileMatchingItsDigestIsWrittenInsideTheRefreshFolder)
{
    loadRefreshTable();
    const std::string body = refreshFixture("files/bg/outCity_bg.jpg");
    http_->queueReply("refresh/bg/outCity_bg.jpg", support::ScriptedReply::ok(body));
    manager()->refreshResource("bg/outCity_bg.jpg");
    deliver(2);

    // Request 0 was the table, so the file is request 1.
    EXPECT_EQ(http_->requests()[1].url, std::string(kStaticFileHostURL) + "refresh/bg/outCity_bg.jpg");
    const std::string saved = harness_.writablePath() + "refresh/bg/outCity_bg.jpg";
    EXPECT_EQ(support::readFile(saved), body);
    // Folders are open to their owner alone and so is the file. The folders were made on the way,
    // as nothing in the test created them.
    EXPECT_EQ(modeOf(harness_.writablePath() + "refresh"), 0700);
    EXPECT_EQ(modeOf(harness_.writablePath() + "refresh/bg"), 0700);
    EXPECT_EQ(modeOf(saved), 0600);
    // The digest is recorded under the resource name, and only after the file was written; the
    // tests of rejected bodies and of a linked file expect no record.
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("bg/outCity_bg.jpg"),
              "66E2C28400731C5AB2E58E45267DB3C2");
}

struct DigestCase {
    const char* name;
    const char* resource;
    const char* body;  // fixture under refresh/files/
};

// The digest checked is the one listed for the requested name. That is why the body of
// outCity_bg.jpg, good under its own name, is refused in the last three rows. The last row also
// requires the whole digest to be compared, since a comparison of the leading characters alone
// would accept it.
const DigestCase kDigestCases[] = {
    {"BodyOfAnotherDigest", "bg/bowlder_bg.jpg", "files/bg/tampered.jpg"},
    {"NameNotInTheTable", "bg/other_bg.jpg", "files/bg/outCity_bg.jpg"},
    {"EntryWithoutDigest", "nodigest.jpg", "files/bg/outCity_bg.jpg"},
    // The listed digest is the body's own with one more character after it.
    {"DigestWithCharactersAfterIt", "bg/trailing_bg.jpg", "files/bg/outCity_bg.jpg"},
};

class WKResourceManagerDigestTest : public WKResourceManagerTest, public testing::WithParamInterface<DigestCase> {
};

TEST_P(WKResourceManagerDigestTest, UnverifiedBodyIsNeitherWrittenNorRecorded)
{
    loadRefreshTable();
    http_->queueReply(GetParam().resource, support::ScriptedReply::ok(refreshFixture(GetParam().body)));
    manager()->refreshResource(GetParam().resource);
    deliver(2);
    // An absent file and a key never recorded both read as empty text, so the two expectations
    // check that nothing was left behind.
    EXPECT_EQ(support::readFile(harness_.writablePath() + "refresh/" + GetParam().resource), "");
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey(GetParam().resource), "");
    EXPECT_TRUE(harness_.logged("does not match the digest"));
}

// Rows print as their names in test output.
void PrintTo(const DigestCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Bodies, WKResourceManagerDigestTest, testing::ValuesIn(kDigestCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnsafeNameCase {
    const char* name;
    const char* resource;
};

// Taken from the refresh folder, bg/../../escape.jpg goes down one folder and up two, ending
// beside refresh rather than inside it. Looking only at the start of a name would let that row
// through.
const UnsafeNameCase kUnsafeNames[] = {
    {"ParentFolder", "../escape.jpg"},
    {"ParentFolderInside", "bg/../../escape.jpg"},
    {"Absolute", "/tmp/escape.jpg"},
    {"Backslash", "bg\\escape.jpg"},
    {"Empty", ""},
};

class WKResourceManagerUnsafeNameTest : public WKResourceManagerTest,
                                        public testing::WithParamInterface<UnsafeNameCase> {
};

TEST_P(WKResourceManagerUnsafeNameTest, NameThatCouldLeaveTheRefreshFolderIsNotRequested)
{
    // The name is refused before a request is made, so there is no answer to wait for and the
    // checks can follow at once.
    manager()->refreshResource(GetParam().resource);
    EXPECT_EQ(pendingCount(), 0u);
    EXPECT_TRUE(http_->requests().empty());
    EXPECT_TRUE(harness_.logged("unsafe name"));
}

// Rows print as their names in test output.
void PrintTo(const UnsafeNameCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Names, WKResourceManagerUnsafeNameTest, testing::ValuesIn(kUnsafeNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKResourceManagerTest, NameIsEncodedIntoTheURLPath)
{
    // Queued under a part of the URL that encoding leaves alone, because the name does not appear
    // there as it is written.
    http_->queueReply("refresh/", support::ScriptedReply::connectionFailure());
    manager()->refreshResource("bg/a b?.jpg#x");
    ASSERT_TRUE(http_->waitForRequests(1));
    // Slashes stay as separators, while the space, question mark and hash are encoded. Left bare,
    // the question mark would start a query and cut the path short after "bg/a b". The tag keeps
    // the plain name.
    EXPECT_EQ(http_->requests()[0].url, std::string(kStaticFileHostURL) + "refresh/bg/a%20b%3F.jpg%23x");
    EXPECT_EQ(http_->requests()[0].tag, "bg/a b?.jpg#x");
    deliver(1);
}

TEST_F(WKResourceManagerTest, WriteFileRefusesAPathOutsideTheWritableFolder)
{
    const std::vector<char> body = {'x'};
    const std::string base = harness_.writablePath();
    // The full path must be the writable folder followed by the relative name, and that name must
    // not climb. The rows break this in turn: another folder, a parent step, and a path ending in
    // a.jpg beside the name b.jpg. The accepted call also creates the refresh folder.
    EXPECT_FALSE(manager()->writeFile("/tmp/elsewhere.jpg", "elsewhere.jpg", body));
    EXPECT_FALSE(manager()->writeFile((base + "../up.jpg").c_str(), "../up.jpg", body));
    EXPECT_FALSE(manager()->writeFile((base + "a.jpg").c_str(), "b.jpg", body));
    EXPECT_TRUE(manager()->writeFile((base + "refresh/a.jpg").c_str(), "refresh/a.jpg", body));
    EXPECT_EQ(support::readFile(base + "refresh/a.jpg"), "x");
}

TEST_F(WKResourceManagerTest, WriteFileOfAnEmptyBodyFails)
{
    const std::string path = harness_.writablePath() + "refresh/empty.jpg";
    EXPECT_FALSE(manager()->writeFile(path.c_str(), "refresh/empty.jpg", std::vector<char>()));
}

TEST_F(WKResourceManagerTest, WriteFileDoesNotFollowALinkedFolder)
{
    const std::string base = harness_.writablePath();
    ASSERT_TRUE(manager()->createDirectory((base + "outside").c_str()));
    // Made before any write, since the link could not be created once a refresh folder existed.
    // The write has to fail instead of landing in the folder that the link points to.
    ASSERT_EQ(symlink((base + "outside").c_str(), (base + "refresh").c_str()), 0);
    EXPECT_FALSE(manager()->writeFile((base + "refresh/a.jpg").c_str(), "refresh/a.jpg", std::vector<char>{'x'}));
    EXPECT_EQ(support::readFile(base + "outside/a.jpg"), "");
}

TEST_F(WKResourceManagerTest, RefreshedFileIsNotWrittenThroughALinkInItsPlace)
{
    const std::string base = harness_.writablePath();
    ASSERT_TRUE(manager()->createDirectory((base + "refresh").c_str()));
    ASSERT_TRUE(manager()->createDirectory((base + "refresh/bg").c_str()));
    // The link's target holds known content, so a write that went through the link would show as a
    // change from "ok".
    ASSERT_TRUE(manager()->writeFile((base + "outside.jpg").c_str(), "outside.jpg", std::vector<char>{'o', 'k'}));
    ASSERT_EQ(symlink((base + "outside.jpg").c_str(), (base + "refresh/bg/outCity_bg.jpg").c_str()), 0);
    // The body matches its digest, so the link alone makes the save fail. Without a saved file no
    // digest may be recorded, or the record would claim a file that is not there.
    loadRefreshTable();
    http_->queueReply("refresh/bg/outCity_bg.jpg", support::ScriptedReply::ok(refreshFixture("files/bg/outCity_bg.jpg")));
    manager()->refreshResource("bg/outCity_bg.jpg");
    deliver(2);

    EXPECT_EQ(support::readFile(base + "outside.jpg"), "ok");
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("bg/outCity_bg.jpg"), "");
    EXPECT_TRUE(harness_.logged("resources: cannot open \"" + base + "refresh/bg/outCity_bg.jpg\" for writing"));
}

TEST_F(WKResourceManagerTest, CreateDirectoryLeavesTheProcessMaskAlone)
{
    // Sets a known mask and keeps the old one. Mode 0700 passes through mask 022 unchanged,
    // whereas 0777 would come out as 0755 and fail the last check.
    const mode_t before = umask(022);
    umask(022);
    const std::string folder = harness_.writablePath() + "made";
    EXPECT_TRUE(manager()->createDirectory(folder.c_str()));
    EXPECT_TRUE(manager()->createDirectory(folder.c_str())) << "an existing folder counts as made";
    // Reads the mask and restores the old one in a single call. The checks above do not stop the
    // test when they fail, so the restore is always reached.
    EXPECT_EQ(umask(before), 022);
    EXPECT_EQ(modeOf(folder), 0700);
}

// --- Map images -------------------------------------------------------------------------------

TEST_F(WKResourceManagerTest, MapImagePathIsInTheWritableFolder)
{
    EXPECT_EQ(manager()->pathForMapImage(3), harness_.writablePath() + "3.jpg");
    EXPECT_FALSE(manager()->isHighResolutionDownloaded(3));
    // A single byte is enough for map 3 to count as downloaded: the check looks for the file, not
    // for a valid picture.
    ASSERT_TRUE(manager()->writeFile((harness_.writablePath() + "3.jpg").c_str(), "3.jpg", std::vector<char>{'j'}));
    EXPECT_TRUE(manager()->isHighResolutionDownloaded(3));
}

TEST_F(WKResourceManagerTest, RemovedDelegateIsDroppedFromThePendingRequests)
{
    NoDelegate leaving;
    NoDelegate staying;
    // Holding starts before the downloads, so that neither request can be answered while the list
    // is being examined.
    http_->setHolding(true);
    manager()->downloadHighResolutionImageForMap(3, &leaving);
    manager()->downloadHighResolutionImageForMap(4, &staying);
    ASSERT_EQ(pendingCount(), 2u);
    auto* first = static_cast<engine::HttpRequest*>(manager()->getRequests()->objectAtIndex(0));
    // Keeps the request alive after removeDelegate takes it off the list, because its user data is
    // read afterwards.
    engine::Ref<engine::HttpRequest> kept = first;
    EXPECT_EQ(std::string(first->getUrl()), std::string(kImageHostURL) + "images/zhengzhanbg3.jpg");
    EXPECT_EQ(std::string(first->getTag()), "3");

    manager()->removeDelegate(&leaving);

    ASSERT_EQ(pendingCount(), 1u);
    // Clearing the user data matters because the request is already on its way: its reply still
    // arrives and must not reach a delegate that has gone.
    EXPECT_EQ(first->getUserData(), nullptr);
    auto* second = static_cast<engine::HttpRequest*>(manager()->getRequests()->objectAtIndex(0));
    EXPECT_EQ(second->getUserData(), &staying);
    ASSERT_TRUE(http_->waitForRequests(2));
    // Both requests are answered, the dropped one included, which is why the total to wait for is
    // two although one was pending.
    http_->releaseAll();
    deliver(2);
    EXPECT_EQ(pendingCount(), 0u);
}

}  // namespace
