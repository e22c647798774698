// The general strip: rebuilding the tiles from a reply, selection, the detail request and its
// merged reply, scrolling and the tutorial's tile lookup.
#include "generals/WKGroupItemList.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKPanelPage.h"
#include "framework/sortTexts.h"
#include "generals/WKGroupItem.h"
#include "generals/WKUpgradeTrainView.h"
#include "framework/plainIds.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKSprite.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

// Turns a reply into a scrolling row of general tiles and keeps track of the selected one.
// reloadData sorts a copy of the rows, rebuilds the scroll view and the tiles, and restores the
// selection from MarkIndex_, either at once or shortly after by schedule. generalInfo publishes
// the selected row as the control's value and, when a command is set, asks for details;
// requestDidFinish publishes that reply merged with the row. Listeners can therefore hear twice
// about one selection, first with the plain row and then with the details.
engine::String* _currentListSortKey1 = nullptr;

namespace {

constexpr const char* kHeightPicture = "ui/ccbResources/renwu/renwu_pic_zhengji.png";
constexpr const char* kHintPicture = "ui/ccbResources/wujiangmokuai/xunlianjiemian_wujiangtoumingdi.png";
constexpr int kHintZ = 1;
// Seconds before the training-ground form selects or clears, so that its change event goes out
// after reloadData has returned and not from inside it.
constexpr float kSelectDelay = 0.01f;
// An attribute this far above the general's level cannot grow any more.
constexpr int kFullMargin = 20;

// The text at `key`; empty when missing. Valid while the entry stays.
const std::string& textOf(engine::Dictionary* dict, const char* key)
{
    static const std::string none;
    engine::String* text = dict ? dict->valueForKey(key) : nullptr;
    return text ? text->getString() : none;
}

// Missing or non-numeric text reads as 0.
int integerOf(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// The sort entry of one dictionary reference: "0" when missing or not a text. A reference to the
// text itself: a comparison copies nothing.
const std::string& sortValue(const void* reference)
{
    static const std::string missing("0");
    // `reference` is the address of an array slot, as the C library's sort hands it to a
    // comparator, so one dereference leads to the row.
    auto* dict = reference ? dynamic_cast<engine::Dictionary*>(*static_cast<engine::Object* const*>(reference))
                           : nullptr;
    auto* text = dict && _currentListSortKey1
                     ? dynamic_cast<engine::String*>(dict->objectForKey(_currentListSortKey1->getString()))
                     : nullptr;
    return text ? text->getString() : missing;
}

engine::String* text(const std::string& value)
{
    return engine::String::create(value);
}

}  // namespace

// Relies on _currentListSortKey1. While it is null each row reads as "0" and all compare equal.
int WKListCompSmall2Big1(const void* left, const void* right)
{
    return compareSortTexts(sortValue(left), sortValue(right));
}

int WKListCompBig2Small1(const void* left, const void* right)
{
    // Swapping the sides turns the order around and still gives 0 for equal values.
    return compareSortTexts(sortValue(right), sortValue(left));
}

// --- Life cycle ---

WKGroupItemList* WKGroupItemList::create()
{
    return engine::createAutoreleased<WKGroupItemList>();
}

WKGroupItemList::WKGroupItemList() = default;

WKGroupItemList::~WKGroupItemList()
{
    // A reply arriving later must not be delivered to a list that is gone.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    // The scroll view can outlive the list: reloadData holds its own reference and still moves the
    // view after the list may have been taken away.
    if (ScrollBg_) ScrollBg_->setDelegate(nullptr);
}

bool WKGroupItemList::init()
{
    if (!WKControl::init()) return false;
    // Stands for no marked place. reloadData turns it into 0 except on the training ground, where
    // having nothing selected is a valid state.
    MarkIndex_ = -1;
    return true;
}

const char* WKGroupItemList::getClassName() const
{
    return "WKGroupItemList";
}

WKGroupItem* WKGroupItemList::getSelectItem() const { return SelectItem_; }
void WKGroupItemList::setSelectItem(WKGroupItem* item) { SelectItem_ = item; }
engine::ScrollView* WKGroupItemList::getScrollBg() const { return ScrollBg_; }
void WKGroupItemList::setScrollBg(engine::ScrollView* view) { ScrollBg_ = view; }
WKSprite* WKGroupItemList::getJiantou() const { return Jiantou_; }
void WKGroupItemList::setJiantou(WKSprite* hint) { Jiantou_ = hint; }
engine::Dictionary* WKGroupItemList::getTrainersDict() const { return TrainersDict_; }
void WKGroupItemList::setTrainersDict(engine::Dictionary* trainers) { TrainersDict_ = trainers; }
engine::Array* WKGroupItemList::getItemArray() const { return ItemArray_; }
void WKGroupItemList::setItemArray(engine::Array* tiles) { ItemArray_ = tiles; }

// --- Building the strip ---

void WKGroupItemList::initUI()
{
    float viewHeight = 0;
    if (engine::Texture2D* picture = engine::TextureCache::sharedTextureCache()->addImage(kHeightPicture)) {
        viewHeight = picture->getContentSize().height;
    }
    // Kept for fitContentTo. It is the height of a picture, and 0 when that picture cannot be
    // loaded.
    stripHeight_ = viewHeight;
    const float width = getContentSize().width;
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(width, viewHeight), nullptr);
    // ScrollBg_ then stays null, and addTile adds no tiles.
    if (!view) return;
    view->setBounceable(true);
    view->setClippingToBounds(true);
    view->setAnchorPoint(engine::Point(0, 0));
    view->setPosition(engine::Point(0, 0));
    view->setDelegate(this);
    addChild(view, 0, kScrollTag);
    ScrollBg_ = view;

