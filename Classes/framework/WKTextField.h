// The text entry of the layouts: an inner text field in a data-bound control, filled from
// reply data through a format and read by the button that posts what was typed.
#pragma once

#include "engine/base/Ref.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

class CursorTextField;

namespace engine {
class Dictionary;
class String;
}  // namespace engine

class WKTextField : public WKControl, public WKControlConfig {
public:
    // Null when the control does not initialise.
    static WKTextField* create();
    WKTextField();
    ~WKTextField() override;
    // The inner field: empty placeholder, "Helvetica-Bold" 22, option 4, a cursor 28 high, an
    // input area of 340 x 250, anchored at its top left corner at (10, 120), white text.
    bool init() override;
    const char* getClassName() const override;

    // Only the first finger (id 0) reaches the field; others pass to what lies behind it.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

    // The inner field (a child of the control); callers read the typed text from it.
    virtual CursorTextField* getTextField() const;
    virtual void setTextField(CursorTextField* field);
    // Template of the text shown after a rebind: its first "&" takes the bound value and its
    // first "^" becomes a line break.
    virtual engine::String* getFormat() const;
    virtual void setFormat(engine::String* format);

    // Makes the control's size the field's input area and wraps the text at the control's
    // width; with a format and a value at `Key`, shows the
    // filled format and keeps it as the binding part's `StringValue`. The display conditions
    // are not applied: a text field shows and enables itself regardless.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    // The typed text, as a new string. The binding part's own `getStringValue() const` (what a
    // view posts) stays the binding part's.
    using WKControlConfig::getStringValue;
    engine::String* getStringValue();

private:
    engine::Ref<CursorTextField> textField_;
    engine::Ref<engine::String> format_;
};
