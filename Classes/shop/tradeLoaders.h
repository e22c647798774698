// The layout loaders of the trade pages (merchant commission, trade cards, weaving), each
// registered under its class's name.
#pragma once

#include "framework/WKControlLoader.h"
#include "framework/WKPanelPageLoader.h"
#include "framework/WKSubViewLoader.h"
#include "widgets/WKListContainerLoader.h"

class WKWeipaiControlLoader : public WKControlLoader {
public:
    static WKWeipaiControlLoader* loader();
    // A new `WKWeipaiControl`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKWeipaiGoldControlLoader : public WKControlLoader {
public:
    static WKWeipaiGoldControlLoader* loader();
    // A new `WKWeipaiGoldControl`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKWeipaiPageLoader : public WKPanelPageLoader {
public:
    static WKWeipaiPageLoader* loader();
    // A new `WKWeipaiPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKShangduiControlLoader : public WKControlLoader {
public:
    static WKShangduiControlLoader* loader();
    // A new `WKShangduiControl`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKTongshangPageLoader : public WKPanelPageLoader {
public:
    static WKTongshangPageLoader* loader();
    // A new `WKTongshangPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKMakePicControlLoader : public WKControlLoader {
public:
    static WKMakePicControlLoader* loader();
    // A new `WKMakePicControl`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "ccb" makes the picker button (once) with that picker layout, "path" sets the pattern;
    // the rest go the control loader's way.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    // "scheme" sets the scheme and goes on to the generic handling; "have mark" sets the strip.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};

class WKMakerInfoListLoader : public WKListContainerLoader {
public:
    static WKMakerInfoListLoader* loader();
    // A new `WKMakerInfoList` that reads its rows with the loaders of the layout being read.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKMakerInfoCellLoader : public WKSubViewLoader {
public:
    static WKMakerInfoCellLoader* loader();
    // A new `WKMakerInfoCell`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKMakeEffectControlLoader : public WKControlLoader {
public:
    static WKMakeEffectControlLoader* loader();
    // A new `WKMakeEffectControl`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
