// The activity-centre strip.
#include "events/WKActivityView.h"

#include "core/WKPlayerDataManager.h"
#include "events/WKActivityUnit.h"
#include "events/activityEntries.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

// Shows the current activities as a strip of units that scrolls sideways. loadInfo turns the
// player record into the entry array, and the table asks this view for the count and for each
// cell. A cell holds one WKActivityUnit, which is given a new type whenever the cell is reused.
// After a claim the unit calls loadInfo through its delegate pointer, which closes the circle.
WKActivityView* WKActivityView::create()
{
    return engine::createAutoreleased<WKActivityView>();
}

WKActivityView::WKActivityView() = default;
WKActivityView::~WKActivityView() = default;

const char* WKActivityView::getClassName() const
{
    return "WKActivityView";
}

bool WKActivityView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 360, 100))) return false;
    setColor(engine::Color3B(150, 0, 0));  // under the view's opacity 0: it does not show
    // The table does not exist yet, so this only fills the entries; the reloadData at the end of
    // init shows them.
    loadInfo();
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        background->setAnchorPoint(engine::Point(0.5f, 1));
        // With its anchor at the top centre, the picture hangs from the middle of the upper edge
        // of the 360 by 100 view.
        background->setPosition(engine::Point(180, 100));
        addChild(background);
    }
    // 330 wide, so three units of 110 fit side by side.
    engine::TableView* table = engine::TableView::create(this, engine::Size(330, 100));
    if (!table) return false;
    table->setDirection(engine::ScrollViewDirection::Horizontal);
    table->setPosition(engine::Point(20, -15));
    table->setDelegate(this);
    table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    table->setAlwaysScroll(true);
    addChild(table);
    // From here on loadInfo also reloads the table.
    setActivityTableView(table);
    table->reloadData();
    return true;
}

engine::Array* WKActivityView::getActivitysArray() const { return activitysArray_; }
void WKActivityView::setActivitysArray(engine::Array* entries) { activitysArray_ = entries; }
engine::TableView* WKActivityView::getActivityTableView() const { return activityTableView_; }
void WKActivityView::setActivityTableView(engine::TableView* table) { activityTableView_ = table; }

// The reload may reuse or drop the very unit that asked for it, so a unit calling this must hold a
// reference to itself.
void WKActivityView::loadInfo()
{
    setActivitysArray(activityStripEntries(WKPlayerDataManager::sharedInstance()->getPlayerInfo()));
    if (activityTableView_) activityTableView_->reloadData();
}

void WKActivityView::scrollViewDidScroll(engine::ScrollView*) {}

void WKActivityView::scrollViewDidZoom(engine::ScrollView*) {}

void WKActivityView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    engine::log("cell touched at index: %i", cell ? static_cast<int>(cell->getIdx()) : -1);
}

engine::Size WKActivityView::cellSizeForTable(engine::TableView*)
{
    return engine::Size(110, 100);
}

unsigned int WKActivityView::numberOfCellsInTableView(engine::TableView*)
{
    return activitysArray_ ? activitysArray_->count() : 0;
}

engine::TableViewCell* WKActivityView::tableCellAtIndex(engine::TableView* table, unsigned int index)
{
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = engine::TableViewCell::create();
        if (!cell) return nullptr;
        // Made once per cell and left at type 0; the type is set below, for new and reused cells
        // alike.
        if (WKActivityUnit* unit = WKActivityUnit::create()) {
            unit->setDelegateView(this);
            cell->addChild(unit, 0, kUnitTag);
        }
    }
    // Null when the unit could not be made; the cell is then returned empty.
    auto* unit = dynamic_cast<WKActivityUnit*>(cell->getChildByTag(kUnitTag));
    if (unit && activitysArray_ && index < activitysArray_->count()) {
        auto* text = dynamic_cast<engine::String*>(activitysArray_->objectAtIndex(index));
        unit->setActivityType(text ? text->intValue() : 0);
        unit->updateInfo();
    }
    return cell;
}
