// The formation board and its placement requests.
#include "generals/WKFormationControl.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKPanelPage.h"
#include "generals/WKFormationControlCell.h"
#include "generals/WKGroupItemList.h"
#include "framework/plainIds.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <string>

namespace {

// Builds a three by three board of cells and turns touches on them into picks or "saveFormation"
// requests. reloadData splits what comes in: a dictionary with "generalid" changes the pick and
// the marks, another one refills the cells. The highlight marks link the two paths, because
// cellDidTap places on a highlighted cell and otherwise picks from an occupied one. place moves
// nobody on the board itself; it sends the request, and after a reply without error the parent
// page loads its data again.
constexpr const char* kClickSound = "music/anniu.mp3";

// Compares the text, not the pointers, so equal ids from different replies match. A null on either
// side is no match, which keeps an empty cell from matching a missing pick.
bool sameId(engine::String* item, engine::String* generalId)
{
    return item && generalId && item->getString() == generalId->getString();
}

engine::String* positionKey(const char* prefix, int position)
{
    return engine::String::createWithFormat("%s%d", prefix, position);
}

}  // namespace

WKFormationControl* WKFormationControl::create() { return engine::createAutoreleased<WKFormationControl>(); }

WKFormationControl::WKFormationControl() = default;

// place hands this object to the client as the request's target, so open requests are cancelled
// before the object is gone.
WKFormationControl::~WKFormationControl() { WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this); }

const char* WKFormationControl::getClassName() const { return "WKFormationControl"; }

// --- Fields ---

engine::String* WKFormationControl::getSelectedGeneral() const { return selectedGeneral_; }
void WKFormationControl::setSelectedGeneral(engine::String* generalId) { selectedGeneral_ = generalId; }
engine::String* WKFormationControl::getFormationID() const { return formationID_; }
void WKFormationControl::setFormationID(engine::String* formationId) { formationID_ = formationId; }
engine::Dictionary* WKFormationControl::getGeneralPics() const { return generalPics_; }
void WKFormationControl::setGeneralPics(engine::Dictionary* pictures) { generalPics_ = pictures; }

// Null when the position has no cell, or when the child with that tag is of another type; callers
// check for it.
WKFormationControlCell* WKFormationControl::cellAt(int position) const
{
    return dynamic_cast<WKFormationControlCell*>(getChildByTag(position));
}

WKFormationControlCell* WKFormationControl::cellOfSelectedGeneral() const
{
    for (int position = 1; position <= kPositions; ++position) {
        WKFormationControlCell* cell = cellAt(position);
        if (cell && cell->isEnabled() && sameId(cell->getItem(), selectedGeneral_)) return cell;
    }
    return nullptr;
}

WKGroupItemList* WKFormationControl::generalList() const
{
    engine::Node* parent = getParent();
    return parent ? dynamic_cast<WKGroupItemList*>(parent->getChildByTag(kGeneralListTag)) : nullptr;
}

// --- Building ---

bool WKFormationControl::init()
{
    if (!WKControl::init()) return false;
    int count = 0;
    for (int column = 0; column < 3; ++column) {
        // count runs 0 to 8 from the bottom left upwards, column by column, and the tag is 9 minus
        // count: the bottom left cell gets 9, the top right one gets 1.
        for (int row = 0; row < 3; ++row, ++count) {
            WKFormationControlCell* cell = WKFormationControlCell::create();
            if (!cell) return false;
            const engine::Size size = cell->getContentSize();
            // With cells of 91 by 86, column 0 and row 0 start at (5, 5), while column 1 and row 1
            // start at (106, 101).
            const engine::Point position((size.width + kCellGap) * column + kMargin,
                                         (size.height + kCellGap) * row + kMargin);
            cell->setAnchorPoint(engine::Point(0, 0));
            cell->setZoomOnTouchDown(false);
            // Lower rows are drawn over the rows above them.
            addChild(cell, 3 - row, kPositions - count);
            cell->setPosition(position);
            // A new cell stays closed until reloadFormation finds its position open.
            cell->setEnabled(false);
            cell->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKFormationControl::cellDidTap),
                engine::kControlEventTouchDown);
        }
    }
    return true;
}

