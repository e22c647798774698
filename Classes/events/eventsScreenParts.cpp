/*
 * Registers an opener that builds the activity list panel from the answer dictionary, returning
 * false when none could be made, then registers the event panels.
 */
#include "events/eventsScreenParts.h"

#include "events/WKActivityPanel.h"
#include "events/eventScreens.h"
#include "hud/hudScreenCalls.h"

void registerEventsScreenParts()
{
    hudDataScreenCalls().add(hudScreens::kEventsShowActivityList, [](engine::Dictionary* answer) {
        WKActivityPanel* list = WKActivityPanel::create("ui/huodongliebiao", answer);
        if (!list) return false;
        list->show();
        return true;
    });
    registerEventPanels();
}
