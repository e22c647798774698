// The returning-player reward panel: the award list of the activity site's lookup, shown from
// a layout on the panel layer.
#pragma once

#include "prompts/WKInfoPanel.h"

#include <string>

class WKOldPlayerRewardPanel : public WKInfoPanel {
public:
    // The panel of the layout showing the award dictionary; null when the layout does not load.
    static WKOldPlayerRewardPanel* create(const std::string& layout, engine::Dictionary* awards);

    const char* getClassName() const override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
};
