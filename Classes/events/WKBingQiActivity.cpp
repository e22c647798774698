// The weapon event panel.
#include "events/WKBingQiActivity.h"

#include "events/eventNavigation.h"
#include "events/eventPanelHelpers.h"

#include "engine/base/Ref.h"

// Sets up a non-mutex info panel with two named controls, each of which opens another tab and then
// closes the panel. Taps reach controlAction, which matches the control's name and ignores one it
// does not know.
WKBingQiActivity* WKBingQiActivity::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKBingQiActivity>(layoutFile, dictionary);
}

const char* WKBingQiActivity::getClassName() const
{
    return "WKBingQiActivity";
}

bool WKBingQiActivity::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    // The mutex flag is touched only once the base panel has initialised; a failure ends here with
    // false.
    if (!WKInfoPanel::init(layoutFile, dictionary, kEventTimePack)) return false;
    setIsMutex(false);
    return true;
}

void WKBingQiActivity::controlAction(engine::Object* control)
{
    const std::string name = eventControlName(control);
    if (name == "shangdian") {
        showEventTab("item.shangdianzuo");
        close();
    } else if (name == "zhengshou") {
        showEventTab("economic.zhengshou");
        close();
    }
}

void WKBingQiActivity::show()
{
    WKPanel::show(nullptr);
}
