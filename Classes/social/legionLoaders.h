// The layout loaders of the legion pages, each registered under its class's name.
#pragma once

#include "framework/WKControlLoader.h"
#include "framework/WKPanelPageLoader.h"
#include "framework/WKSubViewLoader.h"
#include "widgets/WKControlSliderLoader.h"

// Overrides node creation alone; whatever else a panel page's loading involves comes from the base
// loader. The other classes here are built the same way, each on the base that goes with its kind
// of node.
class WKLegionListPageLoader : public WKPanelPageLoader {
public:
    static WKLegionListPageLoader* loader();
    // A new `WKLegionListPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Based on the control loader, because the list is a control placed in a layout and not a page.
class WKLegionListLoader : public WKControlLoader {
public:
    static WKLegionListLoader* loader();
    // A new `WKLegionList`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Shares its base with the list, apply and tech page loaders, so a change in WKPanelPageLoader
// reaches all four.
class WKLegionMemberPageLoader : public WKPanelPageLoader {
public:
    static WKLegionMemberPageLoader* loader();
    // A new `WKLegionMemberPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKLegionApplyPageLoader : public WKPanelPageLoader {
public:
    static WKLegionApplyPageLoader* loader();
    // A new `WKLegionApplyPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKLegionTechPageLoader : public WKPanelPageLoader {
public:
    static WKLegionTechPageLoader* loader();
    // A new `WKLegionTechPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Based on the sub view loader, unlike the tech page's own loader above.
class WKLegionTechYouViewLoader : public WKSubViewLoader {
public:
    static WKLegionTechYouViewLoader* loader();
    // A new `WKLegionTechYouView`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// The slider loader is the base here, so slider handling is inherited and only the created class
// changes.
class WKLegionDonationSliderLoader : public WKControlSliderLoader {
public:
    // Returns the derived type, so a caller can use the loader without a cast.
    static WKLegionDonationSliderLoader* loader();
    // A new `WKLegionDonationSlider`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
