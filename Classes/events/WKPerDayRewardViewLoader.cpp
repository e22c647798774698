// Daily reward machine layouts.
#include "events/WKPerDayRewardViewLoader.h"

#include "events/WKPerDayRewardView.h"

// Gives out autoreleased loaders that answer each layout node with a new reward machine, whatever
// parent and reader are passed.
WKPerDayRewardViewLoader* WKPerDayRewardViewLoader::loader()
{
    auto* made = new WKPerDayRewardViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKPerDayRewardViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKPerDayRewardView::create();
}
