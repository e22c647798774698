// The layout loader of the daily reward machine.
#pragma once

#include "framework/WKSubViewLoader.h"

class WKPerDayRewardViewLoader : public WKSubViewLoader {
public:
    static WKPerDayRewardViewLoader* loader();

    // A new `WKPerDayRewardView`; its properties are read as for any sub-view.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
