#include "engine/ui/EditBox.h"

#include "engine/base/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/utf8Text.h"

namespace engine {

namespace {
constexpr int kTextZ = 2;
const Color3B kPlaceHolderColor(166, 166, 166);
}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground)
{
    auto* box = new EditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, normalBackground)) {
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground,
                         Scale9Sprite* disabledBackground)
{
    EditBox* box = create(size, normalBackground);
    if (!box) return nullptr;
    if (pressedBackground) box->setBackgroundSpriteForState(pressedBackground, kControlStateHighlighted);
    if (disabledBackground) box->setBackgroundSpriteForState(disabledBackground, kControlStateDisabled);
    return box;
}

EditBox::EditBox() = default;

EditBox::~EditBox() = default;

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground)
{
    if (!normalBackground) {
        log("editbox: no background sprite given");
        return false;
    }
    if (!initWithBackgroundSprite(normalBackground)) return false;
    setZoomOnTouchDown(false);

    textLabel_ = LabelTTF::create();
    textLabel_->setAnchorPoint(Point(0, 0.5f));
    addChild(textLabel_, kTextZ);
    placeholderLabel_ = LabelTTF::create();
    placeholderLabel_->setAnchorPoint(Point(0, 0.5f));
    placeholderLabel_->setColor(kPlaceHolderColor);
    addChild(placeholderLabel_, kTextZ);

    setPreferredSize(size);
    showText();
    return true;
}

const char* EditBox::getClassName() const
{
    return "EditBox";
}

// --- Text and look ---

void EditBox::showText()
{
    if (!textLabel_ || !placeholderLabel_) return;
    std::string shown = text_;
    if (inputFlag_ == EditBoxInputFlag::Password) shown.assign(utf8Length(text_), '*');
    textLabel_->setString(shown);
    textLabel_->setVisible(!text_.empty());
    placeholderLabel_->setString(placeholder_);
    placeholderLabel_->setVisible(text_.empty());
}

void EditBox::setText(const std::string& text)
{
    text_ = text;
    showText();
}

void EditBox::setPlaceHolder(const std::string& placeholder)
{
    placeholder_ = placeholder;
    showText();
}

void EditBox::setFontColor(const Color3B& color)
{
    fontColor_ = color;
    if (textLabel_) textLabel_->setColor(color);
}

void EditBox::setFontSize(float size)
{
    if (!textLabel_ || !placeholderLabel_) return;
    textLabel_->setFontSize(size);
    placeholderLabel_->setFontSize(size);
}

float EditBox::getFontSize() const
{
    return textLabel_ ? textLabel_->getFontSize() : 0;
}

void EditBox::setInputFlag(EditBoxInputFlag flag)
{
    inputFlag_ = flag;
    showText();
}

LabelTTF* EditBox::getTextLabel() const
{
    return textLabel_.get();
}

LabelTTF* EditBox::getPlaceHolderLabel() const
{
    return placeholderLabel_.get();
}

void EditBox::needsLayout()
{
    ControlButton::needsLayout();
    const Point left(0, getContentSize().height / 2);
    if (textLabel_) textLabel_->setPosition(left);
    if (placeholderLabel_) placeholderLabel_->setPosition(left);
}

// --- Input ---

void EditBox::setDelegate(EditBoxDelegate* delegate)
{
    delegate_ = delegate;
}

bool EditBox::beginEditing()
{
    if (!isEnabled() || editing_) return false;
    editing_ = true;
    if (EditBoxDelegate* delegate = delegate_.get()) delegate->editBoxEditingDidBegin(this);
    return true;
}

bool EditBox::checkEditing(const char* edit, const std::string& text) const
{
    if (editing_) return true;
    log("editbox: %s while not editing (\"%s\")", edit, text.c_str());
    return false;
}

void EditBox::changeTypedText(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    showText();
    if (EditBoxDelegate* delegate = delegate_.get()) delegate->editBoxTextChanged(this, text_);
}

bool EditBox::typeText(const std::string& text)
{
    if (!checkEditing("typing", text)) return false;
    // Text set by code may already pass the limit: typing then adds nothing.
    changeTypedText(text_ + typedTextThatFits(text_, text, maxLength_));
    return true;
}

bool EditBox::deleteBackward()
{
    if (!checkEditing("deleting", "")) return false;
    changeTypedText(text_.substr(0, text_.size() - utf8LastCharacterBytes(text_)));
    return true;
}

bool EditBox::replaceText(const std::string& text)
{
    if (!checkEditing("replacing", text)) return false;
    changeTypedText(typedTextThatFits(std::string(), text, maxLength_));
    return true;
}

bool EditBox::endEditing()
{
    if (!editing_) return false;
    editing_ = false;
    // The platform's field reports return after editing has ended.
    const Ref<EditBox> keepAlive(this);
    if (EditBoxDelegate* delegate = delegate_.get()) delegate->editBoxEditingDidEnd(this);
    // Read again: ending the editing may have closed the delegate's panel.
    if (EditBoxDelegate* delegate = delegate_.get()) delegate->editBoxReturn(this);
    return true;
}

void EditBox::ccTouchEnded(Touch* touch, Event* event)
{
    const Ref<EditBox> keepAlive(this);  // a touch-up target may let go of the box
    const bool tapped = isPushed() && isTouchInside(touch);
    ControlButton::ccTouchEnded(touch, event);
    if (tapped) beginEditing();
}

}  // namespace engine
