// The vertical list: reloads from page data, row building and reuse, taps and selection, the
// more-rows hint, the tutorial's lookup by index and the sort strip.
#include "widgets/WKListContainer.h"

#include "core/WKPlayerDataManager.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKPanelPage.h"
#include "framework/WKSubView.h"
#include "framework/plainNames.h"
#include "framework/frameworkHooks.h"
#include "framework/WKDetailPanel.h"
#include "widgets/WKListContainerCell.h"
#include "widgets/WKSelectableCard.h"
#include "widgets/listSorting.h"
#include "widgets/widgetRecords.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/TableView.h"

#include <cstdlib>
#include <string>

namespace {

// Turns page data into a scrolling table and routes taps back to the page. A reload takes the row
// array out of the data, hands it to the table and applies the default sort; the table then calls
// back for row count, size and cells, which are built from `items_`. Taps publish the row's item
// through `setDictValue` before value-changed fires, or open a detail popup whose outcome can make
// the parent page load again. Sorting reorders `items_` in place and reloads the table, so row
// indices, tags and `defaultIdx_` are meaningful just for the current order.
constexpr const char* kTapSound = "music/anniu.mp3";
constexpr const char* kHintPicture = "ui/ccbResources/tongyong/qianghuajiemian_toumingdi.png";
constexpr const char* kArrowUp = "ui/ccbResources/wujiangmokuai/wujiang_pic_xiangshang.png";
constexpr const char* kArrowDown = "ui/ccbResources/wujiangmokuai/wujiang_pic_xiangxia.png";
constexpr const char* kVipFile = "vip_intro.xml";
constexpr float kAutoScheduleDelay = 0.3f;

// The keys a general row takes over from the static generals table before a sort, and the
// names it keeps them under.
struct CopiedKey {
    const char* from;
    const char* to;
};
// Names stay the same except for "wujiangid", which the row receives as "generalid".
constexpr CopiedKey kGeneralKeys[] = {
    {"bingzhong", "bingzhong"},       {"bingzhongid", "bingzhongid"},   {"bingzhongjieshao", "bingzhongjieshao"},
    {"chushibingli", "chushibingli"}, {"renwujieshao", "renwujieshao"}, {"tong", "tong"},
    {"wujiangid", "generalid"},       {"wujiangming", "wujiangming"},   {"yong", "yong"},
    {"youxianzhuangbei", "youxianzhuangbei"}, {"zhanfa", "zhanfa"},     {"zhanfaid", "zhanfaid"},
    {"zhanfajieshao", "zhanfajieshao"}, {"zhanfapaixu", "zhanfapaixu"}, {"zhaomujiage", "zhaomujiage"},
    {"zhi", "zhi"},
};

// Folds A to Z only, without the locale, so bytes of multi-byte text have to match exactly. "Tong"
// equals "tong"; strings of different length never match.
bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Merges static fields into the player's own rows so that they can serve as sort keys. The rows
// are changed in place, and those without an entry in the table stay as they are.
void completeGeneralRows(engine::Array* rows)
{
    engine::Dictionary* generals = WKPlayerDataManager::sharedInstance()->getGeneralInfo();
    if (!generals) return;
    for (engine::Object* object : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        // "zhaomujiage" is itself one of the copied keys, so its presence marks a row as done and
        // repeated sorts do not copy again.
        if (!row || row->objectForKey("zhaomujiage")) continue;
        // The table is keyed by prefix and number: a row with id 12 looks up "general12".
        const std::string id = "general" + std::to_string(row->valueForKey("id")->intValue());
        auto* entry = dynamic_cast<engine::Dictionary*>(generals->objectForKey(id));
        if (!entry) continue;
        for (const CopiedKey& key : kGeneralKeys) {
            row->setObject(engine::String::create(entry->valueForKey(key.from)->getString()), key.to);
        }
    }
}

}  // namespace

// --- Creation and fields ---

WKListContainer* WKListContainer::create()
{
    return engine::createAutoreleased<WKListContainer>();
}

WKListContainer::WKListContainer() = default;
WKListContainer::~WKListContainer() = default;

bool WKListContainer::init()
{
    if (!WKControl::init()) return false;
    loaded_ = false;
    setAnchorPoint(engine::Point(0, 0));
    setColor(engine::Color3B(100, 100, 100));
    return true;
}

const char* WKListContainer::getClassName() const
{
    return "WKListContainer";
}

