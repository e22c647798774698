#include "engine/ui/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create()
{
    return createAutoreleased<TableViewCell>();
}

TableViewCell::TableViewCell() = default;

TableViewCell::~TableViewCell() = default;

const char* TableViewCell::getClassName() const
{
    return "TableViewCell";
}

void TableViewCell::reset()
{
    idx_ = kInvalidIndex;
}

void TableViewCell::setContentSize(const Size& size)
{
    hasOwnSize_ = true;
    Node::setContentSize(size);
}

void TableViewCell::takeRowSize(const Size& size)
{
    if (!hasOwnSize_) Node::setContentSize(size);
}

}  // namespace engine
