// The miracle event panel.
#include "events/WKQijiActivity.h"

#include "events/activityCommon.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// Shows the event's data on an info panel, supplying a remaining time where the data has none, and
// passes the outcome of its requests to the shared activity error display.
WKQijiActivity* WKQijiActivity::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKQijiActivity>(layoutFile, dictionary);
}

const char* WKQijiActivity::getClassName() const
{
    return "WKQijiActivity";
}

bool WKQijiActivity::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    if (!WKInfoPanel::init(layoutFile, dictionary, nullptr)) return false;
    // The default goes into the caller's own dictionary. The page was already filled by the base
    // init, so its controls are reloaded to pick it up.
    if (dictionary && !dictionary->objectForKey("remaintime")) {
        dictionary->setObject(engine::String::create("0"), "remaintime");
        if (WKInfoPanelPage* page = getContentView()) page->reloadControls(dictionary);
    }
    setIsMutex(false);
    return true;
}

void WKQijiActivity::controlAction(engine::Object* control)
{
    WKInfoPanel::controlAction(control);
}

void WKQijiActivity::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    // Called for successful replies too, with a null error.
    showActivityError(error);
}

void WKQijiActivity::customDict() {}

void WKQijiActivity::show()
{
    WKPanel::show(nullptr);
}