engine::Dictionary* WKListContainer::getCcbDict() const { return ccbDict_; }
void WKListContainer::setCcbDict(engine::Dictionary* dict) { ccbDict_ = dict; }
engine::Array* WKListContainer::getItems() const { return items_; }
void WKListContainer::setItems(engine::Array* items) { items_ = items; }
engine::TableView* WKListContainer::getTable() const { return table_; }
void WKListContainer::setTable(engine::TableView* table) { table_ = table; }
engine::Dictionary* WKListContainer::getOrgDict() const { return orgDict_; }
void WKListContainer::setOrgDict(engine::Dictionary* dict) { orgDict_ = dict; }
engine::Array* WKListContainer::getSortKeys() const { return sortKeys_; }
void WKListContainer::setSortKeys(engine::Array* keys) { sortKeys_ = keys; }
engine::Array* WKListContainer::getSortButtons() const { return sortButtons_; }
void WKListContainer::setSortButtons(engine::Array* names) { sortButtons_ = names; }
engine::Sprite* WKListContainer::getSortIcon() const { return sortIcon_; }
void WKListContainer::setSortIcon(engine::Sprite* icon) { sortIcon_ = icon; }
WKDetailPanel* WKListContainer::getDetailPanel() const { return detailPanel_; }
void WKListContainer::setDetailPanel(WKDetailPanel* panel) { detailPanel_ = panel; }
engine::Scale9Sprite* WKListContainer::getJiantou() const { return jiantou_; }
void WKListContainer::setJiantou(engine::Scale9Sprite* hint) { jiantou_ = hint; }
WKListContainerCell* WKListContainer::getSelectCell() const { return selectCell_; }
void WKListContainer::setSelectCell(WKListContainerCell* cell) { selectCell_ = cell; }
// Reaches row cells when they are created. Single-column cells that the table recycles keep the
// library they were given, so set it before the first reload.
void WKListContainer::setLoaderLibrary(engine::NodeLoaderLibrary* library) { library_ = library; }

// --- Reloading ---

engine::Size WKListContainer::tableViewSize() const
{
    return engine::Size(getContentSize().width, getContentSize().height - buttonHeight_);
}

// The order matters: the strip and table must exist before rows are loaded, and the waiting flag
// falls last so that a parked lookup finds rows in their final order. With null data or an empty
// key the old rows stay, yet the flag is still cleared. Scheme 2 needs a key as well, although its
// rows normally come from the file.
void WKListContainer::reloadData(engine::Dictionary* data)
{
    reloadButtons();
    orgDict_ = data;
    if (!table_) {
        engine::TableView* table = engine::TableView::create(this, tableViewSize());
        table->setDirection(engine::ScrollViewDirection::Vertical);
        table->ignoreAnchorPointForPosition(false);
        // The anchor is the top left corner, so the table hangs from the lower edge of the sort
        // strip.
        table->setAnchorPoint(engine::Point(0, 1));
        table->setPosition(engine::Point(-5, getContentSize().height - buttonHeight_));
        table->setDelegate(this);
        table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
        table->setAlwaysScroll(isAlwayScroll_);
        addChild(table);
        table_ = table;
        if (selectPic_) {
            if (engine::TableViewCell* first = table->cellAtIndex(0)) tableCellTouched(table, first);
        }
    }
    // Repeated on each reload because the list's size or strip height may have changed since the
    // table was made.
    table_->setViewSize(tableViewSize());
    if (data && !getKey().empty()) {
        items_ = ajustArrayWithScheme(data);
        table_->reloadData();
    }
    applyDefaultSort();
    loaded_ = true;
    setWaitingForData(false);
}

// Scheme 2 prefers the privilege file; when that yields no rows it falls back to the array under
// the key, as the other schemes do.
engine::Array* WKListContainer::ajustArrayWithScheme(engine::Dictionary* data)
{
    if (scheme_ == 2) {
        if (engine::Array* rows = vipRows(data)) return rows;
    }
    return arrayForKey(data, getKey());
}

