// The layout loader of animated text lines: "key color" gives the colour groups; everything
// else goes to the value label's loader.
#pragma once

#include "widgets/WKValueLabelLoader.h"

class WKAnimationTextLoader : public WKValueLabelLoader {
public:
    static WKAnimationTextLoader* loader();

    // A new `WKAnimationText`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "key color": groups split at "#", each group's numbers at ",", appended to the line's
    // colour groups.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
};