    if (WKSprite* hint = WKSprite::create()) {
        if (engine::Texture2D* picture = engine::TextureCache::sharedTextureCache()->addImage(kHintPicture)) {
            const engine::Size size = picture->getContentSize();
            hint->setTexture(picture);
            hint->setTextureRect(engine::Rect(0, 0, size.width, size.height));
        }
        // The hint lies over the right end of the strip and leaves touches there to the tiles.
        hint->setTouchEnabled(false);
        hint->setAnchorPoint(engine::Point(1, 0));
        hint->setPosition(engine::Point(width, 0));
        addChild(hint, kHintZ);
        Jiantou_ = hint;
    }
}

WKGroupItem* WKGroupItemList::addTile(engine::Dictionary* row, int index, WKGroupItemPictures* pictures)
{
    WKGroupItem* tile = WKGroupItem::_groupItem(
        row, index, this, engine::selector<engine::CallFuncSelector>(&WKGroupItemList::test), pictures);
    // ItemArray_ is not touched in this case, so it holds only tiles that are really in the strip.
    // It must exist by now; reloadData creates it before adding tiles.
    if (!tile || !ScrollBg_) return nullptr;
    tile->setAnchorPoint(engine::Point(0, 0));
    // Tiles stand side by side by place: at a width of 155, place 3 starts at 465.
    tile->setPosition(engine::Point(index * WKGroupItem::kWidth, 0));
    engine::Node* holder = ScrollBg_->getContainer() ? ScrollBg_->getContainer() : ScrollBg_.get();
    // The tag carries the place, which is how getChildByIndex finds the tile again.
    holder->addChild(tile, 0, kTileTagBase + index);
    ItemArray_->addObject(tile);
    return tile;
}

void WKGroupItemList::fitContentTo(WKGroupItem* tile)
{
    if (!ScrollBg_ || !tile) return;
    ScrollBg_->setViewSize(getContentSize());
    // The content ends at this tile's right edge: place 4 starts at 620, so the width becomes 775.
    // The tile passed in therefore has to be the rightmost one.
    scrollContentWidth_ = static_cast<int>(tile->getPosition().x + tile->getContentSize().width);
    ScrollBg_->setContentSize(engine::Size(static_cast<float>(scrollContentWidth_), stripHeight_));
}

