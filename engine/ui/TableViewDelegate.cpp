#include "engine/ui/TableViewDelegate.h"

namespace engine {

TableViewDelegate::~TableViewDelegate() = default;

void TableViewDelegate::tableCellTouched(TableView*, TableViewCell*) {}

void TableViewDelegate::tableCellHighlight(TableView*, TableViewCell*) {}

void TableViewDelegate::tableCellUnhighlight(TableView*, TableViewCell*) {}

}  // namespace engine
