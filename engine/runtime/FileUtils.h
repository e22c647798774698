// Finds and reads the game's files: a resource root, ordered search paths, a writable folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* sharedFileUtils();
    static void purgeFileUtils();

    // The folder relative names resolve against ("" = the working folder); kept with a final "/".
    void setResourceRoot(const std::string& path);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    // Roots searched after the resource root, in the order added, each the same way (the name,
    // then each search path below it): files a first root lacks come from the next.
    void addFallbackRoot(const std::string& path);
    const std::vector<std::string>& getFallbackRoots() const { return fallbackRoots_; }

    // Folders below the root searched in the order added, after the root itself.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Counts the changes of the root and the search paths: a name resolved under one count may
    // resolve elsewhere under another.
    unsigned getSearchGeneration() const { return searchGeneration_; }

    // The first existing file among root/name, then root/<search path>/name for each search
    // path in order, then the same below each fallback root; an absolute name is used as it is;
    // a name found nowhere comes back unchanged. Each name's answer, found or not, is
    // remembered until the search order changes or a file or folder is made, removed or moved
    // below the roots or the absolute search paths (the system's file change notices, by
    // whatever process); without those notices every look-up searches again.
    std::string fullPathForFilename(const std::string& name) const;
    // How many look-ups searched the folders rather than answer from memory (for tests).
    unsigned long getSearchCount() const;

    // The whole file ("rb" or "r": both read bytes unchanged). The caller frees the result with
    // `delete[]`. Null and size 0 when the file is missing (found nowhere) or unreadable. One byte past the end
    // is a 0, so text can be read in place.
    unsigned char* getFileData(const char* path, const char* mode, unsigned long* size) const;
    // The whole file as text; "" when missing. `found` (optional) tells a missing file from an empty one.
    std::string getStringFromFile(const std::string& path, bool* found = nullptr) const;
    bool isFileExist(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const;

    // Ends in "/". By default a folder under the user's home (created on first use).
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    ~FileUtils();

private:
    class Lookups;

    unsigned searchGeneration_ = 0;
    FileUtils();
    static bool exists(const std::string& path);

    // The full path of a relative name, "" when found nowhere.
    std::string search(const std::string& name) const;
    std::string findBelow(const std::string& root, const std::string& name) const;
    // The folders whose changes can change an answer: the roots and the absolute search paths.
    std::vector<std::string> watchedFolders() const;

    std::string resourceRoot_;
    std::vector<std::string> fallbackRoots_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::unique_ptr<Lookups> lookups_;
};

}  // namespace engine
