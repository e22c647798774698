/*
 * Holds the one maker table, built on the first call.
 */
#include "framework/pagePanels.h"

PagePanelMakers& pagePanelMakers()
{
    static PagePanelMakers table("framework", "page panel");
    return table;
}
