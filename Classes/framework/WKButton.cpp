// The game's button: construction and dialog factories, the condition setters, the pre-tap
// check of the scheme's text inputs and the filter every control event passes through.
#include "framework/WKButton.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "core/textHelpers.h"
#include "framework/WKSubView.h"
#include "framework/WKTextField.h"
#include "framework/WKView.h"
#include "framework/frameworkHooks.h"
#include "framework/CursorTextField.h"
#include "framework/WKContinueControl.h"
#include "framework/WKEditBox.h"
#include "framework/WKLabel.h"
#include "framework/widgetHooks.h"

#include <vector>

namespace {

constexpr float kTitleSize = 15;
constexpr float kHoldStartDelay = 1.0f;

// One row for each scheme that is checked: the tags of the sibling inputs to read and the one
// message shown when any of them is blank. The text field is required in every row, the edit box
// only where its tag is not -1.
struct SchemeInputs {
    int scheme;
    int editBoxTag;  // -1: none
    int textFieldTag;
    const char* message;
};

const SchemeInputs kSchemeInputs[] = {
    {WKButtonSchemeLegionFound, 100, 101, "主公，请输入一个霸气的军团名称和宣言。"},
    {WKButtonSchemeLegionApplication, -1, 100, "请输入申请信息。"},
    {WKButtonSchemeLegionDeclaration, -1, 100, "请输入一个热血的军团宣言吧。"},
    {WKButtonSchemeLegionMessage, -1, 100, "请输入军团留言。"},
};

// Linear search by scheme. Null means the scheme has no row, as with the default
// WKButtonSchemeNone, and dealScheme then lets the tap through unchecked.
const SchemeInputs* inputsOf(int scheme)
{
    for (const SchemeInputs& row : kSchemeInputs) {
        if (row.scheme == scheme) return &row;
    }
    return nullptr;
}

// The current text of an input of the scheme; false when the node is not that kind of input.
bool textFieldText(engine::Node* node, std::string* text)
{
    auto* field = dynamic_cast<WKTextField*>(node);
    // A null node also ends here, because dynamic_cast of null gives null; the caller need not
    // test what getChildByTag returned.
    if (!field || !field->getTextField()) return false;
    *text = field->getTextField()->getString();
    return true;
}

bool editBoxText(engine::Node* node, std::string* text)
{
    auto* box = dynamic_cast<WKEditBox*>(node);
    if (!box || !box->getEditBox()) return false;
    *text = box->getEditBox()->getText();
    return true;
}

struct DialogLook {
    const char* normal;
    const char* highlighted;
};

engine::Scale9Sprite* picture(const char* file) { return engine::Scale9Sprite::create(file); }

// Holds a button's layout for a scope: a button built by several setters is laid out once, when
// they are all done, not once for each of them.
class LayoutHold {
public:
    // The control is not retained, so it has to outlive the scope. The destructor releases the
    // hold on early returns too, such as a failed base init in WKButton::init.
    explicit LayoutHold(engine::Control* control) : control_(control) { control_->holdLayout(); }
    ~LayoutHold() { control_->releaseLayout(); }
    LayoutHold(const LayoutHold&) = delete;
    LayoutHold& operator=(const LayoutHold&) = delete;

private:
    engine::Control* control_;
};

WKButton* dialogButton(const DialogLook& look, engine::Dictionary* info, const engine::Size& size)
{
    WKButton* button = WKButton::create();
    if (!button) return nullptr;
    LayoutHold hold(button);
    // Has to come before setPreferredSize below: it sets 98 x 78, which would otherwise replace
    // the dialog's own size, for instance 142 x 57. It also supplies the disabled picture, which
    // the looks do not carry.
    WKButton::setupRectButton(button);
    button->setBackgroundSpriteForState(picture(look.normal), engine::kControlStateNormal);
    button->setBackgroundSpriteForState(picture(look.highlighted), engine::kControlStateHighlighted);
    // A null dictionary, a missing entry and an entry that is not a string all end as an empty
    // title.
    auto* text = info ? dynamic_cast<engine::String*>(info->objectForKey("text")) : nullptr;
    button->setTitleForState(text ? text->getString() : std::string(), engine::kControlStateNormal);
    button->setPreferredSize(size);
    return button;
}

WKButton* bigDialogButton(const DialogLook& look, engine::Dictionary* info)
{
    return dialogButton(look, info, engine::Size(142, 57));
}

}  // namespace

WKButton* WKButton::create() { return engine::createAutoreleased<WKButton>(); }

void WKButton::setupRectButton(WKButton* button)
{
    if (!button) return;
    LayoutHold hold(button);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    button->setPreferredSize(engine::Size(98, 78));
    button->setBackgroundSpriteForState(picture("del/r1image22.png"), engine::kControlStateDisabled);
}

WKButton* WKButton::createRedButtonWithInfo(engine::Dictionary* info)
{
    return bigDialogButton(
        {"ui/ccbResources/tongyong/tongyong_btn_fou.png", "ui/ccbResources/tongyong/tongyong_btn_fou2.png"}, info);
}

