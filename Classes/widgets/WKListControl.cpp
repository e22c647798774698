// The grid list: reloading from page data (order, gem expansion, offset), rows of cells,
// selection and hold, the more-below hint, the tutorial lookup, and the selection actions with
// the replies of their commands.
#include "widgets/WKListControl.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKView.h"
#include "framework/frameworkHooks.h"
#include "widgets/WKListCell.h"
#include "widgets/listSorting.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Shows page data as a vertical grid of reusable rows and turns the picked cell into the control's
// value, a server command or a value-changed event. Data enters through reloadData(data), which
// orders it, expands gems and hands it to the table; the table then asks back for row count, size
// and rows. A held item is acted on while its row is built, any other when it is tapped. In scheme
// 1 a tap takes two steps: cellClick notes the index and tableCellTouched acts on it. Replies come
// back to requestDidFinish, told apart by tag.
constexpr const char* kTapSound = "music/anniu.mp3";
constexpr const char* kHintPicture = "ui/ccbResources/tongyong/qianghuajiemian_toumingdi.png";
// The children beside a scheme-3 list that show the selected item.
constexpr int kFirstDetailTag = 101;
constexpr int kLastDetailTag = 107;

// The gem picture of an equipment level.
const char* gemPicture(int level)
{
    // The bounds are inclusive: level 8 still gives the first picture, 9 the second, 17 and above
    // the last. Zero and negative levels fall into the first group.
    if (level <= 8) return "lvbaoshi";
    if (level <= 12) return "huangbaoshi";
    if (level <= 16) return "hongbaoshi";
    return "zibaoshi";
}

// Missing, or a text whose integer is 0.
bool absent(engine::String* value) { return !value || value->intValue() == 0; }

// Takes the first key whose value has a non-zero integer: with id "0" and storeid "15" the result
// is "15". If no key qualifies, the value of the last key is returned, which may be null or "0".
engine::String* firstPresent(engine::Dictionary* item, std::initializer_list<const char*> keys)
{
    engine::String* value = nullptr;
    for (const char* key : keys) {
        value = valueForKeyPath(item, key);
        if (!absent(value)) return value;
    }
    return value;
}

}  // namespace

// --- Creation and fields ---

WKListControl* WKListControl::create()
{
    return create(engine::Rect());
}

