#include "engine/ui/TableViewDataSource.h"

namespace engine {

TableViewDataSource::~TableViewDataSource() = default;

Size TableViewDataSource::cellSizeForTable(TableView*)
{
    return Size();
}

Size TableViewDataSource::tableCellSizeForIndex(TableView* table, unsigned int)
{
    return cellSizeForTable(table);
}

}  // namespace engine
