// The national-task list's rows.
#include "tasks/WKGuojiaTaskList.h"

#include "widgets/WKListContainerCell.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/TableView.h"

namespace {

// Picks each row's layout and height from its index and the bound reply's "only_jinyan" flag. The
// rows are either the running task followed by the advice, or the advice alone. lookOf() is the
// one place that tells these cases apart; the cell callback takes the layout from it and the size
// callback the height, so both agree on a row.
struct RowLook {
    const char* layout;
    float height;
};

constexpr RowLook kRunningTask = {"guojiarenwufangkuai", 208};
constexpr RowLook kFirstAdvice = {"guojiarenwuliebiao_daibiaoti", 136};
constexpr RowLook kAdvice = {"guojiarenwuliebiao", 88};

RowLook lookOf(engine::Dictionary* source, unsigned int idx)
{
    // With the flag at 1, row 0 is the titled advice at 136. Otherwise row 0 is the running task
    // at 208 and the title moves to row 1.
    const bool adviceOnly = source && source->valueForKey("only_jinyan")->intValue() == 1;
    if (adviceOnly) return idx == 0 ? kFirstAdvice : kAdvice;
    if (idx == 0) return kRunningTask;
    return idx == 1 ? kFirstAdvice : kAdvice;
}

}  // namespace

WKGuojiaTaskList* WKGuojiaTaskList::create()
{
    return engine::createAutoreleased<WKGuojiaTaskList>();
}

const char* WKGuojiaTaskList::getClassName() const
{
    return "WKGuojiaTaskList";
}

engine::TableViewCell* WKGuojiaTaskList::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    // The cast is null for an empty reuse queue and for a cell of another type; both lead to a new
    // cell.
    auto* cell = dynamic_cast<WKListContainerCell*>(table->dequeueCell());
    if (!cell) {
        cell = WKListContainerCell::create();
        cell->setLoaderLibrary(getLoaderLibrary());
    }
    engine::Array* items = getItems();
    engine::Dictionary* source = getOrgDict();
    auto* item = items && source && idx < items->count() ? dynamic_cast<engine::Dictionary*>(items->objectAtIndex(idx))
                                                         : nullptr;
    if (item) cell->setItem(item, lookOf(source, idx).layout);
    cell->setTag(static_cast<int>(idx));
    return cell;
}

engine::Size WKGuojiaTaskList::tableCellSizeForIndex(engine::TableView* table, unsigned int idx)
{
    const float height = getOrgDict() ? lookOf(getOrgDict(), idx).height : kAdvice.height;
    return engine::Size(table->getContentSize().width, height);
}
