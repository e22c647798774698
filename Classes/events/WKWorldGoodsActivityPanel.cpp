// The world-goods panel: its cards, their selection and combos, the sale and the exchange, and
// the event's countdown.
#include "events/WKWorldGoodsActivityPanel.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "events/WKWorldGoodsActivityCell.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Turns the server's list of pieces into cards and sends back what the player chose. A tap edits
// cellsArray_, then updateSelectedData copies the choice into the four cell fields and comboId_,
// which are what a confirmed sale or exchange reads. Both then ask for the info again, and its
// reply drops the old cards and choices before new ones are built. The layout's flags and the time
// text share the panel's info dictionary: setFlag writes them, reloadInfo shows them. The
// countdown runs beside this on a one-second schedule.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kModule = "worldGoods";
constexpr const char* kInfoTag = "ComboAndGetInfo";
constexpr const char* kComboTag = "Combo";
constexpr const char* kSellTag = "sell";
constexpr const char* kMoveTag = "move";
constexpr const char* kExchangeName = "exchangeBtn";
constexpr const char* kSellName = "sell";
constexpr const char* kExchangeQuestion = "您确定要兑换吗？";
constexpr const char* kSellQuestion = "您确定要出售该物品吗？";
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;

// A piece's id as the server sends it: one to nine decimal digits, nothing else, so that it
// goes back as the very same plain integer.
bool plainId(engine::Dictionary* piece, int& id)
{
    const std::string text = piece->valueForKey("id")->getString();
    // Nine digits reach 999999999 at most, which fits an int.
    if (text.empty() || text.size() > 9) return false;
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, id);
    // Parsing stops at the first character that is not a digit, so "12a" fails on stop == end.
    // from_chars accepts a leading minus, hence the sign test. The id may have been written even
    // when this returns false.
    return failure == std::errc() && stop == end && text[0] != '-' && text[0] != '+';
}

engine::String* decimal(int value)
{
    return engine::String::createWithFormat("%d", value);
}

void showOneButtonAlert(const std::string& text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}

bool sameOf(WKWorldGoodsActivityCell* const (&cells)[4], int (WKWorldGoodsActivityCell::*value)() const)
{
    // Comparing neighbours is enough, since equality carries along the chain. The getter is passed
    // in so that type and colour share this test.
    return (cells[0]->*value)() == (cells[1]->*value)() && (cells[1]->*value)() == (cells[2]->*value)() &&
           (cells[2]->*value)() == (cells[3]->*value)();
}

}  // namespace