// Finds the entry whose "lv" equals the browsed level and returns its "fun" array. Null, for an
// unreadable file or a level without an entry, sends the caller to its fallback.
engine::Array* WKListContainer::vipRows(engine::Dictionary* data)
{
    // Published before the file is read, so the control's value is the page data even when no
    // privileges are found.
    setDictValue(data);
    // -1 means not chosen yet. Later reloads skip this, so a level set through `setVipLevel` is
    // kept; missing "nextvip" gives level 0.
    if (vipLevel_ == -1) {
        engine::String* next = data ? dynamic_cast<engine::String*>(data->objectForKey("nextvip")) : nullptr;
        vipLevel_ = next ? next->intValue() : 0;
    }
    bool found = false;
    const std::string text = engine::FileUtils::sharedFileUtils()->getStringFromFile(kVipFile, &found);
    XmlParser parser;
    if (!found || !parser.parse(text)) {
        engine::log("list: VIP privileges not readable (%s)", kVipFile);
        return nullptr;
    }
    engine::Dictionary* file = parser.getDictionary();
    engine::Array* vips = arrayForKey(file, "vips");
    // A file of one entry converts with its "results" level kept around it.
    if (!vips) vips = arrayForKey(file, "results.vips");
    if (!vips) return nullptr;
    for (engine::Object* object : *vips) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (entry && entry->valueForKey("lv")->intValue() == vipLevel_) return arrayForKey(entry, "fun");
    }
    return nullptr;
}

// --- Rows ---

unsigned int WKListContainer::numberOfCellsInTableView(engine::TableView*)
{
    if (!items_) return 0;
    // Rounds up so that a partly filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows. `setcolumnCount` keeps the divisor from being 0.
    return (items_->count() + columnCount_ - 1) / columnCount_;
}

engine::Size WKListContainer::cellSizeForTable(engine::TableView*)
{
    // The hint is made here because the scheme and content size are set by the time the table asks
    // for sizes. `hintTried_` limits this frequent query to one attempt.
    if (!jiantou_ && !hintTried_ && scheme_ != 0 && scheme_ != 2) makeHint();
    return engine::Size(getContentSize().width, cellHeight_);
}

// Lets one list mix layouts. With `TypeKey` "type", a row holding "cardA" under "type" uses layout
// "cardA", and a row without that text uses the layout "type".
std::string WKListContainer::layoutNameFor(engine::Dictionary* item) const
{
    const std::string& named = item->valueForKey(typeKey_)->getString();
    if (named.empty()) return typeKey_;
    // The text comes from row data and selects a layout, so anything that is not a plain name is
    // logged and replaced by an empty name.
    if (!isPlainName(named)) {
        engine::log("list: row layout is not a plain name (%s)", named.c_str());
        return std::string();
    }
    return named;
}

// Reuses a scrolled-out cell when the table has one and refills it. Lists with several columns
// take a separate path, since their rows are plain cells holding list cells.
engine::TableViewCell* WKListContainer::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    if (columnCount_ > 1) return multiColumnCell(table, idx);
    auto* cell = dynamic_cast<WKListContainerCell*>(table->dequeueCell());
    if (!cell) {
        cell = WKListContainerCell::create();
        cell->setLoaderLibrary(library_);
    }
    auto* item = items_ ? dynamic_cast<engine::Dictionary*>(items_->objectAtIndex(idx)) : nullptr;
    if (item && !typeKey_.empty()) {
        cell->setItem(item, layoutNameFor(item));
        if (scheme_ == 1) {
            if (auto* card = dynamic_cast<WKSelectableCard*>(cell->getContent())) {
                // Both branches are needed: a recycled card may still show the selection of its
                // former row. Building the default card also publishes its item, so the page has a
                // value before any tap.
                if (static_cast<int>(idx) == defaultIdx_) {
                    card->showSelect();
                    setDictValue(cell->getItem());
                } else {
                    card->hideSelect();
                }
            }
        }
    }
    // `markGeneralCard` finds the previously chosen cell by this tag, so a reused cell must be
    // retagged even if it got no item.
    cell->setTag(static_cast<int>(idx));
    return cell;
}

engine::TableViewCell* WKListContainer::multiColumnCell(engine::TableView* table, unsigned int idx)
{
    engine::TableViewCell* row = table->dequeueCell();
    if (!row) row = engine::TableViewCell::create();
    // A recycled row still holds the cells of its former items; they would otherwise lie under the
    // new ones.
    row->removeAllChildren();
    if (!items_ || typeKey_.empty()) return row;
    // Each column gets an equal share of the width, so every cell of a wide row lies inside it.
    const float columnWidth = getContentSize().width / static_cast<float>(columnCount_);
    for (unsigned int column = 0; column < columnCount_; ++column) {
        // Items run left to right, then down: with 3 columns, row 2 and column 1 show item 2 * 3 +
        // 1 = 7.
        const unsigned int position = idx * columnCount_ + column;
        if (position >= items_->count()) break;
        auto* item = dynamic_cast<engine::Dictionary*>(items_->objectAtIndex(position));
        // An entry that is not a dictionary leaves its column empty; the later ones keep their
        // places.
        if (!item) continue;
        WKListContainerCell* cell = WKListContainerCell::create();
        cell->setLoaderLibrary(library_);
        cell->setItem(item, layoutNameFor(item));
        cell->setTag(static_cast<int>(position));
        cell->setPosition(engine::Point(columnWidth * static_cast<float>(column), 0));
        if (cell->getContent()) cell->setContentSize(cell->getContent()->getContentSize());
        row->addChild(cell);
    }
    return row;
}

