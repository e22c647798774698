/*
 * Exercises the credential store through real files in the harness's writable folder: an encrypted
 * store file and a separate key file. Where persistence matters, a test drops the shared instance
 * and fetches a new one, so the values it then reads must come from disk. Other tests damage,
 * delete or loosen those files in between and check the value, the log and the permissions. A
 * store pointer taken before such a restart is not used after it.
 */
#include "engine/platform/CredentialStore.h"

#include "engine/runtime/UserDefault.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

using engine::CredentialStore;
using testing::ElementsAre;

// Mixes ASCII with multi-byte UTF-8, so a round trip covers both; the ASCII start is what the leak
// checks search for.
constexpr const char* kSecret = "s3cr3t-密码😀";

// Keeps just the nine permission bits. A file that cannot be examined gives 0, which never equals
// the expected 0600.
unsigned modeOf(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

bool exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    // ASSERT_NE leaves only this helper, so the calling test carries on after a failure here.
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// Gives the store a fresh start, as a new run of the process would.
CredentialStore* restart()
{
    // The old instance is gone after this, so callers must go on with the pointer returned here.
    CredentialStore::purgeSharedCredentialStore();
    return CredentialStore::sharedCredentialStore();
}

class CredentialStoreTest : public testing::Test {
protected:
    support::Harness harness_;
    CredentialStore* store_ = CredentialStore::sharedCredentialStore();
};

TEST_F(CredentialStoreTest, FilesLiveInTheWritableFolder)
{
    EXPECT_EQ(store_->getStorePath(), harness_.writablePath() + "credentials.dat");
    EXPECT_EQ(store_->getKeyPath(), harness_.writablePath() + "credentials.key");
}

TEST_F(CredentialStoreTest, MissingKeyReadsEmptyWithoutTouchingTheDisk)
{
    EXPECT_EQ(store_->get("wk password"), "");
    EXPECT_FALSE(exists(store_->getStorePath()));
    // Reading an unknown key is an ordinary case and must not be logged.
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(CredentialStoreTest, ValueSurvivesARestart)
{
    ASSERT_TRUE(store_->set("wk password", kSecret));
    ASSERT_TRUE(store_->set("other", ""));

    CredentialStore* again = restart();
    EXPECT_EQ(again->get("wk password"), kSecret);
    // An empty value can be stored, but get returns the same text for a missing key, so the two
    // look alike here.
    EXPECT_EQ(again->get("other"), "");
}

TEST_F(CredentialStoreTest, SettingAgainReplacesTheValue)
{
    store_->set("wk password", "first");
    store_->set("wk password", "second");

    EXPECT_EQ(restart()->get("wk password"), "second");
}

TEST_F(CredentialStoreTest, BothFilesAreReadableByTheirOwnerOnly)
{
    ASSERT_TRUE(store_->set("wk password", kSecret));

    EXPECT_EQ(modeOf(store_->getStorePath()), 0600u);
    EXPECT_EQ(modeOf(store_->getKeyPath()), 0600u);
}

TEST_F(CredentialStoreTest, StoreFileHoldsNeitherValueNorKeyInClear)
{
    ASSERT_TRUE(store_->set("wk password", kSecret));
    std::string bytes = support::readFile(store_->getStorePath());

    EXPECT_EQ(bytes.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(bytes.find("wk password"), std::string::npos);
    // The file opens with a readable four-byte tag, while neither key names nor values may appear
    // in it.
    EXPECT_EQ(bytes.substr(0, 4), "TVC1");
}

TEST_F(CredentialStoreTest, ValuesReachNeitherTheLogNorTheUserDefaults)
{
    store_->set("wk password", kSecret);
    restart()->get("wk password");
    // Writes the defaults out first, so the file read below reflects what they hold.
    engine::UserDefault::sharedUserDefault()->flush();

    for (const std::string& line : harness_.logLines()) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
    EXPECT_EQ(support::readFile(engine::UserDefault::sharedUserDefault()->getFilePath()).find("s3cr3t"),
              std::string::npos);
}

TEST_F(CredentialStoreTest, RemovedKeyStaysRemovedAfterARestart)
{
    store_->set("wk password", kSecret);
    store_->set("keep", "kept");
    EXPECT_TRUE(store_->remove("wk password"));
    // Removing a key that was never set also counts as success.
    EXPECT_TRUE(store_->remove("never set"));

    CredentialStore* again = restart();
    EXPECT_EQ(again->get("wk password"), "");
    EXPECT_EQ(again->get("keep"), "kept");
}

TEST_F(CredentialStoreTest, EmptyKeyIsRefusedWithOneLogLine)
{
    EXPECT_FALSE(store_->set("", "value"));
    EXPECT_EQ(store_->get(""), "");
    // The single line comes from one of the two calls above, not from both.
    EXPECT_THAT(harness_.logLines(), ElementsAre("credentials: empty key refused"));
}

TEST_F(CredentialStoreTest, TamperedStoreReadsEmptyWithOneLogLine)
{
    store_->set("wk password", kSecret);
    std::string bytes = support::readFile(store_->getStorePath());
    // Flips one bit of the last byte; length and leading tag stay valid, so the change has to be
    // caught when decrypting.
    bytes[bytes.size() - 1] = static_cast<char>(bytes[bytes.size() - 1] ^ 0x01);
    writeFile(store_->getStorePath(), bytes);

    EXPECT_EQ(restart()->get("wk password"), "");
    EXPECT_THAT(harness_.logLines(),
                ElementsAre("credentials: store does not decrypt (" + harness_.writablePath() + "credentials.dat)"));
}

TEST_F(CredentialStoreTest, StoreTooShortToBeOursReadsEmpty)
{
    // Six bytes: the right tag with only two more behind it.
    writeFile(harness_.writablePath() + "credentials.dat", "TVC1xx");
    // A key file is supplied so that the failure is put down to the store and not to a missing
    // key.
    writeFile(harness_.writablePath() + "credentials.key", std::string(32, 'k'));

    EXPECT_EQ(restart()->get("wk password"), "");
    EXPECT_TRUE(harness_.logged("credentials: store does not decrypt"));
}

TEST_F(CredentialStoreTest, LostKeyFileReadsEmptyAndANewValueCanBeStored)
{
    store_->set("wk password", kSecret);
    std::remove(store_->getKeyPath().c_str());

    CredentialStore* again = restart();
    EXPECT_EQ(again->get("wk password"), "");
    // Checked before the next set, while the lost key is the only thing that has been logged.
    EXPECT_THAT(harness_.logLines(),
                ElementsAre("credentials: key file missing (" + harness_.writablePath() + "credentials.key)"));
    EXPECT_TRUE(again->set("wk password", "new"));
    // Another restart shows that the new value was saved under a key that is itself on disk.
    EXPECT_EQ(restart()->get("wk password"), "new");
}

TEST_F(CredentialStoreTest, KeyFileOpenToOthersIsClosedAgainWhenRead)
{
    store_->set("wk password", kSecret);
    chmod(store_->getKeyPath().c_str(), 0644);

    EXPECT_EQ(restart()->get("wk password"), kSecret);
    // The path is built from the harness because restart has replaced the instance behind store_.
    EXPECT_EQ(modeOf(harness_.writablePath() + "credentials.key"), 0600u);
}

}  // namespace
