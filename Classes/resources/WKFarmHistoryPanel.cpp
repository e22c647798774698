// The farms' battle history panel.
#include "resources/WKFarmHistoryPanel.h"

#include "framework/WKControlConfig.h"
#include "resources/siteHistory.h"

// Shows the battle history and turns a tap on a row into a replay: controlAction passes the panel
// and the tapped control to the shared history code, and the reply comes back through
// requestDidFinish to the same code.
WKFarmHistoryPanel* WKFarmHistoryPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    auto* panel = new WKFarmHistoryPanel();
    if (!panel->WKInfoPanel::init(layoutFile, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKFarmHistoryPanel::getClassName() const
{
    return "WKFarmHistoryPanel";
}

void WKFarmHistoryPanel::show()
{
    WKPanel::show(nullptr);
}

void WKFarmHistoryPanel::controlAction(engine::Object* control)
{
    WKControlConfig* config = configOf(control);
    // A control without a config is ignored like one with another name.
    if (!config || config->getName() != "reportCell") return;
    requestHistoryReplay(this, control);
}

void WKFarmHistoryPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    showHistoryReplay(tag, data, error);
}
