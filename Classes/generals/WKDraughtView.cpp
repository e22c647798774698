// The conscription page's arithmetic, number field and replies.
#include "generals/WKDraughtView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "generals/generalsScreenCalls.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKTimerLabel.h"
#include "widgets/WKValueLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kFieldPicture = "general/textfield.png";
constexpr const char* kFoodText = "当前粮草：%d";
// Also set again when editing begins and ends, so a move of the field belongs here and not in
// `initUI` alone.
const engine::Point kFieldPosition(140, 317);
const engine::Size kFieldSize(156, 50);
constexpr int kFieldTag = 0;
constexpr int kFieldZ = 1;
constexpr float kFieldFontSize = 30;
constexpr int kTimerType = 1;

// A null name matches nothing, which keeps `strcmp` from reading through null.
bool named(const char* name, const char* expected) { return name && std::strcmp(name, expected) == 0; }

bool hasText(const char* text) { return text && *text; }

void playClick() { engine::AudioEngine::sharedEngine()->playEffect(kClickSound); }

// Gives 0 for missing data, a missing key or a value that is not a string object, so callers
// cannot tell these from a real 0.
int integerOf(engine::Dictionary* data, const char* key)
{
    engine::String* value = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return value ? value->intValue() : 0;
}

std::string decimal(int number) { return std::to_string(number); }

}  // namespace

WKDraughtView* WKDraughtView::create() { return engine::createAutoreleased<WKDraughtView>(); }

WKDraughtView::WKDraughtView() = default;

WKDraughtView::~WKDraughtView()
{
    callGeneralsScreen(generalsScreens::kWarMapRefreshResource);
}

const char* WKDraughtView::getClassName() const { return "WKDraughtView"; }

bool WKDraughtView::init()
{
    // Only the base init decides whether the page exists. A number field that cannot be made is
    // logged, and the page goes on without it.
    if (!WKPanelPage::init()) return false;
    initUI();
    return true;
}

void WKDraughtView::initUI()
{
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(kFieldPicture);
    engine::EditBox* field = background ? engine::EditBox::create(kFieldSize, background) : nullptr;
    // Covers both a missing picture and a failed edit box. `inputField_` then stays null, which is
    // why the other methods test it before use.
    if (!field) {
        engine::log("draught: number field not made (%s)", kFieldPicture);
        return;
    }
    field->setZoomScale(getPanelWinScaleSize());
    field->setAnchorPoint(engine::Point(0.5f, 0.5f));
    field->setPosition(kFieldPosition);
    field->setPlaceHolder("0");
    field->setOpacity(0);
    field->setDelegate(this);
    field->setReturnType(engine::KeyboardReturnType::Go);
    field->setFontSize(kFieldFontSize);
    field->setFontColor(engine::Color3B(255, 255, 255));
    field->setInputMode(engine::EditBoxInputMode::Numeric);
    field->setInputFlag(engine::EditBoxInputFlag::InitialCapsAllCharacters);
    addChild(field, kFieldZ, kFieldTag);
    // The view keeps its own reference beside the child list, so the pointer stays valid even if
    // the field is removed from the page.
    setInputField(field);
}

engine::EditBox* WKDraughtView::getInputField() const { return inputField_; }
void WKDraughtView::setInputField(engine::EditBox* field) { inputField_ = field; }
WKValueLabel* WKDraughtView::getNumLabel() const { return numLabel_; }
void WKDraughtView::setNumLabel(WKValueLabel* label) { numLabel_ = label; }
WKValueLabel* WKDraughtView::getFoodCost() const { return foodCost_; }
void WKDraughtView::setFoodCost(WKValueLabel* label) { foodCost_ = label; }
WKValueLabel* WKDraughtView::getReserveNum() const { return reserveNum_; }
void WKDraughtView::setReserveNum(WKValueLabel* label) { reserveNum_ = label; }

// --- The number ---

