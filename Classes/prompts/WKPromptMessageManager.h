// Turns command replies into animated prompts by scheme: a picture prompt that plays frames
// beside result lines, an animated info panel from a layout file, or a floating message.
#pragma once

#include "prompts/WKFloatingMessageManager.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

class WKPromptMessageManager {
public:
    // What one scheme shows. Several parts may be set (scheme 37 has a floating text and an
    // empty picture prompt, which shows nothing).
    struct Prompt {
        std::string sound;         // effect played when the prompt is shown, or ""
        std::string floatingText;  // a white floating message, or ""
        std::string panelLayout;   // the animated info panel's layout ("ui/..."), or ""
        std::string background;    // the picture prompt: not shown when empty
        std::vector<std::string> frames;
        std::vector<std::string> texts;
    };

    // The one manager, made on first use.
    static WKPromptMessageManager* sharedInstance();
    static void killInstance();

    WKPromptMessageManager() = default;
    virtual ~WKPromptMessageManager() = default;
    WKPromptMessageManager(const WKPromptMessageManager&) = delete;
    WKPromptMessageManager& operator=(const WKPromptMessageManager&) = delete;

    // The prompt of a scheme. The merchant, sacrifice and jade schemes add their keys to the
    // reply itself, which the caller's page reloads from afterwards. A given layout name (null
    // for none) replaces the default layout of the layout schemes and opens "ui/<name>" for
    // numbers without a prompt of their own.
    static Prompt promptWithDict(engine::Dictionary* reply, WKFloatingMessageScheme scheme, const char* layoutName);
    // Shows the scheme's prompt; `swallowsTouches` keeps the screens below from being touched
    // while it plays.
    void showPromptMessagesWithDict(engine::Dictionary* reply, WKFloatingMessageScheme scheme, const char* layoutName,
                                    bool swallowsTouches);
};
