/*
 * Creates labels from layouts and sends their scheme number to setScheme, which may tint the label
 * at once. Other integer properties of a label go to the engine's label loader.
 */
#include "framework/WKLabelLoader.h"

#include "framework/WKLabel.h"

WKLabelLoader* WKLabelLoader::loader()
{
    auto* made = new WKLabelLoader();
    made->autorelease();
    return made;
}

engine::Node* WKLabelLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKLabel::create();
}

void WKLabelLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                            int number, engine::LayoutReader* reader)
{
    auto* label = dynamic_cast<WKLabel*>(node);
    if (!label) return;
    // Both names lead to the same setter, so if a layout carries both, the one read last decides
    // the scheme.
    if (named(propertyName, "scheme") || named(propertyName, "format")) {
        label->setScheme(number);
    } else {
        engine::LabelTTFLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
    }
}
