// Loads "WKNewCampaignFormationControl"; every property goes as for any data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKNewCampaignFormationControlLoader : public WKControlLoader {
public:
    static WKNewCampaignFormationControlLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
