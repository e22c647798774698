// The data-bound slider: counts by step, the published count and cost, and its own layout.
#include "widgets/WKControlSlider.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kTrackPicture = "ui/ccbResources/kongjian/liangcao_pic_huadong.png";
constexpr const char* kThumbPicture = "ui/ccbResources/kongjian/liangcao_btn_huadong.png";

// The string under a plain key; "" when absent or not a string.
std::string entryText(engine::Dictionary* data, engine::String* key)
{
    // A missing entry and one of another type both end as null in the cast, so callers see one
    // case, the empty text. The key is looked up as it stands, not as a path.
    auto* text = data && key ? dynamic_cast<engine::String*>(data->objectForKey(key->getString())) : nullptr;
    return text ? text->getString() : std::string();
}

}  // namespace

// The track and its filled part share one picture.
WKControlSlider* WKControlSlider::create() { return create(kTrackPicture, kTrackPicture, kThumbPicture); }

WKControlSlider* WKControlSlider::create(const char* background, const char* progress, const char* thumb)
{
    return engine::createAutoreleased<WKControlSlider>(background, progress, thumb);
}

WKControlSlider::WKControlSlider() = default;
WKControlSlider::~WKControlSlider() = default;

bool WKControlSlider::init(const char* background, const char* progress, const char* thumb)
{
    engine::Sprite* track = engine::Sprite::create(background ? background : "");
    engine::Sprite* fill = engine::Sprite::create(progress ? progress : "");
    engine::Sprite* knob = engine::Sprite::create(thumb ? thumb : "");
    if (!initWithSprites(track, fill, knob)) return false;
    // This range holds until reloadData replaces both ends with those from the data.
    setMinimumValue(0);
    setMaximumValue(1000);
    setEnabled(true);
    // Half its own width in, so the knob's left edge meets the start of the track, the same limit
    // needsLayout keeps.
    knob->setPositionX(knob->getContentSize().width / 2);
    return true;
}

const char* WKControlSlider::getClassName() const { return "WKControlSlider"; }

void WKControlSlider::changeScale(float) {}

engine::String* WKControlSlider::getMinimumKey() const { return minimumKey_; }
void WKControlSlider::setMinimumKey(engine::String* key) { minimumKey_ = key; }
engine::String* WKControlSlider::getMaximumKey() const { return maximumKey_; }
void WKControlSlider::setMaximumKey(engine::String* key) { maximumKey_ = key; }
engine::String* WKControlSlider::getPriceKey() const { return priceKey_; }
void WKControlSlider::setPriceKey(engine::String* key) { priceKey_ = key; }

// --- Value ---

void WKControlSlider::setValue(float value)
{
    const float minimum = getMinimumValue();
    const float maximum = getMaximumValue();
    // There is nothing to choose from without a range or with a maximum of 0, so the slider is
    // switched off and reads "0". The opacity is set after the disabling, so the thumb ends fully
    // opaque whatever that did to it.
    if (maximum == minimum || maximum == 0) {
        setEnabled(false);
        if (engine::Sprite* thumb = getThumbSprite()) thumb->setOpacity(255);
        setStringValue(engine::String::create("0"));
        ControlSlider::setValue(0);
        return;
    }

    const float limited = std::max(minimum, std::min(maximum, value));
    // Wide enough that a maximum near the integer limit neither overflows the rounding nor
    // the conversion from the float value.
    long long count = static_cast<long long>(limited);
    // Rounds up to a full step; a step of 0 skips this, since the remainder would divide by it.
    // With step 10, 40 stays and 41 becomes 40 + 10 = 50, which a maximum of 45 then cuts to 45.
    if (step_ > 0 && count % step_ > 0) count = count / step_ * step_ + step_;
    // Rounding up to the step must not offer more than the data allows.
    count = std::min(count, static_cast<long long>(std::floor(maximum)));

    engine::String* text = engine::String::create(std::to_string(count));
    setStringValue(text);
    // The thumb follows the finger; the count jumps by steps.
    ControlSlider::setValue(value);

    // Made on demand, so the count and cost can be published before anyone has supplied a
    // dictionary.
    engine::Dictionary* values = getDictValue();
    if (!values) {
        values = engine::Dictionary::create();
        setDictValue(values);
    }
    char cost[64];
    // Written without decimals: 3 at a price of 0.25 is 0.75 and prints as "1". The longest finite
    // float takes 39 digits and a sign, so 64 characters are enough.
    std::snprintf(cost, sizeof cost, "%.0f", static_cast<double>(static_cast<float>(count) * price_));
    values->setObject(text, "num");
    values->setObject(engine::String::create(cost), "cost");
}

void WKControlSlider::needsLayout()
{
    engine::Sprite* thumb = getThumbSprite();
    engine::Sprite* background = getBackgroundSprite();
    engine::Sprite* fill = getProgressSprite();
    // A disabled slider is left as it is, with neither thumb nor fill moved.
    if (!thumb || !background || !fill || !isEnabled()) return;

    const float range = getMaximumValue() - getMinimumValue();
    // The test for an empty range avoids a division by zero.
    const float fraction = range != 0 ? (getValue() - getMinimumValue()) / range : 0;
    const float halfThumb = thumb->getContentSize().width / 2;
    float x = background->getContentSize().width * fraction;
    // Keeps the whole thumb inside the slider. With track and content 200 wide, a thumb of 40 and
    // a range of 0 to 100, the value 5 gives 10 and is moved to 20, 50 stays at 100, and 95 gives
    // 190 and is moved back to 180.
    x = std::min(std::max(x, halfThumb), getContentSize().width - halfThumb);
    thumb->setPositionX(x);

    engine::Rect shown = fill->getTextureRect();
    // The fill is cropped at the thumb's centre rather than squeezed: the texture part and the
    // drawn size get the same width. The rotation flag is handed back unchanged.
    shown.size.width = x;
    fill->setTextureRect(shown, fill->isTextureRectRotated(), shown.size);
}

// --- Binding ---

void WKControlSlider::reloadData(engine::Dictionary* data)
{
    // Reset on each reload, so an earlier price does not linger; without a price key the cost
    // equals the count.
    price_ = 1.0f;
    if (priceKey_) {
        engine::String* price = engine::String::create(entryText(data, priceKey_));
        price_ = price->floatValue();
    }
    const int minimum = minimumKey_ ? engine::String::create(entryText(data, minimumKey_))->intValue() : 0;
    setMinimumValue(static_cast<float>(minimum));
    setMinimumAllowedValue(getMinimumValue());
    // Without a key the maximum is 0, which sends the setValue call below into its disabled
    // branch.
    const int maximum = maximumKey_ ? engine::String::create(entryText(data, maximumKey_))->intValue() : 0;
    setMaximumValue(static_cast<float>(maximum));
    setMaximumAllowedValue(getMaximumValue());
    // Comes after the price and both limits because it reads all three. Each reload thus puts the
    // slider back at its minimum.
    setValue(getMinimumValue());
    // Sent last, so the handlers find the new range and count in place.
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}
