// The legion badge list and its rows.
#include "social/WKLegionList.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "framework/plainIds.h"
#include "social/WKLegionPool.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/TableView.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";

// Null data, a missing key and a value that is not a string all give an empty string.
std::string textAt(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

}  // namespace

// --- Rows ---

WKLegionTableCell* WKLegionTableCell::create()
{
    return engine::createAutoreleased<WKLegionTableCell>();
}

const char* WKLegionTableCell::getClassName() const
{
    return "WKLegionTableCell";
}

engine::Array* WKLegionTableCell::getPools() const { return pools_; }
void WKLegionTableCell::setPools(engine::Array* pools) { pools_ = pools; }

// Builds the row's tiles once; setItems later only swaps the records they show. If one tile cannot
// be made, the whole row fails to initialise.
bool WKLegionTableCell::init()
{
    if (!TableViewCell::init()) return false;
    engine::Array* pools = engine::Array::create();
    for (int i = 0; i < kTilesPerRow; ++i) {
        WKLegionPool* tile = WKLegionPool::create();
        if (!tile) return false;
        tile->setAnchorPoint(engine::Point(0, 0));
        // Tiles stand side by side with a gap of 2, after a left margin of 15: tiles 100 wide
        // would start at 15, 117, 219 and so on.
        tile->setPosition(engine::Point(i * (tile->getContentSize().width + 2) + 15, 5));
        tile->setTag(i);
        tile->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKLegionTableCell::cellDidTap), engine::kControlEventTouchDown);
        pools->addObject(tile);
        addChild(tile);
    }
    // The array holds the same tiles as the child list, in left-to-right order, so index i here is
    // record i of the row. The static casts elsewhere rely on it holding nothing but WKLegionPool
    // tiles.
    setPools(pools);
    return true;
}

void WKLegionTableCell::setItems(engine::Array* records)
{
    if (!pools_) return;
    // A reused row still shows its former records, and the last row may get fewer records than it
    // has tiles, so every tile is emptied before the new ones are set.
    for (engine::Object* object : *pools_) static_cast<WKLegionPool*>(object)->setItem(nullptr);
    const unsigned count = records ? records->count() : 0;
    for (unsigned i = 0; i < count && i < pools_->count(); ++i) {
        auto* tile = static_cast<WKLegionPool*>(pools_->objectAtIndex(i));
        // An entry that is not a dictionary becomes null here and leaves its tile empty.
        auto* record = dynamic_cast<engine::Dictionary*>(records->objectAtIndex(i));
        tile->setItem(record);
    }
    // The mark goes with the selected record, not with the tile that showed it before.
    WKLegionList* owner = owner_.get();
    for (engine::Object* object : *pools_) {
        auto* tile = static_cast<WKLegionPool*>(object);
        tile->setCellSelected(owner && tile->getItem() && owner->isSelectedRecord(tile->getItem()));
    }
}

void WKLegionTableCell::cellDidTap(engine::Object* tile, unsigned)
{
    // The sound is played here and not in the list's cellDidTap, because the list also calls that
    // method itself to select the first badge, which should stay silent.
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    WKLegionList* owner = owner_.get();
    auto* pool = dynamic_cast<WKLegionPool*>(tile);
    if (owner && pool) owner->cellDidTap(pool);
}

// --- The list ---

WKLegionList* WKLegionList::create()
{
    return engine::createAutoreleased<WKLegionList>();
}

WKLegionList::WKLegionList() = default;

