// The trade pages' layout loaders.
#include "shop/tradeLoaders.h"

#include "shop/WKMakeEffectControl.h"
#include "shop/WKMakePicControl.h"
#include "shop/WKMakerInfoCell.h"
#include "shop/WKMakerInfoList.h"
#include "shop/WKShangduiControl.h"
#include "shop/WKTongshangPage.h"
#include "shop/WKWeipaiControl.h"
#include "shop/WKWeipaiGoldControl.h"
#include "shop/WKWeipaiPage.h"

#include "framework/makeLoader.h"

#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"

#include <string>

WKWeipaiControlLoader* WKWeipaiControlLoader::loader()
{
    return makeLoader<WKWeipaiControlLoader>();
}

// Neither argument is used: the node comes back unattached, and the parent is not touched here.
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

// The page gets its own class here so that its "trade" reply handling is in force; a plain panel
// page would not reword the message.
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

WKMakePicControlLoader* WKMakePicControlLoader::loader()
{
    return makeLoader<WKMakePicControlLoader>();
}

engine::Node* WKMakePicControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKMakePicControl::create();
}

// "ccb" and "path" are consumed here and never reach the base loader. When the node is not a
// WKMakePicControl, even these two names take the base loader's way.
void WKMakePicControlLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                    const char* text, engine::LayoutReader* reader)
{
    auto* control = dynamic_cast<WKMakePicControl*>(node);
    // A null name becomes "", which matches neither case, so the call falls through to the base
    // loader with the original pointer.
    const std::string name = propertyName ? propertyName : "";
    if (control && name == "ccb") {
        // A null text is passed on as "", because building a string from a null pointer is not
        // allowed.
        control->makePickButton(text ? text : "");
        return;
    }
    if (control && name == "path") {
        control->setPicPath(engine::String::create(text ? text : ""));
        return;
    }
    WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

// The two names are treated differently: "have mark" ends here, while "scheme" is applied and then
// also given to the base loader.
void WKMakePicControlLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                     int number, engine::LayoutReader* reader)
{
    auto* control = dynamic_cast<WKMakePicControl*>(node);
    const std::string name = propertyName ? propertyName : "";
    if (control && name == "have mark") {
        // Any number but 0 turns the mark on, so 1 and 2 have the same effect.
        control->setHaveMark(number != 0);
        return;
    }
    // There is no return after this on purpose of the flow: the base loader must still receive
    // "scheme", as it does every name other than "have mark".
    if (control && name == "scheme") control->setScheme(number);
    WKControlLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}

WKMakerInfoListLoader* WKMakerInfoListLoader::loader()
{
    return makeLoader<WKMakerInfoListLoader>();
}

// The reader is used here because the list makes its rows from layouts later and needs the loader
// library to do so.
engine::Node* WKMakerInfoListLoader::createCCNode(engine::Node*, engine::LayoutReader* reader)
{
    WKMakerInfoList* list = WKMakerInfoList::create();
    // Both checks matter: a failed creation is returned as null, and a missing reader leaves the
    // list without a library from here.
    if (list && reader) list->setLoaderLibrary(reader->getNodeLoaderLibrary());
    return list;
}

WKMakerInfoCellLoader* WKMakerInfoCellLoader::loader()
{
    return makeLoader<WKMakerInfoCellLoader>();
}

// The row cell needs no library of its own here, so the reader is ignored.
engine::Node* WKMakerInfoCellLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKMakerInfoCell::create();
}

WKMakeEffectControlLoader* WKMakeEffectControlLoader::loader()
{
    return makeLoader<WKMakeEffectControlLoader>();
}

engine::Node* WKMakeEffectControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKMakeEffectControl::create();
}
