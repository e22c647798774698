// The cursor text field: creation with its cursor, keyboard input with the length limit and the
// banned-word filter, and the touches that open the keyboard.
#include "framework/CursorTextField.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/utf8Text.h"
#include "framework/bannedWords.h"

#include <algorithm>
#include <vector>

namespace {

// The length of the UTF-8 character whose lead byte this is; 0 for a byte that cannot start
// one the field keeps (four-byte lead or continuation byte).
int characterLength(unsigned char lead)
{
    // Lead byte 0x41 gives 1, 0xC3 gives 2 and 0xE4 gives 3; the continuation byte 0x80 and the
    // four-byte lead 0xF0 match no mask and give 0.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 0;
}

}  // namespace

CursorTextField* CursorTextField::textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                           float fontSize, int option, int cursorHeight,
                                                           const engine::Size& area)
{
    auto* field = new CursorTextField();
    const char* font = fontName ? fontName : "";
    if (!field->initWithPlaceHolder("", engine::Size(), engine::TextAlignment::Left, font, fontSize)) {
        // The object is not in the autorelease pool yet, so its only count has to be dropped by
        // hand.
        field->release();
        return nullptr;
    }
    field->autorelease();
    if (placeholder) field->setPlaceHolder(placeholder);
    // `init` writes the defaults, option 5 among them, so it must run before `option_` is set
    // below or the caller's option would be lost.
    field->init();
    field->initCursorSprite(cursorHeight);
    field->setHorizontalAlignment(engine::TextAlignment::Left);
    field->setDelegate(field);
    field->option_ = option;
    field->fontName_ = engine::String::create(font);
    field->area_ = area;
    field->inputText_.clear();
    field->setVerticalAlignment(engine::VerticalTextAlignment::Top);
    // With this anchor the label hangs below and right of its position, which is the area
    // `isInTextField` tests.
    field->setAnchorPoint(engine::Point(0, 1));
    field->setDimensions(engine::Size(area.width, 0));
    return field;
}

CursorTextField::CursorTextField() = default;

// A field on the stage is removed from the touch dispatcher by `onExit` before it can die.
CursorTextField::~CursorTextField() = default;

bool CursorTextField::init()
{
    inputWidth_ = 400;
    inputMaxLength_ = kDefaultMaxLength;
    option_ = 5;
    return true;
}

const char* CursorTextField::getClassName() const { return "CursorTextField"; }

engine::String* CursorTextField::getFontName() const { return fontName_; }
void CursorTextField::setFontName(engine::String* fontName) { fontName_ = fontName; }
engine::Sprite* CursorTextField::getCursorSprite() const { return cursorSprite_; }

void CursorTextField::initCursorSprite(int height)
{
    // The clamp to 0..99 comes before the cast to an unsigned size, where a negative height would
    // become a huge buffer: 120 gives 99 and -5 gives 0.
    const int tall = std::max(0, std::min(height, kMaxCursorHeight));
    // Four pixels a row with four bytes each, all 0xFF, which is opaque white in RGBA8888; a
    // height of 20 takes 320 bytes.
    std::vector<unsigned char> white(static_cast<size_t>(4 * tall) * 4, 0xFF);
    auto* texture = new engine::Texture2D();
    texture->autorelease();
    const engine::Size size(4, static_cast<float>(tall));
    texture->initWithData(white.data(), engine::Texture2D::PixelFormat::RGBA8888, 4, static_cast<unsigned>(tall), size);
    engine::Sprite* cursor = engine::Sprite::createWithTexture(texture);
    if (!cursor) {
        engine::log("text field: cursor sprite not made (height %d)", tall);
        return;
    }
    // Half the content height at creation; `moveCursorTo` later changes x alone.
    cursorPos_ = engine::Point(0, getContentSize().height / 2);
    cursor->setPosition(cursorPos_);
    addChild(cursor);
    cursor->setVisible(false);
    cursorSprite_ = cursor;
    // The blink, half a second a round, is started once here, so `openIME` and `closeIME` only
    // have to switch the cursor's visibility.
    cursorAction_ = cursor->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(0.25f), engine::FadeIn::create(0.25f), nullptr)));
}

void CursorTextField::moveCursorTo(float x)
{
    // The sprite is null when `initCursorSprite` could not make it; the field then takes text
    // without a cursor.
    if (cursorSprite_) cursorSprite_->setPositionX(x);
}

// The label does not follow `inputText_` by itself, so call this after changing it.
void CursorTextField::showInput() { setString(inputText_); }

// --- Keyboard ---

void CursorTextField::openIME()
{
    if (cursorSprite_) cursorSprite_->setVisible(true);
    attachWithIME();
}

void CursorTextField::closeIME()
{
    if (cursorSprite_) cursorSprite_->setVisible(false);
    detachWithIME();
}

void CursorTextField::setTextColor(const engine::Color3B& colour) { setColor(colour); }

void CursorTextField::setTextString(const char* text)
{
    inputText_ = text ? text : "";
    showInput();
}

void CursorTextField::setInpuntText(const char* text)
{
    inputText_.clear();
    setString(text ? text : "");
    moveCursorTo(0);
}