WKListControl* WKListControl::create(const engine::Rect& rect)
{
    auto* list = new WKListControl();
    if (!list->init(rect)) {
        // Not yet autoreleased at this point, so a failed list is deleted directly.
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

WKListControl::WKListControl() = default;

WKListControl::~WKListControl()
{
    // Commands are sent with this list as their target, so they are withdrawn before the object
    // goes away.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    // The array is null when init failed before creating it.
    if (allocCellArray_) allocCellArray_->removeAllObjects();
}

const char* WKListControl::getClassName() const
{
    return "WKListControl";
}

bool WKListControl::init()
{
    return init(engine::Rect());
}

bool WKListControl::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    // Runs the override below, so listSize_ is set along with the content size.
    setContentSize(rect.size);
    setPosition(rect.origin);
    allocCellArray_ = engine::Array::create();
    cellSize_ = engine::Size(220, 56);
    return true;
}

engine::TableView* WKListControl::getTableView() const { return tableView_; }
void WKListControl::setTableView(engine::TableView* table) { tableView_ = table; }
engine::Array* WKListControl::getCellArray() const { return cellArray_; }
void WKListControl::setCellArray(engine::Array* items) { cellArray_ = items; }
engine::Array* WKListControl::getAllocCellArray() const { return allocCellArray_; }
void WKListControl::setAllocCellArray(engine::Array* cells) { allocCellArray_ = cells; }
engine::Scale9Sprite* WKListControl::getJiantou() const { return jiantou_; }
void WKListControl::setJiantou(engine::Scale9Sprite* hint) { jiantou_ = hint; }

void WKListControl::setContentSize(const engine::Size& size)
{
    WKControl::setContentSize(size);
    // initTableView takes this as the table's view size, so it has to be set before the first list
    // arrives.
    listSize_ = size;
}

engine::Node* WKListControl::hitTest(engine::Touch* touch, engine::Event* event)
{
    // Only the touch with ID 0 can hit the list; further fingers are ignored.
    if (!touch || touch->getID() != 0) return nullptr;
    return WKControl::hitTest(touch, event);
}

engine::Dictionary* WKListControl::itemAt(int index) const
{
    // No list, a negative index and an index past the end all give null, as does an entry that is
    // not a dictionary.
    if (!cellArray_ || index < 0 || index >= static_cast<int>(cellArray_->count())) return nullptr;
    return dynamic_cast<engine::Dictionary*>(cellArray_->objectAtIndex(static_cast<unsigned int>(index)));
}

void WKListControl::fireValueChanged()
{
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

// --- Reloading ---

void WKListControl::setListData(engine::Array* items)
{
    // Set before the table is made or reloaded, because the table asks for its rows at once. Null
    // is allowed and gives an empty table.
    cellArray_ = items;
    if (!tableView_) {
        initTableView();
    } else {
        reloadData();
    }
}

void WKListControl::reloadData()
{
    if (!tableView_) return;
    if (cellArray_) {
        for (engine::Object* object : *cellArray_) {
            // The mark stops a held item from being acted on twice. Clearing it here lets each
            // reload act on the held item once more.
            if (auto* item = dynamic_cast<engine::Dictionary*>(object)) item->removeObjectForKey("selected");
        }
    }
    tableView_->reloadData();
    // While an item is held, the offset comes from tableCellAtIndex or cellClick instead.
    if (holdIndex_ == kHoldNone) ptOffset_ = tableView_->getContentOffset();
}

void WKListControl::setHoldIndex(int index)
{
    // The reload is what applies the hold: building the held row selects its cell and runs its
    // action. Before the table exists only the index is kept, and the first build picks it up.
    holdIndex_ = index;
    reloadData();
}

void WKListControl::reloadData(engine::Dictionary* data)
{
    if (!data) return;
    if (!getKey().empty()) {
        engine::Array* items = arrayForKey(data, getKey());
        if (!items) {
            setListData(nullptr);
            // Without a hold, and in scheme 1, the current value stays as it is. Otherwise the
            // held item is gone, so the value is emptied and listeners are told.
            if (holdIndex_ == kHoldNone || scheme_ == 1) return;
            setStringValue(engine::String::create(""));
            setDictValue(nullptr);
            fireValueChanged();
            return;
        }
        const unsigned int count = items->count();
        if (holdIndex_ != kHoldNone && static_cast<unsigned int>(holdIndex_) >= count) {
            // With three items, a hold at 5 moves to 2; with none it becomes -1, which matches no
            // cell.
            holdIndex_ = static_cast<int>(count) - 1;
        }
        engine::Array* list = ordered(items);
        // Scheme 3 shows a gem stack as one cell; the other schemes show one cell per gem.
        if (scheme_ != 3 && list->count() > 0) list = expandedGems(list);
        setListData(list);
        // Has to follow setListData, since the limits depend on the content height of the new
        // rows.
        restoreOffset();
    }
    // Lowered after the cells are built, because getChildByIndex answers from them as soon as the
    // list no longer waits.
    setWaitingForData(false);
}

engine::Array* WKListControl::ordered(engine::Array* items)
{
    // Sorts the given array in place; the result below is a new array. Items are grouped by
    // falling quality, then each group is sorted by rising equiptype: quality/type pairs 3/4, 5/2,
    // 5/1 become 5/1, 5/2, 3/4.
    sortUsingKey(items->data(), items->count(), "quality", true);
    engine::Array* result = engine::Array::createWithCapacity(items->count());
    unsigned int start = 0;
    while (start < items->count()) {
        auto* first = dynamic_cast<engine::Dictionary*>(items->objectAtIndex(start));
        const int quality = valueForKeyPath(first, "quality") ? valueForKeyPath(first, "quality")->intValue() : 0;
        // A run holds at least its first item, so the outer loop always moves forward.
        unsigned int end = start + 1;
        while (end < items->count()) {
            auto* next = dynamic_cast<engine::Dictionary*>(items->objectAtIndex(end));
            engine::String* value = valueForKeyPath(next, "quality");
            // An item without a quality belongs to the run it follows.
            if (value && value->length() > 0 && value->intValue() != quality) break;
            ++end;
        }
        engine::Array* run = engine::Array::createWithCapacity(end - start);
        // The run is a separate array, so sorting it leaves the positions in items alone while
        // they are still being walked.
        for (unsigned int i = start; i < end; ++i) run->addObject(items->objectAtIndex(i));
        sortUsingKey(run->data(), run->count(), "equiptype", false);
        result->addObjectsFromArray(run);
        start = end;
    }
    return result;
}

engine::Array* WKListControl::expandedGems(engine::Array* items)
{
    engine::Array* expanded = nullptr;
    for (engine::Object* object : *items) {
        auto* item = dynamic_cast<engine::Dictionary*>(object);
        if (!item) continue;
        // An item without a type ends the walk. When it is the first one, nothing has been
        // gathered and the list is returned unchanged.
        if (item->valueForKey("type")->length() == 0) break;
        if (!expanded) expanded = engine::Array::create();
        if (item->valueForKey("type")->intValue() != 4) {
            expanded->addObject(item);
            continue;
        }
        // A count of 3 gives three cells, and a count of 0 or less gives none.
        int copies = item->valueForKey("baoshinum")->intValue();
        if (copies > kMaxGemCopies) {
            engine::log("grid list: gem count cut to %d (%d)", kMaxGemCopies, copies);
            copies = kMaxGemCopies;
        }
        const char* picture = gemPicture(item->valueForKey("equiplevel")->intValue());
        for (int i = 0; i < copies; ++i) {
            // Each gem gets its own dictionary, so its picture and its "selected" mark do not
            // touch the source item or the other copies.
            engine::Dictionary* copy = item->copy();
            copy->setObject(engine::String::create(picture), "pic");
            expanded->addObject(copy);
        }
    }
    return expanded ? expanded : items;
}

void WKListControl::restoreOffset()
{
    if (!tableView_) return;
    const float viewHeight = tableView_->getViewSize().height;
    const float contentHeight = tableView_->getContainer() ? tableView_->getContainer()->getContentSize().height : 0;
    engine::log("Container.y = %f, Content.y = %f", contentHeight, viewHeight);
    // The offset that shows the top of the list. With a view of 300 and content of 1000 it is
    // -700, and 0 shows the end.
    const float lowest = viewHeight - contentHeight;
    if (viewHeight > contentHeight) {
        // Content shorter than the view is pinned to the top: 200 in a view of 300 gives 100.
        ptOffset_.y = lowest;
    } else if (tableView_->isAlwaysScroll() && lowest == -1) {
        // Applies when the content is exactly one unit taller than the view. With 300 and 301 this
        // sets -301, which the next check raises to -1, the top.
        ptOffset_.y = -contentHeight;
    }
    // A remembered offset can lie beyond the top once the list has become shorter: -900 becomes
    // -700 in the example above.
    if (ptOffset_.y < lowest) ptOffset_.y = lowest;
    tableView_->setContentOffset(ptOffset_, false);
}

// --- Table ---

void WKListControl::initTableView()
{
    engine::TableView* table = engine::TableView::create(this, listSize_);
    table->setDirection(engine::ScrollViewDirection::Vertical);
    table->ignoreAnchorPointForPosition(false);
    table->setAnchorPoint(engine::Point(0, 0));
    table->setPosition(engine::Point(0, 0));
    table->setDelegate(this);
    table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    table->setAlwaysScroll(isAlwayScroll_);
    addChild(table, 0);
    // Stored before the first reload, because building a held row may run an action whose page
    // sets new list data; setListData would otherwise make a second table.
    tableView_ = table;
    table->reloadData();
}

unsigned int WKListControl::numberOfCellsInTableView(engine::TableView*)
{
    if (!cellArray_) return 0;
    // Rounds up so that a partly filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows. columnCount_ must be at least 1.
    return (cellArray_->count() + columnCount_ - 1) / columnCount_;
}

engine::Size WKListControl::cellSizeForTable(engine::TableView*)
{
    // The table's size question is where the hint gets made, once; hintTried_ stops a failed
    // picture from being loaded again for every row.
    if (!jiantou_ && !hintTried_) makeHint();
    // With the default cell height of 56 a row is 61 high, or 68 in scheme 1. Cells sit 5 above
    // the row's bottom edge.
    return engine::Size(getContentSize().width, cellSize_.height + (scheme_ == 1 ? 12 : 5));
}

float WKListControl::cellX(unsigned int column) const
{
    // The scheme decides the gap between columns. For column 2 and a width of 220, scheme 7 gives
    // 456, scheme 2 gives 2 * 232 + 35 = 499, and the default gives 440.
    const float i = static_cast<float>(column);
    const float w = cellSize_.width;
    switch (scheme_) {
    case 7:
    case 8:
    case 9:
    case 10:
    case 12:
        return i * (w + 8);
    case 2:
        return (w + 12) * i + 35;
    case 4:
        return i * (w + 10);
    case 5:
    case 6:
        return i * (w + 15);
    default:
        return i * w;
    }
}

engine::TableViewCell* WKListControl::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    // A reused row brings its cells along, so cells are created only when there is no row to
    // reuse. All per-item state is therefore set again in the second loop.
    engine::TableViewCell* row = table->dequeueCell();
    if (!row) {
        row = engine::TableViewCell::create();
        for (unsigned int i = 0; i < columnCount_; ++i) {
            WKListCell* cell = WKListCell::create(cellSize_, scheme_, false);
            if (!cell) continue;
            // Records the cells of every row in creation order, for clearing selections, for
            // scheme 1's touch and for getChildByIndex.
            allocCellArray_->addObject(cell);
            cell->setAnchorPoint(engine::Point(0, 0));
            cell->setPosition(engine::Point(cellX(i), 5));
            // The tag is the column number, by which the binding loop finds the cell again.
            cell->setTag(static_cast<int>(i));
            cell->setCellAction(this, engine::selector<engine::ControlSelector>(&WKListControl::cellClick));
            row->addChild(cell);
        }
    }
    // Kept alive through the held item's action, whose page may reload or drop the list.
    engine::Ref<WKListControl> keepAlive(this);
    // The row is still used and returned after that action, so it needs a reference of its own.
    engine::Ref<engine::TableViewCell> keepRow(row);
    for (unsigned int j = 0; j < columnCount_; ++j) {
        auto* cell = dynamic_cast<WKListCell*>(row->getChildByTag(static_cast<int>(j)));
        if (!cell) continue;
        // The picture and the separator may be left over from the item this cell showed before.
        if (engine::Node* picture = cell->getChildByTag(WKListCell::kPictureTag)) picture->removeFromParent();
        if (engine::Node* separator = cell->getChildByTag(WKListCell::kSeparatorTag)) separator->removeFromParent();
        // In 3 columns, row 2 and column 1 give item 7. With 7 items that is past the end, so the
        // cell is hidden but stays in the row for later reuse.
        const unsigned int k = columnCount_ * idx + j;
        if (!cellArray_ || k >= cellArray_->count()) {
            cell->setVisible(false);
            continue;
        }
        cell->setVisible(true);
        cell->setIndex(static_cast<int>(k));
        auto* item = dynamic_cast<engine::Dictionary*>(cellArray_->objectAtIndex(k));
        cell->setItem(item, false);
        // Scheme 1 leaves its held item to tableCellTouched.
        const bool held = static_cast<int>(k) == holdIndex_ && scheme_ != 1;
        cell->setCellSelected(held);
        if (held && item && !item->objectForKey("selected")) {
            // Marked before the action runs. The row is built again whenever it scrolls back into
            // view, and the mark keeps that from repeating the action.
            item->setObject(engine::String::create("1"), "selected");
            // Saved before the action, so that a page which reloads the list can return to this
            // position.
            ptOffset_ = table->getContentOffset();
            dealActions(item);
        }
    }
    return row;
}

void WKListControl::cellClick(engine::Object* sender, unsigned index)
{
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    auto* cell = dynamic_cast<WKListCell*>(sender);
    if (!cell) return;
    engine::Ref<WKListControl> keepAlive(this);  // the action's page may drop the list
    // Covers cells in rows that are scrolled out of view too, so no old selection returns with
    // them.
    for (engine::Object* object : *allocCellArray_) {
        if (auto* other = dynamic_cast<WKListCell*>(object)) other->setCellSelected(false);
    }
    if (scheme_ == 1) {
        holdIndex_ = static_cast<int>(index);
    } else {
        cell->setCellSelected(true);
    }
    // The hold follows the tap only if there already is one; a negative index is left alone.
    if (holdIndex_ >= 0) holdIndex_ = static_cast<int>(index);
    if (tableView_) ptOffset_ = tableView_->getContentOffset();
    // The index is only noted so far; selection and action wait for tableCellTouched.
    if (scheme_ == 1) return;
    if (engine::Dictionary* item = itemAt(static_cast<int>(index))) dealActions(item);
    guideTapped(cell->getCellButton());
}

void WKListControl::tableCellTouched(engine::TableView*, engine::TableViewCell*)
{
    // Needs the index that cellClick stored just before; without one the touch does nothing.
    if (scheme_ != 1 || holdIndex_ < 0) return;
    engine::Ref<WKListControl> keepAlive(this);
    for (engine::Object* object : *allocCellArray_) {
        auto* cell = dynamic_cast<WKListCell*>(object);
        if (!cell || cell->getIndex() != holdIndex_) continue;
        engine::Ref<WKListCell> keepCell(cell);
        cell->setCellSelected(true);
        if (engine::Dictionary* item = itemAt(holdIndex_)) dealActions(item);
        guideTapped(cell->getCellButton());
        // Used up, so a later touch that hits no cell button does not repeat the action.
        holdIndex_ = kHoldNone;
        return;
    }
}

void WKListControl::tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) {}
void WKListControl::scrollViewDidZoom(engine::ScrollView*) {}

