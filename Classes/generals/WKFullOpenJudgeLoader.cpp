// Training page layouts.
#include "generals/WKFullOpenJudgeLoader.h"

#include "generals/WKFullOpenJudge.h"

// Hands out autoreleased loaders, so whoever keeps one must retain it; createCCNode returns a
// fresh page, ignoring its arguments.
WKFullOpenJudgeLoader* WKFullOpenJudgeLoader::loader()
{
    auto* made = new WKFullOpenJudgeLoader();
    made->autorelease();
    return made;
}

engine::Node* WKFullOpenJudgeLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKFullOpenJudge::create();
}
