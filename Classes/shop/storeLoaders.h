// The layout loaders of the recharge, exchange-code, market and privilege pages, each
// registered under its class's name.
#pragma once

#include "framework/WKControlLoader.h"
#include "framework/WKPanelPageLoader.h"
#include "framework/WKSubViewLoader.h"
#include "widgets/WKHorizontalListContainerLoader.h"

// Only the choice of node is replaced here; how the layout's properties are applied comes from the
// base loader, as for the other classes below.
class WKChongzhiControlLoader : public WKControlLoader {
public:
    static WKChongzhiControlLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Built on the sub-view loader rather than the control loader, so the cell's properties go through
// the sub-view handling.
class WKChongzhiVipInfoCellLoader : public WKSubViewLoader {
public:
    static WKChongzhiVipInfoCellLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Shares its base with the other page loaders in this header, so a change to WKPanelPageLoader
// reaches them all.
class WKFoodTradePageLoader : public WKPanelPageLoader {
public:
    static WKFoodTradePageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKDuiHuanMaPageLoader : public WKPanelPageLoader {
public:
    static WKDuiHuanMaPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKJishiPageLoader : public WKPanelPageLoader {
public:
    static WKJishiPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKWanJiaTeQuanPageLoader : public WKPanelPageLoader {
public:
    static WKWanJiaTeQuanPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// The horizontal list base supplies the property handling; the override is needed both to make the
// right list type and to pass on the loader library.
class WKJadeListLoader : public WKHorizontalListContainerLoader {
public:
    static WKJadeListLoader* loader();
    // A new `WKJadeList` that reads its cells with the loaders of the layout being read.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// The jade page uses the panel page handling, separate from the list loader above, which makes the
// strip only.
class WKJadeTradePageLoader : public WKPanelPageLoader {
public:
    static WKJadeTradePageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