// --- Hint and tutorial ---

void WKListControl::makeHint()
{
    // Set first, so that a picture which fails to load is tried only once.
    hintTried_ = true;
    const engine::Rect rect(0, 0, 266, 98);
    engine::Scale9Sprite* hint = engine::Scale9Sprite::create(kHintPicture, rect, rect);
    if (!hint) return;
    const float rowWidth = cellSize_.width * static_cast<float>(columnCount_);
    // Two columns of 220 give a row width of 440: the hint is 470 wide and about 49.6 high,
    // keeping the picture's proportion. The extra 30 is split evenly by the x of -15 below.
    hint->setContentSize(engine::Size(rowWidth + 30, 98 * (rowWidth / 870)));
    hint->setAnchorPoint(engine::Point(0, 0));
    hint->setPosition(engine::Point(-15, -4));
    // One level above the table, so that the hint is drawn over the rows.
    addChild(hint, 1);
    jiantou_ = hint;
}

void WKListControl::scrollViewDidScroll(engine::ScrollView* view)
{
    // Below 0 there are rows further down; from 0 on the end of the list is in view and the hint
    // is hidden.
    if (jiantou_ && view) jiantou_->setVisible(view->getContentOffset().y < 0);
}

engine::Node* WKListControl::getChildByIndex(int index)
{
    if (getWaitingForData()) {
        // The cells do not exist yet, so the wanted index is remembered and the caller gets null.
        setPendingChildIndex(index);
        return nullptr;
    }
    // The index counts cells in the order they were created, not items of the list.
    if (index < 0 || index >= static_cast<int>(allocCellArray_->count())) return nullptr;
    auto* cell = dynamic_cast<WKListCell*>(allocCellArray_->objectAtIndex(static_cast<unsigned int>(index)));
    return cell ? cell->getCellButton() : nullptr;
}

