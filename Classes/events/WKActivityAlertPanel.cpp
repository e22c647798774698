// The event notice panel.
#include "events/WKActivityAlertPanel.h"

#include "events/activityCommon.h"
#include "framework/WKButton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"

WKActivityAlertPanel* WKActivityAlertPanel::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKActivityAlertPanel>(layoutFile, dictionary);
}

const char* WKActivityAlertPanel::getClassName() const
{
    return "WKActivityAlertPanel";
}

bool WKActivityAlertPanel::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    // The base must build the panel before its close button can be looked up; a failed build is
    // passed on as false.
    if (!WKInfoPanel::init(layoutFile, dictionary, nullptr)) return false;
    if (WKButton* close = getCloseButton()) close->setVisible(false);
    return true;
}

void WKActivityAlertPanel::controlAction(engine::Object* control)
{
    // Compared by control name, so the layout must give its confirm button exactly this name.
    if (activityControlName(control) != "queding_btn") return;
    engine::AudioEngine::sharedEngine()->playEffect(kActivityClickSound);
    close();
}

void WKActivityAlertPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    // The tag and the dictionary are ignored; a successful reply changes nothing here.
    showActivityError(error);
}

// Deliberately empty override: the base class's version does not run for this panel.
void WKActivityAlertPanel::customDict() {}

void WKActivityAlertPanel::show()
{
    WKPanel::show(nullptr);
}
