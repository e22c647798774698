/*
 * Registers a maker under a layout name; the panel is built only when the maker runs.
 */
#include "social/socialScreenParts.h"

#include "framework/pagePanels.h"
#include "social/WKMailWritePanel.h"

void registerSocialScreenParts()
{
    pagePanelMakers().add("ui/youjian_xiexin", [](engine::Dictionary* data) -> WKDetailPanel* {
        return WKMailWritePanel::create("ui/youjian_xiexin", data);
    });
}
