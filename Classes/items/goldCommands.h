// Item commands that spend gold are always asked for: with the gold confirmation the layout gives
// the control, or, when it gives none, with a text of the page's own.
#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Node;
}  // namespace engine

class WKControlConfig;

// While alive, `control` (a command control) asks with the gold confirmation `text` when its
// layout gave it neither a confirmation nor a gold confirmation (the player's switch for the
// control's kind of spending, when it has one, still applies). Put back as it was at the end.
// Does nothing for a null control, one without a command or an empty `text` (no question).
class GoldConfirmationForced {
public:
    GoldConfirmationForced(WKControlConfig* control, const std::string& text);
    ~GoldConfirmationForced();
    GoldConfirmationForced(const GoldConfirmationForced&) = delete;
    GoldConfirmationForced& operator=(const GoldConfirmationForced&) = delete;

private:
    WKControlConfig* control_ = nullptr;  // set only while the text is ours
    engine::WeakRef<engine::Node> node_;  // the control may go while its action runs
};

// The same for as long as the option is on: gives `control` `text` when it has no confirmation
// of its own (`on`), or takes back exactly that text (`!on`), leaving a layout's own alone.
void setGoldConfirmationWhile(WKControlConfig* control, const std::string& text, bool on);

// True when one of `control`'s post values is read from the data key `key`.
bool postsFromKey(WKControlConfig* control, const std::string& key);
