#include "engine/ui/TableView.h"

#include "engine/runtime/Touch.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <algorithm>

namespace engine {

// --- Making ---

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size)
{
    return create(dataSource, size, nullptr);
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size, Node* container)
{
    auto* table = new TableView();
    if (!table->initWithViewSize(size, container)) {
        table->release();
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    if (dataSource) table->reloadData();
    return table;
}

TableView::TableView() = default;

TableView::~TableView() = default;

bool TableView::initWithViewSize(const Size& size, Node* container)
{
    if (!ScrollView::initWithViewSize(size, container)) return false;
    ScrollView::setDirection(ScrollViewDirection::Vertical);
    rowStarts_.assign(1, 0.0f);
    return true;
}

const char* TableView::getClassName() const
{
    return "TableView";
}

void TableView::setDataSource(TableViewDataSource* dataSource)
{
    dataSource_ = dataSource;
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setDirection(ScrollViewDirection direction)
{
    const bool changed = direction != getDirection();
    ScrollView::setDirection(direction);
    if (changed && !usedCells_.empty()) reloadData();
}

void TableView::setVerticalFillOrder(TableViewVerticalFillOrder order)
{
    if (order == fillOrder_) return;
    fillOrder_ = order;
    if (!usedCells_.empty()) reloadData();
}

// --- Rows ---

bool TableView::isVertical() const
{
    return getDirection() != ScrollViewDirection::Horizontal;
}

float TableView::rowCoordinate(const Point& inContainer) const
{
    if (!isVertical()) return inContainer.x;
    if (fillOrder_ == TableViewVerticalFillOrder::BottomUp) return inContainer.y;
    return rowStarts_.back() - inContainer.y;
}

unsigned int TableView::indexAt(const Point& inContainer) const
{
    const float along = rowCoordinate(inContainer);
    const size_t rows = rowStarts_.size() - 1;
    if (rows == 0 || along < 0 || along >= rowStarts_.back()) return TableViewCell::kInvalidIndex;
    // The last row whose start is at or before the point.
    auto after = std::upper_bound(rowStarts_.begin(), rowStarts_.begin() + static_cast<long>(rows), along);
    return static_cast<unsigned int>(after - rowStarts_.begin() - 1);
}

unsigned int TableView::indexAtTouch(Touch* touch) const
{
    if (!touch || !getContainer()) return TableViewCell::kInvalidIndex;
    return indexAt(getContainer()->convertToNodeSpace(touch->getLocation()));
}

void TableView::placeCell(TableViewCell* cell, unsigned int idx)
{
    const float start = rowStarts_[idx];
    const float length = rowStarts_[idx + 1] - start;
    const Size& content = getContentSize();
    Point origin;
    Size size;
    if (!isVertical()) {
        origin = Point(start, 0);
        size = Size(length, content.height);
    } else {
        const float y = fillOrder_ == TableViewVerticalFillOrder::BottomUp ? start : content.height - start - length;
        origin = Point(0, y);
        size = Size(content.width, length);
    }
    cell->setIdx(idx);
    cell->setPosition(origin);
    cell->takeRowSize(size);
}

void TableView::queueCell(TableViewCell* cell)
{
    const Ref<TableViewCell> held(cell);
    queuedCells_.push_back(held);
    usedCells_.erase(std::remove_if(usedCells_.begin(), usedCells_.end(),
                                    [cell](const Ref<TableViewCell>& used) { return used.get() == cell; }),
                     usedCells_.end());
    if (highlighted_.get() == cell) highlighted_.reset();
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void TableView::reloadData()
{
    const Ref<TableView> keepAlive(this);  // the data source may let go of the table
    unhighlight();
    while (!usedCells_.empty()) queueCell(usedCells_.front());

    TableViewDataSource* source = dataSource_.get();
    const unsigned int rows = source ? source->numberOfCellsInTableView(this) : 0;
    rowStarts_.assign(1, 0.0f);
    rowStarts_.reserve(rows + 1);
    for (unsigned int i = 0; i < rows; ++i) {
        // A data source freed by its own answer ends the rows there.
        source = dataSource_.get();
        if (!source) break;
        const Size size = source->tableCellSizeForIndex(this, i);
        rowStarts_.push_back(rowStarts_.back() + (isVertical() ? size.height : size.width));
    }
    const Size& view = getViewSize();
    ScrollView::setContentSize(isVertical() ? Size(view.width, rowStarts_.back()) : Size(rowStarts_.back(), view.height));

    // Placed without a notice: the one below reports the new offset once.
    Point first(0, 0);
    if (isVertical() && fillOrder_ == TableViewVerticalFillOrder::TopDown) first.y = minContainerOffset().y;
    if (Node* container = getContainer()) container->setPosition(first);
    scrollViewDidScroll(this);
}

TableViewCell* TableView::dequeueCell()
{
    if (queuedCells_.empty()) return nullptr;
    TableViewCell* cell = queuedCells_.front();
    // Handed back like a new cell: alive until the data source keeps it or the frame ends.
    cell->retain();
    cell->autorelease();
    queuedCells_.pop_front();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned int idx) const
{
    for (const Ref<TableViewCell>& cell : usedCells_) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

void TableView::updateCells()
{
    Node* container = getContainer();
    const size_t rows = rowStarts_.size() - 1;
    if (!container || updating_) return;
    updating_ = true;

    // The visible stretch along the rows, in container units.
    const float zoom = getZoomScale() != 0 ? getZoomScale() : 1;
    const Point offset = getContentOffset();
    const Size& view = getViewSize();
    float from = 0;
    float to = 0;
    if (!isVertical()) {
        from = -offset.x / zoom;
        to = (view.width - offset.x) / zoom;
    } else {
        const float low = -offset.y / zoom;
        const float high = (view.height - offset.y) / zoom;
        const bool bottomUp = fillOrder_ == TableViewVerticalFillOrder::BottomUp;
        from = bottomUp ? low : rowStarts_.back() - high;
        to = bottomUp ? high : rowStarts_.back() - low;
    }
    // Rows overlapping [from, to): the first that ends after `from` up to the first that starts at `to`.
    const auto begin = rowStarts_.begin();
    const size_t first = static_cast<size_t>(std::upper_bound(begin + 1, rowStarts_.end(), from) - (begin + 1));
    const size_t last = static_cast<size_t>(std::lower_bound(begin, begin + static_cast<long>(rows), to) - begin);

    std::vector<TableViewCell*> leaving;
    for (const Ref<TableViewCell>& cell : usedCells_) {
        if (cell->getIdx() < first || cell->getIdx() >= last) leaving.push_back(cell);
    }
    for (TableViewCell* cell : leaving) queueCell(cell);

    for (size_t i = first; i < last && i < rows; ++i) {
        TableViewDataSource* source = dataSource_.get();
        if (!source) break;
        const auto idx = static_cast<unsigned int>(i);
        if (cellAtIndex(idx)) continue;
        TableViewCell* cell = source->tableCellAtIndex(this, idx);
        if (!cell) continue;
        // The data source may hand back a cell that still shows another row: it moves.
        if (std::find(usedCells_.begin(), usedCells_.end(), cell) != usedCells_.end()) queueCell(cell);
        queuedCells_.erase(std::remove(queuedCells_.begin(), queuedCells_.end(), cell), queuedCells_.end());
        placeCell(cell, idx);
        if (cell->getParent() != container) {
            if (cell->getParent()) cell->removeFromParentAndCleanup(false);
            container->addChild(cell);
        }
        auto at = std::find_if(usedCells_.begin(), usedCells_.end(),
                               [idx](const Ref<TableViewCell>& used) { return used->getIdx() > idx; });
        usedCells_.insert(at, Ref<TableViewCell>(cell));
    }
    updating_ = false;
}

void TableView::scrollViewDidScroll(ScrollView*)
{
    const Ref<TableView> keepAlive(this);  // the delegate may let go of the table
    updateCells();
    ScrollViewDelegate* delegate = ScrollView::getDelegate();
    if (delegate && delegate != this) delegate->scrollViewDidScroll(this);
}

void TableView::scrollViewDidZoom(ScrollView*)
{
    ScrollViewDelegate* delegate = ScrollView::getDelegate();
    if (delegate && delegate != this) delegate->scrollViewDidZoom(this);
}

void TableView::didScroll()
{
    scrollViewDidScroll(this);
}

void TableView::didZoom()
{
    scrollViewDidZoom(this);
}

// --- Touches ---

void TableView::unhighlight()
{
    TableViewCell* cell = highlighted_.get();
    highlighted_.reset();
    TableViewDelegate* delegate = tableDelegate_.get();
    if (cell && delegate) delegate->tableCellUnhighlight(this, cell);
}

bool TableView::ccTouchBegan(Touch* touch, Event* event)
{
    const Ref<TableView> keepAlive(this);
    if (!ScrollView::ccTouchBegan(touch, event)) return false;
    unhighlight();
    if (TableViewCell* cell = cellAtIndex(indexAtTouch(touch))) {
        highlighted_ = cell;
        // The inner node's touch-down may have freed the delegate.
        if (TableViewDelegate* delegate = tableDelegate_.get()) delegate->tableCellHighlight(this, cell);
    }
    return true;
}

void TableView::didStartScrolling()
{
    unhighlight();
}

void TableView::ccTouchEnded(Touch* touch, Event* event)
{
    const Ref<TableView> keepAlive(this);
    const bool tap = isFollowing(touch) && !isTouchMoved() && isInsideView(touch);
    const unsigned int idx = tap ? indexAtTouch(touch) : TableViewCell::kInvalidIndex;
    if (isFollowing(touch)) unhighlight();
    ScrollView::ccTouchEnded(touch, event);
    // Looked up after the inner node's turn: its handler may have reloaded the rows.
    if (TableViewCell* cell = tap ? cellAtIndex(idx) : nullptr) {
        // Its touch-up may also have freed the delegate (a button closing the panel).
        if (TableViewDelegate* delegate = tableDelegate_.get()) delegate->tableCellTouched(this, cell);
    }
}

void TableView::ccTouchCancelled(Touch* touch, Event* event)
{
    const Ref<TableView> keepAlive(this);
    if (isFollowing(touch)) unhighlight();
    ScrollView::ccTouchCancelled(touch, event);
}

}  // namespace engine
