#include "engine/platform/CredentialStore.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/platform/JniHelper.h"
#include "engine/runtime/FileUtils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

CredentialStore* instance = nullptr;

// The app's Java side (the bridge class) keeps the values on the device.
constexpr const char* kJavaClass = "com/brightmoor/TarvoMS/kx/TarvoKX";

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr char kMagic[4] = {'T', 'V', 'C', '1'};
constexpr size_t kHeaderSize = sizeof kMagic + kNonceSize + kTagSize;
constexpr size_t kLargestFile = 1 << 20;  // far more than a few passwords; a bigger file is not ours
// Binds the ciphertext to its purpose, so no other sealed blob can pass for the store.
constexpr char kAssociated[] = "tarvo credentials v1";

using Key = std::array<unsigned char, kKeySize>;

// Wipes the key when it goes out of scope.
struct KeyHolder {
    Key key{};
    ~KeyHolder() { OPENSSL_cleanse(key.data(), key.size()); }
};

// --- Files readable by their owner only ---

enum class ReadResult { Read, Missing, Failed };

ReadResult readPrivateFile(const std::string& path, std::string* bytes)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<size_t>(info.st_size) > kLargestFile) {
        ::close(fd);
        return ReadResult::Failed;
    }
    // A file that others could read (copied in, or an old umask) is closed to them again.
    if (info.st_mode & (S_IRWXG | S_IRWXO)) ::fchmod(fd, S_IRUSR | S_IWUSR);
    bytes->assign(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < bytes->size()) {
        ssize_t got = ::read(fd, &(*bytes)[done], bytes->size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    bytes->resize(done);
    return ReadResult::Read;
}

// Written to a fresh owner-only file beside it, then renamed over it, so a crash leaves either
// the old file or the new one.
bool writePrivateFile(const std::string& path, const std::string& bytes)
{
    std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) ok = false;
        else done += static_cast<size_t>(put);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// --- Sealing ---

bool seal(const Key& key, const std::string& plain, std::string* sealed)
{
    unsigned char nonce[kNonceSize];
    if (RAND_bytes(nonce, sizeof nonce) != 1) return false;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context) return false;
    std::string cipher(plain.size(), '\0');
    unsigned char tag[kTagSize];
    int length = 0;
    int tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(&cipher[0]);
    bool ok = EVP_EncryptInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_EncryptInit_ex(context, nullptr, nullptr, key.data(), nonce) == 1 &&
              EVP_EncryptUpdate(context, nullptr, &length, reinterpret_cast<const unsigned char*>(kAssociated),
                                sizeof kAssociated - 1) == 1 &&
              EVP_EncryptUpdate(context, out, &length, reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(context, out + length, &tail) == 1 &&
              EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok) return false;
    sealed->assign(kMagic, sizeof kMagic);
    sealed->append(reinterpret_cast<const char*>(nonce), sizeof nonce);
    sealed->append(reinterpret_cast<const char*>(tag), sizeof tag);
    sealed->append(cipher);
    return true;
}

