/*
 * Turns page data into the text of a label. The dictionary form of reloadData looks each key up in
 * the data and then in the player's info, passes the value through the scheme, the replacement
 * table and the format, and shows the result; the other forms fill the format directly. These
 * paths end in setString, which abbreviates, cuts what cannot be rendered and updates the range
 * bar. Taps arrive through a child button that must follow the label's size.
 */
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "widgets/valueFormat.h"

#include <algorithm>
#include <cstdio>

namespace {

const char kRangeBarPicture[] = "ui/ccbResources/kongjian/kongjian_pic_tiao.png";
constexpr float kRangeBarHeight = 28;
const char kBlank[] = " ";

// Shared end of the create functions: the new label owns one reference, which is released after a
// failed init or handed to the autorelease pool.
WKValueLabel* made(WKValueLabel* label, bool initialised)
{
    if (!initialised) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

// No texture, or one with a zero side, counts as not rendered and makes setString cut the text.
bool rendered(engine::LabelTTF* label)
{
    engine::Texture2D* texture = label->getTexture();
    if (!texture) return false;
    const engine::Size size = texture->getContentSize();
    return size.width > 0 && size.height > 0;
}

}  // namespace

// --- Life cycle ---

WKValueLabel* WKValueLabel::create()
{
    return create(kBlank, "Helvetica", 20);
}

WKValueLabel* WKValueLabel::create(const std::string& text, const std::string& fontName, float fontSize)
{
    auto* label = new WKValueLabel();
    return made(label, label->initWithString(text, fontName, fontSize));
}

WKValueLabel* WKValueLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                   const engine::Size& dimensions, engine::TextAlignment hAlignment)
{
    auto* label = new WKValueLabel();
    return made(label, label->initWithString(text, fontName, fontSize, dimensions, hAlignment));
}

