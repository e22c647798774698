// The layout loaders of the trade pages (merchant commission, trade cards, weaving), each
// registered under its class's name.
#pragma once

#include "framework/WKControlLoader.h"
#include "framework/WKPanelPageLoader.h"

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
