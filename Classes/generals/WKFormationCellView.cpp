// The formation request of a layout's formation cell.
#include "generals/WKFormationCellView.h"

#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/plainIds.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <cstring>

// Turns a tap on the layout's button into a server request, and the answer back into an event on
// the same button. reloadControls binds the touch-up handler, which takes the formation id from
// the root data and starts the request; __requestDidFinish recognises the answer by its tag. The
// id is not stored here, so each tap reads the root data as it stands at that moment.
WKFormationCellView* WKFormationCellView::create()
{
    return engine::createAutoreleased<WKFormationCellView>();
}

const char* WKFormationCellView::getClassName() const { return "WKFormationCellView"; }

void WKFormationCellView::reloadControls(engine::Dictionary* data)
{
    if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kButtonTag))) {
        const auto action = engine::selector<engine::ControlSelector>(&WKFormationCellView::selectFormationForEvents);
        // Removing the binding first keeps it single when the controls are reloaded; otherwise one
        // tap could send the request twice.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
    WKSubView::reloadControls(data);
}

void WKFormationCellView::selectFormationForEvents(engine::Object* sender, unsigned) { selectFormation(sender); }

void WKFormationCellView::selectFormation(engine::Object*)
{
    engine::Dictionary* root = getRootDict();
    if (!root) return;
    engine::String* id = valueForKeyPath(root, "formationdto.formationid");
    if (!id || id->getString().empty()) {
        engine::log("formation cell: no formation to ask for (%s)", "formationdto.formationid");
        return;
    }
    engine::String* plainId = plainIdText(id, "formation id");
    if (!plainId) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(plainId, "formationId");
    startRequest(kFormationTag, "general", "getFormation", parameters);
}

void WKFormationCellView::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // A null and an empty error both mean success, and the null test on the tag must come before
    // strcmp. A matching answer ends here even when the button is absent, so the base class does
    // not see it.
    if ((!error || !*error) && tag && std::strcmp(tag, kFormationTag) == 0) {
        if (auto* button = dynamic_cast<engine::Control*>(getChildByTag(kButtonTag)))
            button->sendActionsForControlEvents(engine::kControlEventValueChanged);
        return;
    }
    WKSubView::__requestDidFinish(tag, data, error);
}

WKFormationCellViewLoader* WKFormationCellViewLoader::loader()
{
    auto* made = new WKFormationCellViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKFormationCellViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKFormationCellView::create();
}
