// Sprite frames by name, read from sprite-sheet plists. Each frame remembers the sheet that
// brought it, so a sheet can be replaced or removed as a whole; a sheet added again from an
// unchanged file is not read again.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Dictionary;
class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    // Reads the sheet (plist formats 0 to 3: rectangle, rotation, offset, original size) with the
    // texture its metadata names (next to the plist, else found by the usual search), or the one
    // given. Adding a sheet again replaces the frames it brought before (while it is loaded and
    // its file and texture are unchanged, by the very frames it brought before). False when the
    // plist or its texture cannot be read (one log line, from whoever knew why); no frame changes
    // then.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // Removes the frames that sheet brought (those since replaced by another sheet stay).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();

    // The frame of that exact name (it may contain "/"), or null.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

private:
    struct Entry {
        Ref<SpriteFrame> frame;
        std::string sheet;  // full path of the plist that brought it
    };

    using NamedFrames = std::vector<std::pair<std::string, Ref<SpriteFrame>>>;

    // One frame of a sheet as read: its name and aliases, and its values in the texture.
    struct FrameRecord {
        std::string name;
        std::vector<std::string> aliases;
        Rect rect;
        bool rotated = false;
        Point offset;
        Size originalSize;
    };

    // What identifies a file's contents without reading it: a rewrite changes at least the
    // change time (and a replacement the inode).
    struct FileStamp {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long modified = 0;  // nanoseconds
        long long changed = 0;   // nanoseconds
        bool operator==(const FileStamp& other) const;
    };

    // A sheet read successfully, remembered while it is loaded and after it is removed (its
    // frames' values only, no texture), so that adding it again from the same file reads
    // nothing: the frames it brought are put back, or made again from the values.
    struct KnownSheet {
        FileStamp stamp;
        // The file's bytes, kept while its change time is too recent to tell a rewrite within
        // the same clock tick apart; empty once the stamp alone is enough.
        std::string bytes;
        bool settled = false;
        bool textureGiven = false;  // the texture file came with the call, not from the sheet
        std::string named;          // the texture its metadata names ("" for none)
        std::string texturePath;    // the path the texture was asked for by
        std::vector<FrameRecord> records;
        // While loaded: the frames it brought and their texture.
        Ref<Texture2D> texture;
        NamedFrames frames;
    };

    enum class Restore { Restored, Failed, ReadAgain };

    // False when the file cannot be looked at.
    static bool stampOf(const std::string& path, FileStamp* stamp);
    // Whether the stamp's change time lies far enough in the past that a later rewrite cannot
    // leave the stamp as it is.
    static bool settledAt(const FileStamp& stamp);
    static void unload(KnownSheet& known);
    bool readWhole(const std::string& sheet, std::string* bytes) const;

    SpriteFrameCache();
    ~SpriteFrameCache();
    bool addSheet(const std::string& plist, const std::string* textureFile);
    bool readSheet(const std::string& plist, const std::string& sheet, std::string bytes, const FileStamp* stamp,
                   const std::string* textureFile);
    Restore restoreSheet(const std::string& sheet, KnownSheet& known, const std::string* textureFile);
    void install(const std::string& sheet, KnownSheet& known, Texture2D* texture);
    bool isInPlace(const KnownSheet& known) const;
    std::string textureNextTo(const std::string& sheetPath, const std::string& name) const;
    std::string texturePathOf(const std::string& sheet, const std::string& named, const std::string* textureFile) const;
    bool readFrames(Dictionary* frames, int format, const std::string& plist, std::vector<FrameRecord>* read) const;

    std::unordered_map<std::string, Entry> frames_;
    std::unordered_map<std::string, KnownSheet> sheets_;  // by full path of the plist
};

}  // namespace engine