int WKDraughtView::fieldNumber() const
{
    if (!inputField_) return 0;
    const std::string& text = inputField_->getText();
    // `strtol` does not clear errno on success: a leftover ERANGE from an earlier call would turn
    // a plain "12" into INT_MAX below.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The end pointer has not moved when there are no digits to read, as with "" or "abc";
    // "120abc" stops after the digits and gives 120.
    if (end == text.c_str()) return 0;
    if (errno == ERANGE || value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void WKDraughtView::showNumber(int number)
{
    if (inputField_) inputField_->setText(decimal(number));
}

void WKDraughtView::setConfirmEnabled(bool enabled)
{
    // Looked up on each call, so a layout without the button, or with another kind of node under
    // the tag, simply has nothing to switch.
    if (auto* confirm = dynamic_cast<WKButton*>(getChildByTag(kConfirmButtonTag))) confirm->setEnabled(enabled);
}

void WKDraughtView::setRootNum(const std::string& text)
{
    // Before the first reply has set the root data there is nowhere to keep the number, and it is
    // dropped.
    if (engine::Dictionary* root = getRootDict()) root->setObject(engine::String::create(text), "num");
}

// Has to run after each change made through `showNumber`, which alters only the field; otherwise
// the cost, the posted number and the confirm button would still describe the old one.
void WKDraughtView::numberChanged()
{
    const int number = fieldNumber();
    if (foodCost_) {
        // A part of a unit of food is charged as a whole one: 101 soldiers at 0.5 each cost 50.5,
        // shown as 51.
        const float cost = std::ceil(static_cast<float>(number) * foodRatio_);
        char text[64];
        // Printed straight from floating point, so a cost beyond the int range is still written
        // out in digits and never converted to an int.
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(cost));
        foodCost_->setString(text);
    }
    // Stores the field's text as it stands, not the parsed number.
    setRootNum(inputField_ ? inputField_->getText() : std::string());
    setConfirmEnabled(number > 0);
}

void WKDraughtView::upAction()
{
    playClick();
    const int number = fieldNumber();
    // Compares against the maximum less one step, since adding first could overflow for a number
    // near INT_MAX. With a maximum of 250, 120 goes to 220 and then to 250; a number above the
    // maximum is brought down to it.
    const int raised = number > maximumMark_ - kStep ? maximumMark_ : number + kStep;
    showNumber(raised);
    numberChanged();
}

void WKDraughtView::downAction()
{
    playClick();
    const int number = fieldNumber();
    // A number under one step is left as it is, not set to 0: 160 goes to 60 and stays there.
    if (number >= kStep) showNumber(number - kStep);
    numberChanged();
}

void WKDraughtView::maximum(engine::Object* control)
{
    playClick();
    showNumber(maximumMark_);
    numberChanged();
    // The tutorial is told last, when the number is already in place. A control that is not a node
    // is passed as null.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(control));
}

void WKDraughtView::cancelBtn()
{
    playClick();
    // Writes the zeros directly instead of going through `numberChanged`, so "num" becomes "0"
    // even on a page without a number field, where that method would store an empty text.
    if (inputField_) inputField_->setText("0");
    if (foodCost_) foodCost_->setString("0");
    setRootNum("0");
    setConfirmEnabled(false);
}

void WKDraughtView::editBoxEditingDidBegin(engine::EditBox* box)
{
    if (!box) return;
    // Clears the zero so that typed digits do not end up behind it.
    if (box->getText() == "0") box->setText("");
    box->setPosition(kFieldPosition);
}

void WKDraughtView::editBoxEditingDidEnd(engine::EditBox* box)
{
    if (!box) return;
    int number = fieldNumber();
    // Typing can go past the maximum, so the limit is applied once editing ends: with a maximum of
    // 500, "800" becomes 500. Writing the number back also tidies the text, as "12a" becomes 12.
    if (number > maximumMark_) number = maximumMark_;
    showNumber(number);
    box->setPosition(kFieldPosition);
    numberChanged();
}

void WKDraughtView::editBoxReturn(engine::EditBox*) {}

// --- Replies ---

void WKDraughtView::reloadControls(engine::Dictionary*) {}

void WKDraughtView::showReserve()
{
    // The label is found again each time and replaces the stored one, which becomes null if the
    // layout has none.
    setReserveNum(dynamic_cast<WKValueLabel*>(getChildByTag(kReserveLabelTag)));
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (reserveNum_ && player) reserveNum_->setString(decimal(player->getRightNum()));
}

void WKDraughtView::restartReserveTimer()
{
    auto* timer = dynamic_cast<WKTimerLabel*>(getChildByTag(kReserveTimerTag));
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!timer) return;
    // Without a player record the countdown is loaded with 0.
    timer->loadAll(player ? player->getRightCD() : 0, kTimerType);
    // The stop button is hidden and disabled after each load, so the player cannot use it on this
    // countdown.
    if (WKButton* stop = timer->getStopButton()) {
        stop->setEnabled(false);
        stop->setVisible(false);
    }
}