WKButton* WKButton::createGreenButtonWithInfo(engine::Dictionary* info)
{
    return bigDialogButton(
        {"ui/ccbResources/tongyong/tongyong_btn_shi.png", "ui/ccbResources/tongyong/tongyong_btn_shi2.png"}, info);
}

WKButton* WKButton::createPurpleButtonWithInfo(engine::Dictionary* info)
{
    return bigDialogButton(
        {"ui/ccbResources/tongyong/tongyong_btn_ke.png", "ui/ccbResources/tongyong/tongyong_btn_ke2.png"}, info);
}

WKButton* WKButton::createTempButtonWithInfo(engine::Dictionary* info)
{
    return dialogButton({"del/r1image32.png", "del/r1image34.png"}, info, engine::Size(86, 39));
}

WKButton::WKButton() = default;
WKButton::~WKButton() = default;

bool WKButton::init()
{
    // Taken before the base init, so that layout requests made there fall under the hold as well.
    LayoutHold hold(this);
    if (!ControlButton::init()) return false;
    setTitleForState("", engine::kControlStateNormal);
    setTitleTTFSizeForState(kTitleSize, engine::kControlStateNormal);
    setZoomOnTouchDown(false);
    return true;
}

const char* WKButton::getClassName() const { return "WKButton"; }

WKLabel* WKButton::getStrokedTitleLabel() const { return strokedTitleLabel_; }
void WKButton::setStrokedTitleLabel(WKLabel* label) { strokedTitleLabel_ = label; }
engine::String* WKButton::getBtnImageFile() const { return btnImageFile_; }
void WKButton::setBtnImageFile(engine::String* file) { btnImageFile_ = file; }
engine::String* WKButton::getBtnName() const { return btnName_; }
void WKButton::setBtnName(engine::String* name) { btnName_ = name; }
engine::Array* WKButton::getContinueKeepExArray() const { return continueKeepExArray_; }
void WKButton::setContinueKeepExArray(engine::Array* texts) { continueKeepExArray_ = texts; }
WKContinueControl* WKButton::getContinueControl() const { return continueControl_.get(); }
void WKButton::setContinueControl(WKContinueControl* control) { continueControl_ = control; }

// --- Binding ---

void WKButton::reloadData(engine::Dictionary* data)
{
    WKControlConfig::reloadData(data);
    setDictValue(data);
}

void WKButton::setEnableConditions(engine::Array* conditions)
{
    WKControlConfig::setEnableConditions(conditions);
    // Clearing the conditions leaves nothing that would enable the button again.
    if (conditions) setEnabled(false);
}

void WKButton::setShowConditions(engine::Array* conditions)
{
    WKControlConfig::setShowConditions(conditions);
    // Null only clears the stored conditions and leaves the visibility as it is: with no condition
    // left, nothing would show the button again.
    if (conditions) setVisible(false);
}

void WKButton::setShowWhenExistsKey(const std::string& keys)
{
    WKControlConfig::setShowWhenExistsKey(keys);
    // An empty list is never evaluated, so hiding for it would hide the button for good.
    if (!keys.empty()) setVisible(false);
}

// --- Taps ---

