// What a table view tells its delegate: taps on cells, their highlight, and scrolling.
#pragma once

#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

// Every answer does nothing by default.
class TableViewDelegate : public ScrollViewDelegate {
public:
    ~TableViewDelegate() override;
    // Only for a touch that ended on the cell without turning into a scroll.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell);
    // When a touch begins on the cell; unhighlighted when it ends, scrolls or is cancelled.
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell);
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell);
};

}  // namespace engine