void WKDraughtView::showNotices()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!player) return;
    int shown = kReadyNoticeTag;
    // Lack of food is tested first: a player with no food and full troops sees the food notice.
    // The ready notice stays when neither case applies.
    if (player->getFood() == 0) {
        shown = kNoFoodNoticeTag;
    } else if (player->getForces() == player->getMaxForces()) {
        shown = kFullNoticeTag;
    }
    // Goes through all three so that the notice shown before is hidden as the new one appears.
    for (int tag : {kReadyNoticeTag, kNoFoodNoticeTag, kFullNoticeTag}) {
        if (engine::Node* notice = getChildByTag(tag)) notice->setVisible(tag == shown);
    }
    if (auto* food = dynamic_cast<engine::LabelTTF*>(getChildByTag(kFoodLabelTag))) {
        char text[64];
        std::snprintf(text, sizeof text, kFoodText, player->getFood());
        food->setString(text);
    }
}

void WKDraughtView::applyPageData(engine::Dictionary* data)
{
    // From here on replies are read as action results, until `applyReserve` asks for the page data
    // again.
    setMarkLoad(false);
    setConfirmEnabled(false);
    // Names the base version because this class's own `reloadControls` does nothing.
    WKView::reloadControls(data);
    // Has to come before `setRootNum`, which writes into whichever root data is current.
    setRootDict(data);
    setMaximumMark(integerOf(data, "forcemax"));
    engine::String* ratio = data ? dynamic_cast<engine::String*>(data->objectForKey("recruits")) : nullptr;
    setFoodRatio(ratio ? ratio->floatValue() : 0);
    if (auto* updates = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("playerupdateinfo")) : nullptr) {
        // Without a price per soldier the food sets no cap (a division by zero would).
        if (foodRatio_ > 0) {
            // Rounded down, since a soldier must be paid for in full: 1000 food at 3 each gives
            // 333, so a "forcemax" of 500 is lowered to 333.
            const float affordable = std::floor(static_cast<float>(integerOf(updates, "food")) / foodRatio_);
            // Converting a float outside the int range is undefined. INT_MAX rounds up to
            // 2147483648 as a float, so the comparison catches each value that is too large.
            const int cap = affordable >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(affordable);
            // Food can only lower the troop cap, never raise it.
            if (cap < maximumMark_) setMaximumMark(cap);
        }
    }
    setNumLabel(dynamic_cast<WKValueLabel*>(getChildByTag(kMaximumLabelTag)));
    if (numLabel_) numLabel_->setString(decimal(maximumMark_));
    showReserve();
    restartReserveTimer();
    setFoodCost(dynamic_cast<WKValueLabel*>(getChildByTag(kFoodCostLabelTag)));
    if (foodCost_) foodCost_->setString("0");
    setRootNum(inputField_ ? inputField_->getText() : std::string());
    if (inputField_) inputField_->setText("");
}

