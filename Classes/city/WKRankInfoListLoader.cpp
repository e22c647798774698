// The rank ladder's layout loader.
#include "city/WKRankInfoListLoader.h"

#include "city/WKRankInfoList.h"

// The loader is autoreleased, so a caller that keeps it past the current pool must retain it.
WKRankInfoListLoader* WKRankInfoListLoader::loader()
{
    auto* made = new WKRankInfoListLoader();
    made->autorelease();
    return made;
}

engine::Node* WKRankInfoListLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKRankInfoList::create();
}
