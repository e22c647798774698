/*
 * Connects layout reading to the store's node classes. Each loader has a loader() that obtains the
 * loader through makeLoader and a createCCNode() that makes the matching node, while property
 * handling is left to the base loaders. The parent argument is ignored throughout, so these
 * methods attach nothing themselves. Only the jade list uses the reader, because it needs the
 * loader library for its cells.
 */
#include "shop/storeLoaders.h"

#include "shop/WKChongzhiControl.h"
#include "shop/WKChongzhiVipInfoCell.h"
#include "shop/WKDuiHuanMaPage.h"
#include "shop/WKFoodTradePage.h"
#include "shop/WKJadeList.h"
#include "shop/WKJadeTradePage.h"
#include "shop/WKJishiPage.h"
#include "shop/WKWanJiaTeQuanPage.h"

#include "framework/makeLoader.h"

#include "engine/layout/LayoutReader.h"

WKChongzhiControlLoader* WKChongzhiControlLoader::loader() { return makeLoader<WKChongzhiControlLoader>(); }

engine::Node* WKChongzhiControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKChongzhiControl::create();
}

WKChongzhiVipInfoCellLoader* WKChongzhiVipInfoCellLoader::loader()
{
    return makeLoader<WKChongzhiVipInfoCellLoader>();
}

engine::Node* WKChongzhiVipInfoCellLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    // The result of create() is returned unchecked, so a null would reach the caller as it is.
    return WKChongzhiVipInfoCell::create();
}

WKFoodTradePageLoader* WKFoodTradePageLoader::loader() { return makeLoader<WKFoodTradePageLoader>(); }

engine::Node* WKFoodTradePageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKFoodTradePage::create();
}

WKDuiHuanMaPageLoader* WKDuiHuanMaPageLoader::loader() { return makeLoader<WKDuiHuanMaPageLoader>(); }

engine::Node* WKDuiHuanMaPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKDuiHuanMaPage::create();
}

WKJishiPageLoader* WKJishiPageLoader::loader() { return makeLoader<WKJishiPageLoader>(); }

engine::Node* WKJishiPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKJishiPage::create();
}

WKWanJiaTeQuanPageLoader* WKWanJiaTeQuanPageLoader::loader() { return makeLoader<WKWanJiaTeQuanPageLoader>(); }

engine::Node* WKWanJiaTeQuanPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKWanJiaTeQuanPage::create();
}

WKJadeListLoader* WKJadeListLoader::loader() { return makeLoader<WKJadeListLoader>(); }

// Unlike its neighbours, this one has a second step after creation: the list is handed the
// reader's loader library before it is returned.
engine::Node* WKJadeListLoader::createCCNode(engine::Node*, engine::LayoutReader* reader)
{
    WKJadeList* strip = WKJadeList::create();
    // Without a reader the strip is still returned, just with no library set here. A failed
    // creation skips the call and returns null.
    if (strip && reader) strip->setLoaderLibrary(reader->getNodeLoaderLibrary());
    return strip;
}

WKJadeTradePageLoader* WKJadeTradePageLoader::loader() { return makeLoader<WKJadeTradePageLoader>(); }

engine::Node* WKJadeTradePageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKJadeTradePage::create();
}
