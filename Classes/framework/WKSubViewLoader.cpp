// Sub-view layouts: the reload list named by the layout, the "Hidden" flag, and properties
// offered to the binding part first.
#include "framework/WKSubViewLoader.h"

#include "framework/WKSubView.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace {

// Every piece between commas, empty ones included.
engine::Array* commaList(const std::string& text)
{
    // The text "a,,b" gives "a", "" and "b", and an empty text gives a single empty piece, so the
    // list is not empty even then.
    engine::Array* pieces = engine::Array::create();
    size_t start = 0;
    while (true) {
        size_t end = text.find(',', start);
        pieces->addObject(engine::String::create(text.substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

WKSubViewLoader* WKSubViewLoader::loader()
{
    auto* made = new WKSubViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKSubViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKSubView::create();
}

void WKSubViewLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                             const char* text, engine::LayoutReader* reader)
{
    // Null for a node without a binding part, whose properties then all go to the base loader.
    WKControlConfig* config = configOf(node);
    if (config && named(propertyName, "Controls Need Reload")) {
        // Stored before the children are added, so their own registrations follow the names.
        if (auto* subView = dynamic_cast<WKSubView*>(node)) subView->setControlsNeedToReload(commaList(text ? text : ""));
        return;
    }
    // True from the binding part means it took the property, which ends the handling; otherwise
    // the base loader gets the same arguments.
    if (config && config->onHandlePropTypeString(node, parent, propertyName, text, reader)) return;
    WKViewLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

void WKSubViewLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                            bool flag, engine::LayoutReader* reader)
{
    WKControlConfig* config = configOf(node);
    // Checks take the same route as texts: a property the binding part accepts does not reach the
    // base loader.
    if (config && config->onHandlePropTypeCheck(node, parent, propertyName, flag, reader)) return;
    WKViewLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
}

void WKSubViewLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                              int number, engine::LayoutReader* reader)
{
    // Sub-views are tested before other bound nodes because they have a binding part too, and the
    // second branch would drop their integers. A sub-view's integers other than "Hidden" fall
    // through to the base loader.
    if (auto* subView = dynamic_cast<WKSubView*>(node)) {
        if (named(propertyName, "Hidden")) {
            subView->setVisible(number == 0);
            return;
        }
    } else if (configOf(node)) {
        return;
    }
    WKViewLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}
