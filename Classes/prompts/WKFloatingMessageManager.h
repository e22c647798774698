// Turns command replies into batches of floating messages by numbered scheme, keeps the
// snapshots taken before a request that some schemes compare the reply with, and shows plain
// texts as floating messages.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Node;
class String;
}  // namespace engine

class WKPlayerInfo;

// 0 means none; the floating-message manager reads 1 to 66, the prompt manager its own numbers.
using WKFloatingMessageScheme = int;

// How a control's reply is announced.
enum class WKFloatingMessageType {
    Floating = 0,
    SwallowingPrompt = 1,
    PassingPrompt = 2,
};

class WKFloatingMessageManager {
public:
    // The one manager, made on first use.
    static WKFloatingMessageManager* sharedInstance();
    static void killInstance();

    WKFloatingMessageManager();
    virtual ~WKFloatingMessageManager();
    WKFloatingMessageManager(const WKFloatingMessageManager&) = delete;
    WKFloatingMessageManager& operator=(const WKFloatingMessageManager&) = delete;

    // A copy of the player record taken before the last request (owned), or null.
    virtual WKPlayerInfo* getPlayerInfoSnapshot() const;
    virtual void setPlayerInfoSnapshot(WKPlayerInfo* snapshot);
    // The data row of the item acted on (owned), or null; kept until a later snapshot finds one.
    virtual engine::Dictionary* getCurrentEquipSnapshot() const;
    virtual void setCurrentEquipSnapshot(engine::Dictionary* snapshot);

    // The icon file of the first resource word in the text ("tongyong_pic_piao…png"), or "".
    static std::string convertStringToIcon(const char* text);

    // Taken when a control with a scheme is tapped, before its command leaves.
    void createSnapshot(engine::Node* control);

    // The batch of one scheme for a reply (an array of `WKFloatingMessageInfo`, autoreleased),
    // possibly empty, which clears the messages on screen; null when the scheme shows nothing
    // and the messages on screen stay. Plays no sound.
    engine::Array* messagesWithDict(engine::Dictionary* reply, WKFloatingMessageScheme scheme,
                                    const engine::Color3B& colour);
    // The scheme's batch, shown once, with the scheme's sound.
    void showFloatingMessagesWithDict(engine::Dictionary* reply, WKFloatingMessageScheme scheme,
                                      const engine::Color3B& colour);

    // Plain texts, each a message without icon in the colour; null texts or arrays show nothing.
    void showFloatingMessagesWithString(engine::String* text, const engine::Color3B& colour);
    void showFloatingMessagesWithString(const char* text, const engine::Color3B& colour);
    void showFloatingMessagesWithStringArray(engine::Array* texts, const engine::Color3B& colour);
    // The same, from the last entry to the first.
    void showFloatingMessagesWithStringArrayA(engine::Array* texts, const engine::Color3B& colour);
    void showFloatingMessagesWithIcon(const char* icon, const char* text, const engine::Color3B& colour);

    // The batches of the plain-text entries (null where they show nothing); entries that are not
    // string objects are skipped.
    static engine::Array* messagesWithStringArray(engine::Array* texts, const engine::Color3B& colour, bool lastFirst);

private:
    // Gives one batch to the display.
    void present(engine::Array* batch);
    // The sound that goes with a scheme, or "" (scheme 24 draws one of two at random).
    static std::string soundOf(WKFloatingMessageScheme scheme);

    engine::Ref<WKPlayerInfo> playerInfoSnapshot_;
    engine::Ref<engine::Dictionary> currentEquipSnapshot_;
};