WKWorldGoodsActivityPanel* WKWorldGoodsActivityPanel::create(const std::string& layoutFile,
                                                             engine::Dictionary* dictionary)
{
    auto* panel = new WKWorldGoodsActivityPanel();
    if (!panel->WKInfoPanel::init(layoutFile, dictionary, nullptr)) {
        // The panel is not yet autoreleased here, so its only reference is given up by hand.
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    panel->setIsMutex(false);
    int64_t milliseconds = 0;
    if (dictionary) {
        const std::string text = dictionary->valueForKey("remaintime")->getString();
        const char* end = text.data() + text.size();
        // Leading digits are enough: "90000ms" reads as 90000. Text without a number, a number too
        // large or a negative one counts as no time left.
        auto [stop, failure] = std::from_chars(text.data(), end, milliseconds);
        if (failure != std::errc() || milliseconds < 0) milliseconds = 0;
        (void)stop;
    }
    // The time fields are filled before the schedule that counts them down is started; the time
    // text is first written by the first tick.
    panel->translateTime(milliseconds);
    panel->startUpdateTime();
    initializeCards(panel, dictionary);
    return panel;
}

WKWorldGoodsActivityPanel::WKWorldGoodsActivityPanel() = default;

WKWorldGoodsActivityPanel::~WKWorldGoodsActivityPanel()
{
    stopUpdateTime();
}

const char* WKWorldGoodsActivityPanel::getClassName() const
{
    return "WKWorldGoodsActivityPanel";
}

engine::Array* WKWorldGoodsActivityPanel::getCellsArray() const { return cellsArray_; }
void WKWorldGoodsActivityPanel::setCellsArray(engine::Array* cells) { cellsArray_ = cells; }
WKWorldGoodsActivityCell* WKWorldGoodsActivityPanel::getCell1() const { return cell1_; }
void WKWorldGoodsActivityPanel::setCell1(WKWorldGoodsActivityCell* cell) { cell1_ = cell; }
WKWorldGoodsActivityCell* WKWorldGoodsActivityPanel::getCell2() const { return cell2_; }
void WKWorldGoodsActivityPanel::setCell2(WKWorldGoodsActivityCell* cell) { cell2_ = cell; }
WKWorldGoodsActivityCell* WKWorldGoodsActivityPanel::getCell3() const { return cell3_; }
void WKWorldGoodsActivityPanel::setCell3(WKWorldGoodsActivityCell* cell) { cell3_ = cell; }
WKWorldGoodsActivityCell* WKWorldGoodsActivityPanel::getCell4() const { return cell4_; }
void WKWorldGoodsActivityPanel::setCell4(WKWorldGoodsActivityCell* cell) { cell4_ = cell; }

void WKWorldGoodsActivityPanel::customDict() {}

void WKWorldGoodsActivityPanel::show()
{
    WKPanel::show(nullptr);
}

// --- Cards ---

void WKWorldGoodsActivityPanel::initializeCards(WKWorldGoodsActivityPanel* panel, engine::Dictionary* dictionary)
{
    if (!panel) return;
    // Comes before the checks on the pieces, so a reward is announced even when no card is built.
    panel->showReward(dictionary);
    const int count = integerForKey(dictionary, "worldgoodsnum");
    engine::Array* pieces = arrayForKey(dictionary, "worldgoods");
    // The sign is checked before the cast, which would turn a negative count into a huge one.
    if (count <= 0 || !pieces || static_cast<unsigned>(count) != pieces->count()) return;

    const unsigned shown = pieces->count() < static_cast<unsigned>(kMaxCards) ? pieces->count() : kMaxCards;
    for (unsigned i = 0; i < shown; ++i) {
        auto* piece = dynamic_cast<engine::Dictionary*>(pieces->objectAtIndex(i));
        if (!piece) continue;
        int id = 0;
        if (!plainId(piece, id)) {
            engine::log("worldGoods: piece id is not a plain integer (%s)", piece->valueForKey("id")->getCString());
            continue;
        }
        // Index 0 goes to "kuang1" and index 11 to "kuang12". A piece that is skipped leaves its
        // own place empty; the later ones do not move up.
        char place[16];
        std::snprintf(place, sizeof place, "kuang%u", i + 1);
        engine::Node* marker = panel->getChildByName(place, -1);
        if (!marker) {
            engine::log("worldGoods: layout has no card place (%s)", place);
            continue;
        }
        WKWorldGoodsActivityCell* card =
            WKWorldGoodsActivityCell::create(integerForKey(piece, "type"), integerForKey(piece, "color"), id);
        if (!card) continue;
        // The card becomes a child of the panel but takes the marker's position unchanged, so the
        // marker must use the panel's coordinates.
        card->setPosition(marker->getPosition());
        card->addTargetWithActionForControlEvents(
            panel, engine::selector<engine::ControlSelector>(&WKWorldGoodsActivityPanel::cellBtnAction),
            engine::kControlEventTouchUpInside);
        // The index is also the tag by which resetCards finds the card again.
        panel->addChild(card, 1, static_cast<int>(i));
    }
}

void WKWorldGoodsActivityPanel::resetCards(engine::Dictionary* dictionary)
{
    // Tags 0 to 11 are the ones initializeCards gives out. Each is searched until nothing is
    // found, so another child of the panel with such a tag would be removed as well.
    for (int tag = 0; tag < kMaxCards; ++tag) {
        while (engine::Node* card = getChildByTag(tag)) card->removeFromParent();
    }
    // The cards just removed must not be sold or exchanged by a later tap.
    setCell1(nullptr);
    setCell2(nullptr);
    setCell3(nullptr);
    setCell4(nullptr);
    if (cellsArray_) cellsArray_->removeAllObjects();
    initializeCards(this, dictionary);
}

void WKWorldGoodsActivityPanel::showReward(engine::Dictionary* dictionary)
{
    const int copper = integerForKey(dictionary, "copper");
    if (copper < 1) return;
    // The fixed text takes 30 bytes in UTF-8 and the number at most ten more.
    char text[96];
    std::snprintf(text, sizeof text, "恭喜您成功获得%d银币！", copper);
    showOneButtonAlert(text);
}

// --- Selection ---

void WKWorldGoodsActivityPanel::cellBtnAction(engine::Object* sender, unsigned)
{
    auto* card = dynamic_cast<WKWorldGoodsActivityCell*>(sender);
    if (!card) return;
    // Holds the card until the handler ends, even after the array lets go of it.
    engine::Ref<WKWorldGoodsActivityCell> keep = card;
    if (card->isSelected()) {
        card->setSelected(false);
        if (cellsArray_) {
            for (unsigned i = 0; i < cellsArray_->count(); ++i) {
                auto* chosen = static_cast<WKWorldGoodsActivityCell*>(cellsArray_->objectAtIndex(i));
                // Compared by piece id, not by pointer.
                if (chosen->getId() != card->getId()) continue;
                const unsigned last = cellsArray_->count() - 1;
                // The last card fills the gap, so the order of choice is not kept: with A, B, C, D
                // chosen, dropping B leaves A, D, C.
                if (i != last) cellsArray_->replaceObjectAtIndex(i, cellsArray_->objectAtIndex(last));
                cellsArray_->removeLastObject();
                break;
            }
        }
    } else {
        card->setSelected(true);
        // The array is made at the first choice, which is why the branch above allows for a null
        // one.
        if (!cellsArray_) setCellsArray(engine::Array::create());
        cellsArray_->addObject(card);
    }
    updateSelectedData(cellsArray_);
}

void WKWorldGoodsActivityPanel::updateSelectedData(engine::Array* selection)
{
    const unsigned count = selection ? selection->count() : 0;
    if (selection) {
        // A sale takes exactly one card, and cell1_ is where sureToSell looks for it. Both flags
        // are "0" for that single card and "1" for any other count, zero included.
        if (count == 1) {
            setCell1(static_cast<WKWorldGoodsActivityCell*>(selection->objectAtIndex(0)));
            setFlag("enchanting", "0");
            setFlag("bindstatus", "0");
        } else {
            setFlag("enchanting", "1");
            setFlag("bindstatus", "1");
        }
        reloadInfo();
    }
    if (count == 4) {
        WKWorldGoodsActivityCell* const cells[4] = {
            static_cast<WKWorldGoodsActivityCell*>(selection->objectAtIndex(0)),
            static_cast<WKWorldGoodsActivityCell*>(selection->objectAtIndex(1)),
            static_cast<WKWorldGoodsActivityCell*>(selection->objectAtIndex(2)),
            static_cast<WKWorldGoodsActivityCell*>(selection->objectAtIndex(3))};
        setCell1(cells[0]);
        setCell2(cells[1]);
        setCell3(cells[2]);
        setCell4(cells[3]);
        int combo = 0;
        // Type is tested first, so four cards alike in both type and colour count as one type.
        // Types 2, 2, 2, 2 give combo 1 whatever the colours; types 1, 2, 3, 4 all in colour 3
        // give combo 2.
        if (sameOf(cells, &WKWorldGoodsActivityCell::getTypeId)) {
            combo = kComboOneType;
        } else if (sameOf(cells, &WKWorldGoodsActivityCell::getColorId)) {
            combo = kComboOneColour;
        }
        if (combo != 0) {
            setFlag("exchange", "1");
            reloadInfo();
            // Kept for sureToExchange, which sends it with the four ids. The return skips the
            // lines below, which would set "exchange" back to "0".
            comboId_ = combo;
            return;
        }
    }
    // Reached with four cards that do not match and with any other count, so a fifth card turns
    // the exchange off again.
    setFlag("exchange", "0");
    reloadInfo();
}

// --- Buttons ---

void WKWorldGoodsActivityPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config) return;
    const std::string& name = config->getName();
    engine::ControlSelector confirm = nullptr;
    const char* question = nullptr;
    // The name picks both the question and the method to run on confirmation.
    if (name == kExchangeName) {
        confirm = engine::selector<engine::ControlSelector>(&WKWorldGoodsActivityPanel::sureToExchange);
        question = kExchangeQuestion;
    } else if (name == kSellName) {
        confirm = engine::selector<engine::ControlSelector>(&WKWorldGoodsActivityPanel::sureToSell);
        question = kSellQuestion;
    } else {
        return;
    }
    // Nothing is sent yet. The alert gets the panel and the method, and the chosen cards are read
    // when that method runs.
    if (WKAlertPanel* alert = WKAlertPanel::create(question, true, this, confirm, false)) alert->show();
}

