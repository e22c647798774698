/*
 * Ends the chain of property handlers. A name known here goes straight to a setter of the node. An
 * unknown one is either stored in a dictionary of custom values (Integer, Float, Check and String)
 * or logged and dropped (all other types). Derived loaders reach this code by calling the base
 * handler for names they do not take, so a name they handle themselves is never stored or logged
 * here.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"

#include <cstring>

namespace engine {

NodeLoader* NodeLoader::loader()
{
    auto* made = new NodeLoader();
    // The autorelease pool takes over the reference from new, so a caller that keeps the loader
    // must retain it.
    made->autorelease();
    return made;
}

NodeLoader::NodeLoader() = default;
// Defined here, where Dictionary is a complete type; the header only declares it, and destroying
// the Ref member may have to release one.
NodeLoader::~NodeLoader() = default;

Node* NodeLoader::loadCCNode(Node* parent, LayoutReader* reader)
{
    // A virtual call, so a derived loader changes the class of the node by overriding createCCNode
    // alone.
    return createCCNode(parent, reader);
}

Node* NodeLoader::createCCNode(Node*, LayoutReader*)
{
    return Node::create();
}

void NodeLoader::onPropertiesApplied(Node*, LayoutReader*) {}

Dictionary* NodeLoader::getCustomProperties() const
{
    // Still owned by the loader; a caller that needs the values for longer must retain them.
    return customProperties_;
}

void NodeLoader::logUnexpectedProperty(Node* node, const char* propertyName, const char* typeName) const
{
    // The node may be null here, unlike in the handlers' setter branches, which use it directly.
    log("layout: unexpected %s property \"%s\" on %s (dropped)", typeName, propertyName,
        node ? node->getClassName() : "no node");
}

void NodeLoader::addCustomProperty(Object* value, const char* propertyName)
{
    // Created with the first value, so a node without custom values has a null dictionary, not an
    // empty one.
    if (!customProperties_) customProperties_ = Dictionary::create();
    customProperties_->setObject(value, propertyName);
}

void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const char* propertyName, const Point& position,
                                          LayoutReader*)
{
    if (named(propertyName, "position")) {
        node->setPosition(position);
    } else {
        logUnexpectedProperty(node, propertyName, "Position");
    }
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const char* propertyName, const Size& size, LayoutReader*)
{
    if (named(propertyName, "contentSize")) {
        node->setContentSize(size);
    } else {
        logUnexpectedProperty(node, propertyName, "Size");
    }
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const char* propertyName, const Point& point, LayoutReader*)
{
    if (named(propertyName, "anchorPoint")) {
        node->setAnchorPoint(point);
    } else {
        logUnexpectedProperty(node, propertyName, "Point");
    }
}

// No name of this type is known to the base, so even a valid value is dropped. The other handlers
// that only log work the same way, and a derived loader must override them to use the value.
void NodeLoader::onHandlePropTypePointLock(Node* node, Node*, const char* propertyName, const Point&, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "PointLock");
}

void NodeLoader::onHandlePropTypeScaleLock(Node* node, Node*, const char* propertyName, const Point& scale,
                                           LayoutReader*)
{
    if (named(propertyName, "scale")) {
        // The axes are set one by one, so (2, 0.5) doubles the width and halves the height.
        node->setScaleX(scale.x);
        node->setScaleY(scale.y);
    } else {
        logUnexpectedProperty(node, propertyName, "ScaleLock");
    }
}

void NodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const char* propertyName, float degrees, LayoutReader*)
{
    // Names must match in full: "rotationX" does not pass this test, because the comparison still
    // has an "X" where "rotation" ends. The order of the three tests therefore does not matter.
    if (named(propertyName, "rotation")) {
        node->setRotation(degrees);
    } else if (named(propertyName, "rotationX")) {
        node->setRotationX(degrees);
    } else if (named(propertyName, "rotationY")) {
        node->setRotationY(degrees);
    } else {
        logUnexpectedProperty(node, propertyName, "Degrees");
    }
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const char* propertyName, int number, LayoutReader*)
{
    if (named(propertyName, "tag")) {
        node->setTag(number);
    } else {
        // Any integer name but "tag" is kept under that name, so a misspelled one shows up among
        // the custom values and not in the log.
        addCustomProperty(Integer::create(number), propertyName);
    }
}

void NodeLoader::onHandlePropTypeFloat(Node*, Node*, const char* propertyName, float number, LayoutReader*)
{
    // No float name is known here, so every float that gets this far becomes a custom value and
    // the node is not touched.
    addCustomProperty(Double::create(number), propertyName);
}

void NodeLoader::onHandlePropTypeFloatVar(Node* node, Node*, const char* propertyName, const FloatVar&, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "FloatVar");
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const char* propertyName, bool flag, LayoutReader*)
{
    if (named(propertyName, "visible")) {
        node->setVisible(flag);
    } else if (named(propertyName, "ignoreAnchorPointForPosition")) {
        node->ignoreAnchorPointForPosition(flag);
    } else {
        // Both true and false are stored, so a flag that is off can be told from one that was not
        // in the file.
        addCustomProperty(Bool::create(flag), propertyName);
    }
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node* node, Node*, const char* propertyName, SpriteFrame*, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "SpriteFrame");
}

void NodeLoader::onHandlePropTypeTexture(Node* node, Node*, const char* propertyName, Texture2D*, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "Texture");
}

void NodeLoader::onHandlePropTypeByte(Node* node, Node*, const char* propertyName, unsigned char, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "Byte");
}

void NodeLoader::onHandlePropTypeColor3(Node* node, Node*, const char* propertyName, const Color3B&, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "Color3");
}

void NodeLoader::onHandlePropTypeColor4FVar(Node* node, Node*, const char* propertyName, const Color4FVar&,
                                            LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "Color4FVar");
}

void NodeLoader::onHandlePropTypeFlip(Node* node, Node*, const char* propertyName, const FlipXY&, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "Flip");
}

void NodeLoader::onHandlePropTypeBlendmode(Node* node, Node*, const char* propertyName, const BlendFunc&, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "Blendmode");
}

void NodeLoader::onHandlePropTypeFntFile(Node* node, Node*, const char* propertyName, const char*, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "FntFile");
}

void NodeLoader::onHandlePropTypeText(Node* node, Node*, const char* propertyName, const char*, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "Text");
}

void NodeLoader::onHandlePropTypeFontTTF(Node* node, Node*, const char* propertyName, const char*, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "FontTTF");
}

// Unlike a plain Integer, a labeled one is dropped when no derived loader takes it, and does not
// become a custom value.
void NodeLoader::onHandlePropTypeIntegerLabeled(Node* node, Node*, const char* propertyName, int, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "IntegerLabeled");
}

void NodeLoader::onHandlePropTypeBlock(Node* node, Node*, const char* propertyName, BlockData*, LayoutReader*)
{
    // Even a resolved selector is dropped here; MenuItemLoader takes the name "block" before it
    // gets this far.
    logUnexpectedProperty(node, propertyName, "Block");
}

void NodeLoader::onHandlePropTypeAnimation(Node* node, Node*, const char* propertyName, const AnimationName&,
                                           LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "Animation");
}

void NodeLoader::onHandlePropTypeCCBFile(Node* node, Node*, const char* propertyName, Node*, LayoutReader*)
{
    // The nested root is not attached to the node, so a loader that wants it in the tree must
    // override this.
    logUnexpectedProperty(node, propertyName, "CCBFile");
}

void NodeLoader::onHandlePropTypeString(Node*, Node*, const char* propertyName, const char* text, LayoutReader*)
{
    // The only text type that is kept; Text, FntFile and FontTTF values are logged and dropped.
    addCustomProperty(String::create(text), propertyName);
}

void NodeLoader::onHandlePropTypeBlockCCControl(Node* node, Node*, const char* propertyName, BlockControlData*,
                                                LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "BlockCCControl");
}

// Dropped when unclaimed, whereas a plain Float is kept as a custom value.
void NodeLoader::onHandlePropTypeFloatScale(Node* node, Node*, const char* propertyName, float, LayoutReader*)
{
    logUnexpectedProperty(node, propertyName, "FloatScale");
}

void NodeLoader::onHandlePropTypeFloatXY(Node* node, Node*, const char* propertyName, const Point& xy, LayoutReader*)
{
    if (named(propertyName, "skew")) {
        // Like the scale, the pair is split over two setters, x first and then y.
        node->setSkewX(xy.x);
        node->setSkewY(xy.y);
    } else {
        logUnexpectedProperty(node, propertyName, "FloatXY");
    }
}

}  // namespace engine
