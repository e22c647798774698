// The layout loader of animation blocks: their frame times, picture stem, frame numbers and
// line tags; every other string goes to the control loader (the binding part first).
#pragma once

#include "framework/WKControlLoader.h"

class WKAnimationBlockLoader : public WKControlLoader {
public:
    static WKAnimationBlockLoader* loader();

    // A new `WKAnimationBlock`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "frame pic", "frame index" (split at ","), "text tag" (split at ",", each tag also a key
    // of the tag dictionary with "1").
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    // "frame time" and "block space time".
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName, float number,
                               engine::LayoutReader* reader) override;
};
