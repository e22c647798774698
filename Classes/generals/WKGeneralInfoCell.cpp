// The general card's scheme and selection marker, and its loader.
#include "generals/WKGeneralInfoCell.h"

#include <cstring>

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

void WKGeneralInfoCellLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName, int number,
                                                      engine::LayoutReader* reader)
{
    auto* card = dynamic_cast<WKGeneralInfoCell*>(node);
    if (card && propertyName && std::strcmp(propertyName, "scheme") == 0) {
        card->setScheme(number);
        return;
    }
    WKSubViewLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}
