// The layout loaders of the item and equipment screens, each registered under its class's name.
#pragma once

#include "framework/WKButtonLoader.h"
#include "framework/WKControlLoader.h"
#include "framework/WKPanelPageLoader.h"
#include "widgets/WKRadioOptionControl.h"
#include "framework/WKSubViewLoader.h"

// Supplies only the node for its page. The page's layout properties are applied by the handlers
// inherited from WKPanelPageLoader, so a property which that base does not handle needs a handler
// declared here.
class WKGeneralEquipPageLoader : public WKPanelPageLoader {
public:
    // Static because registration has no loader yet to call it on. The classes below repeat the
    // pattern, each returning its own type.
    static WKGeneralEquipPageLoader* loader();
    // Reached through the base loader when a layout names the class, so the signature has to match
    // the base exactly; `override` turns a mismatch into a compile error instead of a method that
    // is silently passed over.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Built on the control loader, not the page loader. The node made here has to accept what
// WKControlLoader's handlers set on it, so changing the base and changing the node's type go
// together.
class WKGeneralEquipPanelLoader : public WKControlLoader {
public:
    static WKGeneralEquipPanelLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// The integer "type" sets the slot's kind; other integers go to the engine's loader.
class WKGeneralEquipPositionLoader : public WKControlLoader {
public:
    static WKGeneralEquipPositionLoader* loader();
    // The node made here is the one later handed to onHandlePropTypeInteger, so the slot exists
    // before its kind is known and has to stand being without one until "type" arrives.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // Integer properties of the slot arrive here one at a time with only their name to tell them
    // apart. A further integer property gets its own name test, placed before the hand-over to the
    // engine's loader.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};

class WKGeneralEquipDetailLoader : public WKControlLoader {
public:
    static WKGeneralEquipDetailLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Takes the button loader as base so that the button properties a layout sets keep being handled
// by inherited code; only the class of the created button differs.
class WKGoldEnchantSwitchButtonLoader : public WKButtonLoader {
public:
    static WKGoldEnchantSwitchButtonLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKGemPoolsLoader : public WKControlLoader {
public:
    static WKGemPoolsLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKUpgradeEquipPageLoader : public WKPanelPageLoader {
public:
    static WKUpgradeEquipPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// A sub-view loader, while WKUpgradeEquipPageLoader above is a page loader: the two nodes take
// different inherited property handlers and cannot share one entry.
class WKUpgradeEquipYouViewLoader : public WKSubViewLoader {
public:
    static WKUpgradeEquipYouViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKJunxiekuPageLoader : public WKPanelPageLoader {
public:
    static WKJunxiekuPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Differs from WKJunxieItemViewLoader below in its base as well as its name: this one makes a
// control, that one a sub-view. A layout has to name the one whose properties it sets.
class WKJunxieItemLoader : public WKControlLoader {
public:
    static WKJunxieItemLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKJunxieItemViewLoader : public WKSubViewLoader {
public:
    static WKJunxieItemViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKJunxieDetailControlLoader : public WKControlLoader {
public:
    static WKJunxieDetailControlLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKTiejiangpuPageLoader : public WKPanelPageLoader {
public:
    static WKTiejiangpuPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Despite the "View" in its name this derives from the page loader, as do WKRonghuaViewLoader and
// WKLianhuaViewLoader, so its layout is read with page properties and not with those of
// WKSubViewLoader.
class WKMohuaViewLoader : public WKPanelPageLoader {
public:
    static WKMohuaViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKRonghuaViewLoader : public WKPanelPageLoader {
public:
    static WKRonghuaViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKLianhuaViewLoader : public WKPanelPageLoader {
public:
    static WKLianhuaViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// A control loader, unlike WKLianhuaViewLoader, whose name it nearly shares.
class WKLianhuaCishuControlLoader : public WKControlLoader {
public:
    static WKLianhuaCishuControlLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// The integer "scheme" sets the list's scheme; other integers go to the engine's loader.
class WKWupinListLoader : public WKControlLoader {
public:
    static WKWupinListLoader* loader();
    // The list is created before its "scheme" has been read, so creation cannot depend on the
    // scheme.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // Same pattern as the slot loader's handler: one name is taken here and the rest must be
    // passed on, or the list would lose the integer properties that the engine's loader sets.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};

class WKCangkuPageLoader : public WKPanelPageLoader {
public:
    static WKCangkuPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKItemDetailViewLoader : public WKSubViewLoader {
public:
    static WKItemDetailViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// This and the next two loaders have the same shape but stay separate, because a loader is found
// by class name and its createCCNode makes one class of node.
class WKCangkuYou1ViewLoader : public WKSubViewLoader {
public:
    static WKCangkuYou1ViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKCangkuYou2ViewLoader : public WKSubViewLoader {
public:
    static WKCangkuYou2ViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKCangkuYou3ViewLoader : public WKSubViewLoader {
public:
    static WKCangkuYou3ViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// The second button loader here, after WKGoldEnchantSwitchButtonLoader, with the same split: own
// node, inherited button properties.
class WKBindStatusButtonLoader : public WKButtonLoader {
public:
    static WKBindStatusButtonLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKDushiPageLoader : public WKPanelPageLoader {
public:
    static WKDushiPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKDushiViewLoader : public WKSubViewLoader {
public:
    static WKDushiViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKJinglianPageLoader : public WKPanelPageLoader {
public:
    static WKJinglianPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Its base comes from the radio option widget's header, so radio option properties are handled
// before any general ones and this class adds only the node to create.
class WKYushiOptionControlLoader : public WKRadioOptionControlLoader {
public:
    static WKYushiOptionControlLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
