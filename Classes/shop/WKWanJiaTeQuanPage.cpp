/*
 * Turns the server's achievement list into marked rows for a table and moves the table to the row
 * that matters. reloadControls walks the list backwards, writes the marks into the row
 * dictionaries themselves and passes a new dictionary to the view's own reload. Only then does it
 * scroll and select, because both steps work on the table that the reload has filled. Scrolling
 * comes before selecting, since the target's cell is looked up among those the table holds at that
 * moment.
 */
#include "shop/WKWanJiaTeQuanPage.h"

#include "core/keyPaths.h"
#include "widgets/WKListContainer.h"
#include "widgets/WKListContainerCell.h"
#include "framework/WKSubView.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/TableView.h"

#include <cmath>

namespace {

// The row's condition dictionaries of that type copied up into the row.
void liftCondition(engine::Dictionary* row, const char* type)
{
    engine::Array* conditions = arrayForKey(row, "condition");
    if (!conditions) return;
    for (engine::Object* object : *conditions) {
        auto* condition = dynamic_cast<engine::Dictionary*>(object);
        auto* kind = condition ? dynamic_cast<engine::String*>(condition->objectForKey("type")) : nullptr;
        // The condition goes into the row under its type, so one of type "plv" becomes the row's
        // "plv" entry. If a type occurs twice, the later one wins.
        if (kind && kind->getString() == type) row->setObject(condition, type);
    }
}

int stateOf(engine::Dictionary* row)
{
    auto* state = dynamic_cast<engine::String*>(row->objectForKey("globalstate"));
    // A missing state, or one that is not a string, gives -1, which is neither reached (1) nor
    // open (0), so such a row gets no mark.
    return state ? state->intValue() : -1;
}

}  // namespace

WKWanJiaTeQuanPage* WKWanJiaTeQuanPage::create()
{
    return engine::createAutoreleased<WKWanJiaTeQuanPage>();
}

const char* WKWanJiaTeQuanPage::getClassName() const { return "WKWanJiaTeQuanPage"; }

void WKWanJiaTeQuanPage::reloadControls(engine::Dictionary* data)
{
    engine::Array* achievements = arrayForKey(data, "achievement");
    engine::Dictionary* rebuilt = engine::Dictionary::create();
    engine::Array* rows = engine::Array::create();
    engine::Dictionary* newest = nullptr;
    engine::Dictionary* target = nullptr;
    int newestOffset = 0;
    int targetPosition = -1;
    const int count = achievements ? static_cast<int>(achievements->count()) : 0;
    for (int position = 0; position < count; ++position) {
        auto* row = dynamic_cast<engine::Dictionary*>(achievements->objectAtIndex(count - 1 - position));
        if (!row) continue;
        liftCondition(row, "plv");
        liftCondition(row, "npcpass");
        row->setObject(engine::String::create("0"), "new");
        row->setObject(engine::String::create("0"), "target");
        const int state = stateOf(row);
        // Walking backwards, the first reached row met is the last reached one in the server's
        // order. For states 1, 1, 0, 0 it is met at position 2, giving an offset of 2 * 110 = 220,
        // and the target ends at position 1.
        if (state == 1 && !newest) {
            newest = row;
            row->setObject(engine::String::create("1"), "new");
            newestOffset = position * kRowHeight;
        }
        // The last one met walking backwards is the earliest not reached in the server's order.
        if (state == 0) {
            target = row;
            targetPosition = position;
        }
        rows->addObject(row);
    }
    // Marked only after the loop, because each further open row replaces the one found before.
    if (target) target->setObject(engine::String::create("1"), "target");
    if (achievements) rebuilt->setObject(rows, "achievement");
    if (newest) rebuilt->setObject(newest, "newtequan");
    // The class name is needed: an unqualified call would come back to this override and never
    // end.
    WKView::reloadControls(rebuilt);

    scrollTo(newest ? newestOffset : -1, count);
    if (target) markTarget(targetPosition);
}

void WKWanJiaTeQuanPage::scrollTo(int newestOffset, int rows)
{
    auto* list = dynamic_cast<WKListContainer*>(getChildByTag(kListTag));
    engine::TableView* table = list ? list->getTable() : nullptr;
    if (!table) return;
    const long long height = static_cast<long long>(list->getContentSize().height);
    const long long total = static_cast<long long>(rows) * kRowHeight;
    const engine::Point offset = table->getContentOffset();
    // The newest row already starts within the first screen of the list, so the table is left
    // where it is.
    if (newestOffset >= 0 && newestOffset < height) return;
    if (newestOffset >= 0 && newestOffset < total - height + kRowHeight) {
        // Moves the row's start to the middle of the view. With 10 rows, a height of 500 and
        // offset.y at -600, a row at 660 gives -600 + 660 - 250 = -190. Rows from 1100 - 500 + 110
        // = 710 on, and the -1 for no reached row, use offset 0 instead.
        const float y = std::trunc(offset.y + static_cast<float>(newestOffset - height / 2));
        table->setContentOffset(engine::Point(offset.x, y));
    } else {
        table->setContentOffset(engine::Point(offset.x, 0));
    }
    // Makes the table bring its cells into line with the new offset at once, as markTarget
    // searches them next.
    table->scrollViewDidScroll(table);
}

void WKWanJiaTeQuanPage::markTarget(int position)
{
    auto* list = dynamic_cast<WKListContainer*>(getChildByTag(kListTag));
    engine::TableView* table = list ? list->getTable() : nullptr;
    auto* cell = table && table->getContainer()
                     ? dynamic_cast<WKListContainerCell*>(table->getContainer()->getChildByTag(position))
                     : nullptr;
    // The target may have no cell at present, for instance when it lies outside the visible rows;
    // the list's selection then stays as it was.
    if (!cell) return;
    // Marked as a tap would mark it, without the tap's sound, detail panel or request: the
    // player has not tapped anything.
    if (WKListContainerCell* old = list->getSelectCell()) {
        if (old->getContent()) {
            if (engine::Node* picture = old->getContent()->getChildByTag(WKListContainer::kSelectionPictureTag))
                picture->setVisible(false);
        }
    }
    if (cell->getContent()) {
        if (engine::Node* picture = cell->getContent()->getChildByTag(WKListContainer::kSelectionPictureTag))
            picture->setVisible(true);
    }
    list->setSelectCell(cell);
    list->setDictValue(cell->getItem());
}
