// The general card's selection marker and its loader.
#include "generals/WKGeneralInfoCell.h"

WKGeneralInfoCell* WKGeneralInfoCell::create()
{
    return engine::createAutoreleased<WKGeneralInfoCell>();
}

const char* WKGeneralInfoCell::getClassName() const
{
    return "WKGeneralInfoCell";
}

void WKGeneralInfoCell::showSelect()
{
    selectShown_ = true;
}

void WKGeneralInfoCell::hideSelect()
{
    selectShown_ = false;
}

WKGeneralInfoCellLoader* WKGeneralInfoCellLoader::loader()
{
    auto* made = new WKGeneralInfoCellLoader();
    made->autorelease();
    return made;
}

engine::Node* WKGeneralInfoCellLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKGeneralInfoCell::create();
}
