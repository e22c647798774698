/*
 * Gives the layout reader one loader per node class. A static loader() hands out an autoreleased
 * loader, and that loader's createCCNode makes the node through the class's own create(). Integer
 * properties arrive separately, with a node that is already made: two loaders pick out one name
 * each, "type" for WKGeneralEquipPosition and "scheme" for WKWupinList, and leave the rest to
 * WKControlLoader. The functions here keep nothing between calls.
 */
#include "items/itemLoaders.h"

#include "items/WKCangkuPage.h"
#include "items/WKGemPools.h"
#include "items/WKJadePages.h"
#include "items/WKHuanJunxiePanel.h"
#include "items/WKJunxiekuPage.h"
#include "items/WKTiejiangpuPage.h"
#include "items/WKWupinList.h"
#include "items/WKGeneralEquipDetail.h"
#include "items/WKGeneralEquipPage.h"
#include "items/WKGeneralEquipPanel.h"
#include "items/WKGoldEnchantSwitchButton.h"
#include "items/WKUpgradeEquipPage.h"

#include <cstring>

// The new loader's one reference is handed to the autorelease pool, so a caller that needs the
// loader for longer has to retain it. Every loader() below works the same way.
WKGeneralEquipPageLoader* WKGeneralEquipPageLoader::loader()
{
    auto* made = new WKGeneralEquipPageLoader();
    made->autorelease();
    return made;
}

// Parent and reader are left unnamed because neither is used: the node is returned without being
// attached to the parent, which remains the caller's task. Whatever create() returns is passed on
// as it is.
engine::Node* WKGeneralEquipPageLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKGeneralEquipPage::create(); }

WKGeneralEquipPanelLoader* WKGeneralEquipPanelLoader::loader()
{
    auto* made = new WKGeneralEquipPanelLoader();
    made->autorelease();
    return made;
}

engine::Node* WKGeneralEquipPanelLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKGeneralEquipPanel::create(); }

WKGeneralEquipPositionLoader* WKGeneralEquipPositionLoader::loader()
{
    auto* made = new WKGeneralEquipPositionLoader();
    made->autorelease();
    return made;
}

// create() takes no arguments, so the slot does not know its type yet; the number follows through
// onHandlePropTypeInteger.
engine::Node* WKGeneralEquipPositionLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKGeneralEquipPosition::create(); }

WKGeneralEquipDetailLoader* WKGeneralEquipDetailLoader::loader()
{
    auto* made = new WKGeneralEquipDetailLoader();
    made->autorelease();
    return made;
}

engine::Node* WKGeneralEquipDetailLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKGeneralEquipDetail::create(); }

WKGoldEnchantSwitchButtonLoader* WKGoldEnchantSwitchButtonLoader::loader()
{
    auto* made = new WKGoldEnchantSwitchButtonLoader();
    made->autorelease();
    return made;
}

engine::Node* WKGoldEnchantSwitchButtonLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKGoldEnchantSwitchButton::create(); }

WKGemPoolsLoader* WKGemPoolsLoader::loader()
{
    auto* made = new WKGemPoolsLoader();
    made->autorelease();
    return made;
}

engine::Node* WKGemPoolsLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKGemPools::create(); }

WKUpgradeEquipPageLoader* WKUpgradeEquipPageLoader::loader()
{
    auto* made = new WKUpgradeEquipPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKUpgradeEquipPageLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKUpgradeEquipPage::create(); }

WKUpgradeEquipYouViewLoader* WKUpgradeEquipYouViewLoader::loader()
{
    auto* made = new WKUpgradeEquipYouViewLoader();
    made->autorelease();
    return made;
}

// The view needs a loader of its own for its overrides of reloadControls and controlAction to take
// effect. A plain WKSubView in its place would run the inherited ones.
engine::Node* WKUpgradeEquipYouViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKUpgradeEquipYouView::create(); }

void WKGeneralEquipPositionLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                           const char* propertyName, int number,
                                                           engine::LayoutReader* reader)
{
    // The node arrives as the base type. The cast yields null for anything but a slot, and the
    // test of slot below then skips the name comparison.
    auto* slot = dynamic_cast<WKGeneralEquipPosition*>(node);
    // The name has to match exactly, including case. A layout value of 3 for "type" ends in
    // setType(3), and the return keeps the inherited handler from seeing a property already dealt
    // with.
    if (slot && std::strcmp(propertyName, "type") == 0) {
        slot->setType(number);
        return;
    }
    // Names not taken above must still reach the inherited handler, or the integer settings it
    // knows would be lost for slots. A "type" on some other kind of node goes this way too.
    WKControlLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}

WKJunxiekuPageLoader* WKJunxiekuPageLoader::loader()
{
    auto* made = new WKJunxiekuPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKJunxiekuPageLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKJunxiekuPage::create(); }

WKJunxieItemLoader* WKJunxieItemLoader::loader()
{
    auto* made = new WKJunxieItemLoader();
    made->autorelease();
    return made;
}

engine::Node* WKJunxieItemLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKJunxieItem::create(); }

