// The copper gift board: its moves, its lines and the claim of their reward.
#include "events/WKCopperGiftActivityPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKGoldConfirmManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Runs a three-by-three puzzle whose state lives in the player record, not in the panel: the board
// array and up to two recorded moves. Taps enter through controlAction, which records a move,
// rotates the board and lets updateInfo redraw the cells, count the equal lines and rewrite the
// info. Claims and purchases go out as requests and come back through requestDidFinish, which
// takes the new info and rebuilds the board. A rebuild happens only while both recorded moves are
// 0, so they must be cleared before a new board can appear. The cell class only draws a picture
// and a blinking highlight.
const char kFramePicture[] = "ui/ccbResources/fanfanle/fanfanle_pic_kuang.png";
const char kHighlightPicture[] = "ui/ccbResources/fanfanle/fanfanle_pic_kuang2.png";
const char kCoinsPicture[] = "ui/ccbResources/fanfanle/fanfanle_pic_yinbi.png";
const char kEmptyPicture[] = "ui/ccbResources/fanfanle/fanfanle_pic_powan.png";
constexpr int kCellCount = 9;

// Move n (1 to 12): cells c, b, d; c takes b's content, b takes d's and d takes c's.
struct Move {
    int c, b, d, inverse;
};
// Moves 1 to 3 rotate a row towards its lowest index, 4 to 6 a column towards its highest, 7 to 12
// go the opposite ways. `inverse` is a move number, not a table index: move 1 turns A B C in cells
// 0 1 2 into B C A, and move 9 turns that back into A B C. The reset button relies on these pairs.
const Move kMoves[12] = {
    {0, 1, 2, 9}, {3, 4, 5, 8}, {6, 7, 8, 7}, {6, 3, 0, 12}, {7, 4, 1, 11}, {8, 5, 2, 10},
    {8, 7, 6, 3}, {5, 4, 3, 2}, {2, 1, 0, 1}, {2, 5, 8, 6}, {1, 4, 7, 5}, {0, 3, 6, 4},
};
// Rows, columns, then the two diagonals, as cell indices. The lines blink in this order.
const int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

// Null without a player record; the callers take that as a board with no cells.
engine::Array* board()
{
    WKPlayerInfo* record = player();
    return record ? record->getGiftCopperArray() : nullptr;
}

// A null board or an entry that is no string reads as 0, the empty bowl.
int cellValue(engine::Array* cells, int index)
{
    auto* text = cells ? dynamic_cast<engine::String*>(cells->objectAtIndex(index)) : nullptr;
    return text ? text->intValue() : 0;
}

// A whole decimal number of the info, or `fallback` when the text is not one; kept within int
// so that the products below stay within long long.
long long wholeNumber(engine::Dictionary* info, const char* key, long long fallback)
{
    auto* text = info ? dynamic_cast<engine::String*>(info->objectForKey(key)) : nullptr;
    if (!text || text->length() == 0) return fallback;
    char* end = nullptr;
    const long long value = std::strtoll(text->getCString(), &end, 10);
    // The whole text has to be a number: "12a" stops at the letter and gives the fallback, not 12.
    if (end == text->getCString() || *end != '\0') return fallback;
    // Text too large for long long was already cut to its limit by strtoll, so it ends at the int
    // limit too. The largest factor used below is 9, for eight lines plus one.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return value;
}

void showEventAlert(const char* text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text ? text : "", false)) alert->show();
}

}  // namespace

// ---- the cell ----

