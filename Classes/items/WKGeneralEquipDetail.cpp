/*
 * Shows the attributes of one record in a sub-view read from a layout file. reloadData first
 * removes the sub-view of the previous record; a record with "storeid" then gets the item layout
 * and loadAllProperty, and one without it gets the summary layout and calcAllProperty. Controls
 * are found by tag and filled with dictionaries through WKControlConfig. In the item layout, a new
 * value in the list with tag 300 runs changeValue, which fills a second set of controls for the
 * chosen row.
 */
#include "items/WKGeneralEquipDetail.h"

#include "core/keyPaths.h"
#include "core/numbers.h"
#include "framework/WKSubView.h"
#include "items/itemRecords.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

#include <string>

namespace {

// Gives null for a null view, a missing child or a child that is no WKControlConfig, so callers
// can skip a tag that a layout does not have.
WKControlConfig* boundChild(engine::Node* view, int tag)
{
    return dynamic_cast<WKControlConfig*>(view ? view->getChildByTag(tag) : nullptr);
}

WKSubView* readSubView(const char* layout)
{
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    // Gives up the count that new returned, leaving the Ref as the holder until the function ends.
    reader->release();
    return dynamic_cast<WKSubView*>(reader->readNodeGraphFromFile(layout));
}

// Bound controls take their data as a dictionary, so the number is wrapped as text beside its
// kind: kind "1", key "attribute" and value 250 become equiptype "1" and attribute "250".
void reloadLabel(engine::Node* view, int tag, const char* kind, const char* key, int64_t value)
{
    WKControlConfig* label = boundChild(view, tag);
    if (!label) return;
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(kind), "equiptype");
    data->setObject(engine::String::create(std::to_string(value)), key);
    label->reloadData(data);
}

}  // namespace

WKGeneralEquipDetail* WKGeneralEquipDetail::create()
{
    return engine::createAutoreleased<WKGeneralEquipDetail>(engine::Rect());
}

const char* WKGeneralEquipDetail::getClassName() const { return "WKGeneralEquipDetail"; }

WKSubView* WKGeneralEquipDetail::getPanel() const { return panel_; }
void WKGeneralEquipDetail::setPanel(WKSubView* view) { panel_ = view; }

bool WKGeneralEquipDetail::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    setFrameSize(rect.size);
    return true;
}

void WKGeneralEquipDetail::reloadData(engine::Dictionary* data)
{
    // The old sub-view goes before data is checked, so a null record leaves the control empty.
    if (panel_) {
        panel_->removeFromParent();
        setPanel(nullptr);
    }
    if (!data) return;
    if (data->objectForKey("storeid")) {
        if (WKSubView* view = readSubView(kItemLayout)) {
            // The panel is set before loadAllProperty because changeValue, which is registered
            // there, looks its controls up in panel_.
            setPanel(view);
            addChild(view);
            view->setAnchorPoint(engine::Point(0, 0));
            view->setPosition(engine::Point(0, 0));
            loadAllProperty(view, data);
        }
        setStringValue(engine::String::create(textForKey(data, "storeid")));
        return;
    }
    if (WKSubView* view = readSubView(kSummaryLayout)) {
        setPanel(view);
        addChild(view);
        view->setAnchorPoint(engine::Point(0, 0));
        view->setPosition(engine::Point(0, 20));
        calcAllProperty(view, data);
    }
}

engine::Node* WKGeneralEquipDetail::getChildByIndex(int)
{
    return panel_ ? panel_->getChildByTag(kTutorialTag) : nullptr;
}

int WKGeneralEquipDetail::calcBaoshiProperty(engine::Dictionary* item) { return clampToInt(gemBonusOf(item)); }

