// Sprite frames by name, read from sprite-sheet plists. Each frame remembers the sheet that
// brought it, so a sheet can be replaced or removed as a whole.
#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>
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
    // given. Adding a sheet again replaces the frames it brought before. False when the plist or
    // its texture cannot be read (one log line, from whoever knew why); no frame changes then.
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

    SpriteFrameCache();
    ~SpriteFrameCache();
    bool addSheet(const std::string& plist, const std::string* textureFile);
    std::string textureNextTo(const std::string& sheetPath, const std::string& name) const;
    using NamedFrames = std::vector<std::pair<std::string, Ref<SpriteFrame>>>;
    bool readFrames(Dictionary* frames, int format, Texture2D* texture, const std::string& plist,
                    NamedFrames* read) const;

    std::map<std::string, Entry> frames_;
};

}  // namespace engine