WKCopperGiftActivityCell* WKCopperGiftActivityCell::create()
{
    auto* cell = new WKCopperGiftActivityCell();
    if (!cell->initCell()) {
        // `new` leaves one reference with this method: a failure gives it up here, a success hands
        // it to the autorelease pool.
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

WKCopperGiftActivityCell::~WKCopperGiftActivityCell() = default;

bool WKCopperGiftActivityCell::initCell()
{
    if (!initWithFile(kFramePicture)) {
        engine::log("copper board: cell frame missing (%s)", kFramePicture);
        return false;
    }
    const engine::Size size = getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    // Highlight and icon are optional: if a picture is missing, the member stays null and the
    // methods below skip it. The highlight is added first so that the icon is drawn over it.
    if (engine::Sprite* highlight = engine::Sprite::create(kHighlightPicture)) {
        highlight->setPosition(centre);
        highlight->setVisible(false);
        highlight->setOpacity(0);
        addChild(highlight);
        setAnimateImg(highlight);
    }
    if (engine::Sprite* icon = engine::Sprite::create(kCoinsPicture)) {
        icon->setPosition(centre);
        addChild(icon);
        setIconImag(icon);
    }
    return true;
}

engine::Sprite* WKCopperGiftActivityCell::getAnimateImg() const
{
    return animateImg_.get();
}

void WKCopperGiftActivityCell::setAnimateImg(engine::Sprite* sprite)
{
    animateImg_ = sprite;
}

engine::Sprite* WKCopperGiftActivityCell::getIconImag() const
{
    return iconImag_.get();
}

void WKCopperGiftActivityCell::setIconImag(engine::Sprite* sprite)
{
    iconImag_ = sprite;
}

void WKCopperGiftActivityCell::updateInfo(int value)
{
    // Stopped before the value is looked at, so a value other than 0 or 1 still ends a running
    // blink.
    stopAnimation();
    if (!iconImag_ || (value != 0 && value != 1)) return;
    engine::Texture2D* picture =
        engine::TextureCache::sharedTextureCache()->addImage(value == 0 ? kEmptyPicture : kCoinsPicture);
    if (picture) {
        iconImag_->setTexture(picture);
        const engine::Size size = picture->getContentSize();
        // Changing the texture does not change the rectangle shown, so it is set to the whole of
        // the new picture; otherwise one of another size would be cut or padded.
        iconImag_->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    }
}

// From opacity 0 the first half second shows nothing; the highlight is then bright at 1.0 s, dark
// at 1.5 s and bright again at 2.0 s, when finishBackCall hides it.
void WKCopperGiftActivityCell::runAnimation()
{
    if (!animateImg_) return;
    auto* blink = engine::Sequence::create(
        engine::FadeTo::create(0.5f, 0), engine::FadeTo::create(0.5f, 255), engine::FadeTo::create(0.5f, 0),
        engine::FadeTo::create(0.5f, 255),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKCopperGiftActivityCell::finishBackCall)),
        nullptr);
    blink->setTag(kBlinkTag);
    // An earlier blink is removed first, so a cell shared by two successive lines starts over
    // instead of having two fades work on one opacity.
    animateImg_->stopActionByTag(kBlinkTag);
    animateImg_->setVisible(true);
    animateImg_->runAction(blink);
}

void WKCopperGiftActivityCell::finishBackCall()
{
    if (!animateImg_) return;
    // Back to 0, so that the next blink starts from dark.
    animateImg_->setOpacity(0);
    animateImg_->setVisible(false);
    animateImg_->stopActionByTag(kBlinkTag);
}

// Unlike finishBackCall, this leaves the opacity wherever the fade stood; the leading fade to 0 in
// runAnimation makes up for it.
void WKCopperGiftActivityCell::stopAnimation()
{
    if (!animateImg_) return;
    animateImg_->setVisible(false);
    animateImg_->stopActionByTag(kBlinkTag);
}

// ---- the panel ----

