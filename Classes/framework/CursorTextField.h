// A multi-line text input fed by the system keyboard: it keeps its own copy of the text, limits
// it in characters, masks banned words as the player types and shows a blinking cursor while
// the keyboard is open. A tap on the field opens the keyboard.
#pragma once

#include "engine/base/Ref.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/ui/TextFieldDelegate.h"
#include "engine/ui/TextFieldTTF.h"

#include <string>

namespace engine {
class Action;
class Sprite;
class String;
}  // namespace engine

class CursorTextField : public engine::TextFieldTTF,
                        public engine::TextFieldDelegate,
                        public engine::TargetedTouchDelegate {
public:
    static constexpr int kDefaultMaxLength = 200;
    static constexpr int kMaxCursorHeight = 99;

    // Left and top aligned, anchored at its top-left corner, wrapping at the area's width; its
    // own delegate. Autoreleased, or null when the text label does not initialise.
    static CursorTextField* textFieldWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize,
                                                     int option, int cursorHeight, const engine::Size& area);
    CursorTextField();
    ~CursorTextField() override;
    bool init() override;
    const char* getClassName() const override;

    virtual engine::String* getFontName() const;
    virtual void setFontName(engine::String* fontName);
    using engine::TextFieldTTF::setFontName;

    // Shows the cursor and attaches the keyboard; `closeIME` hides it and detaches.
    void openIME();
    void closeIME();
    void setInputMaxLength(int length) { inputMaxLength_ = length; }
    int getInputMaxLength() const { return inputMaxLength_; }
    void setInputWidth(float width) { inputWidth_ = width; }
    void setTextColor(const engine::Color3B& colour);
    // The entered text.
    const char* getInputText() const { return inputText_.c_str(); }
    // Replaces the entered text and shows it, unmasked and uncut.
    virtual void setTextString(const char* text);
    // Shows the text with the entered text emptied and the cursor at the left, so the next
    // keystroke starts a new text.
    void setInpuntText(const char* text);
    int getOption() const { return option_; }
    const engine::Size& getArea() const { return area_; }
    // The rectangle below and right of the position that opens the keyboard when touched.
    void setArea(const engine::Size& area) { area_ = area; }
    engine::Sprite* getCursorSprite() const;

    // The longest start of `text` within `byteLength` bytes and `maxChars` characters, never
    // ending inside a character: a four-byte character, a stray continuation byte or a
    // character cut short ends it. A new string object.
    static engine::String* getLimitString(const char* text, int byteLength, int maxChars);
    // (0, -h / 2) sized inputWidth x h, h the content height.
    engine::Rect getRect() const;
    // Whether the touch lies in the area below and right of the field's position, in the
    // parent's space.
    bool isInTextField(engine::Touch* touch) const;
    // The field for touches inside its area (and for the later phases of a touch it took);
    // nothing for the rest, so what lies elsewhere in its parent gets them.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

    void onEnter() override;
    void onExit() override;

    // A touch that begins inside the field is claimed; its end opens the keyboard.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The keyboard may always come and go; typing and deleting are handled here, so the label
    // never changes its text by itself.
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    // A line feed closes the keyboard and adds nothing; other text is added, masked and cut.
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int byteLength) override;
    // Removes the entered text's last character, whatever length the platform reports.
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deletedText, int byteLength) override;

private:
    void initCursorSprite(int height);
    void showInput();
    void moveCursorTo(float x);

    engine::Ref<engine::Sprite> cursorSprite_;
    engine::Ref<engine::Action> cursorAction_;
    engine::Point cursorPos_;
    float inputWidth_ = 400;
    int inputMaxLength_ = kDefaultMaxLength;
    int option_ = 5;
    engine::Ref<engine::String> fontName_;
    std::string inputText_;
    engine::Size area_;
    bool touchClaimed_ = false;
};
