// The layout loader of pages, and the base of the feature page loaders: the page's request
// properties, everything else as for a base view.
#pragma once

#include "framework/WKViewLoader.h"

class WKPanelPageLoader : public WKViewLoader {
public:
    static WKPanelPageLoader* loader();

    // A new `WKPanelPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "Request Module", "Request Command", "help image", "Needs Reload When Finish Action",
    // "post key-values" and "other post" on a page; every other text to the engine's loader.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
};
