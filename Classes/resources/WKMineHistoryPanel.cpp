// The silver mines' battle history panel.
#include "resources/WKMineHistoryPanel.h"

#include "framework/WKControlConfig.h"
#include "resources/siteHistory.h"

// Shows the battles of the silver mines and, on a tap on a row's "reportCell", requests that
// battle's replay with the panel itself as the receiver of the reply.
WKMineHistoryPanel* WKMineHistoryPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    auto* panel = new WKMineHistoryPanel();
    // When init fails, the release gives up the reference from new and the caller gets null.
    if (!panel->WKInfoPanel::init(layoutFile, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKMineHistoryPanel::getClassName() const
{
    return "WKMineHistoryPanel";
}

void WKMineHistoryPanel::show()
{
    WKPanel::show(nullptr);
}

void WKMineHistoryPanel::controlAction(engine::Object* control)
{
    WKControlConfig* config = configOf(control);
    // Controls without a config, or with another name, ask for nothing.
    if (!config || config->getName() != "reportCell") return;
    requestHistoryReplay(this, control);
}

void WKMineHistoryPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    showHistoryReplay(tag, data, error);
}
