// The layout loader of sub-views, and the base of the feature sub-view loaders: string and
// check properties reach the node's binding part before the colour-layer loader.
#pragma once

#include "framework/WKViewLoader.h"

class WKSubViewLoader : public WKViewLoader {
public:
    static WKSubViewLoader* loader();

    // A new `WKSubView`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;

    // "Controls Need Reload" (a comma list) becomes a sub-view's reload list; on any other
    // bound node it is dropped. Other names: the binding part first, else the base loader.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
    // "Hidden" shows a sub-view for 0 and hides it otherwise. On a bound node that is not a
    // sub-view every integer property is dropped; the binding part is never offered one.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
