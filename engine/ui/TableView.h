// A scroll view of rows: cells built for the rows in view, queued for reuse when they leave it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <deque>
#include <vector>

namespace engine {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

enum class TableViewVerticalFillOrder { TopDown = 0, BottomUp = 1 };

// Rows: top-down, row i lies at y = content height − (heights of rows 0..i); bottom-up, at
// y = heights of rows 0..i−1; horizontal, at x = widths of rows 0..i−1. The content size is the
// sum of the row sizes along the direction (it may be shorter than the view) by the view's size
// across it. The data source and delegate are not retained; one that is an `Object` and dies is
// skipped from then on, never called. Default: vertical, top-down.
//
// The table is its own scroll handler: every offset change builds the cells that came into view
// and queues those that left (`scrollViewDidScroll`), then tells the delegate.
class TableView : public ScrollView, public ScrollViewDelegate {
public:
    // Built and loaded at once (`reloadData`) when the data source is set.
    static TableView* create(TableViewDataSource* dataSource, const Size& size);
    static TableView* create(TableViewDataSource* dataSource, const Size& size, Node* container);

    TableView();
    ~TableView() override;
    bool initWithViewSize(const Size& size, Node* container) override;
    const char* getClassName() const override;

    void setDataSource(TableViewDataSource* dataSource);
    TableViewDataSource* getDataSource() const { return dataSource_.get(); }
    using ScrollView::setDelegate;
    // The delegate gets the table's reports and its scroll and zoom notices.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_.get(); }

    // A change lays the rows out again (`reloadData`) once cells have been built.
    void setDirection(ScrollViewDirection direction) override;
    void setVerticalFillOrder(TableViewVerticalFillOrder order);
    TableViewVerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
    // With it on, drags move the content even when it is shorter than the view (it is put
    // back when the finger leaves); nothing else changes. Default: off.
    void setAlwaysScroll(bool always) { setScrollsShortContent(always); }
    bool isAlwaysScroll() const { return scrollsShortContent(); }

    // Asks the row count and sizes, recomputes the content size, queues every built cell and
    // shows the first row (top-down: offset y = view height − content height; bottom-up: y = 0;
    // horizontal: x = 0), building the visible cells in increasing index.
    void reloadData();
    // A queued cell, oldest first (autoreleased), or null.
    TableViewCell* dequeueCell();
    // The built cell of the row, or null.
    TableViewCell* cellAtIndex(unsigned int idx) const;

    // Builds the cells that came into view, queues those that left, then tells the delegate.
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    void didScroll() override;
    void didZoom() override;
    void didStartScrolling() override;

private:
    bool isVertical() const;
    // Where along the rows a point of the container lies (0 at the start of row 0).
    float rowCoordinate(const Point& inContainer) const;
    // The row under a point of the container, or `kInvalidIndex`.
    unsigned int indexAt(const Point& inContainer) const;
    unsigned int indexAtTouch(Touch* touch) const;
    void placeCell(TableViewCell* cell, unsigned int idx);
    void queueCell(TableViewCell* cell);
    void updateCells();
    void unhighlight();

    // Not retained; read afresh at every call, since any callback may free them.
    WeakInterface<TableViewDataSource> dataSource_;
    WeakInterface<TableViewDelegate> tableDelegate_;
    TableViewVerticalFillOrder fillOrder_ = TableViewVerticalFillOrder::TopDown;
    std::vector<float> rowStarts_;               // row i spans [rowStarts_[i], rowStarts_[i + 1])
    std::vector<Ref<TableViewCell>> usedCells_;  // in increasing index
    std::deque<Ref<TableViewCell>> queuedCells_;  // oldest first
    WeakRef<TableViewCell> highlighted_;
    bool updating_ = false;
};

}  // namespace engine