void WKGroupItemList::reloadData(engine::Dictionary* data)
{
    if (!data) return;
    if (Scheme_ != WKGroupItemListScheme::TrainGround && MarkIndex_ == -1) MarkIndex_ = 0;
    // Also empties the array for anyone who still holds it from getItemArray.
    if (ItemArray_) ItemArray_->removeAllObjects();
    ItemArray_ = engine::Array::create();

    engine::Dictionary* trainers = dictForKey(data, "trainers");
    if (trainers) {
        // Copied in so that cancelSelection can pass the mark on from TrainersDict_ after the
        // reply is gone.
        trainers->setObject(text(textOf(data, "mark")), "mark");
        TrainersDict_ = trainers;
        if (engine::Array* list = arrayForKey(trainers, "trainer")) {
            engine::String* gold = text(textOf(trainers, "gold"));
            for (unsigned i = 0; i < list->count(); ++i) {
                // Each trainer row gets the common gold value, so a row can be read without its
                // parent.
                if (auto* trainer = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i)))
                    trainer->setObject(gold, "gold");
            }
        }
    }
    AddShow_ = integerOf(textOf(data, "canbuy")) == 1;

    engine::Array* found = arrayForKey(data, "general");
    // A private copy: sorting must not reorder the reply, and the rows outlive the old tiles.
    engine::Ref<engine::Array> rows(found ? engine::Array::createWithArray(found) : engine::Array::create());
    // The largest general id comes first.
    sortUsingKey(rows->data(), rows->count(), text("generalid"), true);
    const int count = static_cast<int>(rows->count());

    // Detached before it is dropped, so the old view cannot report a scroll to this list during
    // the rebuild or later.
    if (ScrollBg_) ScrollBg_->setDelegate(nullptr);
    ScrollBg_ = nullptr;
    Jiantou_ = nullptr;
    // Cleared before the children go, so no member still names a tile of the old strip.
    SelectItem_ = nullptr;
    removeAllChildren();
    // Must follow removeAllChildren, which would otherwise take the new scroll view out again.
    initUI();

    // Lives for this rebuild only; the tiles made below share what the first of them finds.
    WKGroupItemPictures pictures;
    if (ScrollBg_) {
        engine::Node* holder = ScrollBg_->getContainer() ? ScrollBg_->getContainer() : ScrollBg_.get();
        holder->reserveChildren(holder->getChildrenCount() + static_cast<unsigned>(count));
    }
    // Either a "message" text or a trainers entry selects the training-ground form; Scheme_ plays
    // no part in this choice.
    const bool trainGroundForm = dynamic_cast<engine::String*>(data->objectForKey("message")) || trainers;
    if (trainGroundForm) {
        // Counts rows, including those skipped below, because a tile's place here is its row
        // number and delaySelect checks the mark against this count.
        ItemCount_ = count;
        engine::Object* guide = data->objectForKey("goldguide");
        for (int i = 0; i < count; ++i) {
            auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(static_cast<unsigned>(i)));
            if (!row) continue;
            if (guide) row->setObject(guide, "goldguide");
            if (textOf(row, "generalname").empty()) continue;
            // A skipped row leaves its place free: with the second of three rows unnamed, the
            // tiles stand at places 0 and 2.
            WKGroupItem* tile = addTile(row, i, &pictures);
            if (!tile) continue;
            if (AutoSelect_ && MarkIndex_ == i)
                scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKGroupItemList::delaySelectOnce),
                             kSelectDelay);
            if (i == count - 1) fitContentTo(tile);
        }
        // Nothing is marked, so listeners are given the empty value with the trainers instead of a
        // general.
        if (MarkIndex_ == -1)
            scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKGroupItemList::cancelSelectionOnce),
                         kSelectDelay);
    } else {
        int number = 0;
        bool selected = false;
        for (int i = 0; i < count; ++i) {
            auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(static_cast<unsigned>(i)));
            if (!row || textOf(row, "generalname").empty()) continue;
            // Here places close up: with the second of three rows unnamed, the tiles stand at
            // places 0 and 1. MarkIndex_ counts tiles in this form, not rows.
            WKGroupItem* tile = addTile(row, number, &pictures);
            if (!tile) continue;
            if (AutoSelect_ && MarkIndex_ == number) {
                tile->selectItem(true);
                // Set before generalInfo, which returns without doing anything when no tile is
                // selected.
                SelectItem_ = tile;
                selected = true;
                generalInfo();
            }
            // Fitted after each tile, so the last one made decides the width even when the rows
            // behind it are skipped.
            fitContentTo(tile);
            ++number;
        }
        ItemCount_ = number;
        // A mark past the last tile (the strip shrank) selects the first tile instead.
        if (AutoSelect_ && !selected && ItemArray_->count() > 0) {
            auto* first = dynamic_cast<WKGroupItem*>(ItemArray_->objectAtIndex(0));
            if (first) {
                // For example, a mark of 5 in a strip of three tiles becomes 0.
                MarkIndex_ = first->getIndex();
                first->selectItem(true);
                SelectItem_ = first;
                generalInfo();
            }
        }
    }

    // May answer the tutorial, which may take this list away: only the scroll view is read after.
    engine::Ref<engine::ScrollView> view(ScrollBg_);
    const float offsetX = savedOffsetX_;
    setWaitingForData(false);
    // The rebuilt view is put back where the strip was scrolled to, using the offset copied before
    // the call above.
    if (view) view->setContentOffset(engine::Point(offsetX, 0), false);
}

