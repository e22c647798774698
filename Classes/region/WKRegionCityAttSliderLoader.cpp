/*
 * Creates WKRegionCityAttSlider nodes for layouts, the type WKRegionCityPanel::create casts its
 * "slider" child to.
 */
#include "region/WKRegionCityAttSliderLoader.h"

#include "region/WKRegionCityPanel.h"

WKRegionCityAttSliderLoader* WKRegionCityAttSliderLoader::loader()
{
    auto* loader = new WKRegionCityAttSliderLoader();
    loader->autorelease();
    return loader;
}

engine::Node* WKRegionCityAttSliderLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKRegionCityAttSlider::create();
}