// --- Touches ---

void WKListContainer::tableCellTouched(engine::TableView*, engine::TableViewCell* touched)
{
    if (columnCount_ > 1) return;
    auto* cell = dynamic_cast<WKListContainerCell*>(touched);
    if (!cell) return;
    // Keeps the list alive until the tap is handled: the page's value-changed handler may
    // remove it from the screen.
    engine::Ref<WKListContainer> keepAlive(this);
    // A handler may reload the table and drop this cell, which is still needed for the tutorial
    // call at the end.
    engine::Ref<WKListContainerCell> keepCell(cell);
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    if (selectPic_) markSelectionPicture(cell);
    if (!detailCcb_.empty()) {
        openDetail(cell);
    } else {
        setDictValue(cell->getItem());
        if (scheme_ == 1 || scheme_ == 3 || scheme_ == 4) markGeneralCard(cell);
        if (scheme_ == 3) {
            scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKListContainer::autoScheduleTick),
                         kAutoScheduleDelay);
        } else {
            sendActionsForControlEvents(engine::kControlEventValueChanged);
        }
    }
    guideTapped(cell->getContent());
}

// Hides the old picture before showing the new one. In the reverse order, a second tap on the same
// row would leave it unmarked.
void WKListContainer::markSelectionPicture(WKListContainerCell* cell)
{
    if (selectCell_ && selectCell_->getContent()) {
        if (engine::Node* picture = selectCell_->getContent()->getChildByTag(kSelectionPictureTag)) {
            picture->setVisible(false);
        }
    }
    if (cell->getContent()) {
        if (engine::Node* picture = cell->getContent()->getChildByTag(kSelectionPictureTag)) picture->setVisible(true);
    }
    selectCell_ = cell;
}

// Moves the mark from the card at `defaultIdx_` to the tapped one: with row 2 chosen and row 5
// tapped, the sibling tagged 2 is hidden and `defaultIdx_` becomes 5. The old row may have
// scrolled away and not be found; in scheme 1 `tableCellAtIndex` then sets its look when it is
// built again.
void WKListContainer::markGeneralCard(WKListContainerCell* cell)
{
    auto* card = dynamic_cast<WKSelectableCard*>(cell->getContent());
    if (!card) return;
    if (defaultIdx_ >= 0 && defaultIdx_ != cell->getTag() && cell->getParent()) {
        auto* previous = dynamic_cast<WKListContainerCell*>(cell->getParent()->getChildByTag(defaultIdx_));
        if (auto* previousCard = previous ? dynamic_cast<WKSelectableCard*>(previous->getContent()) : nullptr) {
            previousCard->hideSelect();
        }
    }
    card->showSelect();
    defaultIdx_ = cell->getTag();
}

// Replaces any popup still open. The item is published and value-changed fires even if the new
// popup could not be created; only the callbacks depend on it.
void WKListContainer::openDetail(WKListContainerCell* cell)
{
    if (detailPanel_) detailPanel_->close();
    WKDetailPanel* panel = WKDetailPanel::create("ui/" + detailCcb_, cell->getItem());
    if (panel) {
        auto* view = dynamic_cast<WKView*>(getParent());
        // A null view is passed unless `DetailShowToParent` is 1 and the parent is a `WKView`.
        panel->show(detailShowToParent_ == 1 && view ? view : nullptr);
    }
    setDictValue(cell->getItem());
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    if (!panel) return;
    detailPanel_ = panel;
    panel->setTarget(this);
    panel->setFinishAction(engine::selector<engine::CallFuncSelector>(&WKListContainer::detailDidClose));
    panel->setActivityAction(engine::selector<WKDetailActivitySelector>(&WKListContainer::detailActivity));
}

