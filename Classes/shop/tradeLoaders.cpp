// The trade pages' layout loaders.
#include "shop/tradeLoaders.h"

#include "shop/WKShangduiControl.h"
#include "shop/WKTongshangPage.h"
#include "shop/WKWeipaiControl.h"
#include "shop/WKWeipaiGoldControl.h"
#include "shop/WKWeipaiPage.h"

namespace {

template <typename Loader>
Loader* makeLoader()
{
    auto* made = new Loader();
    made->autorelease();
    return made;
}

}  // namespace

WKWeipaiControlLoader* WKWeipaiControlLoader::loader()
{
    return makeLoader<WKWeipaiControlLoader>();
}

engine::Node* WKWeipaiControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKWeipaiControl::create();
}

WKWeipaiGoldControlLoader* WKWeipaiGoldControlLoader::loader()
{
    return makeLoader<WKWeipaiGoldControlLoader>();
}

engine::Node* WKWeipaiGoldControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKWeipaiGoldControl::create();
}

WKWeipaiPageLoader* WKWeipaiPageLoader::loader()
{
    return makeLoader<WKWeipaiPageLoader>();
}

engine::Node* WKWeipaiPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKWeipaiPage::create();
}

WKShangduiControlLoader* WKShangduiControlLoader::loader()
{
    return makeLoader<WKShangduiControlLoader>();
}

engine::Node* WKShangduiControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKShangduiControl::create();
}

WKTongshangPageLoader* WKTongshangPageLoader::loader()
{
    return makeLoader<WKTongshangPageLoader>();
}

engine::Node* WKTongshangPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKTongshangPage::create();
}