// --- Sorting ---

void WKListControl::sortUsingKey(engine::Object** items, unsigned int count, const std::string& key, bool bigToSmall)
{
    if (!items || count == 0) return;
    // qsort hands its comparators nothing but the two elements, so the key is passed through this
    // variable and must be set before the call. Elements that compare equal may end up in any
    // order.
    _currentListSortKey = key;
    std::qsort(items, count, sizeof(engine::Object*), bigToSmall ? WKListCompBig2Small : WKListCompSmall2Big);
}

// --- Selection actions ---

engine::Dictionary* WKListControl::parentRootDict(bool create) const
{
    // Null when the list does not sit directly in a WKView. Callers that only read pass false, so
    // that no empty dictionary is created.
    auto* view = dynamic_cast<WKView*>(getParent());
    if (!view) return nullptr;
    if (!view->getRootDict() && create) view->setRootDict(engine::Dictionary::create());
    return view->getRootDict();
}

void WKListControl::dealActions(engine::Dictionary* item)
{
    // The item becomes the control's value first. The first switch then derives the text value
    // from it, and the second sends a command or reports the change.
    setDictValue(item);
    engine::Dictionary* value = getDictValue();
    switch (scheme_) {
    case 0:
    case 2:
    case 8:
    case 12:
        setStringValue(firstPresent(value, {"id", "storeid", "goodsid"}));
        break;
    case 1:
        setStringValue(firstPresent(value, {"id", "generalid"}));
        break;
    case 3:
        setStringValue(valueForKeyPath(value, "id"));
        if (engine::Node* parent = getParent()) {
            // Walks a copy of the child list, since reloading a sibling may add or remove children
            // of the parent.
            for (engine::Node* child : std::vector<engine::Node*>(parent->getChildren())) {
                if (child->getTag() < kFirstDetailTag || child->getTag() > kLastDetailTag) continue;
                if (WKControlConfig* config = configOf(child)) config->reloadData(item);
            }
        }
        break;
    case 4:
        setStringValue(valueForKeyPath(value, "playerid"));
        break;
    default:
        break;
    }

    WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
    // Schemes 4, 7 and 10 ask the server and report the change only when the reply arrives; the
    // others report it at once.
    switch (scheme_) {
    case 4: {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(engine::String::create(item->valueForKey("playerid")->getString()), "targetPlayerId");
        client->sendGameCommandRequest(this, "legion", "getMemberDetail", parameters, "getMemberDetail", false);
        return;
    }
    case 7: {
        if (engine::Dictionary* root = parentRootDict(true)) root->setObject(item, "cityDict");
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(engine::String::create(item->valueForKey("areaid")->getString()), "areaId");
        parameters->setObject(engine::String::create(item->valueForKey("cityid")->getString()), "cityId");
        parameters->setObject(engine::String::create(item->valueForKey("scopeid")->getString()), "scopeId");
        client->sendGameCommandRequest(this, "area", "getPlayerInfo", parameters, "getPlayerInfo", true);
        return;
    }
    case 9:
        if (engine::Dictionary* root = parentRootDict(true)) root->setObject(item, "farmDict");
        fireValueChanged();
        return;
    case 10: {
        engine::Dictionary* root = parentRootDict(true);
        // The reply is merged into "mineDict", so without a root dictionary no request is sent.
        if (!root) return;
        root->setObject(item, "mineDict");
        engine::Dictionary* parameters = engine::Dictionary::create();
        // Read as integers and written as integers: nothing else reaches the request.
        parameters->setObject(engine::String::create(std::to_string(item->valueForKey("cityid")->intValue())), "cityId");
        parameters->setObject(engine::String::create(std::to_string(item->valueForKey("scopeid")->intValue())), "scopeId");
        parameters->setObject(engine::String::create(std::to_string(item->valueForKey("areaid")->intValue())), "areaId");
        client->sendGameCommandRequest(this, "area", "getPlayerYKInfo", parameters, "getPlayerYKInfo", true);
        return;
    }
    default:
        fireValueChanged();
        return;
    }
}

