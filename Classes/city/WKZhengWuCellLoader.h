// The layout loader of the government affairs rows.
#pragma once

#include "framework/WKSubViewLoader.h"

class WKZhengWuCellLoader : public WKSubViewLoader {
public:
    static WKZhengWuCellLoader* loader();

    // A new `WKZhengWuCell`; its properties are read as for any sub-view.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
