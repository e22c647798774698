// Opening the screens the event notices lead to.
#include "events/eventNavigation.h"

#include "framework/WKTabPanel.h"

bool showEventTab(const char* key)
{
    WKTabPanel* tab = WKTabPanel::create(key);
    if (!tab) return false;
    tab->show();
    return true;
}