WKLegionList::~WKLegionList()
{
    // Detail requests name this list as their target; none may answer after it is gone.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKLegionList::getClassName() const
{
    return "WKLegionList";
}

engine::Array* WKLegionList::getItems() const { return items_; }
void WKLegionList::setItems(engine::Array* items) { items_ = items; }
engine::TableView* WKLegionList::getTable() const { return table_; }
void WKLegionList::setTable(engine::TableView* table) { table_ = table; }
WKLegionPool* WKLegionList::getSelectCell() const { return selectCell_; }
void WKLegionList::setSelectCell(WKLegionPool* tile) { selectCell_ = tile; }
engine::Scale9Sprite* WKLegionList::getJiantou() const { return jiantou_; }
void WKLegionList::setJiantou(engine::Scale9Sprite* hint) { jiantou_ = hint; }

bool WKLegionList::isSelectedRecord(engine::Dictionary* record) const
{
    // Records are compared by identity, not by legion id, so an equal copy from a later reload
    // does not count as selected. Null never matches, even while nothing is selected.
    return record && record == getDictValue();
}

// Brings the badges into array form, drops the old selection, refills the table (built on the
// first call) and makes sure the first badge ends up selected, which in turn asks for its detail.
void WKLegionList::reloadData(engine::Dictionary* data)
{
    engine::Object* badges = data ? data->objectForKey("legionbadagedto") : nullptr;
    if (auto* list = dynamic_cast<engine::Array*>(badges)) {
        setItems(list);
    } else if (auto* one = dynamic_cast<engine::Dictionary*>(badges)) {
        // A single badge comes as a bare dictionary; wrapping it lets the table code work with an
        // array alone.
        engine::Array* wrapped = engine::Array::create();
        wrapped->addObject(one);
        setItems(wrapped);
    } else {
        setItems(nullptr);
    }
    // Every reload selects the first badge again; a detail still on its way is for a record
    // no longer selected.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    detailFor_ = nullptr;
    // Must be cleared before the table is refilled: tableCellAtIndex selects a first tile only
    // while no record is selected, so a leftover value would block that and keep pointing at a
    // record of the old data.
    setDictValue(nullptr);
    setSelectCell(nullptr);

    if (table_) {
        table_->reloadData();
    } else {
        const engine::Size size = getContentSize();
        engine::TableView* table = engine::TableView::create(this, size);
        table->setDirection(engine::ScrollViewDirection::Vertical);
        table->ignoreAnchorPointForPosition(false);
        table->setAnchorPoint(engine::Point(0, 0));
        table->setPosition(engine::Point(0, 0));
        table->setDelegate(this);
        table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
        addChild(table);
        setTable(table);
        if (!jiantou_) {
            const engine::Rect rect(0, 0, 266, 98);
            if (engine::Scale9Sprite* hint = engine::Scale9Sprite::create(
                    "ui/ccbResources/tongyong/qianghuajiemian_toumingdi.png", rect, rect)) {
                // The hint is 34 wider than the list and its height follows the width: a list 870
                // wide gives 904 by 98, one 435 wide gives 469 by 49. Starting at -18, it reaches
                // 18 past the left edge and 16 past the right.
                hint->setContentSize(engine::Size(size.width + 34, size.width / 870 * 98));
                hint->setAnchorPoint(engine::Point(0, 0));
                hint->setPosition(engine::Point(-18, -10));
                addChild(hint, 2);
                setJiantou(hint);
            }
        }
    }
    // A row built just now may have selected the first badge already.
    if (items_ && items_->count() > 0 && !getDictValue()) {
        // If the table has no row 0 at hand, the cast gives null and nothing is selected yet;
        // tableCellAtIndex makes up for it when it builds a row.
        if (auto* row = dynamic_cast<WKLegionTableCell*>(table_->cellAtIndex(0))) {
            if (row->getPools() && row->getPools()->count() > 0) {
                cellDidTap(static_cast<WKLegionPool*>(row->getPools()->objectAtIndex(0)));
            }
        }
    }
    // The hint tells of rows below the visible ones, from the first fill on.
    scrollViewDidScroll(table_);
}

unsigned int WKLegionList::numberOfCellsInTableView(engine::TableView*)
{
    const unsigned count = items_ ? items_->count() : 0;
    // Rounds up so that a partly filled last row is counted: with three tiles to a row, 7 records
    // give (7 + 2) / 3 = 3 rows, and 0 records give 0.
    return (count + WKLegionTableCell::kTilesPerRow - 1) / WKLegionTableCell::kTilesPerRow;
}

engine::Size WKLegionList::tableCellSizeForIndex(engine::TableView*, unsigned int)
{
    return engine::Size(getContentSize().width, kRowHeight);
}

engine::TableViewCell* WKLegionList::tableCellAtIndex(engine::TableView* table, unsigned int row)
{
    auto* cell = dynamic_cast<WKLegionTableCell*>(table->dequeueCell());
    if (!cell) cell = WKLegionTableCell::create();
    if (!cell) return nullptr;
    // The owner has to be set before setItems, which asks it which record is selected; without an
    // owner every tile would lose its mark.
    cell->setOwner(this);
    cell->setContentSize(tableCellSizeForIndex(table, row));
    engine::Array* records = engine::Array::create();
    // With three tiles to a row, row 2 starts at record 6 and takes records 6 to 8, or fewer where
    // the list ends.
    const unsigned first = row * WKLegionTableCell::kTilesPerRow;
    for (unsigned i = first; items_ && i < items_->count() && i < first + WKLegionTableCell::kTilesPerRow; ++i) {
        records->addObject(items_->objectAtIndex(i));
    }
    cell->setItems(records);
    // While nothing is selected, the first row built selects its first badge. This can happen in
    // the middle of a table reload, which is why reloadData checks again before selecting one
    // itself.
    if (!getDictValue() && cell->getPools() && cell->getPools()->count() > 0) {
        auto* firstTile = static_cast<WKLegionPool*>(cell->getPools()->objectAtIndex(0));
        if (firstTile->getItem()) cellDidTap(firstTile);
    }
    cell->setTag(static_cast<int>(row));
    return cell;
}

void WKLegionList::scrollViewDidScroll(engine::ScrollView*)
{
    // An offset of -300 shows the hint, while 0 or above hides it. The guard covers calls made
    // before the table or the hint exists.
    if (jiantou_ && table_) jiantou_->setVisible(table_->getContentOffset().y < 0);
}

void WKLegionList::scrollViewDidZoom(engine::ScrollView*) {}

void WKLegionList::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

// The single way a badge becomes selected, shared by player taps, row building and reloadData. It
// moves the mark, stores the record and asks for its detail; an empty tile changes nothing.
// Touching the selected badge again asks for its detail anew.
void WKLegionList::cellDidTap(WKLegionPool* tile)
{
    if (!tile || !tile->getItem()) return;
    // The earlier tile may show another record by now: it loses its mark only while it still
    // shows the selected one.
    if (selectCell_ && selectCell_->getItem() == getDictValue()) selectCell_->setCellSelected(false);
    // The old tile's mark is judged against the old record, so the new tile and record are stored
    // only after that check.
    setSelectCell(tile);
    engine::Dictionary* record = tile->getItem();
    setDictValue(record);
    tile->setCellSelected(true);

    // The detail asked for before is for a badge no longer selected: its reply must not land
    // on this one.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    detailFor_ = nullptr;
    int legionId = 0;
    const std::string id = textAt(record, "legionid");
    // A badge with an unusable id stays selected and marked, but no request goes out, so no
    // value-changed event follows for it.
    if (!plainIdOf(id, &legionId)) {
        engine::log("legion: a badge's legion id is no plain integer (%s)", id.c_str());
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::createWithFormat("%d", legionId), "legionId");
    // Remembers which record the request is for, so that requestDidFinish can attach the reply to
    // that one and compare it with the selection.
    detailFor_ = record;
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "legion", "getLegionDetail", parameters,
                                                                 "getLegionDetail", false);
}

