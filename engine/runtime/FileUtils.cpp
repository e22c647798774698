#include "engine/runtime/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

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

// What each name resolved to, for as long as the folders it was searched in stay as they were.
// The folders below the roots and the absolute search paths are watched through the system's
// file change notices: a notice of any file or folder made, removed or moved there forgets
// every answer, and a new search order forgets them too. The notices of a change are queued
// before the call that made it returns, so reading the queue before each answer never gives an
// answer older than a change made before the look-up. Without notices (none to be had, too
// many folders, a lost queue) nothing is remembered.
class FileUtils::Lookups {
public:
    ~Lookups() { stopWatching(); }

    // Under the lock: true with the remembered answer ("" for found nowhere).
    bool recall(const FileUtils& files, const std::string& name, std::string& path)
    {
        refresh(files);
        if (!watching()) return false;
        auto known = answers_.find(name);
        if (known == answers_.end()) return false;
        path = known->second;
        return true;
    }

    void remember(const std::string& name, const std::string& path)
    {
        if (!watching()) return;
        // Names come from replies too: the memory stays bounded.
        if (answers_.size() >= kMaxAnswers) forgetAll();
        if (answers_.emplace(name, path).second) byLastPart_[lastPart(name)].push_back(name);
    }

    std::mutex mutex;
    unsigned long searches = 0;

private:
    // At most this many folders are watched; past it nothing is remembered.
    static constexpr size_t kMaxFolders = 8192;
    static constexpr size_t kMaxAnswers = 65536;
    static constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                         IN_MOVE_SELF | IN_ONLYDIR;

    bool watching() const { return notices_ >= 0 && !overflowed_; }

    void refresh(const FileUtils& files)
    {
        if (generation_ != files.searchGeneration_) {
            generation_ = files.searchGeneration_;
            forgetAll();
            // A search order that failed to be watched is tried afresh.
            if (overflowed_) stopWatching();
            tops_ = files.watchedFolders();
            watchTops();
        }
        readNotices();
    }

    void stopWatching()
    {
        if (notices_ >= 0) ::close(notices_);
        notices_ = -1;
        overflowed_ = false;
        folderOf_.clear();
        watchedTops_.clear();
        links_.clear();
        forgetAll();
    }

    void startWatching()
    {
        if (notices_ >= 0) return;
        notices_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (notices_ < 0 && !toldNoNotices_) {
            log("files: no file change notices (errno %d): every look-up searches again", errno);
            toldNoNotices_ = true;
        }
    }

