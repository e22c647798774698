/*
 * Holds one shared manager that counts the users of sprite sheets, turns frame names into sprites,
 * shortens the paths of packed pictures and fetches files over HTTP. Downloads start in
 * sendDownload, which lists the request, and end in responceReceived, which unlists it and routes
 * the body by the request's tag. A refresh table has to be current before a resource body arrives,
 * because saveRefreshedFile accepts only bytes whose digest the table lists. Both save paths go
 * through writeFile, which checks the target and makes its folders one level at a time with
 * createDirectory.
 */
#include "core/WKResourceManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/base/plist.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "core/serverSettings.h"
#include "core/textHelpers.h"

#include <openssl/evp.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>     // open(), O_NOFOLLOW
#include <strings.h>   // strncasecmp()
#include <sys/stat.h>  // mkdir(), lstat()
#include <unistd.h>    // write(), close()

namespace {

// Null before the first sharedInstance call and again after killInstance, so a later call builds a
// new manager.
WKResourceManager* gInstance = nullptr;

// Marks the table's own download. responceReceived takes any other tag for a resource name.
const char kRefreshTableTag[] = "refresh_version";
const char kRefreshTableFile[] = "refresh_version.plist";
// Used in the download URL and below the writable folder alike. The final slash is needed because
// names are appended directly.
const char kRefreshFolder[] = "refresh/";

// For example, "ui/a.plist" gives "ui/a.png". Loading without a given texture and unloading both
// derive the name here, so they reach the same texture key.
std::string textureOfSheet(const std::string& plist)
{
    std::string texture = plist;
    return replaceAll(texture, ".plist", ".png");
}

// A resource name stays inside the refresh folder: relative, forward slashes only, no "..".
bool isSafeResourceName(const std::string& name)
{
    // The empty test has to come first, since front() on an empty string is undefined. The ".."
    // test looks at the whole text, so a harmless name such as "a..b.png" is refused too.
    return !name.empty() && name.front() != '/' && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// Resource names are paths; anything but unreserved characters and "/" is percent-encoded so
// a name can never add a query or a fragment to the URL.
std::string encodePath(const std::string& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // The bytes are read as unsigned because isalnum is undefined for negative values and the
    // shift below must give an index from 0 to 15. A space (0x20) becomes "%20".
    for (unsigned char c : path) {
        if (isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

// Lower-case hexadecimal MD5 of the bytes; "" when the digest cannot be made.
std::string md5Hex(const std::vector<char>& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest reports failure with 0. On success the length is 16 for MD5, which gives 32
    // digits.
    if (!EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr)) return std::string();
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

// A failed digest arrives as "" and must not match an empty listed value, hence the first test.
// The sizes are compared because strncasecmp looks at no more than the computed length, so a
// longer listed text with the same start would otherwise pass. Case is ignored, as the table may
// use capitals.
bool sameDigest(const std::string& computed, const std::string& listed)
{
    return !computed.empty() && computed.size() == listed.size() &&
           strncasecmp(computed.c_str(), listed.c_str(), computed.size()) == 0;
}

}  // namespace

void WKResourceManagerDelegate::resourceManagerDownloadFailed(int mapId)
{
    (void)mapId;
}

// --- Instance ---------------------------------------------------------------------------------

WKResourceManager* WKResourceManager::sharedInstance()
{
    if (!gInstance) {
        // The pointer is set before init runs, so a sharedInstance call made during init gets this
        // object instead of building a second one.
        gInstance = new WKResourceManager();
        engine::registerSingleton(&WKResourceManager::killInstance);
        gInstance->init();
    }
    return gInstance;
}

void WKResourceManager::killInstance()
{
    // The pointer is cleared before the release, so nothing run by the destructor can fetch the
    // dying object. A second call finds null and does nothing.
    WKResourceManager* instance = gInstance;
    gInstance = nullptr;
    if (instance) instance->release();
}

WKResourceManager::WKResourceManager() = default;

WKResourceManager::~WKResourceManager() = default;

bool WKResourceManager::init()
{
    // Starting with an empty table makes lookups miss, so resource bodies are refused until a
    // table with entries is set.
    serverRefreshConfig_ = engine::Dictionary::create();
    return true;
}

engine::Array* WKResourceManager::getRequests() const
{
    return requests_;
}

// removeDelegate walks only the current list, so requests left in a replaced list keep their
// delegate pointer.
void WKResourceManager::setRequests(engine::Array* requests)
{
    requests_ = requests;
}

engine::Dictionary* WKResourceManager::getServerRefreshConfig() const
{
    return serverRefreshConfig_;
}

void WKResourceManager::setServerRefreshConfig(engine::Dictionary* config)
{
    serverRefreshConfig_ = config;
}

engine::Dictionary* WKResourceManager::getSpriteFramesReference() const
{
    return spriteFramesReference_;
}

// Passing null forgets the counts without unloading any sheet; the next retain starts a new
// dictionary.
void WKResourceManager::setSpriteFramesReference(engine::Dictionary* references)
{
    spriteFramesReference_ = references;
}

engine::Dictionary* WKResourceManager::getPakResPath() const
{
    return pakResPath_;
}

// After null is set, getResPath loads the packaged folder list again when it next gets a path with
// a slash.
void WKResourceManager::setPakResPath(engine::Dictionary* paths)
{
    pakResPath_ = paths;
}

// --- Sprite sheets ----------------------------------------------------------------------------

void WKResourceManager::addSpriteFramesWithFile(const char* plist, const char* texture)
{
    if (!plist) return;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        plist, texture ? std::string(texture) : textureOfSheet(plist));
}

void WKResourceManager::removeSpriteFramesWithFile(const char* plist)
{
    if (!plist) return;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(plist);
    engine::TextureCache::sharedTextureCache()->removeTextureForKey(textureOfSheet(plist));
}

// The first call stores 1, and each further one stores a new integer object that is one higher. An
// entry of another type is left as it is.
void WKResourceManager::retainSpriteFramesWithFile(const char* plist)
{
    if (!plist) return;
    if (!spriteFramesReference_) spriteFramesReference_ = engine::Dictionary::create();
    engine::Object* entry = spriteFramesReference_->objectForKey(plist);
    if (!entry) {
        spriteFramesReference_->setObject(engine::Integer::create(1), plist);
    } else if (auto* count = dynamic_cast<engine::Integer*>(entry)) {
        spriteFramesReference_->setObject(engine::Integer::create(count->getValue() + 1), plist);
    }
}

void WKResourceManager::releaseSpriteFramesWithFile(const char* plist)
{
    if (!plist || !spriteFramesReference_) return;
    // A sheet that was never retained has no entry, so releasing it does nothing, even if it is
    // loaded. After three retains the count goes 3, 2, 1, and the third release unloads the sheet.
    auto* count = dynamic_cast<engine::Integer*>(spriteFramesReference_->objectForKey(plist));
    if (!count) return;
    if (count->getValue() == 1) {
        // The entry goes as well, so a later retain starts again at 1.
        spriteFramesReference_->removeObjectForKey(plist);
        removeSpriteFramesWithFile(plist);
    } else {
        spriteFramesReference_->setObject(engine::Integer::create(count->getValue() - 1), plist);
    }
}

// --- Sprites by frame name --------------------------------------------------------------------

engine::SpriteFrame* WKResourceManager::getSpriteFrame(const char* frame)
{
    // The helpers below rely on this test: a null name counts as a frame not cached and gives
    // their fallback.
    if (!frame) return nullptr;
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
}

engine::Sprite* WKResourceManager::getCCSpriteFromSpriteFrames(const char* frame)
{
    if (engine::SpriteFrame* cached = getSpriteFrame(frame)) return engine::Sprite::createWithSpriteFrame(cached);
    return engine::Sprite::create(kPlaceholder);
}

engine::Scale9Sprite* WKResourceManager::getCCScale9SpriteFromSpriteFrames(const char* frame)
{
    if (engine::SpriteFrame* cached = getSpriteFrame(frame)) return engine::Scale9Sprite::createWithSpriteFrame(cached);
    return engine::Scale9Sprite::createWithSpriteFrameName(kPlaceholder);
}

engine::Rect WKResourceManager::getSpriteFrameRect(const char* frame)
{
    engine::SpriteFrame* cached = getSpriteFrame(frame);
    return cached ? cached->getRect() : engine::Rect();
}

engine::Texture2D* WKResourceManager::getCCTexture2DFromSpriteFrames(const char* frame)
{
    if (engine::SpriteFrame* cached = getSpriteFrame(frame)) return cached->getTexture();
    return engine::TextureCache::sharedTextureCache()->addImage(kPlaceholder);
}

// With "ui/bg/" listed, "ui/bg/a.png" gives "a.png". Only the full folder up to the last slash is
// looked up, so an entry "ui/" does not cover it. A path without a slash comes back before the
// list is needed.
std::string WKResourceManager::getResPath(const char* path)
{
    if (!path) return std::string();
    std::string full = path;
    size_t slash = full.rfind('/');
    if (slash == std::string::npos) return full;
    if (!pakResPath_) {
        engine::Dictionary* packed = engine::Dictionary::createWithContentsOfFile("datafiles/pakResPath.plist");
        // An empty dictionary stands in for a list that cannot be read, so the file is not tried
        // again on each call.
        pakResPath_ = packed ? packed : engine::Dictionary::create();
    }
    if (pakResPath_->objectForKey(full.substr(0, slash + 1))) return full.substr(slash + 1);
    return full;
}

// --- Refreshed resources ----------------------------------------------------------------------

void WKResourceManager::sendDownload(const std::string& url, const std::string& tag, void* userData)
{
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url.c_str());
    request->setRequestType(engine::HttpRequest::Type::Get);
    request->setResponseCallback(this, engine::selector<engine::HttpResponseSelector>(&WKResourceManager::responceReceived));
    request->setTag(tag.c_str());
    // This is the value removeDelegate compares to find a delegate's requests; it is null for the
    // table and for refreshed resources.
    request->setUserData(userData);
    engine::HttpClient::getInstance()->send(request);
    if (!requests_) requests_ = engine::Array::create();
    requests_->addObject(request);
}

void WKResourceManager::downloadServerRefreshConfig()
{
    sendDownload(std::string(kStaticFileHostURL) + kRefreshFolder + kRefreshTableFile, kRefreshTableTag, nullptr);
}

void WKResourceManager::refreshResource(const char* name)
{
    std::string resource = name ? name : "";
    if (!isSafeResourceName(resource)) {
        engine::log("resources: refused to download the unsafe name \"%s\"", resource.c_str());
        return;
    }
    // Only the URL gets the encoded name. The tag keeps the plain one, because saveRefreshedFile
    // uses it as the table key and as the file path.
    sendDownload(std::string(kStaticFileHostURL) + kRefreshFolder + encodePath(resource), resource, nullptr);
}

int WKResourceManager::needRefreshResource(const char* name)
{
    (void)name;
    return -1;
}

std::string WKResourceManager::getRefreshPath(const char* path)
{
    std::string resource = path ? path : "";
    int state = needRefreshResource(path);
    if (state == -1) return resource;
    if (state == 0) {
        // The packaged file serves until a download is current.
        refreshResource(path);
        return resource;
    }
    // The same place saveRefreshedFile writes to.
    return engine::FileUtils::sharedFileUtils()->getWritablePath() + kRefreshFolder + resource;
}

void WKResourceManager::readServerRefreshConfig(const char* file)
{
    if (!file) return;
    engine::Dictionary* table = engine::Dictionary::createWithContentsOfFile(file);
    // The new table replaces the old one as a whole, without merging, so names it lacks are no
    // longer accepted. An unreadable or empty file leaves the old table current.
    if (table && table->count() > 0) serverRefreshConfig_ = table;
}

bool WKResourceManager::createDirectory(const char* path)
{
    if (!path || !*path) return false;
    // A trailing "/" would make the checks below follow a link.
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Creating first and looking at errno afterwards leaves no gap between a check and the
    // creation. Only one level is made, so the parent must exist already.
    if (mkdir(folder.c_str(), 0700) == 0) return true;
    if (errno != EEXIST) {
        engine::log("resources: cannot create the folder \"%s\" (%s)", path, strerror(errno));
        return false;
    }
    // Only a real folder counts: a link there could lead the write outside.
    struct stat status;
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        engine::log("resources: \"%s\" exists and is not a folder", path);
        return false;
    }
    return true;
}

bool WKResourceManager::writeFile(const char* fullPath, const char* relativePath, const std::vector<char>& data)
{
    if (!fullPath || !relativePath) return false;
    const std::string relative = relativePath;
    const std::string base = engine::FileUtils::sharedFileUtils()->getWritablePath();
    // With the base "/data/" and the relative path "refresh/a.png", only "/data/refresh/a.png" is
    // accepted. Testing the relative part alone would not tie it to the path that is opened.
    if (!isSafeResourceName(relative) || base + relative != fullPath) {
        engine::log("resources: refused to write outside the writable folder (\"%s\")", fullPath);
        return false;
    }

    // For "refresh/ui/a.png" this makes "refresh/" and then "refresh/ui/" below the base. What
    // follows the last slash is the file name and is not made. A name without a slash, such as the
    // table's, skips the loop.
    std::string folder = base;
    size_t start = 0;
    for (size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', start)) {
        folder += relative.substr(start, slash - start + 1);
        start = slash + 1;
        if (!createDirectory(folder.c_str())) return false;
    }

    // O_NOFOLLOW makes the open fail when the file name itself is a link; createDirectory has
    // checked the folders above it. O_TRUNC keeps the tail of a longer old file from surviving
    // behind a shorter body.
    int file = open(fullPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        engine::log("resources: cannot open \"%s\" for writing (%s)", fullPath, strerror(errno));
        return false;
    }
    size_t written = 0;
    // write may take fewer bytes than asked: if it takes 4 of 10, the next turn offers the
    // remaining 6. A call interrupted by a signal is repeated, and any other error ends the loop
    // and shows up as a short count below.
    while (written < data.size()) {
        ssize_t step = write(file, data.data() + written, data.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) break;
        written += static_cast<size_t>(step);
    }
    close(file);
    // An empty body skips the loop with both sizes at 0, so it needs its own test to count as a
    // failure.
    if (data.empty() || written != data.size()) {
        engine::log("resources: wrote %zu of %zu bytes to \"%s\"", written, data.size(), fullPath);
        return false;
    }
    return true;
}

void WKResourceManager::saveRefreshTable(const std::vector<char>& body)
{
    // The table lists the digests of everything else; it is checked for being a table with
    // entries before it replaces the saved one.
    engine::Object* root = engine::objectFromPlist(body.data(), body.size(), kRefreshTableFile);
    // The cast gives null for a null root as well as for a root of another type, so both leave by
    // the same exit.
    auto* table = dynamic_cast<engine::Dictionary*>(root);
    if (!table || table->count() == 0) {
        if (root) engine::log("resources: the downloaded refresh table holds no entries");
        return;
    }
    const std::string path = engine::FileUtils::sharedFileUtils()->getWritablePath() + kRefreshTableFile;
    // The table is read back from the saved file, so the one in memory comes from what is on disk.
    // If the write fails, the current table stays.
    if (writeFile(path.c_str(), kRefreshTableFile, body)) readServerRefreshConfig(path.c_str());
}

void WKResourceManager::saveRefreshedFile(const std::string& name, const std::vector<char>& body)
{
    if (!isSafeResourceName(name)) {
        engine::log("resources: refused the download of the unsafe name \"%s\"", name.c_str());
        return;
    }
    // A missing table, a missing entry, an entry of the wrong type or one without a text "md5" all
    // leave `listed` null, and the body is refused.
    auto* entry = serverRefreshConfig_ ? dynamic_cast<engine::Dictionary*>(serverRefreshConfig_->objectForKey(name))
                                       : nullptr;
    auto* listed = entry ? dynamic_cast<engine::String*>(entry->objectForKey("md5")) : nullptr;
    if (!listed || !sameDigest(md5Hex(body), listed->getString())) {
        engine::log("resources: \"%s\" does not match the digest of the refresh table", name.c_str());
        return;
    }
    const std::string relative = kRefreshFolder + name;
    const std::string path = engine::FileUtils::sharedFileUtils()->getWritablePath() + relative;
    if (!writeFile(path.c_str(), relative.c_str(), body)) return;
    // Recorded only after writeFile has reported success, so a stored digest stands for a body
    // that was written in full.
    engine::UserDefault::sharedUserDefault()->setStringForKey(name.c_str(), listed->getString());
}

void WKResourceManager::responceReceived(engine::Node* sender, engine::HttpResponse* response)
{
    (void)sender;
    if (!response) return;
    engine::HttpRequest* request = response->getHttpRequest();
    // Held for the call: dropping it from the list may release the last reference.
    engine::Ref<engine::HttpRequest> keep = request;
    // Done before the status is looked at, so failed downloads leave the list too.
    if (requests_ && request) requests_->removeObject(request);
    if (!response->isSucceed()) {
        engine::log("resources: download of \"%s\" failed (status %d)", request ? request->getUrl() : "",
                    response->getResponseCode());
        return;
    }
    // Without a request the tag is empty, which saveRefreshedFile refuses as a name.
    const std::string tag = request ? request->getTag() : "";
    if (tag == kRefreshTableTag) {
        saveRefreshTable(*response->getResponseData());
    } else {
        saveRefreshedFile(tag, *response->getResponseData());
    }
}

// --- Map images -------------------------------------------------------------------------------

std::string WKResourceManager::pathForMapImage(int mapId)
{
    // Map 12 gives "12.jpg" directly in the writable folder, outside "refresh/".
    return engine::FileUtils::sharedFileUtils()->getWritablePath() + std::to_string(mapId) + ".jpg";
}

bool WKResourceManager::isHighResolutionDownloaded(int mapId)
{
    // Only the presence of the file is tested, not its content.
    return engine::FileUtils::sharedFileUtils()->isFileExist(pathForMapImage(mapId));
}

void WKResourceManager::downloadHighResolutionImageForMap(int mapId, WKResourceManagerDelegate* delegate)
{
    // Each call sends a new request, even while one for the same map is pending. The delegate
    // turns into a plain pointer from the same base type that removeDelegate compares with, so the
    // addresses agree even for a class with several bases.
    sendDownload(std::string(kImageHostURL) + "images/zhengzhanbg" + std::to_string(mapId) + ".jpg",
                 std::to_string(mapId), delegate);
}

void WKResourceManager::removeDelegate(WKResourceManagerDelegate* delegate)
{
    // A null delegate has to be turned away, since it would match the table and resource requests,
    // whose user data is null.
    if (!requests_ || !delegate) return;
    engine::Array* dropped = engine::Array::create();
    for (engine::Object* object : *requests_) {
        // The unchecked cast relies on the list holding nothing but requests, which callers of
        // setRequests must respect.
        auto* request = static_cast<engine::HttpRequest*>(object);
        if (request->getUserData() == delegate) {
            // Leaving the list does not cancel the transfer, and the request may live on until its
            // answer comes, so the pointer is cleared as well.
            request->setUserData(nullptr);
            dropped->addObject(request);
        }
    }
    // Removal waits until the walk is over, because changing the array inside the loop would
    // disturb the iteration.
    requests_->removeObjectsInArray(dropped);
}