bool unseal(const Key& key, const std::string& sealed, std::string* plain)
{
    if (sealed.size() < kHeaderSize || sealed.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + sizeof kMagic);
    unsigned char tag[kTagSize];
    std::memcpy(tag, sealed.data() + sizeof kMagic + kNonceSize, kTagSize);
    const auto* cipher = reinterpret_cast<const unsigned char*>(sealed.data() + kHeaderSize);
    size_t cipherSize = sealed.size() - kHeaderSize;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context) return false;
    plain->assign(cipherSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(&(*plain)[0]);
    int length = 0;
    int tail = 0;
    bool ok = EVP_DecryptInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_DecryptInit_ex(context, nullptr, nullptr, key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(context, nullptr, &length, reinterpret_cast<const unsigned char*>(kAssociated),
                                sizeof kAssociated - 1) == 1 &&
              EVP_DecryptUpdate(context, out, &length, cipher, static_cast<int>(cipherSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
              EVP_DecryptFinal_ex(context, out + length, &tail) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok) OPENSSL_cleanse(&(*plain)[0], plain->size());
    return ok;
}

// --- The plain form: for each entry a 4-byte little-endian length and the key, then the same
// for the value ---

void putText(std::string& out, const std::string& text)
{
    uint32_t size = static_cast<uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((size >> (8 * i)) & 0xFF));
    out.append(text);
}

bool takeText(const std::string& in, size_t* at, std::string* text)
{
    if (in.size() - *at < 4) return false;
    uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size |= static_cast<uint32_t>(static_cast<unsigned char>(in[*at + i])) << (8 * i);
    *at += 4;
    if (in.size() - *at < size) return false;
    text->assign(in, *at, size);
    *at += size;
    return true;
}

bool parseEntries(const std::string& plain, std::vector<std::pair<std::string, std::string>>* entries)
{
    size_t at = 0;
    while (at < plain.size()) {
        std::pair<std::string, std::string> entry;
        if (!takeText(plain, &at, &entry.first) || !takeText(plain, &at, &entry.second)) return false;
        entries->push_back(std::move(entry));
    }
    return true;
}

// Reads the key; with `create`, makes one when there is none or it is damaged (values sealed
// under a lost key cannot be read anyway).
bool obtainKey(const std::string& path, bool create, Key* key)
{
    std::string bytes;
    ReadResult read = readPrivateFile(path, &bytes);
    if (read == ReadResult::Read && bytes.size() == kKeySize) {
        std::memcpy(key->data(), bytes.data(), kKeySize);
        OPENSSL_cleanse(&bytes[0], bytes.size());
        return true;
    }
    if (!bytes.empty()) OPENSSL_cleanse(&bytes[0], bytes.size());
    if (!create) {
        log("credentials: key file %s (%s)", read == ReadResult::Missing ? "missing" : "unreadable", path.c_str());
        return false;
    }
    if (RAND_bytes(key->data(), static_cast<int>(key->size())) != 1) {
        log("credentials: no random bytes for a key");
        return false;
    }
    if (!writePrivateFile(path, std::string(reinterpret_cast<const char*>(key->data()), key->size()))) {
        log("credentials: cannot write the key file (%s)", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

CredentialStore* CredentialStore::sharedCredentialStore()
{
    if (!instance) {
        instance = new CredentialStore();
        registerSingleton(&CredentialStore::purgeSharedCredentialStore);
    }
    return instance;
}

void CredentialStore::purgeSharedCredentialStore()
{
    if (instance) {
        for (auto& entry : instance->values_) OPENSSL_cleanse(&entry.second[0], entry.second.size());
    }
    delete instance;
    instance = nullptr;
}

CredentialStore::CredentialStore()
    : usesJava_(JniHelper::getJavaVM() != nullptr),
      storePath_(FileUtils::sharedFileUtils()->getWritablePath() + "credentials.dat"),
      keyPath_(FileUtils::sharedFileUtils()->getWritablePath() + "credentials.key")
{
}

void CredentialStore::load()
{
    if (loaded_) return;
    loaded_ = true;
    std::string sealed;
    ReadResult read = readPrivateFile(storePath_, &sealed);
    if (read == ReadResult::Missing) return;
    if (read == ReadResult::Failed) {
        log("credentials: store unreadable (%s)", storePath_.c_str());
        return;
    }
    KeyHolder key;
    if (!obtainKey(keyPath_, false, &key.key)) return;
    std::string plain;
    if (!unseal(key.key, sealed, &plain)) {
        log("credentials: store does not decrypt (%s)", storePath_.c_str());
        return;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    bool parsed = parseEntries(plain, &entries);
    OPENSSL_cleanse(&plain[0], plain.size());
    if (!parsed) {
        log("credentials: store damaged (%s)", storePath_.c_str());
        return;
    }
    values_ = std::move(entries);
}

bool CredentialStore::save()
{
    KeyHolder key;
    if (!obtainKey(keyPath_, true, &key.key)) return false;
    std::string plain;
    for (const auto& entry : values_) {
        putText(plain, entry.first);
        putText(plain, entry.second);
    }
    std::string sealed;
    bool ok = seal(key.key, plain, &sealed);
    if (!plain.empty()) OPENSSL_cleanse(&plain[0], plain.size());
    if (!ok) {
        log("credentials: encryption failed");
        return false;
    }
    if (!writePrivateFile(storePath_, sealed)) {
        log("credentials: cannot write the store (%s)", storePath_.c_str());
        return false;
    }
    return true;
}

std::string CredentialStore::get(const std::string& key)
{
    if (key.empty()) return std::string();
    if (usesJava()) {
        return JniHelper::callStaticStringMethod(kJavaClass, "getCredential", "(Ljava/lang/String;)Ljava/lang/String;",
                                                 {key})
            .value_or(std::string());
    }
    load();
    for (const auto& entry : values_) {
        if (entry.first == key) return entry.second;
    }
    return std::string();
}

bool CredentialStore::set(const std::string& key, const std::string& value)
{
    if (key.empty()) {
        log("credentials: empty key refused");
        return false;
    }
    if (usesJava()) {
        return JniHelper::callStaticBooleanMethod(kJavaClass, "setCredential",
                                                  "(Ljava/lang/String;Ljava/lang/String;)Z", {key, value})
            .value_or(false);
    }
    load();
    bool found = false;
    for (auto& entry : values_) {
        if (entry.first == key) {
            entry.second = value;
            found = true;
        }
    }
    if (!found) values_.emplace_back(key, value);
    return save();
}

bool CredentialStore::remove(const std::string& key)
{
    if (key.empty()) return true;
    if (usesJava()) {
        return JniHelper::callStaticBooleanMethod(kJavaClass, "removeCredential", "(Ljava/lang/String;)Z", {key})
            .value_or(false);
    }
    load();
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        if (it->first == key) {
            values_.erase(it);
            return save();
        }
    }
    return true;
}

}  // namespace engine