engine::String* CursorTextField::getLimitString(const char* text, int byteLength, int maxChars)
{
    const std::string all = text ? text : "";
    // A negative `byteLength` counts as 0 and one past the end is cut to the string's size, which
    // keeps the reads below in range.
    const size_t limit = std::min(all.size(), static_cast<size_t>(std::max(byteLength, 0)));
    size_t bytes = 0;
    int characters = 0;
    while (bytes < limit && characters < maxChars) {
        const int length = characterLength(static_cast<unsigned char>(all[bytes]));
        // A character has to fit whole: with a limit of 4 bytes and two three-byte characters, the
        // first is kept and the second, which would end at 6, stops the loop, so 3 bytes are
        // returned.
        if (length == 0 || bytes + length > limit) break;
        bool whole = true;
        // Each byte after the lead must have the form 10xxxxxx; the check above already ensures
        // that `bytes + i` lies below the limit.
        for (int i = 1; i < length; ++i) whole = whole && (static_cast<unsigned char>(all[bytes + i]) & 0xC0) == 0x80;
        if (!whole) break;
        bytes += length;
        ++characters;
    }
    return engine::String::create(all.substr(0, bytes));
}

bool CursorTextField::onTextFieldAttachWithIME(engine::TextFieldTTF*)
{
    // Entered text puts the cursor at its right edge; without any, the cursor stays where it was
    // last placed.
    if (!inputText_.empty()) moveCursorTo(getContentSize().width);
    return false;
}

bool CursorTextField::onTextFieldDetachWithIME(engine::TextFieldTTF*) { return false; }

bool CursorTextField::onTextFieldInsertText(engine::TextFieldTTF*, const char* text, int byteLength)
{
    if (!text || byteLength <= 0) return true;
    // Only a line feed in first place closes the keyboard, and whatever follows it in the same
    // insertion is dropped.
    if (text[0] == '\n') {
        closeIME();
        return true;
    }
    // The old and new text are masked together, so that a banned word finished over several
    // insertions can still be matched. Masking comes before the cut, so the limit counts the
    // masked text.
    std::string typed = maskBannedWords(inputText_ + std::string(text, static_cast<size_t>(byteLength)));
    // With 199 characters entered and a limit of 200, three more plain letters add only the first.
    // A four-byte character ends the text where it stands, and what was inserted after it is
    // dropped too.
    inputText_ = getLimitString(typed.c_str(), static_cast<int>(typed.size()), inputMaxLength_)->getString();
    showInput();
    // The width is read after `showInput`, so that it belongs to the new text.
    moveCursorTo(getContentSize().width);
    return true;
}

bool CursorTextField::onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int)
{
    // The platform measures the shown text, which may differ from the entered one (after
    // `setInpuntText`); only a whole last character of the entered text goes.
    inputText_.resize(inputText_.size() - engine::utf8LastCharacterBytes(inputText_));
    showInput();
    // An emptied text sends the cursor to the left edge instead of to the label's width.
    moveCursorTo(inputText_.empty() ? 0 : getContentSize().width);
    return true;
}

// --- Touches ---

engine::Rect CursorTextField::getRect() const
{
    // Touches are not tested against this rectangle: `isInTextField` uses `area_`, so
    // `setInputWidth` does not change where a tap opens the keyboard.
    const float height = getContentSize().height;
    return engine::Rect(0, -height / 2, inputWidth_, height);
}

bool CursorTextField::isInTextField(engine::Touch* touch) const
{
    if (!touch) return false;
    // The field's position is given in its parent's space, so the touch is converted to that space
    // before the two are compared; without a parent the raw location is used.
    const engine::Point point = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    const engine::Point position = getPosition();
    engine::log("pt = {%f, %f}  pos = {%f, %f}", point.x, point.y, position.x, position.y);
    // y grows upwards, so the rectangle starts one area height below the position: position (100,
    // 300) with an area of 200 x 50 takes x from 100 to 300 and y from 250 to 300.
    return engine::Rect(position.x, position.y - area_.height, area_.width, area_.height).containsPoint(point);
}

engine::Node* CursorTextField::hitTest(engine::Touch* touch, engine::Event*)
{
    // Visibility is tested first, so a field hidden during a touch stops answering even for a
    // touch it already took.
    if (!touch || !isVisible()) return nullptr;
    if (touch->getNode() == this) return this;
    if (touch->getPhase() != 0) return nullptr;
    return isInTextField(touch) ? this : nullptr;
}

void CursorTextField::onEnter()
{
    TextFieldTTF::onEnter();
    if (engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher()) {
        // The registration lasts while the field is on the stage; `onExit` undoes it.
        touches->addTargetedDelegate(this, 0, false);
    }
    // Set on every entry, which replaces any other delegate given to the field in the meantime.
    setDelegate(this);
}

void CursorTextField::onExit()
{
    if (engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher()) {
        touches->removeDelegate(this);
    }
    TextFieldTTF::onExit();
}

bool CursorTextField::ccTouchBegan(engine::Touch* touch, engine::Event*)
{
    touchClaimed_ = isInTextField(touch);
    return touchClaimed_;
}

void CursorTextField::ccTouchEnded(engine::Touch*, engine::Event*)
{
    // Where the finger lifts is not checked: a touch begun inside opens the keyboard even when it
    // ends outside. Clearing the flag lets each claim open it once.
    if (!touchClaimed_) return;
    touchClaimed_ = false;
    openIME();
}
