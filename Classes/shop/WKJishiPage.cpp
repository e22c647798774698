/*
 * Handles page data itself, as an alert or a plain view reload, and leaves the other replies to
 * WKPanelPage.
 */
#include "shop/WKJishiPage.h"

#include "prompts/WKAlertPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstring>

WKJishiPage* WKJishiPage::create()
{
    return engine::createAutoreleased<WKJishiPage>();
}

const char* WKJishiPage::getClassName() const { return "WKJishiPage"; }

void WKJishiPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const bool failed = error && error[0] != '\0';
    if (tag && std::strcmp(tag, kPageDataTag) == 0) {
        if (failed) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
            return;
        }
        if (!data) return;
        // Only the presence of the key counts; the flag must be set before the reload that passes
        // data to the controls.
        data->setObject(engine::String::create(data->objectForKey("suppermarketdto") ? "1" : "0"), "have_goods");
        WKView::reloadControls(data);
        return;
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
    // Runs for failed replies too, so an error does not leave the control disabled.
    if (tag) setCurrentControlEnabled(true);
}
