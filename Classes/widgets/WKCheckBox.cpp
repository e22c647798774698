// The check box: built of a picture button, a value label and a tap area over the label.
#include "widgets/WKCheckBox.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "framework/WKButton.h"
#include "widgets/WKValueLabel.h"

namespace {

constexpr const char* kUncheckedPicture = "general/checkbox_unchecked.png";
constexpr const char* kCheckedPicture = "general/checkbox_checked.png";
constexpr const char* kHighlightPicture = "general/checkbox_checked_di.png";
constexpr const char* kTapSound = "music/anniu.mp3";

// Gives the button its picture for one state. A picture that does not load is logged and skipped,
// so that state keeps what it had and init still succeeds: a missing file costs the box its look,
// not its function.
void setBackground(WKButton* button, const char* file, engine::ControlState state)
{
    engine::Scale9Sprite* picture = engine::Scale9Sprite::create(file);
    if (!picture) {
        engine::log("check box: picture did not load (%s)", file);
        return;
    }
    button->setBackgroundSpriteForState(picture, state);
}

}  // namespace

WKCheckBox* WKCheckBox::create(const char* text, bool showsBg)
{
    return engine::createAutoreleased<WKCheckBox>(text, showsBg);
}

WKCheckBox::WKCheckBox() = default;
WKCheckBox::~WKCheckBox() = default;

// Builds the mark, the label and the tap area in that order, because the tap area copies its place
// from the label. A child that cannot be made ends the build with false. Each child is kept twice:
// in its Ref member for the later calls and in the node tree for drawing.
bool WKCheckBox::init(const char* text, bool showsBg)
{
    if (!Control::init()) return false;
    setContentSize(engine::Size(400, 40));
    // Placed by its lower-left corner, as layouts place layers: the position is where the mark
    // sits. A box centred on it would put the mark 200 to the left, outside most panels.
    setAnchorPoint(engine::Point(0, 0));

    WKButton* check = WKButton::create();
    if (!check) return false;
    setCheckButton(check);
    check->setPreferredSize(engine::Size(46, 41));
    check->setContentSize(engine::Size(46, 41));
    setBackground(check, kUncheckedPicture, engine::kControlStateNormal);
    setBackground(check, kCheckedPicture, engine::kControlStateSelected);
    check->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKCheckBox::checkButtonTapped), engine::kControlEventTouchDown);
    addChild(check, 1, 1);
    check->setAnchorPoint(engine::Point(0, 0));
    check->setPosition(engine::Point(0, 0));

    // Only noted here; the highlight picture is not made until updateBgState first runs on a
    // checked box.
    showsBg_ = showsBg;

    WKValueLabel* label = WKValueLabel::create(text ? text : "", "Helvetica", 18);
    if (!label) return false;
    setContentLabel(label);
    addChild(label, 1, 1);
    label->setContentSize(engine::Size(0, 30));
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(engine::Point(47, 3));
    label->setVerticalAlignment(engine::VerticalTextAlignment::Center);

    WKButton* tapArea = WKButton::create();
    if (!tapArea) return false;
    setLabelButton(tapArea);
    // Anchor, position and size are read back from the label, so these lines must come after the
    // label's own layout. A move of the label in init then carries the tap area with it.
    tapArea->setAnchorPoint(label->getAnchorPoint());
    tapArea->setPosition(label->getPosition());
    tapArea->setPreferredSize(label->getContentSize());
    addChild(tapArea, 1, 1);
    tapArea->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKCheckBox::checkButtonTapped), engine::kControlEventTouchDown);
    return true;
}

const char* WKCheckBox::getClassName() const { return "WKCheckBox"; }

WKButton* WKCheckBox::getCheckButton() const { return checkButton_; }
void WKCheckBox::setCheckButton(WKButton* button) { checkButton_ = button; }
WKButton* WKCheckBox::getLabelButton() const { return labelButton_; }
void WKCheckBox::setLabelButton(WKButton* button) { labelButton_ = button; }
WKValueLabel* WKCheckBox::getContentLabel() const { return contentLabel_; }
void WKCheckBox::setContentLabel(WKValueLabel* label) { contentLabel_ = label; }

// --- State ---

void WKCheckBox::checkButtonTapped(engine::Object*, unsigned)
{
    // Played before the check for a mark button, so a touch is heard even when there is nothing to
    // flip.
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    if (!checkButton_) return;
    // Both buttons lead here, but only the mark's button holds the selected state, so a touch on
    // the text flips the mark too. checked_ is then read back from the button: with the mark
    // unselected, one tap selects it and checked_ becomes true.
    checkButton_->setSelected(!checkButton_->isSelected());
    checked_ = checkButton_->isSelected();
    // The owner's handler may remove and free the box; then there is no highlight to update.
    engine::WeakRef<WKCheckBox> alive(this);
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    if (alive) updateBgState();
}

void WKCheckBox::setChecked(bool checked)
{
    // Both copies of the state are set together. The next tap flips what the button holds, not
    // checked_, so a button left behind would make that tap go the wrong way.
    checked_ = checked;
    if (checkButton_) checkButton_->setSelected(checked);
    updateBgState();
}

// Brings the highlight in line with checked_, so it must run after the state has changed. The
// picture is made at the first need, then hidden and shown again instead of being rebuilt.
void WKCheckBox::updateBgState()
{
    if (!showsBg_) return;
    // The tag is the only handle on the highlight, as no member holds it. Another child with the
    // same tag would be shown and hidden in its place.
    engine::Node* highlight = getChildByTag(kHighlightTag);
    if (!checked_) {
        if (highlight) highlight->setVisible(false);
        return;
    }
    if (highlight) {
        highlight->setVisible(true);
        return;
    }
    engine::Sprite* picture = engine::Sprite::create(kHighlightPicture);
    // After a failed load no child carries the tag, so the next update of a checked box tries the
    // picture again.
    if (!picture) {
        engine::log("check box: picture did not load (%s)", kHighlightPicture);
        return;
    }
    picture->setAnchorPoint(engine::Point(0, 0));
    picture->setPosition(engine::Point(10, 0));
    // Under the mark and the text, which sit at z 1.
    addChild(picture, 0, kHighlightTag);
}

// --- Text ---

void WKCheckBox::fitLabelButton()
{
    // Reads the size the label has now, so it has to follow the change of text.
    if (labelButton_ && contentLabel_) labelButton_->setPreferredSize(contentLabel_->getContentSize());
}

void WKCheckBox::setText(const char* text)
{
    if (contentLabel_) contentLabel_->setString(text ? text : "");
    fitLabelButton();
}

void WKCheckBox::setText(const std::string& text)
{
    // Goes through the C string overload, so a text with a zero byte inside is cut there.
    setText(text.c_str());
    fitLabelButton();
}

void WKCheckBox::setText(engine::String* text)
{
    setText(text ? text->getCString() : "");
    fitLabelButton();
}

// --- Binding and touches ---

void WKCheckBox::reloadData(engine::Dictionary* data) { WKControlConfig::reloadData(data); }

void WKCheckBox::reloadData(int)
{
    // The number is not the box's to show: the value label would write it over the text.
    fitLabelButton();
}

engine::Node* WKCheckBox::hitTest(engine::Touch* touch, engine::Event* event)
{
    // The qualified call picks Node's version directly, whatever Control defines for itself.
    return engine::Node::hitTest(touch, event);
}