// --- Data ---

void WKFormationControl::reloadData(engine::Dictionary* data)
{
    if (!data) return;
    // The mere presence of the key decides: a "formation" in the same dictionary is then not read.
    if (data->objectForKey("generalid")) {
        reloadSelection(data);
    } else {
        reloadFormation(data);
    }
}

void WKFormationControl::reloadFormation(engine::Dictionary* data)
{
    engine::Dictionary* formation = dictForKey(data, "formation");
    // Leaving here also keeps the control waiting, since the wait ends only at the bottom of this
    // method.
    if (!formation) return;
    engine::Dictionary* pictures = dictForKey(data, "genpics");
    setFormationID(formation->valueForKey("formationid"));
    for (int position = 1; position <= kPositions; ++position) {
        WKFormationControlCell* cell = cellAt(position);
        if (!cell) continue;
        // Both marks go before the open test, so a cell that closes now cannot keep an old one;
        // highlightAllAvailableCells skips closed cells and would not clear it.
        cell->setCellHighlighted(false);
        cell->setCellSelected(false);
        // Two keys describe each position: for position 4, "pos4" says whether it is open and "p4"
        // holds the general's id.
        cell->setEnabled(formation->valueForKey(positionKey("pos", position)->getString())->boolValue());
        if (!cell->isEnabled()) {
            cell->setItem(nullptr, nullptr);
            continue;
        }
        engine::String* general = formation->valueForKey(positionKey("p", position)->getString());
        // Without the portrait table the general still stands there, only unseen.
        engine::String* picture = pictures ? pictures->valueForKey(general->getString()) : nullptr;
        cell->setItem(general, picture);
    }
    // The control's value is emptied because the cells were refilled without a pick, but
    // selectedGeneral_ stays as it was.
    setDictValue(engine::Dictionary::create());
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    // The wait ends last, when the cells are filled and opened, so a lookup kept by
    // getChildByIndex meets a finished board.
    setWaitingForData(false);
}

