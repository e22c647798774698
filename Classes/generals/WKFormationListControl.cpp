// The formation list: buttons from the page data, the pick, and the arrangement fetch.
#include "generals/WKFormationListControl.h"

#include "generals/WKGroupItem.h"
#include "generals/WKGroupItemList.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "generals/WKFormationListCell.h"
#include "framework/plainIds.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

namespace {

// Fills a two-column grid of buttons from page data, keeps one of them picked and publishes that
// button's entry as the control's value. reloadData reuses buttons by tag, so a pick within the
// new count survives a refill. Taps and re-picks both run through cellDidTap, which sends the
// value-changed event when the entry already holds an arrangement and otherwise requests one.
// requestDidFinish then stores the answer in the entry picked at that time and sends the event
// itself.
constexpr const char* kClickSound = "music/anniu.mp3";
constexpr float kCellSize = 62;
constexpr float kCellPitch = 72;
constexpr float kLeftMargin = 16;
constexpr float kTopMargin = 10;

// Null for a null dictionary, a missing key or a value that is not a string, so callers need to
// test just the result.
engine::String* stringIn(engine::Dictionary* dictionary, const char* key)
{
    return dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
}

}  // namespace

WKFormationListControl* WKFormationListControl::create()
{
    return engine::createAutoreleased<WKFormationListControl>();
}

WKFormationListControl::WKFormationListControl() = default;

// A fetch names this object as its target; cancelling here keeps an answer from reaching a
// destroyed list.
WKFormationListControl::~WKFormationListControl()
{
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKFormationListControl::getClassName() const { return "WKFormationListControl"; }

WKFormationListCell* WKFormationListControl::getSelectedCell() const { return selectedCell_; }
// Swaps just the reference: no highlight changes and nothing is published. A full pick goes
// through cellDidTap.
void WKFormationListControl::setSelectedCell(WKFormationListCell* cell) { selectedCell_ = cell; }
engine::Dictionary* WKFormationListControl::getGeneralAvatarInfo() const { return generalAvatarInfo_; }
void WKFormationListControl::setGeneralAvatarInfo(engine::Dictionary* info) { generalAvatarInfo_ = info; }

// --- Reload ---

void WKFormationListControl::reloadData(engine::Dictionary* data)
{
    // Data without "general" leaves the earlier portrait map in place. With it the map is built
    // anew, leaving out generals that lack an id or a portrait.
    if (engine::Array* generals = arrayForKey(data, "general")) {
        engine::Dictionary* avatars = engine::Dictionary::create();
        for (engine::Object* object : *generals) {
            auto* general = dynamic_cast<engine::Dictionary*>(object);
            engine::String* id = stringIn(general, "generalid");
            engine::String* pic = stringIn(general, "pic");
            if (id && pic) avatars->setObject(pic, id->getString());
        }
        generalAvatarInfo_ = avatars;
    }

    engine::Array* entries = arrayForKey(data, "formationdto");
    // Kept while the buttons are refilled: the old entries may hang only from the buttons.
    engine::Ref<engine::Array> keepEntries(entries);
    auto* current = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("formation")) : nullptr;
    // 0 stands for no formation in use and sends the loop below to its last branch, which picks
    // the first entry.
    const int fid = current ? integerForKey(current, "formationid") : 0;

    const float height = getContentSize().height;
    const unsigned count = entries ? entries->count() : 0;
    // Buttons of an earlier, longer list hide; a picked one among them is picked no more.
    for (engine::Node* child : getChildren()) {
        auto* extra = dynamic_cast<WKFormationListCell*>(child);
        // With 3 entries the tags 1000 to 1002 are spared, and a cell tagged 1003 or higher is
        // emptied.
        if (!extra || extra->getTag() < kFirstCellTag + static_cast<int>(count)) continue;
        extra->setItem(nullptr);
        if (extra == selectedCell_) {
            extra->setCellSelected(false);
            selectedCell_ = nullptr;
        }
    }
    for (unsigned j = 0; j < count; ++j) {
        auto* entry = dynamic_cast<engine::Dictionary*>(entries->objectAtIndex(j));
        const int tag = kFirstCellTag + static_cast<int>(j);
        auto* cell = dynamic_cast<WKFormationListCell*>(getChildByTag(tag));
        // A cell is made just for a place that has none, so its position and tap action are set
        // once. An entry that is not a dictionary makes no cell, but it empties an existing one
        // through setItem.
        if (entry && !cell) {
            cell = WKFormationListCell::create();
            if (!cell) continue;
            cell->setAnchorPoint(engine::Point(0, 1));
            cell->setContentSize(engine::Size(kCellSize, kCellSize));
            cell->setPreferredSize(engine::Size(kCellSize, kCellSize));
            // The anchor is the top left corner, so entry 3 (column 1, row 1) sits at x = 72 + 16
            // = 88 and y = height - 72 - 10.
            cell->setPosition(engine::Point(static_cast<float>(j % 2) * kCellPitch + kLeftMargin,
                                            height - static_cast<float>(j / 2) * kCellPitch - kTopMargin));
            addChild(cell, 0, tag);
            cell->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKFormationListControl::cellDidTapWithSoundEffect),
                engine::kControlEventTouchDown);
        }
        if (!cell) continue;
        cell->setItem(entry);
        // Once a cell is picked, here or in an earlier reload, the remaining entries run the pick
        // again.
        if (selectedCell_) {
            cellDidTap(selectedCell_);
        } else if (fid != 0) {
            if (entry && integerForKey(entry, "formationid") == fid) {
                // The entry in use takes the arrangement that came with the page data, so re-picks
                // find it and publish without a request.
                entry->setObject(current, "formation");
                entry->setObject(engine::String::create("1"), "default");
                cell->setCellSelected(true);
                selectedCell_ = cell;
            } else if (entry) {
                entry->setObject(engine::String::create("0"), "default");
            }
        } else if (entry) {
            // Without a formation in use the first entry is picked; its arrangement is fetched
            // by the re-pick that the later entries run.
            entry->setObject(engine::String::create("1"), "default");
            cell->setCellSelected(true);
            selectedCell_ = cell;
        }
    }

    // Sets the value even when no re-pick ran, as when the last entry is the one in use.
    if (selectedCell_) {
        if (engine::Dictionary* picked = selectedCell_->getItem()) {
            if (generalAvatarInfo_) picked->setObject(generalAvatarInfo_, "pics");
            setDictValue(picked);
            setStringValue(stringIn(picked, "formationid"));
        }
    }
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    // May answer the tutorial, which may take this list away: nothing of it is read after.
    setWaitingForData(false);
}

