// Loads "WKRegionCityAttSlider": the automatic-attack slider of the region city panel.
#pragma once

#include "widgets/WKControlSliderLoader.h"

class WKRegionCityAttSliderLoader : public WKControlSliderLoader {
public:
    static WKRegionCityAttSliderLoader* loader();

    // A new `WKRegionCityAttSlider`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