WKCopperGiftActivityPanel* WKCopperGiftActivityPanel::create(const std::string& layoutFile,
                                                             engine::Dictionary* dictionary)
{
    auto* panel = new WKCopperGiftActivityPanel();
    if (!panel->WKInfoPanel::init(layoutFile, dictionary, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->setIsMutex(false);
    // The board has to be in the player record before the loop, which makes one cell per entry. If
    // moves are pending from an earlier panel, their board is kept, so reopening does not undo
    // them.
    panel->freshGiftCopperArray();
    panel->setCellsArray(engine::Array::create());
    engine::Array* cells = board();
    const unsigned count = cells ? cells->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        WKCopperGiftActivityCell* cell = WKCopperGiftActivityCell::create();
        if (!cell) continue;
        // Row by row, 100 apart: cell 0 at (130, 326), cell 4 at (230, 226), cell 8 at (330, 126).
        // The index is unsigned, so the y expression must not fall below 0.
        cell->setPosition(engine::Point(130 + 100 * (i % 3), 326 - 100 * (i / 3)));
        panel->addChild(cell, 2);
        panel->getCellsArray()->addObject(cell);
    }
    panel->updateInfo();
    panel->autorelease();
    return panel;
}

WKCopperGiftActivityPanel::WKCopperGiftActivityPanel() = default;
WKCopperGiftActivityPanel::~WKCopperGiftActivityPanel() = default;

void WKCopperGiftActivityPanel::show()
{
    WKPanel::show(nullptr);
}

engine::Array* WKCopperGiftActivityPanel::getCellsArray() const
{
    return cellsArray_.get();
}

void WKCopperGiftActivityPanel::setCellsArray(engine::Array* cells)
{
    cellsArray_ = cells;
}

engine::Array* WKCopperGiftActivityPanel::getInitArray() const
{
    return initArray_.get();
}

void WKCopperGiftActivityPanel::setInitArray(engine::Array* array)
{
    initArray_ = array;
}

void WKCopperGiftActivityPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config) return;
    const std::string& name = config->getName();
    const std::string movePrefix = "setupt_btn";
    // compare stops at the end of a shorter name, which then simply does not match. "setupt_btn12"
    // leaves "12"; an empty rest, "3x" or "13" is ignored.
    if (name.compare(0, movePrefix.size(), movePrefix) == 0) {
        const std::string number = name.substr(movePrefix.size());
        char* end = nullptr;
        const long move = std::strtol(number.c_str(), &end, 10);
        if (number.empty() || *end != '\0' || move < 1 || move > 12) return;
        // Recorded before it is applied: when two moves are already made, freshGiftSetup refuses
        // and the board stays untouched.
        if (freshGiftSetup(static_cast<int>(move))) performSetup(static_cast<int>(move), true);
    } else if (name == "reset_btn") {
        WKPlayerInfo* record = player();
        if (!record) return;
        // Undone last move first, because a row move and a column move share a cell and give
        // another board in another order. A step of 0 has no inverse and comes through as 0, which
        // performSetup ignores. Redrawing waits until the steps are cleared, so that the info
        // shows 0 moves.
        performSetup(getResumeSetup(record->getGiftCopperStep2()), false);
        performSetup(getResumeSetup(record->getGiftCopperStep1()), false);
        record->setGiftCopperStep1(0);
        record->setGiftCopperStep2(0);
        updateInfo();
    } else if (name == "getReward_btn") {
        WKPlayerInfo* record = player();
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(engine::String::createWithFormat("%d", record ? record->getGiftCopperStep1() : 0), "step1");
        parameters->setObject(engine::String::createWithFormat("%d", record ? record->getGiftCopperStep2() : 0), "step2");
        parameters->setObject(engine::String::createWithFormat("%d", getComboNum(false)), "combo");
        parameters->setObject(getSquareStr(), "square");
        startRequest("getCopperEventReward", "giftEvent", "getCopperEventReward", parameters);
    } else if (name == "addNum_btn") {
        // Without a confirmation the purchase goes out at once. Otherwise the panel calls the same
        // buyEventNum through the selector, hence its two unused parameters with defaults.
        if (!WKGoldConfirmManager::sharedInstance()->needsConfirm(kBuyConfirmId)) {
            buyEventNum();
            return;
        }
        char text[128];
        std::snprintf(text, sizeof text, "你确定要花费%lld金币购买次数吗", wholeNumber(getInfo(), "gold", 0));
        WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
            text, this, engine::selector<engine::ControlSelector>(&WKCopperGiftActivityPanel::buyEventNum), nullptr,
            nullptr, kBuyConfirmId);
        if (confirm) confirm->show();
    }
}

void WKCopperGiftActivityPanel::buyEventNum(engine::Object*, unsigned)
{
    startRequest("buyCopperEventNum", "giftEvent", "buyCopperEventNum", nullptr);
}

void WKCopperGiftActivityPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const std::string name = tag ? tag : "";
    // Nothing is reset on an error: moves and board stay, so a failed claim can be sent again. A
    // failed purchase shows the fixed text whatever the error says.
    if (error) {
        showEventAlert(name == "buyCopperEventNum" ? "主公，好可惜，我们的金币不够了！" : error);
        return;
    }
    WKPlayerInfo* record = player();
    if (name == "getCopperEventReward") {
        // Worked out before setInfo and the rebuild, while the old "basecopper" and the claimed
        // board are still in place. A base of 200 with 3 lines gives 200 * 4 = 800.
        const long long reward = wholeNumber(getInfo(), "basecopper", 0) * (getComboNum(false) + 1);
        char text[64];
        std::snprintf(text, sizeof text, "获得%lld银币", reward);
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithIcon(
            "tongyong_pic_piaoyinbi.png", text, engine::Color3B(255, 255, 255));
        // Both steps must be 0 before freshGiftCopperArray, which would otherwise return early and
        // keep the claimed board.
        if (record) {
            record->setGiftCopperStep1(0);
            record->setGiftCopperStep2(0);
        }
        setInfo(data);
        freshGiftCopperArray();
        updateInfo();
    } else if (name == "buyCopperEventNum") {
        // The steps are left alone here: with a move pending the rebuild does nothing, and the
        // player's arrangement survives the purchase.
        setInfo(data);
        freshGiftCopperArray();
        updateInfo();
    }
}

void WKCopperGiftActivityPanel::performSetup(int move, bool refresh)
{
    engine::Array* cells = board();
    if (move >= 1 && move <= 12 && cells && cells->count() >= kCellCount) {
        const Move& m = kMoves[move - 1];
        // Two swaps rotate three cells: A B C in c, b, d becomes B A C, then B C A. The count
        // check above keeps the indices, up to 8, inside the array.
        cells->exchangeObjectAtIndex(m.c, m.b);
        cells->exchangeObjectAtIndex(m.b, m.d);
    }
    if (refresh) updateInfo();
}

int WKCopperGiftActivityPanel::getResumeSetup(int move)
{
    return move >= 1 && move <= 12 ? kMoves[move - 1].inverse : 0;
}

bool WKCopperGiftActivityPanel::freshGiftSetup(int move)
{
    WKPlayerInfo* record = player();
    if (!record) return false;
    // The slots fill in order, and 0 marks a free one, so no move may ever be numbered 0.
    if (record->getGiftCopperStep1() != 0 && record->getGiftCopperStep2() != 0) return false;
    if (record->getGiftCopperStep1() != 0) {
        record->setGiftCopperStep2(move);
    } else {
        record->setGiftCopperStep1(move);
    }
    return true;
}

void WKCopperGiftActivityPanel::freshGiftCopperArray()
{
    WKPlayerInfo* record = player();
    // With a move pending the board no longer matches the info's "square"; a rebuild would drop
    // the move from the board but leave its step recorded.
    if (!record || record->getGiftCopperStep1() != 0 || record->getGiftCopperStep2() != 0) return;
    // Nine base-2 digits, cell 8 the lowest; a board past nine digits (or below zero) sets no cell.
    const long long square = wholeNumber(getInfo(), "square", 0);
    engine::Array* cells = engine::Array::create();
    for (int i = 0; i < kCellCount; ++i) {
        // 512 is 2 to the ninth, the first value needing a tenth digit. A square of 5 is
        // 000000101: cell 6 reads bit 2 and cell 8 reads bit 0, so these two get coins.
        const bool coins = square >= 0 && square < 512 && ((square >> (kCellCount - 1 - i)) & 1) != 0;
        cells->addObject(engine::String::create(coins ? "1" : "0"));
    }
    record->setGiftCopperArray(cells);
}