void WKFormationControl::reloadSelection(engine::Dictionary* data)
{
    // Must come first: cellOfSelectedGeneral compares the cells with this field.
    setSelectedGeneral(data->valueForKey("generalid"));
    const bool highlight = integerForKey(data, "allowformation") == 1;
    if (WKFormationControlCell* cell = cellOfSelectedGeneral()) {
        const int position = cell->getTag();
        // For a general standing on position 5, that cell gets the picked mark, the string value
        // becomes "5:null" and the dictionary value holds the general's id.
        highlightAllAvailableCells(highlight, position);
        setStringValue(engine::String::createWithFormat("%d:null", position));
        engine::Dictionary* value = engine::Dictionary::create();
        value->setObject(cell->getItem(), "generalid");
        setDictValue(value);
    } else {
        // The general is not on the board, so no cell is marked as picked; the open cells can
        // still invite a placement.
        highlightAllAvailableCells(highlight, -1);
        setDictValue(engine::Dictionary::create());
    }
    // Raised after the values are set, so listeners read the new dictionary value.
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

engine::Node* WKFormationControl::getChildByIndex(int index)
{
    if (getWaitingForData()) {
        setPendingChildIndex(index);
        return nullptr;
    }
    return getChildByTag(index);
}

// --- Marks and taps ---

void WKFormationControl::highlightAllAvailableCells(bool highlight, int position)
{
    for (int tag = 1; tag <= kPositions; ++tag) {
        WKFormationControlCell* cell = cellAt(tag);
        if (!cell || !cell->isEnabled()) continue;
        cell->setCellHighlighted(highlight);
        // Every open cell loses the picked mark before one may get it below, so at most one open
        // cell shows it.
        cell->setCellSelected(false);
    }
    if (position < 0) return;
    WKFormationControlCell* picked = cellAt(position);
    if (picked && picked->isEnabled() && picked->holdsGeneral()) picked->setCellSelected(true);
}

void WKFormationControl::cellDidTap(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    auto* cell = dynamic_cast<WKFormationControlCell*>(sender);
    if (!cell) return;
    // The highlight is tested first: an occupied cell that is highlighted is a target for the
    // placement, not a new pick. An empty cell without highlight neither places nor picks.
    if (cell->isCellHighlighted()) {
        place(cell);
    } else if (cell->holdsGeneral()) {
        pick(cell);
    }
    WKGuideManager::sharedInstance()->processNode(cell);
}

void WKFormationControl::place(WKFormationControlCell* cell)
{
    const bool picked = selectedGeneral_ && !selectedGeneral_->getString().empty();
    // With no picked general, or with a tap on the cell where that general already stands, the
    // placement is called off: the marks go and nothing is sent.
    if (!picked || sameId(cell->getItem(), selectedGeneral_)) {
        highlightAllAvailableCells(false, -1);
        return;
    }
    // Every id of the save comes from replies: a save goes out only with plain integers.
    int pickedId = 0;
    if (!plainIdOf(selectedGeneral_->getString(), &pickedId)) {
        engine::log("formation: general id is not a plain integer, nothing saved (%s)", selectedGeneral_->getCString());
        highlightAllAvailableCells(false, -1);
        return;
    }
    // The general who stood on the target takes the picked general's old place, if any.
    std::string swap;
    // Null when the picked general is not on the board yet; there is then no old place to give
    // away, and the save names the target only.
    WKFormationControlCell* from = cellOfSelectedGeneral();
    if (from && cell->holdsGeneral()) {
        int standing = 0;
        if (!plainIdOf(cell->getItem()->getString(), &standing)) {
            engine::log("formation: general id is not a plain integer, nothing saved (%s)", cell->getItem()->getCString());
            highlightAllAvailableCells(false, -1);
            return;
        }
        swap = ";" + std::to_string(from->getTag()) + ":" + std::to_string(standing);
    }
    // Pairs of position and general id joined by a semicolon. General 12 moving from position 3 to
    // position 5, where general 7 stands, gives "5:12;3:7"; onto an empty position 5 it gives
    // "5:12".
    const std::string info = std::to_string(cell->getTag()) + ":" + std::to_string(pickedId) + swap;

    engine::Dictionary* parameters = engine::Dictionary::create();
    // The formation id is optional: without one the request carries only "formationInfo", but one
    // that plainIdText rejects stops the save.
    if (formationID_ && !formationID_->getString().empty()) {
        engine::String* formation = plainIdText(formationID_, "formation id");
        if (!formation) {
            highlightAllAvailableCells(false, -1);
            return;
        }
        parameters->setObject(formation, "formationId");
    }
    parameters->setObject(engine::String::create(info), "formationInfo");
    // Tutorial lookups on the strip wait for the reload that follows the save.
    if (WKGroupItemList* list = generalList()) list->setWaitingForData(true);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "general", "saveFormation", parameters,
                                                                 kSaveTag, true);
}

void WKFormationControl::pick(WKFormationControlCell* cell)
{
    // Held: the strip's announcement may rebind the page's controls before the board is done.
    engine::Ref<engine::String> general = cell->getItem();
    const int position = cell->getTag();
    // The strip is told before the board changes its own marks and fields, so what its
    // announcement sets off here is settled by the lines below.
    if (WKGroupItemList* list = generalList()) list->selectGeneral(general->intValue(), true);
    engine::Dictionary* value = engine::Dictionary::create();
    value->setObject(general, "generalid");
    setDictValue(value);
    // Listeners get the new dictionary value now; this method sets selectedGeneral_ and the string
    // value only after they have run.
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    // Coming after the strip and the listeners, this decides the final marks: no open cell invites
    // a placement, and the tapped position shows as picked.
    highlightAllAvailableCells(false, position);
    setSelectedGeneral(general);
    setStringValue(engine::String::createWithFormat("%d:null", position));
}

// --- Reply ---

void WKFormationControl::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    // After an error the page is not reloaded, and the cells still hold their generals because
    // place did not change them.
    if (error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    // Only the direct parent is tried, so the board must sit immediately under the page for a save
    // to show.
    if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->loadPageData();
}