void WKGeneralEquipDetail::calcAllProperty(WKSubView* view, engine::Dictionary* general)
{
    // Totals in 64 bits: a handful of values of at most INT_MAX each cannot overflow them.
    int64_t main[6] = {0, 0, 0, 0, 0, 0};  // kinds 1..5; [5] the hit-point total
    // One total for each pair of kinds: 1 and 2, 3 and 4, 5 and 6.
    int64_t groups[3] = {0, 0, 0};
    if (engine::Array* items = arrayForKey(general, "equip")) {
        for (engine::Object* entry : *items) {
            auto* item = dynamic_cast<engine::Dictionary*>(entry);
            if (!item) continue;
            const int kind = integerForKey(item, "equiptype");
            if (kind >= 1 && kind <= 5) {
                // Hit points add up over kinds 1 to 5, while the attribute is assigned, so of two
                // items of one kind the later one shows.
                main[5] += integerForKey(item, "hp");
                main[kind - 1] = integerForKey(item, "attribute");
            } else if (kind == 6) {
                // The attribute of kind 6 counts as hit points and joins the same total.
                main[5] += integerForKey(item, "attribute");
            }
            if (kind >= 1 && kind <= 6) {
                // Integer division pairs the kinds: kind 3 gives 2 / 2 = 1 and kind 4 gives 3 / 2
                // = 1. The cast widens the sum before the gem bonus is added, so two large int
                // values cannot overflow it.
                groups[(kind - 1) / 2] += int64_t(integerForKey(item, "enchanting")) + calcBaoshiProperty(item);
            } else if (kind == 7) {
                groups[0] += integerForKey(item, "attribute_lea");
                groups[1] += integerForKey(item, "attribute_str");
                groups[2] += integerForKey(item, "attribute_int");
            }
        }
    }
    for (int j = 0; j < 6; ++j) {
        // Tags 101 to 106 show kinds "1" to "6"; the last one is the hit-point total.
        reloadLabel(view, 101 + j, std::to_string(j + 1).c_str(), "attribute", main[j]);
    }
    for (int k = 0; k < 3; ++k) {
        // Tags 200 to 202 are labelled with the first kind of their pair, "1", "3" and "5".
        reloadLabel(view, 200 + k, std::to_string(2 * k + 1).c_str(), "enchanting", groups[k]);
    }
}

void WKGeneralEquipDetail::loadAllProperty(WKSubView* view, engine::Dictionary* item)
{
    if (WKControlConfig* control = boundChild(view, 107)) control->reloadData(item);
    engine::Dictionary* completed = gemCompleted(item);
    for (int tag = 101; tag <= 110; ++tag) {
        if (WKControlConfig* control = boundChild(view, tag)) control->reloadData(completed);
    }
    engine::Node* list = view ? view->getChildByTag(kListTag) : nullptr;
    if (auto* control = dynamic_cast<engine::Control*>(list)) {
        if (dynamic_cast<WKControlConfig*>(list)) {
            const auto action = engine::selector<engine::ControlSelector>(&WKGeneralEquipDetail::changeValue);
            // Removing the action before adding it keeps a single registration when the same list
            // is loaded again.
            control->removeTargetWithActionForControlEvents(this, action, engine::kControlEventValueChanged);
            control->addTargetWithActionForControlEvents(this, action, engine::kControlEventValueChanged);
        }
    }
    // The list is loaded after the action is registered, so a value change sent during loading
    // already reaches changeValue.
    if (WKControlConfig* config = boundChild(view, kListTag)) config->reloadData(item);
}

void WKGeneralEquipDetail::changeValue(engine::Object*, unsigned)
{
    WKControlConfig* list = boundChild(panel_, kListTag);
    if (!list) return;
    engine::Ref<engine::Dictionary> row = list->getDictValue();
    if (!row) {
        // With no row chosen, a record holding just storeid "0" is loaded, so the controls do not
        // keep the values of the row chosen before.
        row = engine::Dictionary::create();
        row->setObject(engine::String::create("0"), "storeid");
    }
    engine::Dictionary* completed = gemCompleted(row);
    for (int tag = 201; tag <= 210; ++tag) {
        if (WKControlConfig* control = boundChild(panel_, tag)) control->reloadData(completed);
    }
}
