// The weaver information list's rows.
#include "shop/WKMakerInfoList.h"

#include "core/keyPaths.h"
#include "widgets/WKListContainerCell.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/ui/TableView.h"

// Supplies the table's cells, reusing a dequeued cell where there is one and choosing the layout
// from the row's "end" value.
WKMakerInfoList* WKMakerInfoList::create()
{
    return engine::createAutoreleased<WKMakerInfoList>();
}

const char* WKMakerInfoList::getClassName() const
{
    return "WKMakerInfoList";
}

engine::TableViewCell* WKMakerInfoList::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    auto* cell = dynamic_cast<WKListContainerCell*>(table->dequeueCell());
    if (!cell) {
        cell = WKListContainerCell::create();
        if (!cell) return nullptr;
        // Only a new cell needs the library; a reused one received it here when it was made.
        cell->setLoaderLibrary(getLoaderLibrary());
    }
    engine::Array* items = getItems();
    auto* row = items && idx < items->count() ? dynamic_cast<engine::Dictionary*>(items->objectAtIndex(idx)) : nullptr;
    // Set on reused cells too, since they still hold the row they showed before, perhaps with the
    // other layout.
    if (row) cell->setItem(row, integerForKey(row, "end") == 1 ? "fangzhi_danhang_end" : "fangzhi_danhang");
    cell->setTag(static_cast<int>(idx));
    return cell;
}

unsigned int WKMakerInfoList::numberOfCellsInTableView(engine::TableView* table)
{
    return WKListContainer::numberOfCellsInTableView(table);
}
