// The legion donation slider.
#include "social/WKLegionDonationSlider.h"

#include "core/WKWebServiceClient.h"
#include "framework/plainIds.h"
#include "widgets/WKValueLabelAtlas.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kTrack = "ui/ccbResources/juntuan/juntan_pic_biaochi.png";
constexpr const char* kThumb = "ui/ccbResources/juntuan/juntuan_pic_huadong.png";

std::string textAt(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

// A missing key, a value that is not a string and text that plainIdOf refuses all read as 0, so
// callers cannot tell them from a real "0".
int numberAt(engine::Dictionary* data, const char* key)
{
    int value = 0;
    return plainIdOf(textAt(data, key), &value) ? value : 0;
}

}  // namespace

WKLegionDonationSlider* WKLegionDonationSlider::create()
{
    return engine::createAutoreleased<WKLegionDonationSlider>();
}

WKLegionDonationSlider::WKLegionDonationSlider() = default;

WKLegionDonationSlider::~WKLegionDonationSlider()
{
    // Requests are sent with this slider as their target; cancelling them here keeps a late reply
    // from calling into a destroyed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKLegionDonationSlider::getClassName() const
{
    return "WKLegionDonationSlider";
}

WKValueLabelAtlas* WKLegionDonationSlider::getValueLabel() const { return valueLabel_; }
void WKLegionDonationSlider::setValueLabel(WKValueLabelAtlas* label) { valueLabel_ = label; }
engine::LabelTTF* WKLegionDonationSlider::getLabel() const { return label_; }
void WKLegionDonationSlider::setLabel(engine::LabelTTF* label) { label_ = label; }

bool WKLegionDonationSlider::init()
{
    if (!WKControlSlider::init(kTrack, kTrack, kThumb)) return false;
    setMinimumValue(0);
    // A provisional maximum: the first good reply to getCanContri replaces it with the real
    // allowance.
    setMaximumValue(1000);
    setStep(1);
    setEnabled(true);
    engine::Sprite* thumb = getThumbSprite();
    // A missing thumb is no failure. The slider then has no label, and setValue skips the text.
    if (!thumb) return true;
    const engine::Size size = thumb->getContentSize();
    thumb->setPosition(engine::Point(size.width / 2, thumb->getPosition().y + 6));
    // The label is a child of the thumb, centred on its top edge, so it moves along without being
    // repositioned. Its text starts at "0" to match the minimum.
    if (engine::LabelTTF* label = engine::LabelTTF::create("0", "Helvetica", 24)) {
        label->setAnchorPoint(engine::Point(0.5f, 0));
        label->setPosition(engine::Point(size.width / 2, size.height));
        thumb->addChild(label);
        setLabel(label);
    }
    return true;
}

void WKLegionDonationSlider::setValue(float value)
{
    WKControlSlider::setValue(value);
    if (label_) {
        char text[32];
        // The text comes from getValue() and not from the argument, so it shows the value the base
        // slider kept, rounded to no decimals.
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(getValue()));
        label_->setString(text);
    }
}

void WKLegionDonationSlider::reloadData(engine::Dictionary* record)
{
    // The reset comes before the request, so when the reply applies the new maximum it finds the
    // slider at 0 and not at the amount just donated.
    if (numberAt(record, "sliderzero") == 1) setValue(0);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "legion", "getCanContri",
                                                                 engine::Dictionary::create(), "getCanContri", true);
}

void WKLegionDonationSlider::requestDidFinish(const char*, engine::Dictionary* data, const char* error)
{
    // An empty error text counts as success. After a real error or a reply without data, both the
    // maximum and the value stay as they were.
    if ((error && *error) || !data) return;
    // Both counts are plain non-negative integers, so the difference cannot overflow; an
    // allowance below nothing stops the slider at 0.
    const int allowed = numberAt(data, "totalnum") - numberAt(data, "nownum");
    // With "totalnum" 500 and "nownum" 120 the maximum becomes 380; with 500 and 600 the
    // difference is -100 and the maximum becomes 0.
    setMaximumValue(static_cast<float>(allowed > 0 ? allowed : 0));
    // Setting the current value again passes it through the base slider under the new maximum and
    // rewrites the label from the result.
    setValue(getValue());
}