void WKWorldGoodsActivityPanel::sureToSell(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // Keeps the card alive to the end of the method, where it is still deselected and taken out of
    // the array.
    engine::Ref<WKWorldGoodsActivityCell> sold = cell1_;
    if (!sold) return;
    WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
    // Both commands carry the same piece id, and the move is sent before the sale. They differ in
    // tag: a successful move reply matches no branch in requestDidFinish, while the sale reply
    // rebuilds the cards.
    for (const char* command : {"moveWorldGoodsTemporary", "sellWorldGoods"}) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(decimal(sold->getId()), "wordGoodsId");
        const bool sale = std::strcmp(command, "sellWorldGoods") == 0;
        client->sendGameCommandRequest(this, kModule, command, parameters, sale ? kSellTag : kMoveTag, true);
    }
    // Sent after the sale, so that the reply can bring the remaining pieces.
    requestInfo();
    setFlag("enchanting", "0");
    setFlag("bindstatus", "0");
    reloadInfo();
    sold->setSelected(false);
    if (cellsArray_) cellsArray_->removeObject(sold);
}

void WKWorldGoodsActivityPanel::sureToExchange(engine::Object*, unsigned)
{
    WKWorldGoodsActivityCell* const cells[4] = {cell1_, cell2_, cell3_, cell4_};
    // All four must be set before any id is read; one empty field sends nothing.
    for (WKWorldGoodsActivityCell* cell : cells) {
        if (!cell) return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The first key has no number and the others count from 1; the spelling is part of the
    // command.
    const char* keys[4] = {"wordGoodsId", "wordGoodsId1", "wordGoodsId2", "wordGoodsId3"};
    for (int i = 0; i < 4; ++i) parameters->setObject(decimal(cells[i]->getId()), keys[i]);
    parameters->setObject(decimal(comboId_), "comboId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, kModule, "getCombo", parameters, kComboTag,
                                                                 true);
    requestInfo();
    for (WKWorldGoodsActivityCell* cell : cells) cell->setSelected(false);
    setFlag("exchange", "0");
    reloadInfo();
    // The next choice starts from an empty array and no combo.
    if (cellsArray_) cellsArray_->removeAllObjects();
    comboId_ = 0;
}

void WKWorldGoodsActivityPanel::sellGoods(engine::Object*)
{
    engine::log("worldGoods: sellGoods");
}

void WKWorldGoodsActivityPanel::closeRewardTip(engine::Object*)
{
    engine::log("worldGoods: closeRewardTip");
}

void WKWorldGoodsActivityPanel::requestInfo()
{
    // Here the "worldGoods" text is the command and the module is empty; in the sale and the
    // exchange it is the module.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", kModule, nullptr, kInfoTag, true);
}

// --- Replies ---

void WKWorldGoodsActivityPanel::requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error)
{
    // Any error ends the handling, an empty one without an alert, so the cards and choices stay as
    // they were.
    if (error) {
        if (*error) showOneButtonAlert(error);
        return;
    }
    // A null tag becomes an empty name, which matches no branch.
    const std::string name = tag ? tag : "";
    if (name == kInfoTag) {
        resetCards(dictionary);
        showReward(dictionary);
    } else if (name == kComboTag) {
        // Only the reward is taken from this reply; the cards follow with the info that
        // sureToExchange asks for.
        showReward(dictionary);
    } else if (name == kSellTag) {
        // This also announces any copper, since initializeCards begins with showReward.
        resetCards(dictionary);
    }
}

