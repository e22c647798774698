// The list loader: its own layout properties, then the control loader's path.
#include "widgets/WKListContainerLoader.h"

#include "core/textHelpers.h"
#include "widgets/WKListContainer.h"

#include "engine/layout/LayoutReader.h"

// Builds a list and fills it from the properties that a layout reader hands over one at a time.
// Each handler checks that the node is a WKListContainer and compares the property name with the
// ones it knows; a match goes to the list's setter and ends there. Everything else goes on to a
// base loader, including a known name that arrives for another kind of node.
WKListContainerLoader* WKListContainerLoader::loader()
{
    auto* made = new WKListContainerLoader();
    made->autorelease();
    return made;
}

engine::Node* WKListContainerLoader::createCCNode(engine::Node*, engine::LayoutReader* reader)
{
    WKListContainer* list = WKListContainer::create();
    // Sharing the reader's library lets the row layouts use the same loaders as the layout that
    // holds the list; without a reader none is set.
    if (list && reader) list->setLoaderLibrary(reader->getNodeLoaderLibrary());
    return list;
}

void WKListContainerLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                   const char* text, engine::LayoutReader* reader)
{
    auto* list = dynamic_cast<WKListContainer*>(node);
    // Null text reaches the list's setters as an empty string, while the base loader below still
    // gets the original pointer.
    const std::string value = text ? text : "";
    if (list && (named(propertyName, "ccb key") || named(propertyName, "ccb"))) {
        list->setTypeKey(value);
    } else if (list && named(propertyName, "detail")) {
        list->setDetailCcb(value);
    } else if (list && named(propertyName, "sort buttons")) {
        list->setSortButtons(componentsOfString(value.c_str(), ","));
    } else if (list && named(propertyName, "sort keys")) {
        list->setSortKeys(componentsOfString(value.c_str(), ","));
    } else if (list && named(propertyName, "sort path")) {
        list->setSortPath(value);
    } else if (list && named(propertyName, "sort default key")) {
        list->setSortDefaultKey(value);
    } else {
        WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}

void WKListContainerLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  float number, engine::LayoutReader* reader)
{
    auto* list = dynamic_cast<WKListContainer*>(node);
    if (list && named(propertyName, "cell height")) {
        list->setCellHeight(number);
    } else if (list && named(propertyName, "sort buttons height")) {
        list->setButtonHeight(number);
    } else {
        // Numbers go straight to NodeLoader, past WKControlLoader, unlike the texts above.
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, number, reader);
    }
}

void WKListContainerLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                    int number, engine::LayoutReader* reader)
{
    auto* list = dynamic_cast<WKListContainer*>(node);
    if (list && named(propertyName, "scheme")) {
        list->setScheme(number);
    } else if (list && named(propertyName, "defaultIdx")) {
        list->setDefaultIdx(number);
    } else if (list && named(propertyName, "selectPic")) {
        // Only 1 switches this on; 0, 2 or -1 switch it off.
        list->setSelectPic(number == 1);
    } else if (list && named(propertyName, "detailShowToParent")) {
        // Passed on as the number itself, not reduced to on or off like its neighbours.
        list->setDetailShowToParent(number);
    } else if (list && named(propertyName, "isAlwayScroll")) {
        list->setIsAlwayScroll(number == 1);
    } else if (list && named(propertyName, "columnCount")) {
        // A negative count is no count: the list keeps one column.
        list->setcolumnCount(number > 0 ? static_cast<unsigned int>(number) : 1);
    } else {
        NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
    }
}
