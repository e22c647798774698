// The reply handling the three site information panels share: the order-cooldown flow, closing
// and refreshing after a rush or abandon, and the fight an attack reply starts.
#pragma once

#include "engine/base/Selectors.h"

namespace engine {
class Dictionary;
}

class WKInfoPanel;

namespace sites {

// What differs between the panels.
struct SitePanelKind {
    const char* rushTag;
    const char* abandonTag;
    const char* attackTag;
    const char* battleType;       // "battleType" of the fights it starts
    void (*reloadMap)();          // after a rush or abandon; null: the map is not reloaded
    void (*attackAgain)(WKInfoPanel* panel);  // after the paid clearing, without a confirmation
    engine::ControlSelector clearTokenCD;     // the panel's member that sends the paid clearing
};

// Handles every reply to the panel's own commands. The panel may close here; it is kept alive
// until this returns.
void handlePanelReply(WKInfoPanel* panel, const SitePanelKind& kind, const char* tag, engine::Dictionary* reply,
                      const char* error);

// Initialises the panel from the layout (none: "") with the record, and fills its controls from
// the record; false when the panel does not initialise or has no content page.
bool initPanel(WKInfoPanel* panel, const char* layoutFile, engine::Dictionary* record);

// Writes the time left until the record's `endKey` (seconds) under `textKey`; a record without
// `endKey` is left alone.
void addRemainingText(engine::Dictionary* record, const char* endKey, const char* textKey);

// A two-button confirmation with the panel as target and `accept` as its accept callback.
void confirm(WKInfoPanel* panel, const char* text, engine::ControlSelector accept);

}  // namespace sites
