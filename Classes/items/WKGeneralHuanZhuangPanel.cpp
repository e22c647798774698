/*
 * Fills the change-equipment popup and keeps its two halves in step: controls 101 to 111 show the
 * item in the slot, controls 201 to 211 the row picked in list 300. `reloadControls` hands the
 * record to panel, page and controls, then wires and fills the list; a later pick brings the
 * list's value-changed event to `changeValue`, which passes the picked row on. Both write the gem
 * sum into the record before handing it to these controls.
 */
#include "items/WKGeneralHuanZhuangPanel.h"

#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "items/itemRecords.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <string>

namespace {

// Null for a null view, a missing tag or a child that is no bound control, so callers can skip
// gaps in a layout.
WKControlConfig* boundChild(engine::Node* view, int tag)
{
    engine::Node* child = view ? view->getChildByTag(tag) : nullptr;
    return dynamic_cast<WKControlConfig*>(child);
}

void setGemSum(engine::Dictionary* record)
{
    record->setObject(engine::String::create(std::to_string(gemBonusOf(record))), "baoshival");
}

}  // namespace

WKGeneralHuanZhuangPanel* WKGeneralHuanZhuangPanel::create(const std::string& layout, engine::Dictionary* data,
                                                           bool isBaowu)
{
    auto* panel = new WKGeneralHuanZhuangPanel();
    if (!panel->init(layout, data)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    panel->setIsBaowu(isBaowu);
    return panel;
}

const char* WKGeneralHuanZhuangPanel::getClassName() const { return "WKGeneralHuanZhuangPanel"; }

void WKGeneralHuanZhuangPanel::show() { WKPanel::show(nullptr); }

void WKGeneralHuanZhuangPanel::reloadControls(engine::Dictionary* data)
{
    if (!data) return;
    // Holds the record for the whole method, since the setters below replace root data that may be
    // what keeps it alive.
    engine::Ref<engine::Dictionary> keep(data);
    WKInfoPanelPage* page = getContentView();
    setRootDict(data);
    if (page) page->setRootDict(data);
    WKDetailPanel::reloadControls(data);
    setGemSum(data);
    for (int tag = 101; tag <= 111; ++tag) {
        WKControlConfig* control = boundChild(page, tag);
        if (!control) continue;
        control->reloadData(data);
        // The second load brings "have_baoshi": "1" goes into the record itself when it has
        // "baoshidto"; otherwise `gemCompleted` supplies the dictionary and it is marked "0".
        if (data->objectForKey("baoshidto")) {
            data->setObject(engine::String::create("1"), "have_baoshi");
            control->reloadData(data);
        } else {
            engine::Dictionary* copy = gemCompleted(data);
            copy->setObject(engine::String::create("0"), "have_baoshi");
            control->reloadData(copy);
        }
    }
    engine::Node* list = page ? page->getChildByTag(kListTag) : nullptr;
    if (auto* control = dynamic_cast<engine::Control*>(list)) {
        if (dynamic_cast<WKControlConfig*>(list)) {
            const auto action = engine::selector<engine::ControlSelector>(&WKGeneralHuanZhuangPanel::changeValue);
            // Removing first keeps one registration however often the popup reloads.
            control->removeTargetWithActionForControlEvents(this, action, engine::kControlEventValueChanged);
            control->addTargetWithActionForControlEvents(this, action, engine::kControlEventValueChanged);
        }
    }
    // Filled after the wiring, so a value change sent during the load already reaches
    // `changeValue`.
    if (WKControlConfig* config = boundChild(page, kListTag)) config->reloadData(data);
}

void WKGeneralHuanZhuangPanel::changeValue(engine::Object*, unsigned)
{
    WKInfoPanelPage* page = getContentView();
    WKControlConfig* list = boundChild(page, kListTag);
    if (!list) return;
    engine::Ref<engine::Dictionary> row = list->getDictValue();
    if (!row) {
        row = engine::Dictionary::create();
        row->setObject(engine::String::create("0"), "storeid");
    }
    setGemSum(row);
    for (int tag = 201; tag <= 211; ++tag) {
        WKControlConfig* control = boundChild(page, tag);
        if (!control) continue;
        control->reloadData(row.get());
        control->reloadData(gemCompleted(row));
    }
}