// --- Countdown ---

void WKWorldGoodsActivityPanel::translateTime(int64_t milliseconds)
{
    // Parts of a second are dropped. For example, 93784000 ms is 93784 s: 1 day leaves 7384 s, 2
    // hours leave 184 s, which is 3 minutes and 4 seconds.
    int64_t seconds = milliseconds / 1000;
    const int64_t days = seconds / kSecondsPerDay;
    // Far beyond any event: the day count stays within an int.
    remainDays_ = days > 999999 ? 999999 : static_cast<int>(days);
    seconds %= kSecondsPerDay;
    remainHours_ = static_cast<int>(seconds / kSecondsPerHour);
    seconds %= kSecondsPerHour;
    remainMinutes_ = static_cast<int>(seconds / 60);
    remainSeconds_ = static_cast<int>(seconds % 60);
}

void WKWorldGoodsActivityPanel::startUpdateTime()
{
    // Clears an earlier schedule first, so that a second start does not count two seconds at a
    // time. It clears every selector on the panel, so anything else scheduled there would stop
    // too.
    unscheduleAllSelectors();
    schedule(engine::selector<engine::ScheduleSelector>(&WKWorldGoodsActivityPanel::updateTime), 1.0f);
}

void WKWorldGoodsActivityPanel::stopUpdateTime()
{
    unscheduleAllSelectors();
}

