// The activity centre list.
#include "events/WKActivityPanel.h"

#include "core/WKPlayerDataManager.h"
#include "events/WKActivityCell.h"
#include "events/activityCommon.h"
#include "events/activityEntries.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Lays out the entries of the activity centre as rows of buttons. The entry array is worked out
// once in init; the table then asks this panel for the row count and for each row, and the row
// builder reads the types back out of the array. Row cells and their buttons are reused, so a
// place is found by its child tag and refilled or hidden on each build. A claimed prestige reward
// stays in the array; a flag makes the row builder skip it.
constexpr float kRowWidth = 700;
constexpr float kRowHeight = 120;
// Places 0, 1 and 2 start at x = 10, 180 and 350.
constexpr float kPlaceStep = 170;
constexpr int kPrestigeType = 11;

}  // namespace

WKActivityPanel* WKActivityPanel::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKActivityPanel>(layoutFile, dictionary);
}

WKActivityPanel::WKActivityPanel() = default;
WKActivityPanel::~WKActivityPanel() = default;

const char* WKActivityPanel::getClassName() const
{
    return "WKActivityPanel";
}

bool WKActivityPanel::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    if (!WKInfoPanel::init(layoutFile, dictionary, nullptr)) return false;
    setIsMutex(false);
    WKPlayerDataManager* data = WKPlayerDataManager::sharedInstance();
    // The entries must be in place before reloadData below, which has the table ask for rows.
    // Later changes of the player record do not reach this list.
    setActivitysArray(activityListEntries(data->getPlayerInfo(), dictionary, data->getchongji()));

    engine::TableView* table = engine::TableView::create(this, engine::Size(kRowWidth, 320));
    if (!table) return false;
    table->setDirection(engine::ScrollViewDirection::Vertical);
    table->setPosition(engine::Point(40, 110));
    table->setDelegate(this);
    table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    table->setBounceable(true);
    addChild(table);
    table_ = table;
    table->reloadData();
    return true;
}

void WKActivityPanel::controlAction(engine::Object*) {}

void WKActivityPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    showActivityError(error);
}

void WKActivityPanel::customDict() {}

void WKActivityPanel::show()
{
    WKPanel::show(nullptr);
}

engine::Array* WKActivityPanel::getActivitysArray() const
{
    return activitysArray_;
}

// Does not reload the table: after init, a caller must also call reloadData on getTable() to show
// new entries.
void WKActivityPanel::setActivitysArray(engine::Array* entries)
{
    activitysArray_ = entries;
}

void WKActivityPanel::scrollViewDidScroll(engine::ScrollView*) {}

void WKActivityPanel::scrollViewDidZoom(engine::ScrollView*) {}

void WKActivityPanel::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    engine::log("cell touched at index: %i", cell ? static_cast<int>(cell->getIdx()) : -1);
}

engine::Size WKActivityPanel::cellSizeForTable(engine::TableView*)
{
    return engine::Size(kRowWidth, kRowHeight);
}

// Rounds up, so a partly filled last row counts: 7 entries give (7 + 2) / 3 = 3 rows, none give 2
// / 3 = 0.
unsigned int WKActivityPanel::numberOfCellsInTableView(engine::TableView*)
{
    const unsigned int count = activitysArray_ ? activitysArray_->count() : 0;
    return (count + kPlacesPerRow - 1) / kPlacesPerRow;
}

engine::TableViewCell* WKActivityPanel::tableCellAtIndex(engine::TableView* table, unsigned int row)
{
    engine::TableViewCell* rowCell = table ? table->dequeueCell() : nullptr;
    if (!rowCell) rowCell = engine::TableViewCell::create();
    if (!rowCell) return nullptr;
    const unsigned int count = activitysArray_ ? activitysArray_->count() : 0;
    for (int place = 0; place < kPlacesPerRow; ++place) {
        // With 7 entries, row 2 asks for 6, 7 and 8; the check against count below lets only 6
        // reach objectAtIndex.
        const unsigned int entry = row * kPlacesPerRow + place;
        auto* cell = dynamic_cast<WKActivityCell*>(rowCell->getChildByTag(place));
        auto* text = entry < count ? dynamic_cast<engine::String*>(activitysArray_->objectAtIndex(entry)) : nullptr;
        const int type = text ? text->intValue() : 0;
        // A claimed prestige reward is gone from the list, however often its row is built.
        if (!text || (type == kPrestigeType && prestigeClaimed_)) {
            // Hidden, not removed, so that the button can serve again when the row cell is reused
            // for a fuller row.
            if (cell) cell->setVisible(false);
            continue;
        }
        if (!cell) {
            cell = WKActivityCell::create();
            if (!cell) continue;
            cell->setTag(place);
            cell->setDelegatePanel(this);
            // On the row's foot, as in a new row cell: a reused one already has its height, and
            // half of it would lift this button above the others of the row.
            cell->setPosition(engine::Point(10 + kPlaceStep * place, 0));
            rowCell->addChild(cell);
        }
        // A reused button may still be hidden from an empty place.
        cell->setVisible(true);
        cell->setActivityType(type);
        cell->updateInfo();
    }
    return rowCell;
}

// The flag covers later builds of the row, while the removal clears the button on screen without a
// reload. The row lets go of the button here, so a caller that goes on using it needs its own
// reference.
void WKActivityPanel::prestigeRewardClaimed(WKActivityCell* cell)
{
    prestigeClaimed_ = true;
    if (cell) cell->removeFromParent();
}
