// The market page: the goods on offer, with "have_goods" telling the layout whether there are
// any to show.
#pragma once

#include "framework/WKPanelPage.h"

class WKJishiPage : public WKPanelPage {
public:
    // Null when the page does not initialise.
    static WKJishiPage* create();
    const char* getClassName() const override;

    // Page data: "have_goods" ("1" with "suppermarketdto", else "0") before the plain view
    // reload; a page-data error in an alert. Other replies as on any page.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