bool WKButton::dealScheme()
{
    const SchemeInputs* inputs = inputsOf(btnScheme_);
    engine::Node* parent = getParent();
    if (!inputs || !parent) return true;

    // The two vectors run in parallel: texts[i] was read from nodes[i]. All inputs are read and
    // checked before any is stored, so a blank one leaves every binding part untouched.
    std::vector<engine::Node*> nodes;
    std::vector<std::string> texts;
    if (inputs->editBoxTag >= 0) {
        engine::Node* box = parent->getChildByTag(inputs->editBoxTag);
        std::string text;
        // An input that is absent or of another kind passes the whole check at once. In the
        // legion-found scheme, a missing edit box 100 means that text field 101 is not looked at
        // either.
        if (!editBoxText(box, &text)) return true;
        nodes.push_back(box);
        texts.push_back(trim(text));
    }
    engine::Node* field = parent->getChildByTag(inputs->textFieldTag);
    std::string text;
    if (!textFieldText(field, &text)) return true;
    nodes.push_back(field);
    texts.push_back(trim(text));

    for (const std::string& typed : texts) {
        // The texts are already trimmed, so an input holding only spaces counts as blank. The
        // first blank one ends the check, and one alert is shown even if both are blank.
        if (typed.empty()) {
            engine::log("button: an input of scheme %d is blank (%s)", btnScheme_, inputs->message);
            showViewAlert(inputs->message);
            return false;
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Stores the trimmed text, not the typed one, so whoever reads the binding part in the
        // targets' actions gets the value that was checked. An input without a binding part is
        // skipped.
        if (WKControlConfig* config = configOf(nodes[i])) config->setStringValue(engine::String::create(texts[i]));
    }
    return true;
}

void WKButton::needsLayout()
{
    ControlButton::needsLayout();
    auto* title = dynamic_cast<WKLabel*>(getTitleLabelForState(engine::kControlStateNormal));
    // Read after the base layout, so that a size set there is the one the title is placed by.
    const engine::Size size = getContentSize();
    if (!title || size.width <= 0 || size.height <= 0) return;
    title->setAnchorPoint(engine::Point(0, 0));
    // The anchor is the lower-left corner, so only x is centred. On a 142 x 57 button, a title 60
    // wide goes to x = (142 - 60) / 2 = 41 and y = 28.5, with its lower edge on the middle line.
    title->setPosition(engine::Point((size.width - title->getContentSize().width) / 2, size.height / 2));
}

void WKButton::sendActionsForControlEvents(engine::ControlEvent events)
{
    // A target may remove and free the button; then the remaining events go nowhere.
    engine::WeakRef<WKButton> alive(this);
    // Splits the mask into single events, lowest bit first: a mask of 5 sends 1, then 4. The test
    // for 0 ends the loop when the highest bit is shifted out; without it, 0 <= events would hold
    // forever.
    for (engine::ControlEvent bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if (!(events & bit)) continue;
        sendOne(bit);
        if (!alive) return;
    }
}

void WKButton::sendOne(engine::ControlEvent event)
{
    const engine::ScheduleSelector holdStart = engine::selector<engine::ScheduleSelector>(&WKButton::beStartCount);
    // A press and a drag inside leave the hold alone: the first begins it, and the second is just
    // the finger moving on the button.
    if (event != engine::kControlEventTouchDown && event != engine::kControlEventTouchDragInside) {
        if (enableDoing_) {
            // The hold has started: lifting or leaving the button ends it. A lift on the button
            // is no tap; every other event still reaches the targets.
            engine::WeakRef<WKButton> alive(this);
            beDoingSth();
            if (!alive || event == engine::kControlEventTouchUpInside) return;
        }
        // Cancels a start that is still pending. A release after 0.4 s therefore comes here before
        // the one-second delay is over, and goes on below as an ordinary tap.
        if (continue_ == 1) unschedule(holdStart);
    }
    switch (event) {
    case engine::kControlEventTouchDown:
        // In hold-to-repeat mode a press only starts the hold; the tap comes with the release.
        if (continue_ == 1 && !isGuideRunning()) {
            scheduleOnce(holdStart, kHoldStartDelay);
            return;
        }
        break;
    case engine::kControlEventTouchDragInside:
        return;
    case engine::kControlEventTouchUpInside: {
        // A blank input stops the tap here: neither the targets nor the tutorial hear of it.
        if (!dealScheme()) return;
        engine::WeakRef<WKButton> alive(this);
        ControlButton::sendActionsForControlEvents(event);
        // A button the tutorial marked is kept alive by it; one freed by its own action was not
        // marked, so the tutorial has nothing to hear.
        if (alive) guideTapped(this);
        return;
    }
    case engine::kControlEventTouchCancel:
        if (isGuideRunning()) {
            // Calls the base class directly, so the scheme check and guideTapped are not part of
            // this path.
            ControlButton::sendActionsForControlEvents(engine::kControlEventTouchUpInside);
            return;
        }
        break;
    default:
        break;
    }
    ControlButton::sendActionsForControlEvents(event);
}

// --- Hold to repeat ---

void WKButton::beStartCount(float)
{
    engine::Node* topLayer = widgetTopLayer();
    if (!topLayer) {
        engine::log("button: no top layer to show the hold-to-repeat overlay on (%s)", WKControlConfig::getName().c_str());
        return;
    }
    WKContinueControl* overlay = WKContinueControl::create(topLayer->getContentSize());
    if (!overlay) return;
    // Set only once the overlay exists. After either early return above, the flag stays false and
    // the release is still treated as a tap.
    enableDoing_ = true;
    // A weak reference: the overlay is autoreleased, and it is the addChild below that keeps it
    // alive.
    continueControl_ = overlay;
    overlay->setAnchorPoint(engine::Point(0, 0));
    overlay->setPosition(engine::Point(0, 0));
    topLayer->addChild(overlay, WKContinueControl::kOverlayZ, WKContinueControl::kOverlayTag);
    // The counterpart is setSwallowsTouches(false) in the overlay's cancelDeal, so a new way of
    // ending the run has to go through there or the layer keeps the touches.
    topLayer->setSwallowsTouches(true);
    // Starts the counter at once. The view set below is not read until the player has accepted the
    // count, in startDeal.
    overlay->setOpButton(this);
    // The page that owns the button: sub-views (rows, cells) only hold it.
    WKView* view = nullptr;
    // Climbs until the first WKView that is not a WKSubView. If there is none, view stays null and
    // the run ends in startDeal with the failure message.
    for (engine::Node* parent = getParent(); parent && !view; parent = parent->getParent()) {
        if (!dynamic_cast<WKSubView*>(parent)) view = dynamic_cast<WKView*>(parent);
    }
    overlay->setView(view);
}

void WKButton::beDoingSth()
{
    // Cleared before the overlay is told, and even if the overlay is already gone, so that the
    // button's next events are handled as ordinary ones again.
    enableDoing_ = false;
    if (WKContinueControl* overlay = continueControl_.get()) overlay->stopCount();
}