void WKDraughtView::applyRecruitment(engine::Dictionary* data)
{
    // The number recruited is taken from the field, not from the reply, so it must be read before
    // the field is cleared below. With a maximum of 500 and 200 in the field, 300 remain.
    const int recruited = fieldNumber();
    setConfirmEnabled(false);
    WKView::reloadControls(data);
    setRootDict(data);
    // A negative number typed into the field raises the maximum; in 64 bits, clamped, so a
    // number near INT_MIN cannot overflow it.
    const long long left = static_cast<long long>(maximumMark_) - recruited;
    setMaximumMark(static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX)));
    if (numLabel_) numLabel_->setString(decimal(maximumMark_));
    if (foodCost_) foodCost_->setString("0");
    setRootNum(inputField_ ? inputField_->getText() : std::string());
    if (inputField_) inputField_->setText("");
    showReserve();
}

// Needs non-null data, which `__requestDidFinish` has checked. The reply updates the player record
// first, because the label and the countdown read their values from there.
void WKDraughtView::applyReserve(engine::Dictionary* data)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (player) {
        player->setRightNum(integerOf(data, "rightnum"));
        // A reply without a cooldown leaves the player's earlier one in place.
        if (auto* cooldown = dynamic_cast<engine::String*>(data->objectForKey("rightcd")))
            player->setRightCD(cooldown->doubleValue());
    }
    showReserve();
    restartReserveTimer();
    // Set before the request goes out, so its reply is taken as page data and not as another
    // action result.
    setMarkLoad(true);
    loadPageData();
}

void WKDraughtView::__requestDidFinish(const char*, engine::Dictionary* data, const char* error)
{
    // Comes before the early returns, so the control is usable again after an error or an empty
    // reply too.
    setCurrentControlEnabled(true);
    if (hasText(error)) {
        // A refused data request leaves the page waiting for its data: the next reply that
        // arrives is still taken as the page's data.
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (!data) {
        engine::log("draught: reply without data (%s)", markLoad_ ? "page data" : "action");
        return;
    }
    // The awaited page data is tested first, so "rightnum" in that reply does not make it a
    // reserve reply. For action replies, the presence of "rightnum" tells a reserve reply from a
    // recruitment.
    if (markLoad_) {
        applyPageData(data);
    } else if (!data->objectForKey("rightnum")) {
        applyRecruitment(data);
    } else {
        applyReserve(data);
    }
    // Runs after the reply has been applied, so the notices and the food label show the player
    // record as it now stands.
    showNotices();
}

// --- Layout selectors ---

engine::ControlSelector WKDraughtView::onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName)
{
    // Selectors meant for another object are refused, even when the name is one of those below.
    if (target != static_cast<engine::Object*>(this)) return nullptr;
    if (named(selectorName, "controlAction")) return WKView::onResolveCCBCCControlSelector(target, selectorName);
    if (named(selectorName, "upAction")) return engine::selector<engine::ControlSelector>(&WKDraughtView::upForEvents);
    if (named(selectorName, "downAction"))
        return engine::selector<engine::ControlSelector>(&WKDraughtView::downForEvents);
    if (named(selectorName, "maximum")) return engine::selector<engine::ControlSelector>(&WKDraughtView::maximumForEvents);
    if (named(selectorName, "cancelBtn")) return engine::selector<engine::ControlSelector>(&WKDraughtView::cancelForEvents);
    return nullptr;
}

// These adapters give the actions the signature that control events call with; only `maximum` uses
// the sender, for the tutorial.
void WKDraughtView::upForEvents(engine::Object*, unsigned) { upAction(); }
void WKDraughtView::downForEvents(engine::Object*, unsigned) { downAction(); }
void WKDraughtView::maximumForEvents(engine::Object* sender, unsigned) { maximum(sender); }
void WKDraughtView::cancelForEvents(engine::Object*, unsigned) { cancelBtn(); }
