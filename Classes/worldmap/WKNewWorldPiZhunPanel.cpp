// The approval list: its page request and its replies.
#include "worldmap/WKNewWorldPiZhunPanel.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "worldmap/worldMapData.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

// Shows the applications in a list that is filled from the server after the panel is on screen.
// Showing the panel requests page "1"; the reply is counted, and the content view is bound to it
// again. A successful approval sends the same request once more, so the list is renewed from the
// server and not edited in place.
WKNewWorldPiZhunPanel* WKNewWorldPiZhunPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKNewWorldPiZhunPanel();
    if (!panel->init(layout ? layout : "", data)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKNewWorldPiZhunPanel::getClassName() const
{
    return "WKNewWorldPiZhunPanel";
}

void WKNewWorldPiZhunPanel::show()
{
    // The panel is put up first and the request follows, so it may stand without its rows until
    // the reply comes.
    WKPanel::show(nullptr);
    requestFirstPage();
}

void WKNewWorldPiZhunPanel::requestFirstPage()
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create("1"), "pageCount");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "getNewAreaApplyInfo", parameters,
                                                                 "getNewAreaApplyInfo", true);
}

void WKNewWorldPiZhunPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "getNewAreaApplyInfo") {
        engine::Dictionary* list = data ? data : engine::Dictionary::create();
        engine::Array* applications = arrayForKey(list, "pinfo");
        // The count is stored in the reply itself before the controls are reloaded from it; a
        // reply without "pinfo" gives 0.
        setMapInt(list, "pinfo_num", applications ? static_cast<int>(applications->count()) : 0);
        if (getContentView()) getContentView()->reloadControls(list);
    } else if (name == "passNewAreaApply") {
        requestFirstPage();
    }
}
