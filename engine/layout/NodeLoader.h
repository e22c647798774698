// The base of every layout loader: creates the node of a class and applies its properties, one
// handler per property type. Derived loaders handle their own names and pass every other one to
// their base's handler, down to this one.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {

class Dictionary;
class LayoutReader;
class Node;
class SpriteFrame;
class Texture2D;

// Values of the property types that carry more than one field.
struct FloatVar {
    float value = 0;
    float variance = 0;
};

struct Color4FVar {
    Color4F color;
    Color4F variance;
};

struct FlipXY {
    bool x = false;
    bool y = false;
};

struct AnimationName {
    std::string file;  // the animation file, a path
    std::string name;
};

// A resolved menu-item selector and its target (not retained).
struct BlockData {
    MenuSelector selector = nullptr;
    Object* target = nullptr;
};

// A resolved control selector, its target (not retained) and the control-event mask.
struct BlockControlData {
    ControlSelector selector = nullptr;
    Object* target = nullptr;
    unsigned controlEvents = 0;
};

// Every handler gets (node, parent, property name, value, reader); `parent` is null for a file's
// root. Values arrive converted: positions and sizes against the parent's content size (the root
// container size for a root), scales and font sizes by the resolution scale, sprite frames,
// textures and nested files loaded (null when missing), selectors resolved (null when not).
//
// The base handlers know the node names (visible, position, contentSize, anchorPoint, scale,
// rotation, rotationX, rotationY, skew, tag, ignoreAnchorPointForPosition). An unknown name of an
// Integer, Float, Check or String property becomes a custom value of the node being read; an
// unknown name of any other type is logged and dropped. Every base handler accepts any name.
class NodeLoader : public Object {
public:
    static NodeLoader* loader();

    NodeLoader();
    ~NodeLoader() override;

    // Makes the node through `createCCNode`.
    virtual Node* loadCCNode(Node* parent, LayoutReader* reader);
    // A new autoreleased node of the loader's class; null fails the read. The base: `Node::create()`.
    virtual Node* createCCNode(Node* parent, LayoutReader* reader);
    // Told once the properties of a node this loader made (regular, then custom) are all applied,
    // before its member variable, custom values and children; also when the read stops among
    // them. The base does nothing.
    virtual void onPropertiesApplied(Node* node, LayoutReader* reader);

    // The custom values collected for the node being read (name to Integer, Double, Bool or
    // String), in file order; null before the first one. They belong to that one node: the
    // reader starts a new collection for every node.
    Dictionary* getCustomProperties() const;

    virtual void onHandlePropTypePosition(Node* node, Node* parent, const char* propertyName, const Point& position,
                                          LayoutReader* reader);
    virtual void onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName, const Size& size,
                                      LayoutReader* reader);
    virtual void onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName, const Point& point,
                                       LayoutReader* reader);
    virtual void onHandlePropTypePointLock(Node* node, Node* parent, const char* propertyName, const Point& point,
                                           LayoutReader* reader);
    // x and y scale.
    virtual void onHandlePropTypeScaleLock(Node* node, Node* parent, const char* propertyName, const Point& scale,
                                           LayoutReader* reader);
    virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const char* propertyName, float degrees,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const char* propertyName, int number,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName, float number,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeFloatVar(Node* node, Node* parent, const char* propertyName, const FloatVar& value,
                                          LayoutReader* reader);
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                                       LayoutReader* reader);
    // Null when the frame could not be found.
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName, SpriteFrame* frame,
                                             LayoutReader* reader);
    // Null for "" or a picture that could not be loaded.
    virtual void onHandlePropTypeTexture(Node* node, Node* parent, const char* propertyName, Texture2D* texture,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeColor4FVar(Node* node, Node* parent, const char* propertyName,
                                            const Color4FVar& color, LayoutReader* reader);
    virtual void onHandlePropTypeFlip(Node* node, Node* parent, const char* propertyName, const FlipXY& flip,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName,
                                           const BlendFunc& blendFunc, LayoutReader* reader);
    virtual void onHandlePropTypeFntFile(Node* node, Node* parent, const char* propertyName, const char* fntFile,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeText(Node* node, Node* parent, const char* propertyName, const char* text,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* propertyName, const char* fontTTF,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* propertyName, int number,
                                                LayoutReader* reader);
    // Null when the selector was not resolved (or had no target).
    virtual void onHandlePropTypeBlock(Node* node, Node* parent, const char* propertyName, BlockData* block,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeAnimation(Node* node, Node* parent, const char* propertyName,
                                           const AnimationName& animation, LayoutReader* reader);
    // The root of the nested file, already read; null for "".
    virtual void onHandlePropTypeCCBFile(Node* node, Node* parent, const char* propertyName, Node* fileNode,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeString(Node* node, Node* parent, const char* propertyName, const char* text,
                                        LayoutReader* reader);
    // Null when the selector was not resolved (or had no target).
    virtual void onHandlePropTypeBlockCCControl(Node* node, Node* parent, const char* propertyName,
                                                BlockControlData* block, LayoutReader* reader);
    virtual void onHandlePropTypeFloatScale(Node* node, Node* parent, const char* propertyName, float number,
                                            LayoutReader* reader);
    // The x and y of a two-float property ("skew": skewX and skewY).
    virtual void onHandlePropTypeFloatXY(Node* node, Node* parent, const char* propertyName, const Point& xy,
                                         LayoutReader* reader);

protected:
    // Property names are short and most differ early: compared here, without a call.
    static bool named(const char* propertyName, const char* expected)
    {
        while (*propertyName == *expected) {
            if (*propertyName == '\0') return true;
            ++propertyName;
            ++expected;
        }
        return false;
    }
    // The one log line for a property no handler took.
    void logUnexpectedProperty(Node* node, const char* propertyName, const char* typeName) const;
    void addCustomProperty(Object* value, const char* propertyName);

private:
    friend class LayoutReader;
    Ref<Dictionary> customProperties_;
};

}  // namespace engine
