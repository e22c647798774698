// A text label that takes keyboard input through the input method, with a placeholder shown
// while it is empty.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/IMEDelegate.h"

#include <string>

namespace engine {

class TextFieldDelegate;

// The label shows the typed text, or the placeholder while there is none; `getString` answers
// the typed text only ("" while the placeholder shows). Attaching opens the window's soft
// keyboard and detaching closes it.
class TextFieldTTF : public LabelTTF, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextAlignment alignment, const std::string& fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);

    TextFieldTTF();
    ~TextFieldTTF() override;
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextAlignment alignment,
                             const std::string& fontName, float fontSize);
    const char* getClassName() const override;

    // The delegate may refuse; false then, or when another field refuses to let go.
    virtual bool attachWithIME();
    virtual bool detachWithIME();

    // Not retained; a delegate that is an `Object` and dies is skipped (null here), never called.
    void setDelegate(TextFieldDelegate* delegate);
    TextFieldDelegate* getDelegate() const { return delegate_.get(); }

    // Set by code: stored as given.
    void setString(const std::string& text) override;
    const std::string& getString() const { return text_; }
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // Characters typing may reach; 0 (the default) means no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }

protected:
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    // The delegate sees the whole run first. Unless it handles it, the text up to the first "\n"
    // is added (cut to the length limit), and a "\n" ends the input: the field detaches.
    void insertText(const char* text, size_t length) override;
    // Removes the last character unless the delegate handles it; nothing on an empty field.
    void deleteBackward() override;

private:
    void showText();
    void setKeyboardOpen(bool open);

    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    // Not retained: a callback may free the delegate, so it is read afresh at every call.
    WeakInterface<TextFieldDelegate> delegate_;
};

}  // namespace engine
