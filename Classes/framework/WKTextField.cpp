// The layouts' text entry: keyboard input through the inner field, filled from data by format.
#include "framework/WKTextField.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Touch.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/CursorTextField.h"

namespace {

constexpr float kFontSize = 22;
constexpr int kOption = 4;
constexpr int kCursorHeight = 28;
const engine::Size kFieldSize(340, 250);
const engine::Point kFieldPosition(10, 120);

}  // namespace

WKTextField* WKTextField::create() { return engine::createAutoreleased<WKTextField>(); }

WKTextField::WKTextField() = default;
WKTextField::~WKTextField() = default;

bool WKTextField::init()
{
    if (!WKControl::init()) return false;
    CursorTextField* field =
        CursorTextField::textFieldWithPlaceHolder("", "Helvetica-Bold", kFontSize, kOption, kCursorHeight, kFieldSize);
    if (!field) return true;  // the control stands without its field; nothing to type into
    field->setPosition(kFieldPosition);
    field->setTextColor(engine::Color3B(255, 255, 255));
    // The field is held twice, by this reference and as a child, so textField_ stays usable even
    // if the child is taken off the control.
    setTextField(field);
    addChild(field);
    return true;
}

const char* WKTextField::getClassName() const { return "WKTextField"; }

engine::Node* WKTextField::hitTest(engine::Touch* touch, engine::Event* event)
{
    if (!touch || touch->getID() != 0) return nullptr;
    return WKControl::hitTest(touch, event);
}

CursorTextField* WKTextField::getTextField() const { return textField_; }
void WKTextField::setTextField(CursorTextField* field) { textField_ = field; }
engine::String* WKTextField::getFormat() const { return format_; }
void WKTextField::setFormat(engine::String* format) { format_ = format; }

void WKTextField::reloadData(engine::Dictionary* data)
{
    if (!textField_) return;
    const engine::Size size = getContentSize();
    textField_->setArea(size);
    // Only the width follows the control: a control 300 wide wraps at 300, while the height keeps
    // its earlier value. This runs before the format is looked at, so a field without one is still
    // sized.
    textField_->setDimensions(engine::Size(size.width, textField_->getDimensions().height));
    if (!format_ || getKey().empty()) return;

    engine::String* value = valueForKeyPath(data, getKey());
    if (!value) return;  // no data, or the path breaks before its last key: the text stays
    // Filled on a copy, because replaceNextFormat edits its argument and format_ must keep its
    // markers for the next rebind. With the format "Name: &" and the value "Bo" the field shows
    // "Name: Bo".
    std::string text = format_->getString();
    replaceNextFormat(text, value->getString());
    textField_->setTextString(text.c_str());
    setStringValue(engine::String::create(text));
}

engine::String* WKTextField::getStringValue()
{
    // Reads the live field, so it includes what was typed since the last rebind, unlike the value
    // stored by reloadData. Without a field the result is an empty string, not null.
    return engine::String::create(textField_ ? textField_->getString() : std::string());
}
