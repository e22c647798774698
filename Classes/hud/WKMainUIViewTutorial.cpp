// The tutorial's look-ups: the menu buttons by the names its scripts use, and the scene menu's
// buttons by index.
#include "hud/WKMainUIView.h"

#include "engine/base/Array.h"
#include "framework/WKButton.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "hud/mainUIViewParts.h"

#include <string>

using namespace mainUIViewParts;

namespace {

// Button `index` of a side menu; null beyond its buttons or without the menu.
WKButton* menuButton(engine::Array* buttons, int index)
{
    if (!buttons || index < 0 || static_cast<unsigned>(index) >= buttons->count()) return nullptr;
    return dynamic_cast<WKButton*>(buttons->objectAtIndex(static_cast<unsigned>(index)));
}

struct CellName {
    const char* name;
    bool military;  // else the internal-affairs menu
    int index;
};

// The names the tutorial's scripts use. The two tables differ on purpose: scripts enable
// military button 3 as "huicheng" but show or hide it as "renwu", and button 6 is "keji" to
// the one and "juntuan" to the other.
const CellName kEnableNames[] = {
    {"zhengzhan", true, 0}, {"shijie", true, 1}, {"nongtian", true, 2}, {"huicheng", true, 3},
    {"wujiang", true, 4},   {"baowu", true, 5},  {"keji", true, 6},     {"jingji", false, 0},
    {"renshi", false, 1},   {"renwu", false, 2}, {"yuanbao", false, 3}, {"yushi", false, 4},
};

const CellName kVisibleNames[] = {
    {"zhengzhan", true, 0}, {"shijie", true, 1}, {"nongtian", true, 2}, {"renwu", true, 3},
    {"wujiang", true, 4},   {"baowu", true, 5},  {"juntuan", true, 6},
};

// A side menu's backdrop and toggle go on or off together; the toggle is the one found.
WKButton* enableToggle(WKButton* backdrop, WKButton* toggle, bool enabled)
{
    if (backdrop) backdrop->setEnabled(enabled);
    if (toggle) toggle->setEnabled(enabled);
    return toggle;
}

template <size_t N>
const CellName* findCell(const CellName (&table)[N], const std::string& name)
{
    for (const CellName& row : table) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

}  // namespace

WKButton* WKMainUIView::cellButton(bool military, int index) const
{
    if (military) return militaryView_ ? menuButton(militaryView_->getButtonsArray(), index) : nullptr;
    return internalView_ ? menuButton(internalView_->getButtonsArray(), index) : nullptr;
}

engine::Node* WKMainUIView::setCellEnable(const std::string& name, bool enabled)
{
    if (name == "junshi") return enableToggle(militaryButtonBg_.get(), militaryButton_.get(), enabled);
    if (name == "neizheng") return enableToggle(internalButtonBg_.get(), internalButton_.get(), enabled);
    const CellName* cell = findCell(kEnableNames, name);
    WKButton* button = cell ? cellButton(cell->military, cell->index) : nullptr;
    if (button) button->setEnabled(enabled);
    return button;
}

engine::Node* WKMainUIView::setCellVisible(const std::string& name, bool visible)
{
    if (name == "junshi") {
        setVisibleIf(militaryButtonBg_.get(), visible);
        return militaryButtonBg_.get();
    }
    const CellName* cell = findCell(kVisibleNames, name);
    WKButton* button = cell ? cellButton(cell->military, cell->index) : nullptr;
    if (button) button->setVisible(visible);
    return button;
}

engine::Node* WKMainUIView::getMainButton(int index)
{
    if (index == 0) return mainButtonsButton_.get();
    return mainButtonsView_ ? mainButtonsView_->getButtonByIndex(index) : nullptr;
}
