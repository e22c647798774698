// Loads "WKOfferPage", the promotion page; its page properties are the page loader's.
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKOfferPageLoader : public WKPanelPageLoader {
public:
    static WKOfferPageLoader* loader();

    // A new `WKOfferPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