    // Each top folder watched with all below it; a top that does not exist yet is watched
    // through the nearest folder above it that does, so that its making is noticed.
    void watchTops()
    {
        startWatching();
        if (notices_ < 0) return;
        for (const std::string& top : tops_) {
            if (watchedTops_.count(top)) continue;
            struct stat info;
            if (::stat(top.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && watchTree(top)) {
                watchedTops_.insert(top);
            } else if (!overflowed_) {
                watchNearestAbove(top);
            }
            if (overflowed_) return;
        }
    }

    void watchNearestAbove(std::string folder)
    {
        while (!folder.empty()) {
            while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
            const size_t slash = folder.rfind('/');
            folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash + 1);
            struct stat info;
            if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                watchFolder(folder, false);
                return;
            }
            if (folder == "." || folder == "/") return;
        }
    }

    void giveUp(const char* why, const std::string& folder)
    {
        if (!overflowed_) log("files: %s (\"%s\"): look-ups are not remembered", why, folder.c_str());
        overflowed_ = true;
        forgetAll();
    }

    // Adds a watch. False when the folder is gone already or is no folder (the notices of the
    // folder above tell of that), or when nothing can be remembered any more: too many folders,
    // or a watch the system refused.
    bool watchFolder(const std::string& folder, bool withAllBelow)
    {
        const int watch = ::inotify_add_watch(notices_, folder.c_str(), kChanges);
        if (watch < 0) {
            if (errno != ENOENT && errno != ENOTDIR) giveUp("a folder cannot be watched", folder);
            return false;
        }
        Watched& watched = folderOf_[watch];
        if (watched.folder.empty()) watched.folder = folder;
        watched.withAllBelow = watched.withAllBelow || withAllBelow;
        if (folderOf_.size() > kMaxFolders) {
            giveUp("too many folders to watch", folder);
            return false;
        }
        return true;
    }

    // False when the top itself could not be watched.
    bool watchTree(const std::string& top)
    {
        std::set<std::pair<dev_t, ino_t>> seen;
        const std::string first = top.back() == '/' ? top : top + "/";
        std::vector<std::string> pending{first};
        while (!pending.empty() && !overflowed_) {
            const std::string folder = pending.back();
            pending.pop_back();
            struct stat info;
            if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
                if (folder == first) return false;
                continue;
            }
            // A folder linked in twice (or into itself) is watched once.
            if (!seen.insert({info.st_dev, info.st_ino}).second) continue;
            if (!watchFolder(folder, true)) {
                if (folder == first) return false;
                continue;
            }
            DIR* listing = ::opendir(folder.c_str());
            if (!listing) {
                // Its folders could not be watched, yet names are still looked up in them.
                if (errno != ENOENT && errno != ENOTDIR) giveUp("a folder cannot be listed", folder);
                continue;
            }
            while (dirent* entry = ::readdir(listing)) {
                const std::string name = entry->d_name;
                if (name == "." || name == "..") continue;
                if (entry->d_type == DT_DIR || entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                    pending.push_back(folder + name + "/");
                }
                if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) links_.insert(folder + name);
            }
            ::closedir(listing);
        }
        return !overflowed_;
    }

    void readNotices()
    {
        if (notices_ < 0) return;
        alignas(inotify_event) char buffer[16384];
        bool changed = false;
        bool folderMade = false;
        for (;;) {
            const ssize_t length = ::read(notices_, buffer, sizeof buffer);
            if (length <= 0) break;
            for (ssize_t at = 0; at < length;) {
                const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
                if (notice->mask & IN_Q_OVERFLOW) {
                    changed = true;
                    // Notices were lost: start the watch over.
                    stopWatching();
                    startWatching();
                    folderMade = true;
                    continue;
                }
                auto watched = folderOf_.find(notice->wd);
                if (!(notice->mask & (IN_ISDIR | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) && notice->len > 0) {
                    // A link can stand for a folder: one made, removed or moved changes what
                    // any name passing through it finds.
                    const std::string path = watched == folderOf_.end() ? std::string() : watched->second.folder + notice->name;
                    struct stat info;
                    const bool link = !path.empty() && (links_.count(path) > 0 ||
                                                        ((notice->mask & (IN_CREATE | IN_MOVED_TO)) &&
                                                         ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)));
                    if (!link) {
                        forget(notice->name);
                        continue;
                    }
                    changed = true;
                    folderMade = true;
                    if ((notice->mask & (IN_CREATE | IN_MOVED_TO)) && watched->second.withAllBelow) {
                        links_.insert(path);
                        watchTree(path + "/");
                    }
                    continue;
                }
                changed = true;
                if (watched == folderOf_.end()) continue;
                if (notice->mask & IN_IGNORED) {
                    // The folder went: a top it was becomes one to wait for again.
                    watchedTops_.erase(watched->second.folder);
                    watchedTops_.erase(withoutSlash(watched->second.folder));
                    folderOf_.erase(watched);
                    folderMade = true;
                    continue;
                }
                if ((notice->mask & IN_ISDIR) && (notice->mask & (IN_CREATE | IN_MOVED_TO))) {
                    folderMade = true;
                    if (watched->second.withAllBelow && notice->len > 0) {
                        watchTree(watched->second.folder + notice->name + "/");
                    }
                }
            }
        }
        if (changed) forgetAll();
        if (folderMade && notices_ >= 0) watchTops();
    }

    // A file made, removed or moved changes only the answers of names that end in its name;
    // any other notice (of a folder) can change any answer.
    void forget(const std::string& fileName)
    {
        auto names = byLastPart_.find(fileName);
        if (names == byLastPart_.end()) return;
        for (const std::string& name : names->second) answers_.erase(name);
        byLastPart_.erase(names);
    }

    void forgetAll()
    {
        answers_.clear();
        byLastPart_.clear();
    }

    static std::string lastPart(const std::string& name)
    {
        const size_t slash = name.rfind('/');
        return slash == std::string::npos ? name : name.substr(slash + 1);
    }

    static std::string withoutSlash(std::string folder)
    {
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }

    struct Watched {
        std::string folder;  // ends in "/"
        bool withAllBelow = false;
    };

    int notices_ = -1;
    bool overflowed_ = false;
    bool toldNoNotices_ = false;
    unsigned generation_ = 0;
    std::vector<std::string> tops_;
    std::set<std::string> watchedTops_;
    std::set<std::string> links_;  // links met below the watched folders (they may stand for folders)
    std::unordered_map<int, Watched> folderOf_;
    std::unordered_map<std::string, std::string> answers_;
    std::unordered_map<std::string, std::vector<std::string>> byLastPart_;  // last part of a name -> names
};

