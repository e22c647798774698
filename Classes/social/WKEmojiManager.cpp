#include "social/WKEmojiManager.h"

#include "core/textHelpers.h"
#include "engine/base/Array.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "social/emojiList.h"

#include <vector>

namespace {

WKEmojiManager* gInstance = nullptr;

}  // namespace

WKEmojiManager* WKEmojiManager::sharedInstance()
{
    if (!gInstance) {
        gInstance = new WKEmojiManager();
        engine::registerSingleton(&WKEmojiManager::killInstance);
        gInstance->init();
    }
    return gInstance;
}

void WKEmojiManager::killInstance()
{
    WKEmojiManager* instance = gInstance;
    gInstance = nullptr;
    if (instance) instance->release();
}

WKEmojiManager::WKEmojiManager() = default;

WKEmojiManager::~WKEmojiManager() = default;

bool WKEmojiManager::init()
{
    oldEmojiArray_ = engine::Array::create();
    newEmojiArray_ = engine::Array::create();
    std::vector<std::string> entries;
    split(kEmojiList, ",", entries);
    for (const std::string& entry : entries) {
        std::vector<std::string> pieces;
        split(entry, " => ", pieces);
        // Every entry has both halves; one without its name still gives its emoji.
        oldEmojiArray_->addObject(engine::String::create(pieces[0]));
        newEmojiArray_->addObject(engine::String::create(pieces.size() > 1 ? pieces[1] : std::string()));
    }
    return true;
}

engine::Array* WKEmojiManager::getOldEmojiArray() const
{
    return oldEmojiArray_;
}

void WKEmojiManager::setOldEmojiArray(engine::Array* emoji)
{
    oldEmojiArray_ = emoji;
}

engine::Array* WKEmojiManager::getNewEmojiArray() const
{
    return newEmojiArray_;
}

void WKEmojiManager::setNewEmojiArray(engine::Array* names)
{
    newEmojiArray_ = names;
}

bool WKEmojiManager::replaceEmoji(std::string& text)
{
    if (!oldEmojiArray_) return false;
    bool found = false;
    // A removal can join the halves around it into an emoji met earlier in the list (two
    // regional indicators, or the bytes of a cut character): the list is walked again until a
    // walk removes nothing.
    for (bool removed = true; removed;) {
        removed = false;
        for (engine::Object* object : *oldEmojiArray_) {
            auto* emoji = dynamic_cast<engine::String*>(object);
            if (!emoji || emoji->length() == 0 || text.find(emoji->getString()) == std::string::npos) continue;
            replaceAll(text, emoji->getString(), "");
            removed = true;
        }
        found = found || removed;
    }
    return found;
}
