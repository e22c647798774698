// Settings kept in a file in the writable folder: strings, integers, floats and booleans by key.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class UserDefault {
public:
    static UserDefault* sharedUserDefault();
    static void purgeSharedUserDefault();

    std::string getStringForKey(const char* key) const { return getStringForKey(key, ""); }
    std::string getStringForKey(const char* key, const std::string& defaultValue) const;
    void setStringForKey(const char* key, const std::string& value);

    int getIntegerForKey(const char* key) const { return getIntegerForKey(key, 0); }
    int getIntegerForKey(const char* key, int defaultValue) const;
    void setIntegerForKey(const char* key, int value);

    float getFloatForKey(const char* key) const { return getFloatForKey(key, 0); }
    float getFloatForKey(const char* key, float defaultValue) const;
    void setFloatForKey(const char* key, float value);

    // Stored as "true" or "false"; a stored value reads true only when it is "true".
    bool getBoolForKey(const char* key) const { return getBoolForKey(key, false); }
    bool getBoolForKey(const char* key, bool defaultValue) const;
    void setBoolForKey(const char* key, bool value);

    void deleteValueForKey(const char* key);
    // Writes every value to the file (replacing it whole); false when it cannot be written.
    bool flush();

    // The file the values live in.
    std::string getFilePath() const { return path_; }

private:
    UserDefault();
    void load();
    const std::string* find(const char* key) const;

    std::string path_;
    // Kept in the order keys were first stored, so the file reads the same way each time.
    std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace engine
