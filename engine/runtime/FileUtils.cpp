#include "engine/runtime/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace engine {

namespace {
FileUtils* instance = nullptr;

std::string withSlash(const std::string& path)
{
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}
}  // namespace

FileUtils* FileUtils::sharedFileUtils()
{
    if (!instance) {
        instance = new FileUtils();
        registerSingleton(&FileUtils::purgeFileUtils);
    }
    return instance;
}

void FileUtils::purgeFileUtils()
{
    delete instance;
    instance = nullptr;
}

namespace {
// Generations count across instances too: a fresh instance never repeats an older one's count.
unsigned lastSearchGeneration = 0;
unsigned nextSearchGeneration()
{
    return ++lastSearchGeneration;
}
}  // namespace

FileUtils::FileUtils() : searchGeneration_(nextSearchGeneration()) {}

void FileUtils::setResourceRoot(const std::string& path)
{
    resourceRoot_ = withSlash(path);
    searchGeneration_ = nextSearchGeneration();
}

void FileUtils::addFallbackRoot(const std::string& path)
{
    fallbackRoots_.push_back(withSlash(path));
}

void FileUtils::addSearchPath(const std::string& path)
{
    searchPaths_.push_back(withSlash(path));
    searchGeneration_ = nextSearchGeneration();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    searchPaths_.clear();
    searchGeneration_ = nextSearchGeneration();
    for (const std::string& path : paths) addSearchPath(path);
}

bool FileUtils::exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileUtils::isAbsolutePath(const std::string& path) const
{
    return !path.empty() && path[0] == '/';
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) return name;
    if (isAbsolutePath(name)) return name;
    std::string found = findBelow(resourceRoot_, name);
    for (size_t i = 0; found.empty() && i < fallbackRoots_.size(); ++i) found = findBelow(fallbackRoots_[i], name);
    return found.empty() ? name : found;
}

std::string FileUtils::findBelow(const std::string& root, const std::string& name) const
{
    std::string direct = root + name;
    if (exists(direct)) return direct;
    for (const std::string& folder : searchPaths_) {
        std::string candidate = isAbsolutePath(folder) ? folder + name : root + folder + name;
        if (exists(candidate)) return candidate;
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& path) const
{
    return exists(fullPathForFilename(path));
}

unsigned char* FileUtils::getFileData(const char* path, const char* mode, unsigned long* size) const
{
    if (size) *size = 0;
    if (!path || !*path) return nullptr;
    (void)mode;  // text and binary reads are the same here
    std::string full = fullPathForFilename(path);
    std::FILE* file = std::fopen(full.c_str(), "rb");
    if (!file) return nullptr;
    struct stat info;
    if (::fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    unsigned long length = static_cast<unsigned long>(info.st_size);
    auto* bytes = new unsigned char[length + 1];
    unsigned long got = length ? static_cast<unsigned long>(std::fread(bytes, 1, length, file)) : 0;
    std::fclose(file);
    if (got != length) {
        log("files: short read of \"%s\" (%lu of %lu bytes)", full.c_str(), got, length);
        delete[] bytes;
        return nullptr;
    }
    bytes[length] = 0;
    if (size) *size = length;
    return bytes;
}

std::string FileUtils::getStringFromFile(const std::string& path, bool* found) const
{
    unsigned long size = 0;
    unsigned char* bytes = getFileData(path.c_str(), "r", &size);
    if (found) *found = bytes != nullptr;
    if (!bytes) return std::string();
    std::string text(reinterpret_cast<char*>(bytes), size);
    delete[] bytes;
    return text;
}

std::string FileUtils::getWritablePath() const
{
    if (!writablePath_.empty()) return writablePath_;
    const char* home = std::getenv("HOME");
    std::string path = std::string(home && *home ? home : "/tmp") + "/.tarvo/";
    ::mkdir(path.c_str(), 0700);
    return path;
}

void FileUtils::setWritablePath(const std::string& path)
{
    writablePath_ = withSlash(path);
}

}  // namespace engine
