// Protected storage for secrets such as the saved password: text values by key. With a Java VM
// (the app) the values go to the app's Java side; otherwise to an owner-only file in the
// writable folder, encrypted (AES-256-GCM) under a key kept in a second owner-only file.
// Values are never logged and never touch the user defaults.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class CredentialStore {
public:
    // Made on first use; it takes the writable folder and the presence of a Java VM then.
    static CredentialStore* sharedCredentialStore();
    static void purgeSharedCredentialStore();

    // "" when the key holds nothing or the store cannot be read (logged once per cause).
    std::string get(const std::string& key);
    // False (with one log line) when the value could not be stored; an empty key is refused.
    bool set(const std::string& key, const std::string& value);
    // True when the key holds nothing afterwards.
    bool remove(const std::string& key);

    // The two files of the Linux store (their names, even when the Java side is used).
    const std::string& getStorePath() const { return storePath_; }
    const std::string& getKeyPath() const { return keyPath_; }

private:
    CredentialStore();
    bool usesJava() const { return usesJava_; }
    void load();
    bool save();

    bool usesJava_ = false;
    std::string storePath_;
    std::string keyPath_;
    bool loaded_ = false;
    std::vector<std::pair<std::string, std::string>> values_;  // file store, in the order first set
};

}  // namespace engine