// The argument is ignored; `detailDidFinishAction` takes the reply from the popup itself.
void WKListContainer::detailActivity(engine::Dictionary*)
{
    detailDidFinishAction();
}

void WKListContainer::autoScheduleTick(float)
{
    autoSchedule();
}

void WKListContainer::autoSchedule()
{
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

void WKListContainer::detailDidFinishAction()
{
    if (!detailPanel_) return;
    // Kept apart from the popup: closing it may end its life and the page's reload this list's.
    engine::Ref<WKListContainer> keepAlive(this);
    // Held by a reference of its own, since the battle report is read after the popup has closed.
    engine::Ref<engine::Dictionary> reply = detailPanel_->getDict();
    // A popup closed after a success reports its close itself (`detailDidClose`): the page is
    // asked for its data once, not twice.
    const bool reportsClose = detailPanel_->hasChanged;
    detailPanel_->close();
    if (!reportsClose) detailDidClose();
    auto* report = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("battlereport")) : nullptr;
    if (!report) return;
    // A legion battle ("pinfo") keeps its team record and is replayed by the legion-battle view.
    if (!report->valueForKey("pinfo")->getString().empty()) {
        updateWidgetRecord(widgetRecords::kLegionBattleReport, reply);
        return;
    }
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    updateWidgetRecord(widgetRecords::kSingleBattleReport, reply);
    // Marks the stored record as a single battle; a legion battle has already returned above and
    // leaves "battleType" alone.
    if (engine::Dictionary* temp = store->getTempInfo()) {
        temp->setObject(engine::String::create("singleBattle_n"), "battleType");
    }
}

// Does nothing when the list's direct parent is not a `WKPanelPage`.
void WKListContainer::detailDidClose()
{
    if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->loadPageData();
}

void WKListContainer::tableCellHighlight(engine::TableView*, engine::TableViewCell*) {}
void WKListContainer::tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) {}
void WKListContainer::scrollViewDidZoom(engine::ScrollView*) {}

// --- Hint and tutorial ---

void WKListContainer::makeHint()
{
    // Set before loading, so a failed picture counts as tried.
    hintTried_ = true;
    const engine::Rect rect(0, 0, 266, 98);
    engine::Scale9Sprite* hint = engine::Scale9Sprite::create(kHintPicture, rect, rect);
    if (!hint) return;
    const float width = getContentSize().width;
    // Overhangs the list by 10 on both sides and scales the height with the width: a list 870 wide
    // gets 890 by 98, one 435 wide gets 455 by 49.
    hint->setContentSize(engine::Size(width + 20, width / 870 * 98));
    hint->setAnchorPoint(engine::Point(0, 0));
    hint->setPosition(engine::Point(-10, -4));
    addChild(hint, 1);
    jiantou_ = hint;
}

void WKListContainer::scrollViewDidScroll(engine::ScrollView*)
{
    // The offset is negative while content remains below: 800 of rows in a view of 500 start at
    // -300 and reach 0 at the bottom, where the hint disappears. The table may report scrolling
    // before `table_` is set, hence the check.
    if (jiantou_ && table_) jiantou_->setVisible(table_->getContentOffset().y < 0);
}

engine::Node* WKListContainer::getChildByIndex(int index)
{
    // Sort buttons are looked up at once, even while the list waits for data; row indices are
    // parked instead.
    if (index >= kSortButtonTag) return getChildByTag(index);
    if (getWaitingForData()) {
        setPendingChildIndex(index);
        return nullptr;
    }
    if (index < 0 || !table_) return nullptr;
    // In lists with several columns the table's rows are not `WKListContainerCell`, so the lookup
    // gives null there.
    auto* cell = dynamic_cast<WKListContainerCell*>(table_->cellAtIndex(static_cast<unsigned int>(index)));
    return cell ? cell->getContent() : nullptr;
}

// --- Sorting ---

