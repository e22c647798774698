/*
 * Creates an empty `LabelBMFont` and fills it from the layout's properties, with one typed handler
 * per kind of value. Font file, blend function and text are set on the label itself, so those
 * handlers cast first; opacity and colour are set through `Node` and need the name alone. What
 * doesn't match goes to `NodeLoader`.
 */
#include "engine/layout/LabelBMFontLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/layout/LabelBMFont.h"

namespace engine {

LabelBMFontLoader* LabelBMFontLoader::loader()
{
    auto* made = new LabelBMFontLoader();
    made->autorelease();
    return made;
}

Node* LabelBMFontLoader::createCCNode(Node*, LayoutReader*)
{
    // Starts with empty text and font file; the property handlers replace them.
    return LabelBMFont::create();
}

void LabelBMFontLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const char* propertyName, const char* fntFile,
                                                LayoutReader* reader)
{
    auto* label = layoutCast<LabelBMFont>(node);
    // The cast result is tested along with the name, so a node of another type falls through to
    // the base handler.
    if (label && named(propertyName, "fntFile")) {
        label->setFntFile(fntFile);
    } else {
        NodeLoader::onHandlePropTypeFntFile(node, parent, propertyName, fntFile, reader);
    }
}

void LabelBMFontLoader::onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                                             LayoutReader* reader)
{
    // No cast: `setOpacity` is called through `Node`, so "opacity" is accepted for any node type.
    if (named(propertyName, "opacity")) {
        node->setOpacity(byte);
    } else {
        NodeLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
    }
}

void LabelBMFontLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                               LayoutReader* reader)
{
    if (named(propertyName, "color")) {
        node->setColor(color);
    } else {
        NodeLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
    }
}

void LabelBMFontLoader::onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName,
                                                  const BlendFunc& blendFunc, LayoutReader* reader)
{
    auto* label = layoutCast<LabelBMFont>(node);
    if (label && named(propertyName, "blendFunc")) {
        label->setBlendFunc(blendFunc);
    } else {
        NodeLoader::onHandlePropTypeBlendmode(node, parent, propertyName, blendFunc, reader);
    }
}

void LabelBMFontLoader::onHandlePropTypeText(Node* node, Node* parent, const char* propertyName, const char* text,
                                             LayoutReader* reader)
{
    auto* label = layoutCast<LabelBMFont>(node);
    // The property is named "string" although its value comes in as the text type.
    if (label && named(propertyName, "string")) {
        label->setString(text);
    } else {
        NodeLoader::onHandlePropTypeText(node, parent, propertyName, text, reader);
    }
}

}  // namespace engine