// --- Selection ---

void WKGroupItemList::generalInfo()
{
    if (!SelectItem_) return;
    // Listeners of the change event may let go of this list, while the code after the event still
    // asks for its parent.
    engine::Ref<WKGroupItemList> keep(this);
    engine::Dictionary* info = SelectItem_->getItemInfo();
    // Set before the event is sent, so that listeners read the new row.
    setDictValue(info);
    const std::string generalId = textOf(info, "generalid");
    if (info) {
        setStringValue(text(generalId));
        engine::log("generallevel = %d", integerOf(textOf(info, "generallevel")));
    }
    // The command moves out of the control's own properties the first time a selection finds one
    // there. Later selections use the copy in Command_ and Module_ and skip this step.
    if (Command_.empty()) {
        Command_ = getCommandSubmodule();
        Module_ = getCommandModule();
        setCommandSubmodule("");
        setCommandModule("");
    }
    // An id that yields no plain text stops only the request; the value and the event still go
    // out.
    engine::String* plainId = Command_.empty() ? nullptr : plainIdText(text(generalId), "general id");
    if (plainId) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(plainId, "generalId");
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, Module_.c_str(), Command_.c_str(),
                                                                     parameters, "detail", true);
    }
    // Sent without waiting for the details; requestDidFinish sends it again when they arrive.
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    // A general picked in the strip replaces any position picked on the training ground.
    if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) {
        if (auto* ground = dynamic_cast<WKUpgradeTrainView*>(page->controlByName("keng", -1))) ground->cancelSelection();
    }
}

void WKGroupItemList::selectGeneral(int generalId, bool notify)
{
    if (!ItemArray_) return;
    WKGroupItem* match = nullptr;
    for (unsigned i = 0; i < ItemArray_->count(); ++i) {
        auto* tile = dynamic_cast<WKGroupItem*>(ItemArray_->objectAtIndex(i));
        // Ids are compared as numbers and the search runs to the end, so the last tile wins among
        // equal ids. A tile without an id matches 0.
        if (tile && integerOf(textOf(tile->getItemInfo(), "generalid")) == generalId) match = tile;
    }
    // An unknown id leaves the current selection as it was.
    if (!match) return;
    MarkIndex_ = match->getIndex();
    if (SelectItem_) SelectItem_->selectItem(false);
    match->selectItem(true);
    SelectItem_ = match;
    // Done even without notify: the value then changes quietly, with no event and no detail
    // request.
    setDictValue(match->getItemInfo());
    if (notify) generalInfo();
}

