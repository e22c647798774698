// The appointment popup ("ui/paiwei_cefeng") of a king or duke: the rows they may confer a title
// on, reloaded after every title conferred or revoked.
#pragma once

#include "framework/WKDetailPanel.h"

#include <string>

namespace engine {
class Dictionary;
}

// The confer and revoke commands ("assignedOfficer", "fireOfficer") come from the layout's
// buttons. The panel stays open after its actions and may be shown again once closed.
class WKCefengPanel : public WKDetailPanel {
public:
    // Null when the layout does not load.
    static WKCefengPanel* create(const std::string& layoutFile, engine::Dictionary* data);

    const char* getClassName() const override;

    // On the main scene's panel layer.
    virtual void show();
    using WKDetailPanel::show;

    // An error goes to an alert; "page data" rebinds the page; a title conferred or revoked
    // reloads it; any other tag is kept and reported like a detail panel's success, without
    // closing. The page's current control is enabled again after every reply without an error.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // As a detail panel's close, but only while shown, so a panel shown again closes again.
    void close() override;
};