void WKListContainer::reloadButtons()
{
    if (!sortButtons_) return;
    const bool generals = getKey() == "general";
    float x = generals ? 50 : 55;
    const float spacing = generals ? 20 : 70;
    for (unsigned int i = 0; i < sortButtons_->count(); ++i) {
        const int tag = kSortButtonTag + static_cast<int>(i);
        if (getChildByTag(tag)) continue;
        auto* name = dynamic_cast<engine::String*>(sortButtons_->objectAtIndex(i));
        if (!name) continue;
        engine::Scale9Sprite* picture = engine::Scale9Sprite::create(sortPath_ + name->getString() + ".png");
        if (!picture) continue;
        WKButton* button = WKButton::create();
        if (!button) continue;
        button->setPreferredSize(picture->getOriginalSize());
        button->setContentSize(picture->getOriginalSize());
        button->setBackgroundSpriteForState(picture, engine::kControlStateNormal);
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKListContainer::sortButtonEvent),
            engine::kControlEventTouchUpInside);
        // With a strip, buttons are centred in it: height 800 and strip 60 put them at y 770.
        // Without one they hang from the list's top edge at y 800.
        button->setAnchorPoint(buttonHeight_ != 0 ? engine::Point(0, 0.5f) : engine::Point(0, 1));
        button->setPosition(engine::Point(x, getContentSize().height - buttonHeight_ / 2));
        addChild(button, 0, tag);
        x += button->getContentSize().width + spacing;
    }
    if (!sortIcon_) {
        // Starts fully transparent; `buttonsTapped` places it and makes it visible.
        if (engine::Sprite* icon = engine::Sprite::create(kArrowUp)) {
            icon->setAnchorPoint(engine::Point(1, 0));
            icon->setOpacity(0);
            addChild(icon);
            sortIcon_ = icon;
        }
    }
}

void WKListContainer::sortButtonEvent(engine::Object* sender, unsigned)
{
    buttonsTapped(sender);
}

// Also called by `applyDefaultSort` to simulate a tap, so the default sort plays the sound and
// shows the arrow too.
void WKListContainer::buttonsTapped(engine::Object* sender)
{
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int index = button->getTag() - kSortButtonTag;
    if (index < 0 || !sortKeys_ || index >= static_cast<int>(sortKeys_->count())) return;
    auto* key = dynamic_cast<engine::String*>(sortKeys_->objectAtIndex(static_cast<unsigned int>(index)));
    if (!key) return;
    // A newly chosen button starts descending and a repeated one flips: tapping 1000, 1000, 1001
    // gives descending, ascending, descending.
    descending_ = button->getTag() == chosenSortTag_ ? !descending_ : true;
    chosenSortTag_ = button->getTag();
    engine::Texture2D* arrow = engine::TextureCache::sharedTextureCache()->addImage(descending_ ? kArrowDown : kArrowUp);
    if (arrow && sortIcon_) {
        const engine::Point& at = button->getPosition();
        const engine::Size& size = button->getContentSize();
        sortIcon_->setTexture(arrow);
        sortIcon_->setPosition(engine::Point(at.x + size.width, at.y - size.height / 2));
        sortIcon_->setOpacity(255);
    }
    _currentSortKey = key->getString();
    // Rows are about to move, so the remembered index would point at a different general.
    defaultIdx_ = -1;
    sortUsingKey(_currentSortKey);
    guideTapped(button);
}

// The argument is not used: `qsort` passes its comparators two elements and nothing else, so
// callers must store the key in `_currentSortKey` first. Rows with equal keys may come out in any
// order.
void WKListContainer::sortUsingKey(const std::string&)
{
    if (!items_) return;
    // Must precede the sort, as the chosen key may be one of the fields copied from the generals
    // table.
    if (scheme_ == 1) completeGeneralRows(items_);
    // Only the pointers in the array are rearranged; the row objects stay where they are.
    std::qsort(items_->data(), items_->count(), sizeof(engine::Object*),
               descending_ ? WKListContainerCompBig2Small : WKListContainerCompSmall2Big);
    if (table_) table_->reloadData();
}

// Without buttons, the default key sorts the rows on each reload. With buttons, the matching one
// is tapped on the list's behalf, and a key without a button leaves the order of the data.
void WKListContainer::applyDefaultSort()
{
    if (sortDefaultKey_.empty()) return;
    if (!sortButtons_) {
        _currentSortKey = sortDefaultKey_;
        sortUsingKey(sortDefaultKey_);
        return;
    }
    // Once a button is chosen no further tap is simulated; a second one on the same button would
    // flip the order to ascending.
    if (chosenSortTag_ != 0 || !sortKeys_) return;
    for (unsigned int i = 0; i < sortKeys_->count(); ++i) {
        auto* key = dynamic_cast<engine::String*>(sortKeys_->objectAtIndex(i));
        if (!key || !sameIgnoringCase(key->getString(), sortDefaultKey_)) continue;
        if (engine::Node* button = getChildByTag(kSortButtonTag + static_cast<int>(i))) {
            buttonsTapped(button);
            return;
        }
    }
}