void WKGroupItemList::cancelSelection()
{
    // Outside the training ground a selection cannot be cleared, so calls from hitTest have no
    // effect there.
    if (Scheme_ != WKGroupItemListScheme::TrainGround) return;
    // While the tutorial runs, the selection stays as it is.
    if (WKGuideManager::sharedInstance()->isGuideRun()) return;
    MarkIndex_ = -1;
    if (SelectItem_) SelectItem_->selectItem(false);
    // A new dictionary and not the tile's row, which must keep its own id. A "generalid" of "0"
    // tells listeners that no general is chosen, and the trainers still come along.
    engine::Dictionary* value = engine::Dictionary::create();
    if (TrainersDict_) {
        value->setObject(TrainersDict_, "trainers");
        value->setObject(text(textOf(TrainersDict_, "mark")), "mark");
    }
    value->setObject(text("0"), "generalid");
    setDictValue(value);
    setStringValue(nullptr);
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

// The order of the list comparators, each row's value read once: a stable merge, as the C
// library's sort of a short array is, so rows of equal value keep their order.
void WKGroupItemList::sortUsingKey(engine::Object** items, unsigned count, engine::String* key, bool largestFirst)
{
    if (!items || count < 2) return;
    // The global below is a plain pointer, so this reference keeps the key alive during the sort.
    engine::Ref<engine::String> keep(key);
    _currentListSortKey1 = key;
    std::vector<std::pair<SortTextKey, engine::Object*>> keyed;
    keyed.reserve(count);
    // Passes the address of the slot, as the comparators get it, so both ways of sorting read a
    // row's value alike.
    for (unsigned i = 0; i < count; ++i) keyed.emplace_back(sortTextKey(sortValue(&items[i])), items[i]);
    std::stable_sort(keyed.begin(), keyed.end(), [largestFirst](const auto& left, const auto& right) {
        // Equal values have to give false both ways round, as std::stable_sort requires; a
        // comparison that allowed equality would break it.
        const int order = compareSortTextKeys(left.first, right.first);
        return largestFirst ? order > 0 : order < 0;
    });
    // The same pointers return in a new order, none lost or doubled, so the reference counts of
    // the owning array still fit.
    for (unsigned i = 0; i < count; ++i) items[i] = keyed[i].second;
    // Cleared because the key may go away together with `keep`.
    _currentListSortKey1 = nullptr;
}

void WKGroupItemList::test() {}

void WKGroupItemList::delaySelect()
{
    // The strip may have changed between the scheduling and this call, so the mark is checked
    // again.
    if (!ItemArray_ || MarkIndex_ < 0 || MarkIndex_ >= ItemCount_) return;
    // Tiles keep their array place as index, so the marked place is looked up by index.
    WKGroupItem* tile = nullptr;
    for (unsigned i = 0; i < ItemArray_->count(); ++i) {
        auto* candidate = dynamic_cast<WKGroupItem*>(ItemArray_->objectAtIndex(i));
        if (candidate && candidate->getIndex() == MarkIndex_) tile = candidate;
    }
    if (!tile) return;
    if (SelectItem_) SelectItem_->selectItem(false);
    tile->selectItem(true);
    SelectItem_ = tile;
    generalInfo();
}

// The scheduler passes the elapsed time, which has no use here.
void WKGroupItemList::delaySelectOnce(float)
{
    delaySelect();
}

void WKGroupItemList::cancelSelectionOnce(float)
{
    cancelSelection();
}

// --- The detail reply ---

void WKGroupItemList::requestDidFinish(const char*, engine::Dictionary* result, const char* error)
{
    // A failed request shows its message and leaves the value published with the selection in
    // place.
    if (error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    // A copy, so the additions below do not alter the reply itself; without a reply it starts
    // empty.
    engine::Dictionary* merged = result ? engine::Dictionary::createWithDictionary(result) : engine::Dictionary::create();
    engine::Dictionary* info = SelectItem_ ? SelectItem_->getItemInfo() : nullptr;
    // These come from the selected tile's row and replace what the reply has under the same keys;
    // one the row lacks becomes empty text.
    for (const char* key : {"generalname", "generallevel", "generalid", "pic", "in_formation"}) {
        merged->setObject(text(textOf(info, key)), key);
    }

    engine::Dictionary* general = dictForKey(result, "general");
    engine::Dictionary* newAttr = dictForKey(general, "newattr");
    engine::Dictionary* originalAttr = dictForKey(general, "originalattr");
    // A repeated "generaldto" reads as a list: its first entry counts.
    engine::String* levelText = result ? valueForKeyPath(result, "generaldto.generallevel") : nullptr;
    // Without a level this is 0, and an attribute then counts as full from 20 on.
    const int level = levelText ? integerOf(levelText->getString()) : 0;
    if (newAttr || originalAttr) {
        struct Attribute {
            const char* key;
            const char* current;
            const char* full;
        };
        const Attribute attributes[] = {{"plusleader", "curleader", "leaderFull"},
                                        {"plusforces", "curforces", "forcesFull"},
                                        {"plusintelligence", "curintelligence", "intelligenceFull"}};
        for (const Attribute& attribute : attributes) {
            const int original = integerForKey(originalAttr, attribute.key);
            // At level 30, an original 48 and a new 52 give "+4", and the attribute is not full
            // because 48 is below 50. From an original 50 on it is full. A new value of 45 gives
            // "-3", the minus coming from the number itself; no change gives "+0".
            const int grown = integerForKey(newAttr, attribute.key) - original;
            merged->setObject(engine::String::createWithFormat(grown >= 0 ? "+%d" : "%d", grown), attribute.current);
            merged->setObject(text(original >= level + kFullMargin ? "1" : "0"), attribute.full);
        }
    }
    setDictValue(merged);
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

// --- Scrolling, lookups and touches ---

void WKGroupItemList::scrollViewDidScroll(engine::ScrollView* view)
{
    if (!view) return;
    // Remembered for the next rebuild, which starts with a new scroll view.
    savedOffsetX_ = view->getContentOffset().x;
    // The offset falls below zero as the strip moves on. With a width of 600 and a content of 775
    // the hint shows until the offset reaches -175, the right end. A content of 465 gives a bound
    // of 135, so at offset 0 the hint is hidden.
    if (Jiantou_) Jiantou_->setVisible(savedOffsetX_ > getContentSize().width - scrollContentWidth_);
}

void WKGroupItemList::scrollViewDidZoom(engine::ScrollView*) {}

engine::Node* WKGroupItemList::getChildByIndex(int index)
{
    // Until reloadData has built the tiles there is nothing to find, so the wanted place is noted
    // and null returned.
    if (getWaitingForData()) {
        setPendingChildIndex(index);
        return nullptr;
    }
    if (!ScrollBg_) return nullptr;
    engine::Node* holder = ScrollBg_->getContainer() ? ScrollBg_->getContainer() : ScrollBg_.get();
    // Null when the place has no tile, for example one whose row was skipped for lack of a name.
    return holder->getChildByTag(kTileTagBase + index);
}

engine::Node* WKGroupItemList::hitTest(engine::Touch* touch, engine::Event* event)
{
    // Only the touch with id 0 counts; further fingers neither hit the strip nor clear its
    // selection.
    if (!touch || touch->getID() != 0) return nullptr;
    // Only the start of a touch can clear the selection, so a drag that leaves the strip keeps it.
    if (touch->getPhase() == engine::Touch::kPhaseBegan) {
        const engine::Point local = convertTouchToNodeSpace(touch);
        const engine::Size size = getContentSize();
        const bool inside = local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y < size.height;
        // Clears the selection for a touch elsewhere on the screen; the base test below still
        // decides what was hit.
        if (!inside) cancelSelection();
    }
    return WKControl::hitTest(touch, event);
}