// The cells come first, which stops old blinks; counting the lines then starts the new ones. Both
// happen even without an info, which only the figures and the page need.
void WKCopperGiftActivityPanel::updateInfo()
{
    engine::Array* cells = board();
    if (cellsArray_) {
        for (unsigned i = 0; i < cellsArray_->count(); ++i) {
            if (auto* cell = dynamic_cast<WKCopperGiftActivityCell*>(cellsArray_->objectAtIndex(i)))
                cell->updateInfo(cellValue(cells, static_cast<int>(i)));
        }
    }
    const int lines = getComboNum(true);
    engine::Dictionary* info = getInfo();
    if (!info) return;
    WKPlayerInfo* record = player();
    const int steps = record ? (record->getGiftCopperStep1() != 0) + (record->getGiftCopperStep2() != 0) : 0;
    // Derived afresh from "basecopper", not from the last "rewardCopper", so repeated refreshes do
    // not multiply the figure.
    info->setObject(engine::String::createWithFormat("%lld", wholeNumber(info, "basecopper", 0) * (lines + 1)),
                    "rewardCopper");
    info->setObject(engine::String::createWithFormat("%d", steps), "setupNum");
    info->setObject(engine::String::createWithFormat("%d", lines), "comboNum");
    if (WKInfoPanelPage* page = getContentView()) page->reloadControls(info);
}

bool WKCopperGiftActivityPanel::isCombo(int a, int b, int c) const
{
    engine::Array* cells = board();
    const int count = cells ? static_cast<int>(cells->count()) : 0;
    // A missing or short board has no line through the cells it lacks.
    if (a >= count || b >= count || c >= count) return false;
    // Equal values are enough, so three empty bowls count as well: the board 000000101 has three
    // lines, 0 1 2, 3 4 5 and 1 4 7.
    return cellValue(cells, a) == cellValue(cells, b) && cellValue(cells, b) == cellValue(cells, c);
}

int WKCopperGiftActivityPanel::getComboNum(bool animate)
{
    engine::Array* actions = engine::Array::create();
    int lines = 0;
    for (const auto& line : kLines) {
        if (!isCombo(line[0], line[1], line[2])) continue;
        ++lines;
        if (!animate) continue;
        engine::Array* indices = engine::Array::create();
        for (int index : line) indices->addObject(engine::String::createWithFormat("%d", index));
        actions->addObject(engine::CallFuncO::create(
            this, engine::selector<engine::CallFuncOSelector>(&WKCopperGiftActivityPanel::runAnimaite), indices));
        // A move by nothing serves as a one-second pause. A blink takes two seconds, so successive
        // lines overlap by one.
        actions->addObject(engine::MoveBy::create(1.0f, engine::Point(0, 0)));
    }
    if (!animate) return lines;
    // Added even when no line was found, so the sequence has at least this one action.
    actions->addObject(
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKCopperGiftActivityPanel::animateFinishCall)));
    setSomeButtonsEnable(false);
    engine::Sequence* sequence = engine::Sequence::create(actions);
    // A refresh during the animation replaces the old sequence, whose remaining lines may no
    // longer exist on the board.
    stopActionByTag(kLineAnimationTag);
    if (sequence) {
        sequence->setTag(kLineAnimationTag);
        runAction(sequence);
    }
    return lines;
}

// Reads the board as it stands, moves included. An entry that is no string is left out, which
// makes the text shorter.
engine::String* WKCopperGiftActivityPanel::getSquareStr() const
{
    std::string text;
    engine::Array* cells = board();
    const unsigned count = cells ? cells->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        if (auto* cell = dynamic_cast<engine::String*>(cells->objectAtIndex(i))) text += cell->getString();
    }
    return engine::String::create(text);
}

void WKCopperGiftActivityPanel::runAnimaite(engine::Object* cells)
{
    auto* indices = dynamic_cast<engine::Array*>(cells);
    if (!indices || !cellsArray_) return;
    engine::log("%d", static_cast<int>(indices->count()));
    for (engine::Object* entry : *indices) {
        auto* text = dynamic_cast<engine::String*>(entry);
        // -1 stands for an entry that is no string and is dropped by the range check, like an
        // index without a cell.
        const int index = text ? text->intValue() : -1;
        if (index < 0 || index >= static_cast<int>(cellsArray_->count())) continue;
        if (auto* cell = dynamic_cast<WKCopperGiftActivityCell*>(cellsArray_->objectAtIndex(index))) cell->runAnimation();
    }
}

void WKCopperGiftActivityPanel::animateFinishCall()
{
    setSomeButtonsEnable(true);
}

void WKCopperGiftActivityPanel::setSomeButtonsEnable(bool)
{
}
