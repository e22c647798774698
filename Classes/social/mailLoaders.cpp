// The mail screens' layout loaders.
#include "social/mailLoaders.h"

#include "social/WKMailPage.h"
#include "social/WKZhanbaoMailCell.h"

#include "framework/makeLoader.h"

// The class named here must be this loader, or the wrong createCCNode would run.
WKMailPageLoader* WKMailPageLoader::loader()
{
    return makeLoader<WKMailPageLoader>();
}

engine::Node* WKMailPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKMailPage::create();
}

WKZhanbaoMailCellLoader* WKZhanbaoMailCellLoader::loader()
{
    return makeLoader<WKZhanbaoMailCellLoader>();
}

// Gives null when the cell does not initialise, as create() does; the caller has to expect that.
engine::Node* WKZhanbaoMailCellLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKZhanbaoMailCell::create();
}
