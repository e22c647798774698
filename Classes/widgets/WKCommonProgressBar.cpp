// The progress bar: its picture, the two piecewise scales and the animated reload.
#include "widgets/WKCommonProgressBar.h"

#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "core/WKResourceManager.h"
#include "core/keyPaths.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

float limitToOne(float fraction)
{
    if (!(fraction > 0)) return 0;  // NaN included
    return std::min(fraction, 1.0f);
}

// Six segments: 50, 100, 300, 600, 1500 and the total, each a little under a sixth of the bar.
float sixthScale(int value, int total)
{
    // Slightly under 1/6, so a value equal to a total above 1500 gives 6 * 0.16666 = 0.99996, not
    // quite full. With a total of 3000, a value of 200 gives 2k + k * 100 / 200 = 0.41665.
    const float k = 0.16666f;
    const float v = static_cast<float>(value);
    // A negative value gives a negative share here, which fillFraction then raises to 0.
    if (v < 50) return k * v / 50;
    if (v < 100) return k + k * (v - 50) / 50;
    if (v < 300) return 2 * k + k * (v - 100) / 200;
    if (v < 600) return 3 * k + k * (v - 300) / 300;
    if (v < 1500) return 4 * k + k * (v - 600) / 900;
    // A total at or below 1500 leaves no span for the top segment: the value has reached it.
    if (total <= 1500) return 1;
    // Not capped at the total: 6000 of 3000 comes to about 1.33, and fillFraction brings it down
    // to 1.
    return 5 * k + k * (v - 1500) / static_cast<float>(total - 1500);
}

// 40 percent for 0-1000 in three segments, then 20 percent each to 2000, 3000 and 5000.
float fiveThousandScale(int value)
{
    // Three of these make the 0.4 at which the next segment starts, so the bar does not jump at
    // 1000. For example, 750 gives 2f + f * 250 / 500, about 0.333, and 1500 gives 0.4 + 0.1 =
    // 0.5.
    const float f = 0.13333334f;
    const float e = 0.2f;
    // Capped before the segments are chosen, so everything from 5000 up gives 0.4 + 0.4 + 0.2, a
    // full bar.
    const float v = static_cast<float>(std::min(value, 5000));
    if (v < 200) return f * v / 200;
    if (v < 500) return f + f * (v - 200) / 300;
    if (v < 1000) return 2 * f + f * (v - 500) / 500;
    if (v < 2000) return static_cast<float>(0.4 + e * (v - 1000) / 1000);
    if (v < 3000) return static_cast<float>(e + 0.4 + e * (v - 2000) / 1000);
    return static_cast<float>(2 * e + 0.4 + e * (v - 3000) / 2000);
}

}  // namespace

WKCommonProgressBar* WKCommonProgressBar::create()
{
    return engine::createAutoreleased<WKCommonProgressBar>(engine::Rect());
}

WKCommonProgressBar::WKCommonProgressBar() = default;
WKCommonProgressBar::~WKCommonProgressBar() = default;

bool WKCommonProgressBar::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    return true;
}

const char* WKCommonProgressBar::getClassName() const { return "WKCommonProgressBar"; }

engine::ProgressTimer* WKCommonProgressBar::getBar() const { return bar_; }
void WKCommonProgressBar::setBar(engine::ProgressTimer* bar) { bar_ = bar; }
engine::String* WKCommonProgressBar::getPicString() const { return picString_; }
void WKCommonProgressBar::setPicString(engine::String* picture) { picString_ = picture; }
engine::String* WKCommonProgressBar::getTotalKey() const { return totalKey_; }
void WKCommonProgressBar::setTotalKey(engine::String* key) { totalKey_ = key; }

bool WKCommonProgressBar::buildBar(const char* picture)
{
    const char* name = picture ? picture : "";
    // The resolved path only decides the source: without a slash it names a frame in the loaded
    // sheets. With one, the file is opened by the name as it was given, not by the resolved path.
    const std::string packed = WKResourceManager::sharedInstance()->getResPath(name);
    engine::Sprite* sprite = packed.find('/') == std::string::npos
                                 ? WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(packed.c_str())
                                 : engine::Sprite::create(name);
    engine::ProgressTimer* bar = sprite ? engine::ProgressTimer::create(sprite) : nullptr;
    if (!bar) {
        engine::log("progress bar: picture did not load (%s)", name);
        return false;
    }
    bar->setType(engine::ProgressTimerType::Bar);
    bar->setAnchorPoint(engine::Point(0, 0));
    bar->setPosition(engine::Point(0, 0));
    // The midpoint's x of 0 fixes the left edge, and the change rate of 1 across and 0 down lets
    // only the width grow.
    bar->setMidpoint(engine::Point(0, 0));
    bar->setBarChangeRate(engine::Point(1, 0));
    // The old display goes only once its successor is complete, so a picture that fails to load
    // leaves the earlier bar in place and working.
    if (bar_) bar_->removeFromParentAndCleanup(true);
    addChild(bar, 1);
    setBar(bar);
    return true;
}

float WKCommonProgressBar::fillFraction(WKCommonProgressBarScheme scheme, int value, int total)
{
    switch (scheme) {
    case 1: return limitToOne(sixthScale(value, total));
    case 2: return limitToOne(fiveThousandScale(value));
    // Takes scheme 0 and every number without a case of its own.
    default:
        // The display would show an undivided total as full; without dividing by it.
        if (total <= 0) return value > 0 ? 1 : 0;
        // Both sides are made float first; as integers, 1 of 4 would divide to 0 instead of 0.25.
        return limitToOne(static_cast<float>(value) / static_cast<float>(total));
    }
}

void WKCommonProgressBar::reloadData(engine::Dictionary* data)
{
    // Needs both keys and a built display, so a reload before the picture has loaded does nothing.
    if (getKey().empty() || !totalKey_ || !bar_) return;
    engine::String* value = valueForKeyPath(data, getKey());
    engine::String* total = valueForKeyPath(data, totalKey_->getString());
    if (!value || !total || value->getString().empty() || total->getString().empty()) return;

    // The display counts in percent, while fillFraction gives 0 to 1.
    const float target = fillFraction(scheme_, value->intValue(), total->intValue()) * 100;
    const float shown = bar_->getPercentage();
    // A drop is shown as a bar that fills up and starts over: from 80 to 30 it runs 80 to 100,
    // then 0 to 30, taking two runs of kFillDuration, about 1.2 seconds. An equal target takes the
    // other branch.
    if (target < shown) {
        bar_->runAction(engine::Sequence::create(engine::ProgressFromTo::create(kFillDuration, shown, 100),
                                                 engine::ProgressFromTo::create(kFillDuration, 0, target), nullptr));
    } else {
        bar_->runAction(engine::ProgressFromTo::create(kFillDuration, shown, target));
    }
}