void WKListControl::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        // The selection is kept and no change is reported.
        showViewAlert(error);
        return;
    }
    // A missing tag becomes an empty command, which matches no branch and is ignored.
    const std::string command = tag ? tag : "";
    if (command == "getMemberDetail") {
        engine::Dictionary* member = dictForKey(data, "legion_memberdto");
        engine::Dictionary* selected = getDictValue();
        if (!member || !selected) {
            engine::log("grid list: member details without a member or a selection (%s)", command.c_str());
            return;
        }
        // A cityskin of "3" gives "zhucheng_v3.png".
        member->setObject(engine::String::create("zhucheng_v" + member->valueForKey("cityskin")->getString() + ".png"),
                          "pic");
        // Level 100 itself keeps the name from the reply, as does a lookup that finds nothing.
        if (member->valueForKey("playerlv")->intValue() > 100) {
            engine::String* local =
                WKPlayerDataManager::sharedInstance()->getLocalName(member->valueForKey("areaname")->getCString());
            if (local) member->setObject(local, "areaname");
        }
        // Placed inside the selected item before the event, so listeners find the details in the
        // control's value.
        selected->setObject(member, "legion_memberdto");
        fireValueChanged();
    } else if (command == "getPlayerInfo") {
        // The whole reply replaces the tapped item as the value; the item itself was put in the
        // view's root dictionary as "cityDict" when the command was sent.
        setDictValue(data);
        fireValueChanged();
    } else if (command == "getPlayerYKInfo") {
        engine::Dictionary* root = parentRootDict(false);
        if (auto* mine = root ? dynamic_cast<engine::Dictionary*>(root->objectForKey("mineDict")) : nullptr) {
            // A reply without this entry leaves the stored value untouched, and the same goes for
            // "operation" below.
            if (data && data->objectForKey("zhanling")) {
                mine->setObject(engine::String::create(std::to_string(data->valueForKey("zhanling")->intValue())),
                                "zhanling");
            }
            if (engine::Dictionary* operation = dictForKey(data, "operation")) {
                mine->setObject(engine::String::create(std::to_string(operation->valueForKey("fangqi")->intValue())),
                                "fangqi");
                mine->setObject(engine::String::create(std::to_string(operation->valueForKey("qianshou")->intValue())),
                                "qianshou");
            }
            const std::string cd = data ? data->valueForKey("silvercd")->getString() : std::string();
            // Written for every reply, as an empty text when there is no data, so an older value
            // does not linger.
            mine->setObject(engine::String::create(cd), "cd");
        }
        fireValueChanged();
    }
}
