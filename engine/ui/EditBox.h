// A one-line text box standing in for the platform's native field: a nine-slice background, the
// text or its placeholder, and typing driven by the host or a test.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ControlButton.h"

#include <string>

namespace engine {

class EditBoxDelegate;
class LabelTTF;
class Scale9Sprite;

// Stored only: the native field would use them; the game normalises what it reads itself.
enum class EditBoxInputMode { Any = 0, EmailAddress = 1, Numeric = 2, PhoneNumber = 3, Url = 4, Decimal = 5, SingleLine = 6 };
enum class EditBoxInputFlag {
    Password = 0,
    Sensitive = 1,
    InitialCapsWord = 2,
    InitialCapsSentence = 3,
    InitialCapsAllCharacters = 4,
};
enum class KeyboardReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

// A button whose tap (touch up inside) begins editing; it does not zoom on touch down. The text
// shows on a label at the left edge, masked with "*" under the password flag; the placeholder
// shows while the text is empty. Opacity 0 hides the box and keeps it usable.
class EditBox : public ControlButton {
public:
    // Null for a null background (logged).
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground);
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground,
                           Scale9Sprite* disabledBackground);

    EditBox();
    ~EditBox() override;
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground);
    const char* getClassName() const override;

    // Set by code: stored as given, with no delegate call.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFontColor(const Color3B& color);
    const Color3B& getFontColor() const { return fontColor_; }
    // Default 12, in "Helvetica".
    void setFontSize(float size);
    float getFontSize() const;
    // Characters typing may reach; 0 (the default) means no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }

    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode getInputMode() const { return inputMode_; }
    // Default: all characters capitalised (stored only); the password flag masks the shown text.
    void setInputFlag(EditBoxInputFlag flag);
    EditBoxInputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    // The native field's scale; stored. Default 1.
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    // Not retained; a delegate that is an `Object` and dies is skipped (null here), never called.
    void setDelegate(EditBoxDelegate* delegate);
    EditBoxDelegate* getDelegate() const { return delegate_.get(); }

    // --- Input from the host or a test ---
    // Opens the field: false while disabled or already editing.
    bool beginEditing();
    // Each edit reports the new text once when it changes the text (an edit that changes
    // nothing reports nothing) and is refused, false with one log line, while not editing.
    // Appends typed text, cut to the length limit.
    bool typeText(const std::string& text);
    // The backspace key: removes the last character.
    bool deleteBackward();
    // The whole text replaced, as when the player selects it all and types or pastes over it;
    // cut to the length limit. "" clears the box.
    bool replaceText(const std::string& text);
    // The return key: editing ends, then return is reported. False when not editing.
    bool endEditing();
    bool isEditing() const { return editing_; }

    // The text label and the placeholder label.
    LabelTTF* getTextLabel() const;
    LabelTTF* getPlaceHolderLabel() const;

    void needsLayout() override;
    void ccTouchEnded(Touch* touch, Event* event) override;

private:
    void showText();
    // False, with one log line naming the edit, while not editing.
    bool checkEditing(const char* edit, const std::string& text) const;
    // Stores a typed change and reports it; nothing when it is the text already there.
    void changeTypedText(const std::string& text);

    std::string text_;
    std::string placeholder_;
    Color3B fontColor_;
    int maxLength_ = 0;
    EditBoxInputMode inputMode_ = EditBoxInputMode::Any;
    EditBoxInputFlag inputFlag_ = EditBoxInputFlag::InitialCapsAllCharacters;
    KeyboardReturnType returnType_ = KeyboardReturnType::Default;
    float zoomScale_ = 1;
    // Not retained: a callback may close the delegate, so it is read afresh at every call.
    WeakInterface<EditBoxDelegate> delegate_;
    bool editing_ = false;
    Ref<LabelTTF> textLabel_;
    Ref<LabelTTF> placeholderLabel_;
};

}  // namespace engine
