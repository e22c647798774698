// The horizontal list loader: the list's own properties, then the control loader's path.
#include "widgets/WKHorizontalListContainerLoader.h"

#include "widgets/WKHorizontalListContainer.h"

#include "engine/layout/LayoutReader.h"

WKHorizontalListContainerLoader* WKHorizontalListContainerLoader::loader()
{
    auto* made = new WKHorizontalListContainerLoader();
    made->autorelease();
    return made;
}

// Hands the list the loader library of the layout being read, so its cells are later built with
// the same loaders as the layout around them. Without a reader the list keeps its null default.
engine::Node* WKHorizontalListContainerLoader::createCCNode(engine::Node*, engine::LayoutReader* reader)
{
    WKHorizontalListContainer* list = WKHorizontalListContainer::create();
    if (list && reader) list->setLoaderLibrary(reader->getNodeLoaderLibrary());
    return list;
}

void WKHorizontalListContainerLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                             const char* propertyName, const char* text,
                                                             engine::LayoutReader* reader)
{
    auto* list = dynamic_cast<WKHorizontalListContainer*>(node);
    // Both names are only stored here; the cell layout and the frame picture are read when a
    // reload builds a cell. Null text is stored as an empty name, which for the frame means that
    // none is shown.
    if (list && named(propertyName, "ccb")) {
        list->setCellCCB(text ? text : "");
    } else if (list && named(propertyName, "selected frame")) {
        list->setSelectedFrame(text ? text : "");
    } else {
        WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}

void WKHorizontalListContainerLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                                            const char* propertyName, float number,
                                                            engine::LayoutReader* reader)
{
    auto* list = dynamic_cast<WKHorizontalListContainer*>(node);
    // A size that the layout leaves out stays 0, and the list's first reload with elements then
    // fills it in.
    if (list && named(propertyName, "cell height")) {
        list->setCellHeight(number);
    } else if (list && named(propertyName, "cell width")) {
        list->setCellWidth(number);
    } else {
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, number, reader);
    }
}