WKValueLabel* WKValueLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                   const engine::Size& dimensions, engine::TextAlignment hAlignment,
                                   engine::VerticalTextAlignment vAlignment)
{
    auto* label = new WKValueLabel();
    return made(label, label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

WKValueLabel::WKValueLabel() = default;

WKValueLabel::~WKValueLabel() = default;

const char* WKValueLabel::getClassName() const
{
    return "WKValueLabel";
}

// --- Fields ---

void WKValueLabel::setKey(const std::string& key)
{
    WKControlConfig::setKey(key);
    // The text shown belonged to the old key, so it is blanked until the next reload.
    show(kBlank);
}

void WKValueLabel::setKeys(engine::Array* keys)
{
    WKControlConfig::setKeys(keys);
    show(kBlank);
}

engine::String* WKValueLabel::getFormat() const { return format_; }
void WKValueLabel::setFormat(engine::String* format) { format_ = format; }
engine::Dictionary* WKValueLabel::getReplaceFormat() const { return replaceFormat_; }
void WKValueLabel::setReplaceFormat(engine::Dictionary* rules) { replaceFormat_ = rules; }
engine::Dictionary* WKValueLabel::getReplaces() const { return replaces_; }
void WKValueLabel::setReplaces(engine::Dictionary* tables) { replaces_ = tables; }
engine::Object* WKValueLabel::getTarget() const { return target_.get(); }
void WKValueLabel::setTarget(engine::Object* target) { target_ = target; }

// --- Showing ---

void WKValueLabel::setString(const std::string& text)
{
    std::string passed = text;
    for (;;) {
        const std::string shown = limit_ == 1 ? abbreviateTenThousands(passed) : passed;
        WKLabel::setString(shown);
        if (shown.empty() || rendered(this)) break;
        // A text the engine cannot render is halved, never inside a character.
        passed = shown.substr(0, utf8CutLength(shown, shown.size() / 2));
    }
    // When nothing was cut, this is still the text before abbreviation, so the bar is measured
    // with the full number.
    updateRangeBar(engine::textIntValue(passed.c_str()));
}

void WKValueLabel::updateRangeBar(int value)
{
    // Without a range, or with a value below 1, no bar is made and an existing one keeps its
    // width.
    if (range_ < 1 || value < 1) return;
    auto* bar = dynamic_cast<engine::Sprite*>(getChildByTag(kRangeBarTag));
    if (!bar) {
        bar = engine::Sprite::create(kRangeBarPicture);
        if (!bar) return;  // the texture cache has said why
        // The negative order draws the bar behind the text; the tag lets later calls find it
        // instead of adding another.
        addChild(bar, -1, kRangeBarTag);
    }
    // A label 200 wide with value 30 and range 120 gets a bar of 50; a value above the range stops
    // at the full width.
    const float width = std::min(this->width(), static_cast<float>(static_cast<double>(this->width()) * value / range_));
    bar->setTextureRect(engine::Rect(0, 0, width, kRangeBarHeight));
    // Anchored by its right edge at the label's right edge, so the bar grows towards the left.
    bar->setAnchorPoint(engine::Point(1, 0.5f));
    bar->setPosition(engine::Point(this->width(), this->height() / 2));
}

void WKValueLabel::setContentSize(const engine::Size& size)
{
    WKLabel::setContentSize(size);
    // The handler is set together with the tap button, which is resized here so that it covers the
    // label as the text changes.
    if (!hander_) return;
    if (auto* button = dynamic_cast<engine::ControlButton*>(getChildByTag(kTapButtonTag))) button->setPreferredSize(size);
}

void WKValueLabel::show(const std::string& text)
{
    setString(text);
}

void WKValueLabel::showFilledFormat(const std::string& text)
{
    // Without a format the value stands alone; "Lv &" with 12 gives "Lv 12".
    std::string pattern = format_ ? format_->getString() : "&";
    replaceNextFormat(pattern, text);
    show(pattern);
}

// --- The value pipeline ---

std::string WKValueLabel::lookUp(engine::Dictionary* data, const std::string& key) const
{
    engine::String* value = valueForKeyPath(data, key);
    // An empty text in the data counts as missing, so the player's info is asked next. An empty
    // result means that neither has a value.
    if (value && !value->getString().empty()) return value->getString();
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    engine::String* fromPlayer = player ? player->valueForKey(key.c_str()) : nullptr;
    return fromPlayer ? fromPlayer->getString() : std::string();
}

std::string WKValueLabel::replaced(const std::string& key, const std::string& text) const
{
    engine::Dictionary* table = dictForKey(replaces_, key.c_str());
    // The table is chosen by the data key and read by the text: for key "type", a table with "1"
    // as "Sword" turns "1" into "Sword". A key without a table keeps its text, but a text missing
    // from an existing table becomes empty.
    return table ? table->valueForKey(text)->getString() : text;
}

void WKValueLabel::reloadData(engine::Dictionary* data)
{
    WKControlConfig::reloadData(data);
    // Visibility is read after the binding part has seen the data; a label that is hidden then
    // keeps its old text.
    if (!isVisible()) return;

    const std::string key = getKey();
    engine::Array* keys = getKeys();
    if (!key.empty()) {
        std::string value = lookUp(data, key);
        if (isGeneral_ && !value.empty()) {
            // A null result keeps the value as it was looked up.
            if (engine::String* name = WKPlayerInfo::chgInitializeGeneralName(value.c_str())) value = name->getString();
        }
        if (value.empty()) {
            show(kBlank);
        } else if (!format_ && !replaceFormat_) {
            show(value);
        } else {
            std::string text = ajustLabelWithScheme(key, data, value);
            // This may set the format from the data, so the format is tested again only
            // afterwards.
            dealReplaceFormat(data);
            if (!format_) {
                // Kept as it always was: the raw value, and no blanking of "null" texts.
                show(value);
                return;
            }
            std::string pattern = format_->getString();
            replaceNextFormat(pattern, replaced(key, text));
            // Applied after the format is filled, so it works on the whole text and not on the
            // value alone; haveDot_ keeps the text as composed.
            show(haveDot_ ? pattern : dropZeroFractions(pattern));
        }
    } else if (keys) {
        // Runs before the format is read below, because it may exchange it.
        dealReplaceFormat(data);
        // Without a format there is nowhere to put the values.
        std::string result = format_ ? format_->getString() : kBlank;
        if (format_) {
            for (engine::Object* entry : *keys) {
                auto* keyText = dynamic_cast<engine::String*>(entry);
                // An entry that is not a string is skipped without using up a place in the format.
                if (!keyText) continue;
                const std::string value = lookUp(data, keyText->getString());
                if (value.empty()) {
                    // One missing value blanks the whole text, so a half-filled format is not
                    // shown.
                    result = kBlank;
                    break;
                }
                std::string text = ajustLabelWithScheme(keyText->getString(), data, value);
                // Values fill the places in the order of the keys: "&/&" with 3 and 10 gives
                // "3/10".
                replaceNextFormat(result, replaced(keyText->getString(), text));
            }
        }
        show(haveDot_ ? result : dropZeroFractions(result));
    }

    // Overrides what was composed above, such as a value found only in the player's info.
    if (!data) show(kBlank);
    // Looks at the whole shown text, so "Lv null" is blanked as well.
    if (getString().find("null") != std::string::npos) show(kBlank);
}

void WKValueLabel::reloadData(engine::Array* values)
{
    std::string pattern = format_ ? format_->getString() : "&";
    if (values) {
        // Fills the places in order, without scheme or replacement table: "& of &" with 2 and 5
        // gives "2 of 5".
        for (engine::Object* value : *values) {
            if (auto* text = dynamic_cast<engine::String*>(value)) replaceNextFormat(pattern, text->getString());
        }
    }
    show(pattern);
}

void WKValueLabel::reloadData(const char* text)
{
    // Null keeps the text that is shown.
    if (!text) return;
    showFilledFormat(text);
}

void WKValueLabel::reloadData(float value)
{
    // The largest float needs 39 digits, a sign, a point, six decimals and the end mark, 48 in
    // all, so the text fits. 1.5 is written as "1.500000".
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    showFilledFormat(text);
}

void WKValueLabel::reloadData(int value)
{
    showFilledFormat(std::to_string(value));
}

std::string WKValueLabel::ajustLabelWithScheme(const std::string& key, engine::Dictionary* data,
                                               const std::string& value)
{
    ValueSchemeResult result = valueForScheme(getScheme(), key, data, value);
    // A result without a tint leaves the label's present colour.
    if (result.tinted) setColor(result.color);
    return result.text;
}

void WKValueLabel::dealReplaceFormat(engine::Dictionary* data)
{
    if (!replaceFormat_ || replaceFormat_->count() == 0) return;
    // Only the first rule is used. Its key is the path of a value and its table maps that value to
    // a format: "state" with "1" as "Lv &" makes "Lv &" the format when the state is 1. A missing
    // value is looked up as the empty text.
    const engine::DictElement& rule = *replaceFormat_->begin();
    auto* table = dynamic_cast<engine::Dictionary*>(rule.getObject());
    if (!table) return;
    engine::String* value = valueForKeyPath(data, rule.getStrKey());
    auto* chosen = dynamic_cast<engine::String*>(table->objectForKey(value ? value->getString() : std::string()));
    // Without a match the format stays, be it the one set or one chosen by an earlier reload.
    if (chosen) format_ = engine::String::create(chosen->getString());
}

// --- Taps ---

void WKValueLabel::setTouchHandle(engine::Object* target, engine::ControlSelector handler)
{
    // An incomplete pair changes nothing: an earlier handler and its button stay.
    if (!target || !handler) return;
    target_ = target;
    hander_ = handler;
    // Removes the button of an earlier call, so that one tap is not answered twice.
    removeChildByTag(kTapButtonTag, true);
    engine::ControlButton* button = engine::ControlButton::create(engine::Scale9Sprite::create());
    if (!button) return;
    button->setPreferredSize(getContentSize());
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    // The button calls tapped rather than the target, so a later setTarget takes effect without a
    // new button.
    button->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKValueLabel::tapped),
                                                engine::kControlEventTouchUpInside);
    addChild(button, 0, kTapButtonTag);
}

void WKValueLabel::tapped(engine::Object* sender, unsigned controlEvent)
{
    engine::Object* target = target_.get();
    if (target && hander_) (target->*hander_)(sender, controlEvent);
}
