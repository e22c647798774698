/*
 * Fills a `LabelTTF` from a layout's properties while its rendering is held. `loadCCNode` makes
 * the label and takes the hold, the typed handlers set font, size, text, box and alignments, and
 * `onPropertiesApplied` gives the hold back. The properties have to arrive between those two calls
 * to share one render. Names or values not taken here go to `NodeLoader`, apart from "blendFunc",
 * which is dropped.
 */
#include "engine/layout/LabelTTFLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/scene/LabelTTF.h"

namespace engine {

LabelTTFLoader* LabelTTFLoader::loader()
{
    auto* made = new LabelTTFLoader();
    made->autorelease();
    return made;
}

Node* LabelTTFLoader::loadCCNode(Node* parent, LayoutReader* reader)
{
    Node* node = NodeLoader::loadCCNode(parent, reader);
    // The hold is taken on the finished node, whichever `createCCNode` made it, so a subclass that
    // makes its own `LabelTTF` is covered too; a node of another type is left alone.
    if (auto* label = layoutCast<LabelTTF>(node)) label->holdRender();
    return node;
}

void LabelTTFLoader::onPropertiesApplied(Node* node, LayoutReader* reader)
{
    // Undoes the hold from `loadCCNode`; an override that skips this would leave the label held
    // after its properties are set.
    if (auto* label = layoutCast<LabelTTF>(node)) label->releaseRender();
    NodeLoader::onPropertiesApplied(node, reader);
}

Node* LabelTTFLoader::createCCNode(Node*, LayoutReader*)
{
    return LabelTTF::create();
}

void LabelTTFLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* propertyName, const char* fontTTF,
                                             LayoutReader* reader)
{
    auto* label = layoutCast<LabelTTF>(node);
    if (label && named(propertyName, "fontName")) {
        label->setFontName(fontTTF);
    } else {
        NodeLoader::onHandlePropTypeFontTTF(node, parent, propertyName, fontTTF, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const char* propertyName, float number,
                                                LayoutReader* reader)
{
    auto* label = layoutCast<LabelTTF>(node);
    if (label && named(propertyName, "fontSize")) {
        label->setFontSize(number);
    } else {
        NodeLoader::onHandlePropTypeFloatScale(node, parent, propertyName, number, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                                          LayoutReader* reader)
{
    // Opacity and colour are set through `Node`, so unlike the font properties they need no cast.
    if (named(propertyName, "opacity")) {
        node->setOpacity(byte);
    } else {
        NodeLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                            LayoutReader* reader)
{
    if (named(propertyName, "color")) {
        node->setColor(color);
    } else {
        NodeLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName, const Size& size,
                                          LayoutReader* reader)
{
    auto* label = layoutCast<LabelTTF>(node);
    if (label && named(propertyName, "dimensions")) {
        label->setDimensions(size);
    } else {
        NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* propertyName, int number,
                                                    LayoutReader* reader)
{
    auto* label = layoutCast<LabelTTF>(node);
    // Range check ahead of the enum casts: 0, 1 and 2 pass, while 3 or -1 makes `known` false, so
    // even "horizontalAlignment" goes to the base handler and no alignment is set here.
    bool known = number >= 0 && number <= 2;
    if (label && known && named(propertyName, "horizontalAlignment")) {
        label->setHorizontalAlignment(static_cast<TextAlignment>(number));
    } else if (label && known && named(propertyName, "verticalAlignment")) {
        // The same numbers feed a different enum: 2 is right in the branch above but bottom here.
        label->setVerticalAlignment(static_cast<VerticalTextAlignment>(number));
    } else {
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, number, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeText(Node* node, Node* parent, const char* propertyName, const char* text,
                                          LayoutReader* reader)
{
    auto* label = layoutCast<LabelTTF>(node);
    if (label && named(propertyName, "string")) {
        label->setString(text);
    } else {
        NodeLoader::onHandlePropTypeText(node, parent, propertyName, text, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName,
                                               const BlendFunc& blendFunc, LayoutReader* reader)
{
    // Only the name is checked, so "blendFunc" ends here for any node type; other blend properties
    // still reach the base.
    if (!named(propertyName, "blendFunc")) NodeLoader::onHandlePropTypeBlendmode(node, parent, propertyName, blendFunc, reader);
}

}  // namespace engine
