/*
 * Turns the typed properties of a layout's button into setter calls on a `ControlButton`. Each
 * handler casts the node, matches the property name and passes what it doesn't recognise to
 * `ControlLoader`, which builds on `NodeLoader`. Per-state names such as "titleTTFSize|2" are
 * split by `stateOf`, where 0 means the name belongs to someone else. A layout hold spans the
 * load: it is taken in `createCCNode` or `loadCCNode` and given back in `onPropertiesApplied`, so
 * both ends have to run for a button.
 */
#include "engine/layout/ControlButtonLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/ui/ControlButton.h"

#include <cstring>
#include <string>

namespace engine {

namespace {

// "title|2" with the stem "title" gives the highlighted state; 0 when the name is not stem|1..3.
ControlState stateOf(const char* propertyName, const char* stem)
{
    size_t length = std::strlen(stem);
    // The '|' straight after the stem keeps stems that start alike apart: for "titleTTF|1" the
    // stem "title" finds 'T' at index 5 and gives 0, while the stem "titleTTF" matches.
    if (std::strncmp(propertyName, stem, length) != 0 || propertyName[length] != '|') return 0;
    const char digit = propertyName[length + 1];
    // The test for a missing digit comes first, so "title|" returns before the character past its
    // terminator is read; "title|12" fails on the '2' left over.
    if (digit == '\0' || propertyName[length + 2] != '\0') return 0;
    switch (digit) {
    case '1': return kControlStateNormal;
    case '2': return kControlStateHighlighted;
    case '3': return kControlStateDisabled;
    default: return 0;
    }
}

}  // namespace

ControlButtonLoader* ControlButtonLoader::loader()
{
    auto* made = new ControlButtonLoader();
    made->autorelease();
    return made;
}

Node* ControlButtonLoader::loadCCNode(Node* parent, LayoutReader* reader)
{
    // With null here, a button from a subclass's own `createCCNode` compares unequal below and
    // gets its hold there.
    madeHeld_ = nullptr;
    Node* node = ControlLoader::loadCCNode(parent, reader);
    // A button made by `createCCNode` below is held already; one a subclass made is held here.
    auto* button = layoutCast<ControlButton>(node);
    // Taking the hold once keeps it paired with the one `releaseLayout` in `onPropertiesApplied`.
    if (button && button != madeHeld_) button->holdLayout();
    // The pointer owns no reference, so it is not kept past this call.
    madeHeld_ = nullptr;
    return node;
}

void ControlButtonLoader::onPropertiesApplied(Node* node, LayoutReader* reader)
{
    // The hold ends before the base handler runs, so that handler gets a button this loader no
    // longer holds.
    if (auto* button = layoutCast<ControlButton>(node)) button->releaseLayout();
    ControlLoader::onPropertiesApplied(node, reader);
}

Node* ControlButtonLoader::createCCNode(Node*, LayoutReader*)
{
    // Held from before its `init`: its first layout waits for the read's properties.
    auto* button = new ControlButton();
    button->holdLayout();
    if (!button->init()) {
        // Not autoreleased yet, so the reference from `new` has to be given up by hand.
        button->release();
        return nullptr;
    }
    button->autorelease();
    madeHeld_ = button;
    return button;
}

void ControlButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                                                LayoutReader* reader)
{
    auto* button = layoutCast<ControlButton>(node);
    // "enabled" and "selected" miss here and are handled by `ControlLoader`.
    if (button && named(propertyName, "zoomOnTouchDown")) {
        button->setZoomOnTouchDown(flag);
    } else {
        ControlLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
    }
}

void ControlButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const char* propertyName, const char* text,
                                                 LayoutReader* reader)
{
    auto* button = layoutCast<ControlButton>(node);
    // A node that isn't a button gets state 0 without its property name being looked at, which
    // sends it to the base handler.
    ControlState state = button ? stateOf(propertyName, "title") : 0;
    if (state) {
        button->setTitleForState(text, state);
    } else {
        ControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}

void ControlButtonLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* propertyName,
                                                  const char* fontTTF, LayoutReader* reader)
{
    auto* button = layoutCast<ControlButton>(node);
    ControlState state = button ? stateOf(propertyName, "titleTTF") : 0;
    if (state) {
        button->setTitleTTFForState(fontTTF, state);
    } else {
        ControlLoader::onHandlePropTypeFontTTF(node, parent, propertyName, fontTTF, reader);
    }
}

void ControlButtonLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const char* propertyName, float number,
                                                     LayoutReader* reader)
{
    auto* button = layoutCast<ControlButton>(node);
    ControlState state = button ? stateOf(propertyName, "titleTTFSize") : 0;
    if (state) {
        button->setTitleTTFSizeForState(number, state);
    } else {
        ControlLoader::onHandlePropTypeFloatScale(node, parent, propertyName, number, reader);
    }
}

void ControlButtonLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName, const Point& point,
                                                LayoutReader* reader)
{
    auto* button = layoutCast<ControlButton>(node);
    if (button && named(propertyName, "labelAnchorPoint")) {
        button->setLabelAnchorPoint(point);
    } else {
        ControlLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
    }
}

void ControlButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName, const Size& size,
                                               LayoutReader* reader)
{
    auto* button = layoutCast<ControlButton>(node);
    // The spelling with one 'r' is the property's name in the layout, so correcting it here would
    // stop the match.
    if (button && named(propertyName, "preferedSize")) {
        button->setPreferredSize(size);
    } else {
        ControlLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
    }
}

void ControlButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName,
                                                      SpriteFrame* frame, LayoutReader* reader)
{
    auto* button = layoutCast<ControlButton>(node);
    ControlState state = button ? stateOf(propertyName, "backgroundSpriteFrame") : 0;
    if (state) {
        // A null frame ends here: the name was recognised, so no setter runs and the base isn't
        // asked either.
        if (frame) button->setBackgroundSpriteFrameForState(frame, state);
    } else {
        ControlLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    }
}

void ControlButtonLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName,
                                                 const Color3B& color, LayoutReader* reader)
{
    auto* button = layoutCast<ControlButton>(node);
    ControlState state = button ? stateOf(propertyName, "titleColor") : 0;
    if (state) {
        button->setTitleColorForState(color, state);
    } else {
        ControlLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
    }
}

}  // namespace engine
