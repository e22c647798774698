// The banquet party row: its nation frame and the banquet kind mark.
#include "events/WKYanxiInfoCell.h"

#include "core/textHelpers.h"
#include "framework/WKButton.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <string>

WKYanxiInfoCell* WKYanxiInfoCell::create()
{
    return engine::createAutoreleased<WKYanxiInfoCell>();
}

const char* WKYanxiInfoCell::getClassName() const
{
    return "WKYanxiInfoCell";
}

void WKYanxiInfoCell::reloadControls(engine::Dictionary* row)
{
    if (row) {
        // The text is copied, so the tag stripping on the next line changes this copy and the row
        // keeps its "nation" as received.
        std::string nation = row->valueForKey("nation")->getString();
        stripHTMLTags(nation);
        // The comparison needs the bare name, hence the stripping first. A nation that is neither
        // of the two named, an empty one included, gets "wukuang".
        const char* frame = nation == "魏国" ? "weikuang" : nation == "蜀国" ? "shukuang" : "wukuang";
        // The caller's own dictionary gains "kuang", and it must be there before the rebind at the
        // end, which is given the same dictionary.
        row->setObject(engine::String::create(frame), "kuang");
    }
    if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kButtonTag))) {
        const auto action = engine::selector<engine::ControlSelector>(&WKYanxiInfoCell::addTapped);
        // A cell can be rebound many times. Taking the action off before adding it keeps one
        // registration, so one tap runs addTapped once.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
    WKSubView::reloadControls(row);
}

void WKYanxiInfoCell::addTapped(engine::Object* sender, unsigned)
{
    engine::Dictionary* value = getDictValue();
    const std::string type = value ? value->valueForKey("type")->getString() : std::string();
    if (!type.empty()) {
        const bool ordinary = type == "普通宴会";
        // Any non-empty type other than the ordinary one shows the gold mark; with no row or an
        // empty type neither mark changes.
        if (engine::Node* mark = getChildByTag(ordinary ? kOrdinaryMarkTag : kGoldMarkTag)) mark->setVisible(true);
    }
    if (auto* button = dynamic_cast<engine::Control*>(sender)) {
        // The tap is passed on as a value-changed event of the same button, after the mark is
        // shown and even when the row has no type.
        button->sendActionsForControlEvents(engine::kControlEventValueChanged);
    }
}

WKYanxiInfoCellLoader* WKYanxiInfoCellLoader::loader()
{
    auto* made = new WKYanxiInfoCellLoader();
    made->autorelease();
    return made;
}

engine::Node* WKYanxiInfoCellLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKYanxiInfoCell::create();
}
