// Removes the listed emoji from text the player types into the chat boxes.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
}

class WKEmojiManager : public engine::Object {
public:
    // The one manager, made and initialised on first use.
    static WKEmojiManager* sharedInstance();
    static void killInstance();

    WKEmojiManager();
    ~WKEmojiManager() override;
    // Reads the built-in list into the two arrays, entry by entry; true.
    bool init();

    // The emoji, one UTF-8 string each, in list order (owned).
    virtual engine::Array* getOldEmojiArray() const;
    virtual void setOldEmojiArray(engine::Array* emoji);
    // At the same index, the emoji's name (owned); nothing reads it.
    virtual engine::Array* getNewEmojiArray() const;
    virtual void setNewEmojiArray(engine::Array* names);

    // Removes every occurrence of each listed emoji, in list order, matching on the bytes;
    // true when at least one was found.
    bool replaceEmoji(std::string& text);

private:
    engine::Ref<engine::Array> oldEmojiArray_;
    engine::Ref<engine::Array> newEmojiArray_;
};
