// The official-rank ladder: reading the nation's offices, drawing the rows, bringing the
// current office into view and publishing office rows.
#include "city/WKRankInfoList.h"

#include "city/WKRankInfoItem.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kRowWidth = 299;
constexpr float kRowHeight = 55;
// The highest office id; row i shows office kTopOffice - i.
constexpr int kTopOffice = 50;
constexpr const char* kCurrentFramePicture = "ui/ccbResources/shengguan/shengguan_pic_dangqiankuang.png";

}  // namespace

// --- Creation and fields ---

WKRankInfoList* WKRankInfoList::create()
{
    return engine::createAutoreleased<WKRankInfoList>();
}

std::string WKRankInfoList::officeFileOfNation(int nation)
{
    if (nation == 1) return "wei.xml";
    if (nation == 3) return "wu.xml";
    return "shu.xml";
}

WKRankInfoList::WKRankInfoList() = default;
WKRankInfoList::~WKRankInfoList() = default;

const char* WKRankInfoList::getClassName() const
{
    return "WKRankInfoList";
}

bool WKRankInfoList::init()
{
    listSize_ = engine::Size(360, 380);
    if (!WKControl::init()) return false;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    const std::string file = officeFileOfNation(player ? player->getNation() : 0);
    if (engine::Dictionary* offices = dictFromXml(file.c_str())) {
        // The member holds the array on its own, so the rows do not depend on the dictionary
        // parsed here. A missing file or element leaves it null, which the table methods treat as
        // zero rows.
        infoArr_ = arrayForKey(offices, "guanzhi");
        if (!infoArr_) engine::log("rank ladder: no offices in the office file (%s)", file.c_str());
    }
    return true;
}

engine::TableView* WKRankInfoList::getListView() const { return listView_; }
void WKRankInfoList::setListView(engine::TableView* view) { listView_ = view; }
WKRankInfoItem* WKRankInfoList::getSelectItem() const { return selectItem_; }
void WKRankInfoList::setSelectItem(WKRankInfoItem* item) { selectItem_ = item; }
engine::Array* WKRankInfoList::getInfoArr() const { return infoArr_; }
void WKRankInfoList::setInfoArr(engine::Array* rows) { infoArr_ = rows; }

engine::Dictionary* WKRankInfoList::rowAt(int index) const
{
    // Negative indices are turned away before the cast, since -1 made unsigned would be a huge
    // index. Callers such as change take the null result as a row outside the ladder.
    if (!infoArr_ || index < 0 || index >= static_cast<int>(infoArr_->count())) return nullptr;
    return dynamic_cast<engine::Dictionary*>(infoArr_->objectAtIndex(static_cast<unsigned int>(index)));
}

WKRankInfoItem* WKRankInfoList::itemOf(engine::TableViewCell* cell) const
{
    return cell ? dynamic_cast<WKRankInfoItem*>(cell->getChildByTag(kItemTag)) : nullptr;
}

bool WKRankInfoList::isNextOffice(int index) const
{
    // This is the row one office above the current one: at office 10 it is 50 - 1 - 10 = 39. At
    // office 50 the result is -1, which no row has, so nothing counts as next.
    return index == kTopOffice - 1 - currentOffice_;
}

// --- Table ---

void WKRankInfoList::initListView()
{
    if (listView_) return;
    engine::TableView* table = engine::TableView::create(this, listSize_);
    if (!table) return;
    table->setDirection(engine::ScrollViewDirection::Vertical);
    table->setAnchorPoint(engine::Point(0, 10));
    table->setPosition(engine::Point(8, 0));
    table->setDelegate(this);
    table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    addChild(table);
    listView_ = table;
    table->reloadData();
}

engine::Size WKRankInfoList::cellSizeForTable(engine::TableView*)
{
    return engine::Size(kRowWidth, kRowHeight);
}

unsigned int WKRankInfoList::numberOfCellsInTableView(engine::TableView*)
{
    return infoArr_ ? infoArr_->count() : 0;
}

engine::TableViewCell* WKRankInfoList::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    // A dequeued cell brings the item of the row it showed before, so only a new cell gets an
    // item, and what belongs to the row is set afresh below.
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        if (WKRankInfoItem* made = WKRankInfoItem::create(engine::Size(kRowWidth, kRowHeight))) {
            cell->addChild(made, 0, kItemTag);
        }
    }
    WKRankInfoItem* item = itemOf(cell);
    if (!item) return cell;
    const int index = static_cast<int>(idx);
    item->hideUpgradeIndicatorIfExists();
    // The frame of the cell's earlier row must go, or a reused item would mark a second row as the
    // current office.
    if (engine::Node* frame = item->getChildByTag(WKRankInfoItem::kCurrentFrameTag)) frame->removeFromParent();
    item->setAnchorPoint(engine::Point(0, 0));
    item->setPosition(engine::Point(0, -10));
    item->setIndex(index);
    item->setInfoList(this);
    // True means attained. With office 10 the limit is row 40, so index 40 and higher pass true,
    // while row 39, which is office 11, passes false.
    item->load_Cur(rowAt(index), index >= kTopOffice - currentOffice_);
    // A row drawn again (a reload, or scrolled back into view) keeps its marks.
    if (index == framedRow_) frameCurrent(item);
    // The selection follows the row, not the item: a reload or reuse can put the same row into
    // another cell, so selectItem_ is pointed at the item drawing it now.
    if (index == selectedRow_) {
        item->showSelection();
        selectItem_ = item;
    }
    return cell;
}

