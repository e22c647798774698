/*
 * Supplies the list suites with fixture replies, a layout library, a page that counts its loads
 * and a recorder of control events. Replies and layouts come from the same fixture folder.
 * ListLayouts passes that folder to its base class together with a callback that fills the node
 * loader library, which ties the class names used in layouts to the loaders that build the nodes.
 */
#include "widgets/listTestSupport.h"

#include "framework/WKButtonLoader.h"
#include "framework/WKSubViewLoader.h"
#include "framework/WKViewLoader.h"
#include "generals/WKGeneralInfoCell.h"
#include "support/ReplyBuilder.h"
#include "widgets/WKHorizontalListContainerLoader.h"
#include "widgets/WKItemCellViewLoader.h"
#include "widgets/WKItemPicControlLoader.h"
#include "framework/WKLabelLoader.h"
#include "widgets/WKListContainerLoader.h"
#include "widgets/WKListControlLoader.h"
#include "widgets/WKValueLabelLoader.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LabelTTF.h"

namespace liststest {

namespace {

// The trailing slash is needed because replyFixture appends the name directly: "a.xml" becomes
// "widgets/lists/a.xml".
const char* const kFolder = "widgets/lists/";

// Overrides only the creation of the node, so everything else about reading a ProbePage is
// inherited from WKViewLoader.
class ProbePageLoader : public WKViewLoader {
public:
    static ProbePageLoader* loader()
    {
        auto* made = new ProbePageLoader();
        // Hands the creating reference to the autorelease pool; whoever wants to keep the loader
        // has to retain it.
        made->autorelease();
        return made;
    }
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return ProbePage::create(); }
};

}  // namespace

ProbePage* ProbePage::create()
{
    return engine::createAutoreleased<ProbePage>();
}

engine::Dictionary* replyFixture(const std::string& name) { return support::convertedFixture(kFolder + name); }

ListLayouts::ListLayouts(const support::Harness& harness)
    : FolderLayouts(harness, kFolder, [](engine::NodeLoaderLibrary* library) {
          // The string is the class name as a layout writes it, so it must match the layouts
          // exactly. A new node class in these layouts needs its own line here.
          library->registerNodeLoader("WKView", WKViewLoader::loader());
          library->registerNodeLoader("WKSubView", WKSubViewLoader::loader());
          library->registerNodeLoader("WKButton", WKButtonLoader::loader());
          library->registerNodeLoader("WKListContainer", WKListContainerLoader::loader());
          library->registerNodeLoader("WKHorizontalListContainer", WKHorizontalListContainerLoader::loader());
          library->registerNodeLoader("WKItemPicControl", WKItemPicControlLoader::loader());
          library->registerNodeLoader("WKItemCellView", WKItemCellViewLoader::loader());
          library->registerNodeLoader("WKListControl", WKListControlLoader::loader());
          library->registerNodeLoader("WKGeneralInfoCell", WKGeneralInfoCellLoader::loader());
          library->registerNodeLoader("ProbePage", ProbePageLoader::loader());
          library->registerNodeLoader("WKLabel", WKLabelLoader::loader());
          library->registerNodeLoader("WKValueLabel", WKValueLabelLoader::loader());
      })
{
}

// Walks the tree depth first and notes a label before the labels below it. With label A holding
// label B, followed by label C, the result is A, B, C. The root's own opacity is not included,
// even if it is a label, and a null root gives an empty list.
std::vector<int> labelOpacities(const engine::Node* root)
{
    std::vector<int> opacities;
    if (!root) return opacities;
    for (const engine::Node* child : root->getChildren()) {
        if (dynamic_cast<const engine::LabelTTF*>(child)) opacities.push_back(child->getDisplayedOpacity());
        const std::vector<int> below = labelOpacities(child);
        opacities.insert(opacities.end(), below.begin(), below.end());
    }
    return opacities;
}

EventRecorder* EventRecorder::create()
{
    return engine::createAutoreleased<EventRecorder>();
}

// Both lists grow together, so entry i of each belongs to the same event. Senders are stored as
// plain pointers and are not retained here, so a test must keep a sender alive if it wants to look
// through the pointer.
void EventRecorder::onEvent(engine::Object* sender, unsigned event)
{
    senders.push_back(sender);
    events.push_back(event);
}

// Static because the selector names only the method and carries no recorder. It has to be
// registered together with an EventRecorder as its target.
engine::ControlSelector EventRecorder::action()
{
    return engine::selector<engine::ControlSelector>(&EventRecorder::onEvent);
}

}  // namespace liststest
