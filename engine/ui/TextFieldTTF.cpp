#include "engine/ui/TextFieldTTF.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"
#include "engine/ui/IMEDispatcher.h"
#include "engine/ui/TextFieldDelegate.h"
#include "engine/ui/utf8Text.h"

namespace engine {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextAlignment alignment, const std::string& fontName,
                                                     float fontSize)
{
    auto* field = new TextFieldTTF();
    if (!field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize)) {
        field->release();
        return nullptr;
    }
    field->autorelease();
    return field;
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize)
{
    return textFieldWithPlaceHolder(placeholder, Size(), TextAlignment::Left, fontName, fontSize);
}

TextFieldTTF::TextFieldTTF() = default;

TextFieldTTF::~TextFieldTTF()
{
    // The base forgets this field in the dispatcher; only the keyboard is left to close.
    if (isAttachedWithIME()) setKeyboardOpen(false);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextAlignment alignment, const std::string& fontName, float fontSize)
{
    if (!LabelTTF::initWithString(placeholder, fontName, fontSize, dimensions, alignment)) return false;
    placeholder_ = placeholder;
    text_.clear();
    showText();
    return true;
}

const char* TextFieldTTF::getClassName() const
{
    return "TextFieldTTF";
}

// --- Text ---

void TextFieldTTF::showText()
{
    LabelTTF::setString(text_.empty() ? placeholder_ : text_);
}

void TextFieldTTF::setString(const std::string& text)
{
    text_ = text;
    showText();
}

void TextFieldTTF::setPlaceHolder(const std::string& placeholder)
{
    placeholder_ = placeholder;
    showText();
}

// --- Input method ---

void TextFieldTTF::setDelegate(TextFieldDelegate* delegate)
{
    delegate_ = delegate;
}

void TextFieldTTF::setKeyboardOpen(bool open)
{
    if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(open);
}

bool TextFieldTTF::attachWithIME()
{
    return IMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

bool TextFieldTTF::detachWithIME()
{
    return IMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

bool TextFieldTTF::canAttachWithIME()
{
    TextFieldDelegate* delegate = delegate_.get();
    return !(delegate && delegate->onTextFieldAttachWithIME(this));
}

bool TextFieldTTF::canDetachWithIME()
{
    TextFieldDelegate* delegate = delegate_.get();
    return !(delegate && delegate->onTextFieldDetachWithIME(this));
}

void TextFieldTTF::didAttachWithIME()
{
    setKeyboardOpen(true);
}

void TextFieldTTF::didDetachWithIME()
{
    setKeyboardOpen(false);
}

void TextFieldTTF::insertText(const char* text, size_t length)
{
    const std::string run(text, length);
    if (run.empty()) return;
    const Ref<TextFieldTTF> keepAlive(this);  // the delegate may let go of the field
    TextFieldDelegate* delegate = delegate_.get();
    if (delegate && delegate->onTextFieldInsertText(this, run.c_str(), static_cast<int>(run.size()))) return;

    const size_t newline = run.find('\n');
    const std::string added = typedTextThatFits(text_, run.substr(0, newline), maxLength_);
    if (!added.empty()) setString(text_ + added);
    // A return key ends the input.
    if (newline != std::string::npos) detachWithIME();
}

void TextFieldTTF::deleteBackward()
{
    if (text_.empty()) return;
    const Ref<TextFieldTTF> keepAlive(this);
    const size_t bytes = utf8LastCharacterBytes(text_);
    const size_t at = text_.size() - bytes;
    TextFieldDelegate* delegate = delegate_.get();
    if (delegate && delegate->onTextFieldDeleteBackward(this, text_.c_str() + at, static_cast<int>(bytes))) return;
    setString(text_.substr(0, at));
}

}  // namespace engine
