// The shared resource service: sprite sheets loaded and counted by their users, sprites and
// nine-slice sprites made from frame names with a placeholder for frames not loaded, the
// packed-folder path rule, and the downloads of refreshed resources into the writable folder.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class HttpResponse;
class Node;
class Scale9Sprite;
class Sprite;
class SpriteFrame;
class String;
class Texture2D;
}  // namespace engine

// Told how a map-image download ended; the war-map scenes implement it.
class WKResourceManagerDelegate {
public:
    // `savedPath` is null when there is no downloaded picture to use.
    virtual void resourceManagerDidFinishDownloadingWithSavedPath(int mapId, const char* savedPath) = 0;
    virtual void resourceManagerDownloadFailed(int mapId);

protected:
    ~WKResourceManagerDelegate() = default;
};

class WKResourceManager : public engine::Object {
public:
    // The picture (or, for nine-slice sprites, the frame name) shown for a frame not loaded.
    static constexpr const char* kPlaceholder = "zhuui/blackdot.png";

    static WKResourceManager* sharedInstance();
    static void killInstance();

    WKResourceManager();
    ~WKResourceManager() override;
    bool init();

    // Downloads sent and not yet answered (owned); null before the first.
    virtual engine::Array* getRequests() const;
    virtual void setRequests(engine::Array* requests);
    // The refresh table: resource name to a dictionary whose "md5" is the current file's digest.
    virtual engine::Dictionary* getServerRefreshConfig() const;
    virtual void setServerRefreshConfig(engine::Dictionary* config);
    // Sheet plist path to the number of its users (integer objects).
    virtual engine::Dictionary* getSpriteFramesReference() const;
    virtual void setSpriteFramesReference(engine::Dictionary* references);
    // Folders (ending in "/") whose pictures are packed into sheets under their bare names.
    virtual engine::Dictionary* getPakResPath() const;
    virtual void setPakResPath(engine::Dictionary* paths);

    // --- Sprite sheets ---
    // Loads a sheet's frames; without a texture file the texture is the plist path with
    // ".plist" replaced by ".png". Users are not counted.
    void addSpriteFramesWithFile(const char* plist, const char* texture);
    // Unloads the sheet's frames and its texture, whatever its count.
    void removeSpriteFramesWithFile(const char* plist);
    // One more user of the sheet (it is not loaded here).
    void retainSpriteFramesWithFile(const char* plist);
    // One user fewer; the last one going unloads the sheet.
    void releaseSpriteFramesWithFile(const char* plist);

    // --- Sprites by frame name ---
    // A sprite of the cached frame, else of the placeholder picture. Autoreleased.
    engine::Sprite* getCCSpriteFromSpriteFrames(const char* frame);
    // A nine-slice sprite of the cached frame, else of the placeholder frame (null when no
    // loaded sheet holds that either). Autoreleased.
    engine::Scale9Sprite* getCCScale9SpriteFromSpriteFrames(const char* frame);
    // The cached frame, or null.
    engine::SpriteFrame* getSpriteFrame(const char* frame);
    // The cached frame's rectangle in its texture; the zero rectangle for a frame not cached.
    engine::Rect getSpriteFrameRect(const char* frame);
    // The cached frame's texture, else the placeholder picture's.
    engine::Texture2D* getCCTexture2DFromSpriteFrames(const char* frame);

    // The bare file name when the path's folder is packed into sheets, else the path as given.
    std::string getResPath(const char* path);

    // --- Refreshed resources ---
    // Asks the static file host for the refresh table.
    void downloadServerRefreshConfig();
    // Asks the static file host for one refreshed file. Names that could leave the refresh
    // folder ("..", absolute, backslashes) are refused.
    void refreshResource(const char* name);
    // -1: not refreshable; 0: refreshable, no current copy; other: a current copy is downloaded.
    int needRefreshResource(const char* name);
    // The path to load a resource from: its packaged path unless a current download exists.
    std::string getRefreshPath(const char* path);
    // Makes the table of that file current when it holds at least one entry.
    void readServerRefreshConfig(const char* file);
    // Writes a downloaded body to `fullPath`, which must be the writable folder followed by
    // `relativePath`, creating the folders of `relativePath` (owner-only). False for a path that
    // would leave the writable folder, a folder or file that cannot be made, or an empty body.
    bool writeFile(const char* fullPath, const char* relativePath, const std::vector<char>& data);
    // Creates one folder, owner-only; true when it was made or already is a folder.
    bool createDirectory(const char* path);
    // The completion handler of every download the manager starts.
    void responceReceived(engine::Node* sender, engine::HttpResponse* response);

    // --- Map images ---
    std::string pathForMapImage(int mapId);
    bool isHighResolutionDownloaded(int mapId);
    // Asks the image host for a map's picture; the delegate is not retained.
    void downloadHighResolutionImageForMap(int mapId, WKResourceManagerDelegate* delegate);
    // Forgets every pending request made for the delegate, so it is never called back.
    void removeDelegate(WKResourceManagerDelegate* delegate);

private:
    void sendDownload(const std::string& url, const std::string& tag, void* userData);
    void saveRefreshTable(const std::vector<char>& body);
    void saveRefreshedFile(const std::string& name, const std::vector<char>& body);

    engine::Ref<engine::Array> requests_;
    engine::Ref<engine::Dictionary> serverRefreshConfig_;
    engine::Ref<engine::Dictionary> spriteFramesReference_;
    engine::Ref<engine::Dictionary> pakResPath_;
};