// --- Picking ---

void WKFormationListControl::cellDidTapWithSoundEffect(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    cellDidTap(sender);
}

// Another formation picked: the general strip beside the list lets its general go, so the board
// is not offered a general of the formation before.
void WKFormationListControl::dropStripSelection()
{
    engine::Node* parent = getParent();
    auto* strip = parent ? dynamic_cast<WKGroupItemList*>(parent->getChildByTag(kGeneralStripTag)) : nullptr;
    if (!strip) return;
    // Held to the end of the method, whatever the event's listeners do to the strip's parent.
    engine::Ref<WKGroupItemList> keep(strip);
    strip->setMarkIndex(-1);
    if (WKGroupItem* tile = strip->getSelectItem()) tile->selectItem(false);
    strip->setDictValue(engine::Dictionary::create());
    strip->setStringValue(nullptr);
    // Sent last, so listeners already find the mark, the tile and the value cleared.
    strip->sendActionsForControlEvents(engine::kControlEventValueChanged);
}

void WKFormationListControl::cellDidTap(engine::Object* sender)
{
    auto* cell = dynamic_cast<WKFormationListCell*>(sender);
    if (!cell) return;
    // Held through the pick: the old pick's release must not free the sender.
    engine::Ref<WKFormationListCell> keep(cell);
    // reloadData also passes the cell that is picked already; the strip keeps its general then,
    // since just a change of cell drops it.
    if (selectedCell_ && selectedCell_.get() != cell) dropStripSelection();
    // Clearing comes before setting because old and new may be the same cell, which would
    // otherwise end up without its highlight.
    if (selectedCell_) selectedCell_->setCellSelected(false);
    selectedCell_ = cell;
    cell->setCellSelected(true);

    engine::Dictionary* entry = cell->getItem();
    setDictValue(entry);
    setStringValue(stringIn(entry, "formationid"));
    if (entry) {
        engine::String* name = stringIn(entry, "formationname");
        entry->setObject(
            engine::String::create(WKFormationListCell::effectTextOf(name ? name->getString() : std::string())),
            "formationintro");
    }

    if (entry && entry->objectForKey("formation")) {
        sendActionsForControlEvents(engine::kControlEventValueChanged);
    } else if (entry) {
        WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
        // requestDidFinish writes its answer into whichever entry is picked when it arrives, so an
        // earlier fetch is cancelled before the next one is sent.
        client->cancelRequestsForTarget(this);
        // Without a usable id no request goes out and no event is sent.
        if (engine::String* id = plainIdText(stringIn(entry, "formationid"), "formation id")) {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(id, "formationId");
            client->sendGameCommandRequest(this, "general", "getFormation", parameters, kDetailTag, false);
        }
    }
    WKGuideManager::sharedInstance()->processNode(cell);
}

void WKFormationListControl::requestDidFinish(const char*, engine::Dictionary* result, const char* error)
{
    // A failed fetch leaves the pick and its entry as they are, so a later tap on the button asks
    // again.
    if (error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    engine::Dictionary* picked = selectedCell_ ? selectedCell_->getItem() : nullptr;
    if (!picked) return;
    auto* arrangement = result ? dynamic_cast<engine::Dictionary*>(result->objectForKey("formation")) : nullptr;
    // cellDidTap tests this key, so picking the same entry again publishes without another fetch.
    // An answer without an arrangement adds nothing, but the event below is still sent.
    if (arrangement) picked->setObject(arrangement, "formation");
    if (generalAvatarInfo_) picked->setObject(generalAvatarInfo_, "pics");
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

// Place 2 is the child tagged 1002. Callers must expect null while data is awaited, even for a
// place that will be filled.
engine::Node* WKFormationListControl::getChildByIndex(int index)
{
    if (getWaitingForData()) {
        setPendingChildIndex(index);
        return nullptr;
    }
    return getChildByTag(kFirstCellTag + index);
}
