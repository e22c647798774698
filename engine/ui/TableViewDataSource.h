// What a table view asks of its data source: how many rows, how big, and the cell of a row.
#pragma once

#include "engine/math/Geometry.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource();
    virtual unsigned int numberOfCellsInTableView(TableView* table) = 0;
    // One size for every row; the default answers (0, 0).
    virtual Size cellSizeForTable(TableView* table);
    // The size of one row; the default answers `cellSizeForTable`.
    virtual Size tableCellSizeForIndex(TableView* table, unsigned int idx);
    // A new cell or one from `dequeueCell`; null leaves the row empty.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) = 0;
};

}  // namespace engine
