// Loads "WKItemPicControl": its checks and texts, then the control loader's path.
#pragma once

#include "framework/WKControlLoader.h"

class WKItemPicControlLoader : public WKControlLoader {
public:
    static WKItemPicControlLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "touch enabled", "show baoshi", "is general"; others the binding part, else the base.
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
    // "path", "pic path", "scaleValue", "background" (shown at once); others the base path.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
};