void WKWorldGoodsActivityPanel::updateTime(float)
{
    // Tested before counting down. With one second left, this tick shows zero and the next one
    // ends the schedule, which keeps the days from going negative.
    const bool over = remainDays_ <= 0 && remainHours_ <= 0 && remainMinutes_ <= 0 && remainSeconds_ <= 0;
    if (over) {
        remainDays_ = remainHours_ = remainMinutes_ = remainSeconds_ = 0;
        stopUpdateTime();
    } else if (--remainSeconds_ < 0) {
        // Borrows from the next larger unit: 1 day 00:00:00 becomes 0 days 23:59:59.
        remainSeconds_ = 59;
        if (--remainMinutes_ < 0) {
            remainMinutes_ = 59;
            if (--remainHours_ < 0) {
                remainHours_ = 23;
                --remainDays_;
            }
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d天%02d:%02d:%02d", remainDays_, remainHours_, remainMinutes_, remainSeconds_);
    setFlag("time", text);
    reloadInfo();
}

void WKWorldGoodsActivityPanel::setFlag(const char* key, const char* value)
{
    engine::Dictionary* info = getInfo();
    // A panel without a dictionary gets an empty one, so flags can be set at any time.
    if (!info) {
        info = engine::Dictionary::create();
        setInfo(info);
    }
    info->setObject(engine::String::create(value), key);
}

void WKWorldGoodsActivityPanel::reloadInfo()
{
    // Setting the same dictionary again is what shows the changes. The extra reference keeps it
    // alive while setInfo replaces its pointer with the same object.
    engine::Ref<engine::Dictionary> info = getInfo();
    setInfo(info);
}
