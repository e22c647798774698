#include "events/eventScreens.h"

#include "events/WKActivityAlertPanel.h"
#include "events/WKQijiActivity.h"
#include "login/WKDengluJiangliPanel.h"
#include "region/WKRecommandBattleCell.h"

#include "engine/base/Dictionary.h"

namespace {

// An opener for a panel whose `create(layout, reply)` and `show()` are all it needs.
template <class Panel>
void addOpener(const char* className)
{
    eventPanelOpeners().add(className, [](const std::string& layoutFile, engine::Dictionary* reply) {
        Panel* panel = Panel::create(layoutFile.c_str(), reply);
        if (!panel) return false;
        panel->show();
        return true;
    });
}

}  // namespace

EventPanelOpeners& eventPanelOpeners()
{
    static EventPanelOpeners table("events", "event panel");
    return table;
}

EventScreenActions& eventScreenActions()
{
    static EventScreenActions table("events", "screen action");
    return table;
}

bool openEventPanel(const std::string& className, const std::string& layoutFile, engine::Dictionary* reply)
{
    return eventPanelOpeners().call(className, false, layoutFile, reply);
}

bool runEventScreenAction(const char* action)
{
    return eventScreenActions().call(action);
}

void registerEventPanels()
{
    addOpener<WKActivityAlertPanel>("WKActivityAlertPanel");
    addOpener<WKQijiActivity>("WKQijiActivity");
    addOpener<WKRecommandBattlePanel>("WKRecommandBattlePanel");
    addOpener<WKDengluJiangliPanel>("WKDengluJiangliPanel");
}