void WKRankInfoList::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}
void WKRankInfoList::tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) {}
void WKRankInfoList::scrollViewDidScroll(engine::ScrollView*) {}
void WKRankInfoList::scrollViewDidZoom(engine::ScrollView*) {}

// --- Reloading ---

void WKRankInfoList::frameCurrent(WKRankInfoItem* item)
{
    // An item that stayed on screen since the last reload may still carry a frame, so the old one
    // goes first to keep one per item.
    if (engine::Node* old = item->getChildByTag(WKRankInfoItem::kCurrentFrameTag)) old->removeFromParent();
    engine::Sprite* frame = engine::Sprite::create(kCurrentFramePicture);
    if (!frame) return;
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(engine::Point(107, 55));
    item->addChild(frame, 1, WKRankInfoItem::kCurrentFrameTag);
}

void WKRankInfoList::bringIntoView(int office)
{
    engine::Node* container = listView_->getContainer();
    if (!container) return;
    engine::Point position = container->getPosition();
    if (office <= 2) {
        // The lowest offices stand at the end of the list, and y 0 lines up the lower edge of the
        // content with that of the view.
        position.y = 0;
    } else {
        // The move is added to where the container stands: office 10 gives (50 - 2 - 10) * 55 =
        // 2090, office 48 gives 0 and office 49 gives -55.
        position.y += static_cast<float>(kTopOffice - 2 - office) * kRowHeight;
    }
    container->setPosition(position);
    // Called by hand because the position was set directly; reloadData then looks up the rows now
    // in view with cellAtIndex.
    listView_->scrollViewDidScroll(listView_);
}

void WKRankInfoList::reloadData(engine::Dictionary* data)
{
    if (!data) return;
    // Publishing runs the page's actions, which may drop the ladder.
    engine::Ref<WKRankInfoList> keepAlive(this);
    prestige_ = integerForKey(data, "prestige");
    engine::Dictionary* current = dictForKey(data, "current_officerdto");
    // Read before the first rows are drawn: it decides which of them are attained.
    if (current) currentOffice_ = std::clamp(integerForKey(current, "id"), 0, kTopOffice);
    if (!listView_) initListView();
    if (!current || !listView_) {
        if (!current) engine::log("rank ladder: page data without the current office (%s)", getName().c_str());
        setWaitingForData(false);
        return;
    }
    const int office = currentOffice_;
    // Cleared before scrolling, so that rows built by bringIntoView do not take the frame of the
    // previous office. At office 50 it stays -1 and no row is framed.
    framedRow_ = -1;

    if (office < kTopOffice) {
        bringIntoView(office);
        itemCur_ = kTopOffice - office;
        // A row not on screen now gets its frame when it is drawn.
        framedRow_ = itemCur_;
        if (WKRankInfoItem* item = itemOf(listView_->cellAtIndex(static_cast<unsigned int>(itemCur_)))) {
            frameCurrent(item);
            // A full reload ends by setting itemMark_, so the -1 test lets the click happen on the
            // first one and leaves a later selection alone.
            if (itemMark_ == -1) item->btnClick();
        }
    }

    itemNext_ = office < kTopOffice ? kTopOffice - 1 - office : 0;
    const bool nextOnScreen = listView_->cellAtIndex(static_cast<unsigned int>(itemNext_)) != nullptr;

    if (selectItem_) {
        // Rows already on screen were drawn for the earlier office; drawing them again brings
        // their attained state up to date.
        listView_->reloadData();
        if (office < kTopOffice) bringIntoView(office);
    }

    if (!nextOnScreen) {
        const int rows = static_cast<int>(numberOfCellsInTableView(listView_));
        // With 51 rows and office 10 this stays 10 and row 40 is published. With no rows it
        // becomes -1, which asks for row 51, and rowAt answers null.
        const int shown = std::min(office, rows - 1);
        if (engine::Dictionary* row = rowAt(kTopOffice - shown)) {
            row->setObject(engine::String::create(std::to_string(prestige_)), "curr_prestige");
            setDictValue(row);
            sendActionsForControlEvents(engine::kControlEventValueChanged);
            // Publishes the same row again with its flags; as the current office and not the next
            // one, it gets "0" for both.
            change(kTopOffice - shown);
        } else {
            engine::log("rank ladder: no row for the current office (%d)", office);
        }
    }

    itemMark_ = itemNext_;
    setWaitingForData(false);
}

void WKRankInfoList::change(int index)
{
    engine::Dictionary* row = rowAt(index);
    if (!row) {
        engine::log("rank ladder: no office row to publish (%d)", index);
        return;
    }
    engine::Ref<WKRankInfoList> keepAlive(this);
    const int needed = integerForKey(row, "weiwang");
    row->setObject(engine::String::create(std::to_string(prestige_)), "curr_prestige");
    const bool next = isNextOffice(index);
    // With "weiwang" 400, the next office gets "1" at prestige 500 and "0" at 300. A row that is
    // not the next office gets "0" however high the prestige.
    row->setObject(engine::String::create(next && prestige_ >= needed ? "1" : "0"), "can_up");
    row->setObject(engine::String::create(next ? "1" : "0"), "can_show");
    setDictValue(row);
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

// --- Tutorial ---

engine::Node* WKRankInfoList::getChildByIndex(int index)
{
    if (getWaitingForData()) {
        setPendingChildIndex(index);
        return nullptr;
    }
    const int rows = infoArr_ ? static_cast<int>(infoArr_->count()) : 0;
    if (!listView_ || index < 0 || index >= rows) return nullptr;
    // Counts from the end of the ladder: with 51 rows, index 1 asks for row 50, the last one.
    return itemOf(listView_->cellAtIndex(static_cast<unsigned int>(rows - index)));
}
