// The main-line task list's rows: one layout and one height for the event, the first task and
// every later task.
#include "tasks/WKMainTaskList.h"

#include "widgets/WKListContainerCell.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/ui/TableView.h"

namespace {

// Derives a row's layout and height from its index alone, in two functions that must change
// together, since the table reserves the height before the layout is drawn into it. Index 0 is the
// event, 1 the first task with its heading, and the rest are plain tasks. The cell callback uses
// the first function and the size callback the second.
const char* layoutForRow(unsigned int idx)
{
    if (idx == 0) return "huodongfangkuai";
    if (idx == 1) return "zhuxianfangkuai_daibiaoti";
    return "zhuxianfangkuai";
}

float heightForRow(unsigned int idx)
{
    if (idx == 0) return 150;
    if (idx == 1) return 110;
    return 92;
}

}  // namespace

WKMainTaskList* WKMainTaskList::create()
{
    return engine::createAutoreleased<WKMainTaskList>();
}

const char* WKMainTaskList::getClassName() const
{
    return "WKMainTaskList";
}

engine::TableViewCell* WKMainTaskList::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    auto* cell = dynamic_cast<WKListContainerCell*>(table->dequeueCell());
    if (!cell) {
        cell = WKListContainerCell::create();
        cell->setLoaderLibrary(getLoaderLibrary());
    }
    engine::Array* items = getItems();
    auto* item = items && idx < items->count() ? dynamic_cast<engine::Dictionary*>(items->objectAtIndex(idx)) : nullptr;
    // The layout is passed with every item because a reused cell may have served a row of another
    // kind.
    if (item) cell->setItem(item, layoutForRow(idx));
    cell->setTag(static_cast<int>(idx));
    return cell;
}

engine::Size WKMainTaskList::tableCellSizeForIndex(engine::TableView* table, unsigned int idx)
{
    // The items are not consulted, so heights hold before any data: three rows take 150 + 110 + 92
    // = 352.
    return engine::Size(table->getContentSize().width, heightForRow(idx));
}
