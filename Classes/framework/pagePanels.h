// The popups a page's `showPanel` opens by layout name that belong to folders above the
// framework (the write-mail panel): those folders add their makers when the shell starts. A
// layout no folder added opens as a plain detail panel.
#pragma once

#include "core/namedCalls.h"

#include <string>

namespace engine {
class Dictionary;
}

class WKDetailPanel;

// Makes the popup of the layout named by the entry with the control's data; null on failure.
using PagePanelMakers = NamedCalls<WKDetailPanel*(engine::Dictionary* data)>;

PagePanelMakers& pagePanelMakers();