void WKLegionList::requestDidFinish(const char*, engine::Dictionary* data, const char* error)
{
    // The reply answers the one detail request still running: the record it was asked for.
    engine::Ref<engine::Dictionary> selected(detailFor_.get());
    // Emptied on every path, errors included; the local reference above keeps the record alive for
    // the rest of the method.
    detailFor_ = nullptr;
    if ((error && *error) || !data) return;
    auto* detail = dynamic_cast<engine::Dictionary*>(data->objectForKey("legiondto"));
    // The reply is dropped unless its record is still the selected one, compared by identity as in
    // isSelectedRecord.
    if (!detail || !selected || selected.get() != getDictValue()) return;
    // The id is copied from the badge's record and replaces any the reply carried, so the detail
    // names the legion it was asked for.
    detail->setObject(engine::String::create(textAt(selected, "legionid")), "legionid");
    // Only a plain level names a picture; without one the detail shows none.
    int level = 0;
    if (plainIdOf(textAt(detail, "badgelv"), &level)) {
        // Level 5, for example, gives "lbadge5.png".
        detail->setObject(engine::String::createWithFormat("lbadge%d.png", level), "pic");
    } else {
        engine::log("legion: a detail's badge level is no plain integer (%s)", textAt(detail, "badgelv").c_str());
    }
    // The detail is stored inside the badge's own record, which is also the list's current value,
    // so whoever reads that value finds badge and detail together.
    selected->setObject(detail, "legiondto");
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    engine::String* name = player ? player->getPlayername() : nullptr;
    // Without a player or a name an empty string is stored, so the key is present whenever the
    // event below is sent.
    selected->setObject(engine::String::create(name ? name->getString() : std::string()), "playername");
    // Sent last, once the record holds the detail and the player's name. Selecting a badge does
    // not send it; listeners hear of the choice when its detail has arrived.
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}