WKJunxieItemViewLoader* WKJunxieItemViewLoader::loader()
{
    auto* made = new WKJunxieItemViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKJunxieItemViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKJunxieItemView::create(); }

WKJunxieDetailControlLoader* WKJunxieDetailControlLoader::loader()
{
    auto* made = new WKJunxieDetailControlLoader();
    made->autorelease();
    return made;
}

// Several classes here have names that start alike. Since createCCNode returns engine::Node*, the
// compiler accepts the create() of the wrong one, so compare the class name with the loader's when
// copying such a pair.
engine::Node* WKJunxieDetailControlLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKJunxieDetailControl::create(); }

WKTiejiangpuPageLoader* WKTiejiangpuPageLoader::loader()
{
    auto* made = new WKTiejiangpuPageLoader();
    made->autorelease();
    return made;
}

// The node has to be this very class or one derived from it. WKWupinList::selectTech finds the
// page with a dynamic_cast two parents above the list, and with another class there it would skip
// the item view.
engine::Node* WKTiejiangpuPageLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKTiejiangpuPage::create(); }

WKMohuaViewLoader* WKMohuaViewLoader::loader()
{
    auto* made = new WKMohuaViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKMohuaViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKMohuaView::create(); }

WKRonghuaViewLoader* WKRonghuaViewLoader::loader()
{
    auto* made = new WKRonghuaViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKRonghuaViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKRonghuaView::create(); }

WKLianhuaViewLoader* WKLianhuaViewLoader::loader()
{
    auto* made = new WKLianhuaViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKLianhuaViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKLianhuaView::create(); }

WKLianhuaCishuControlLoader* WKLianhuaCishuControlLoader::loader()
{
    auto* made = new WKLianhuaCishuControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKLianhuaCishuControlLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKLianhuaCishuControl::create(); }

WKWupinListLoader* WKWupinListLoader::loader()
{
    auto* made = new WKWupinListLoader();
    made->autorelease();
    return made;
}

// The scheme is not known yet while create() runs. The list does not need it by then: its init
// only builds an empty scroll view and the arrow, and the scheme matters once rows are loaded.
engine::Node* WKWupinListLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKWupinList::create(); }

void WKWupinListLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                int number, engine::LayoutReader* reader)
{
    auto* list = dynamic_cast<WKWupinList*>(node);
    // setScheme only stores the number, and reloadData and selectTech read it later. With "scheme"
    // 1 nothing changes at once, but the next rebuild starts from the first row and choosing an
    // item writes its "ronghua" flag. Any integer is accepted here; without the property the list
    // stays at 0.
    if (list && std::strcmp(propertyName, "scheme") == 0) {
        list->setScheme(number);
        return;
    }
    // Reached by a list with any other property name and by a node that is no list, even when the
    // name is "scheme".
    WKControlLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}

WKCangkuPageLoader* WKCangkuPageLoader::loader()
{
    auto* made = new WKCangkuPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKCangkuPageLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKCangkuPage::create(); }

WKItemDetailViewLoader* WKItemDetailViewLoader::loader()
{
    auto* made = new WKItemDetailViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKItemDetailViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKItemDetailView::create(); }

WKCangkuYou1ViewLoader* WKCangkuYou1ViewLoader::loader()
{
    auto* made = new WKCangkuYou1ViewLoader();
    made->autorelease();
    return made;
}

// This view and the next two differ by a single digit in their names. A swapped create() would
// still compile and show up only as the wrong view on screen.
engine::Node* WKCangkuYou1ViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKCangkuYou1View::create(); }

WKCangkuYou2ViewLoader* WKCangkuYou2ViewLoader::loader()
{
    auto* made = new WKCangkuYou2ViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKCangkuYou2ViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKCangkuYou2View::create(); }

WKCangkuYou3ViewLoader* WKCangkuYou3ViewLoader::loader()
{
    auto* made = new WKCangkuYou3ViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKCangkuYou3ViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKCangkuYou3View::create(); }

WKBindStatusButtonLoader* WKBindStatusButtonLoader::loader()
{
    auto* made = new WKBindStatusButtonLoader();
    made->autorelease();
    return made;
}

engine::Node* WKBindStatusButtonLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKBindStatusButton::create(); }

WKDushiPageLoader* WKDushiPageLoader::loader()
{
    auto* made = new WKDushiPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKDushiPageLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKDushiPage::create(); }

WKDushiViewLoader* WKDushiViewLoader::loader()
{
    auto* made = new WKDushiViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKDushiViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKDushiView::create(); }

WKJinglianPageLoader* WKJinglianPageLoader::loader()
{
    auto* made = new WKJinglianPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKJinglianPageLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKJinglianPage::create(); }

// A further node class needs the same pair: a loader() that autoreleases what it makes, and a
// createCCNode that returns the class's own create(). An integer property of its own also takes an
// onHandlePropTypeInteger that ends in the inherited call, as for WKWupinList.
WKYushiOptionControlLoader* WKYushiOptionControlLoader::loader()
{
    auto* made = new WKYushiOptionControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKYushiOptionControlLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKYushiOptionControl::create(); }
