// The item picture loader: the control's own properties before the control loader's path.
#include "widgets/WKItemPicControlLoader.h"

#include "widgets/WKItemPicControl.h"

WKItemPicControlLoader* WKItemPicControlLoader::loader()
{
    // The new loader is handed to the autorelease pool at once, so a caller that wants it beyond
    // the pool's next drain has to retain it.
    auto* made = new WKItemPicControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKItemPicControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKItemPicControl::create();
}

void WKItemPicControlLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                   bool flag, engine::LayoutReader* reader)
{
    auto* control = dynamic_cast<WKItemPicControl*>(node);
    // The cast result is part of each condition, so a node of another class, or a null one, fails
    // every test and goes to the base handler with its arguments untouched.
    if (control && named(propertyName, "touch enabled")) {
        control->setTouchEnabled(flag);
    } else if (control && named(propertyName, "show baoshi")) {
        control->setShowBaoshi(flag);
    } else if (control && named(propertyName, "is general")) {
        control->setIsGeneral(flag);
    } else {
        WKControlLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
    }
}

void WKItemPicControlLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                    const char* text, engine::LayoutReader* reader)
{
    auto* control = dynamic_cast<WKItemPicControl*>(node);
    // A null text is stored as an empty string here, while the base handler below still receives
    // the original pointer.
    const std::string value = text ? text : "";
    if (control && named(propertyName, "path")) {
        control->setPath(value);
    } else if (control && named(propertyName, "pic path")) {
        control->setPicPath(value);
    } else if (control && named(propertyName, "scaleValue")) {
        control->setScaleValue(value);
    } else if (control && named(propertyName, "background")) {
        // Unlike the three texts above, which are only stored, this one acts during loading and
        // builds the background sprite.
        control->showBackground(value);
    } else {
        WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}
