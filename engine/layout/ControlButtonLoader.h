// Loads "CCControlButton": per-state titles, fonts, sizes, colours and backgrounds ("|1" normal,
// "|2" highlighted, "|3" disabled), the label anchor, the preferred size ("preferedSize") and
// zoom on touch down.
#pragma once

#include "engine/layout/ControlLoader.h"

namespace engine {

class ControlButtonLoader : public ControlLoader {
public:
    static ControlButtonLoader* loader();

    // A button made here is laid out once, after its properties, not after each of them.
    Node* loadCCNode(Node* parent, LayoutReader* reader) override;
    void onPropertiesApplied(Node* node, LayoutReader* reader) override;
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                               LayoutReader* reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, const char* propertyName, const char* text,
                                LayoutReader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* propertyName, const char* fontTTF,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const char* propertyName, float number,
                                    LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName, const Point& point,
                               LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName, const Size& size,
                              LayoutReader* reader) override;
    // A missing frame changes nothing.
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                LayoutReader* reader) override;

private:
    Node* madeHeld_ = nullptr;  // the button `createCCNode` made held, during one `loadCCNode`
};

}  // namespace engine
