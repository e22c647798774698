/*
 * Holds settings as text pairs in memory, with typed getters and setters converting to and from
 * that text. The file is read once, when the shared instance is built; setters and deletions
 * change memory only, and nothing reaches the disk until `flush` rewrites the whole file. Purging
 * the instance does not flush, so call `flush` first to keep changes.
 */
#include "engine/runtime/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"

#include <cstdio>
#include <pugixml.hpp>
#include <unistd.h>

namespace engine {

namespace {
UserDefault* instance = nullptr;
constexpr const char* kFileName = "UserDefault.xml";
}  // namespace

UserDefault* UserDefault::sharedUserDefault()
{
    if (!instance) {
        instance = new UserDefault();
        registerSingleton(&UserDefault::purgeSharedUserDefault);
    }
    return instance;
}

void UserDefault::purgeSharedUserDefault()
{
    delete instance;
    // Lets the next `sharedUserDefault` call build a new instance that reads the file again;
    // pointers obtained earlier are dangling.
    instance = nullptr;
}

UserDefault::UserDefault() : path_(FileUtils::sharedFileUtils()->getWritablePath() + kFileName)
{
    load();
}

void UserDefault::load()
{
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(path_.c_str());
    if (!parsed) {
        // A missing file is normal before the first flush, so it is not logged.
        if (parsed.status != pugi::status_file_not_found) {
            log("settings: \"%s\" is unreadable (%s); starting empty", path_.c_str(), parsed.description());
        }
        return;
    }
    for (pugi::xml_node entry : document.child("settings").children("entry")) {
        // Going through the setter keeps keys unique: if the file repeats a key, the last value
        // wins at the first one's position.
        setStringForKey(entry.attribute("key").value(), entry.attribute("value").value());
    }
}

const std::string* UserDefault::find(const char* key) const
{
    if (!key) return nullptr;
    for (const auto& entry : values_) {
        // Points into `values_`, so it holds only until the next store or deletion.
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) const
{
    const std::string* value = find(key);
    // The default serves a missing or null key only; a stored empty string is returned as it is.
    return value ? *value : defaultValue;
}

void UserDefault::setStringForKey(const char* key, const std::string& value)
{
    if (!key) return;
    for (auto& entry : values_) {
        if (entry.first == key) {
            // Overwriting in place keeps the key's position in the file.
            entry.second = value;
            return;
        }
    }
    values_.emplace_back(key, value);
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) const
{
    const std::string* value = find(key);
    return value ? textIntValue(value->c_str()) : defaultValue;
}

void UserDefault::setIntegerForKey(const char* key, int value)
{
    setStringForKey(key, std::to_string(value));
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) const
{
    const std::string* value = find(key);
    return value ? static_cast<float>(textDoubleValue(value->c_str())) : defaultValue;
}

void UserDefault::setFloatForKey(const char* key, float value)
{
    char text[32];
    // Nine significant digits are enough for any finite float to read back as the same value; 0.1f
    // is stored as 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", value);
    setStringForKey(key, text);
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) const
{
    const std::string* value = find(key);
    return value ? *value == "true" : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value)
{
    setStringForKey(key, value ? "true" : "false");
}

void UserDefault::deleteValueForKey(const char* key)
{
    if (!key) return;
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        if (it->first == key) {
            values_.erase(it);
            // Stops here because the erase invalidates `it`, and keys are unique anyway.
            return;
        }
    }
}

bool UserDefault::flush()
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& entry : values_) {
        pugi::xml_node node = root.append_child("entry");
        node.append_attribute("key") = entry.first.c_str();
        node.append_attribute("value") = entry.second.c_str();
    }
    // Written beside the file and renamed over it, so a crash never leaves half a file.
    std::string temporary = path_ + ".tmp";
    // The old file stays untouched if this write fails.
    if (!document.save_file(temporary.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
        log("settings: cannot write \"%s\"", temporary.c_str());
        return false;
    }
    // Both names are in the same folder, hence on one file system, which `rename` needs to replace
    // the file in a single step.
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        log("settings: cannot replace \"%s\"", path_.c_str());
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