FileUtils::FileUtils() : searchGeneration_(nextSearchGeneration()), lookups_(std::make_unique<Lookups>()) {}

FileUtils::~FileUtils() = default;

void FileUtils::setResourceRoot(const std::string& path)
{
    resourceRoot_ = withSlash(path);
    searchGeneration_ = nextSearchGeneration();
}

void FileUtils::addFallbackRoot(const std::string& path)
{
    fallbackRoots_.push_back(withSlash(path));
    // A later root answers names the earlier ones lack.
    searchGeneration_ = nextSearchGeneration();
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
    std::string found;
    // Held across the search, so that no notice read by another look-up meanwhile is missed.
    std::lock_guard<std::mutex> lock(lookups_->mutex);
    if (!lookups_->recall(*this, name, found)) {
        found = search(name);
        ++lookups_->searches;
        lookups_->remember(name, found);
    }
    return found.empty() ? name : found;
}

unsigned long FileUtils::getSearchCount() const
{
    std::lock_guard<std::mutex> lock(lookups_->mutex);
    return lookups_->searches;
}

std::string FileUtils::search(const std::string& name) const
{
    std::string found = findBelow(resourceRoot_, name);
    for (size_t i = 0; found.empty() && i < fallbackRoots_.size(); ++i) found = findBelow(fallbackRoots_[i], name);
    return found;
}

std::vector<std::string> FileUtils::watchedFolders() const
{
    std::vector<std::string> folders{resourceRoot_.empty() ? std::string("./") : resourceRoot_};
    for (const std::string& root : fallbackRoots_) folders.push_back(root);
    for (const std::string& folder : searchPaths_) {
        if (isAbsolutePath(folder)) {
            folders.push_back(folder);
        } else if (folder.compare(0, 3, "../") == 0 || folder.find("/../") != std::string::npos) {
            // A search path that climbs out of the roots is watched where it leads.
            for (size_t i = 0; i <= fallbackRoots_.size(); ++i) {
                folders.push_back((i == 0 ? folders.front() : fallbackRoots_[i - 1]) + folder);
            }
        }
    }
    return folders;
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
    // A relative name found under no root is missing (it is not read from the working folder).
    if (!resourceRoot_.empty() && !isAbsolutePath(path) && full == path) return nullptr;
    // Read whole into the buffer: no stream buffer between the file and the bytes.
    const int file = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return nullptr;
    struct stat info;
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        return nullptr;
    }
    unsigned long length = static_cast<unsigned long>(info.st_size);
    auto* bytes = new unsigned char[length + 1];
    unsigned long got = 0;
    while (got < length) {
        const ssize_t part = ::read(file, bytes + got, length - got);
        if (part < 0 && errno == EINTR) continue;
        if (part <= 0) break;
        got += static_cast<unsigned long>(part);
    }
    ::close(file);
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
