// The daily score bar: a piecewise scale up to 900, the bar and its glow.
#include "tasks/WKScoreProgressBar.h"

#include "core/keyPaths.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace {

// Scores above this are measured as this one. It has to equal the end of the last stretch below,
// because lengthForScore returns 0 for a score that no stretch covers.
constexpr int kTopScore = 900;

// One linear piece of the scale. The length inside it is base + (score - from) * rise / span,
// where span equals last - from.
struct Stretch {
    int last;    // the stretch ends at this score
    int from;    // the score it starts after
    double base; // the length at its start
    double rise; // points over the stretch
    double span; // scores over the stretch
};

// The first stretch rises by 157: the length at 300 stands 2 points above the one at 301.
const Stretch kStretches[] = {
    {300, 0, 5, 157, 300},       {450, 300, 5 + 155, 68, 150}, {550, 450, 5 + 223, 68, 100},
    {700, 550, 5 + 291, 68, 150}, {800, 700, 5 + 359, 68, 100}, {900, 800, 5 + 427, 66, 100},
};

}  // namespace

// The first stretch whose end is not below the score is used, so the table must stay sorted by its
// ends. A score of 500 falls in the third stretch: 228 + (500 - 450) * 68 / 100 = 262. The sum is
// done in double and cut to a whole point only at the end.
int WKScoreProgressBar::lengthForScore(int score)
{
    if (score <= 0) return 0;
    const int s = std::min(score, kTopScore);
    for (const Stretch& stretch : kStretches) {
        if (s <= stretch.last) return static_cast<int>(stretch.base + (s - stretch.from) * stretch.rise / stretch.span);
    }
    return 0;
}

WKScoreProgressBar* WKScoreProgressBar::create()
{
    return engine::createAutoreleased<WKScoreProgressBar>(engine::Rect());
}

WKScoreProgressBar::WKScoreProgressBar() = default;

WKScoreProgressBar::~WKScoreProgressBar() = default;

const char* WKScoreProgressBar::getClassName() const
{
    return "WKScoreProgressBar";
}

// A picture that does not load leaves its part out, yet init still succeeds; the bar and the glow
// are therefore tested for null wherever they are used later.
bool WKScoreProgressBar::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    setFrameSize(rect.size);
    if (engine::Sprite* fill = engine::Sprite::create("ui/ccbResources/renwu/renwu_pic_jindutiao.png")) {
        fill->setAnchorPoint(engine::Point(0, 0));
        if (engine::ProgressTimer* bar = engine::ProgressTimer::create(fill)) {
            bar->setAnchorPoint(engine::Point(0, 0));
            bar->setType(engine::ProgressTimerType::Bar);
            bar->setMidpoint(engine::Point(0, 0));
            // Change along x only, together with the midpoint at x 0, makes the bar grow sideways
            // from its left end.
            bar->setBarChangeRate(engine::Point(1, 0));
            bar->setPosition(engine::Point(0, 0));
            addChild(bar, 1);
            setBar(bar);
        }
    }
    if (engine::Sprite* glow = engine::Sprite::create("ui/ccbResources/renwu/renwu_pic_faguangtiao3.png")) {
        glow->setAnchorPoint(engine::Point(0, 0));
        glow->setPosition(engine::Point(-15, -17));
        // The glow starts fully transparent and shows only while blinkFrame runs.
        glow->setOpacity(0);
        addChild(glow, 0, kGlowTag);
    }
    return true;
}

engine::ProgressTimer* WKScoreProgressBar::getBar() const { return bar_; }
void WKScoreProgressBar::setBar(engine::ProgressTimer* bar) { bar_ = bar; }

// Goes straight to Node's hit test, so no override of it in WKControl takes part.
engine::Node* WKScoreProgressBar::hitTest(engine::Touch* touch, engine::Event* event)
{
    return Node::hitTest(touch, event);
}

void WKScoreProgressBar::reloadData(engine::Dictionary* data)
{
    // Without data, a key or a value the length stays 0 and the bar is driven to empty, unlike a
    // score that is present but not positive, which returns early.
    engine::String* value = data && !getKey().empty() ? valueForKeyPath(data, getKey()) : nullptr;
    int length = 0;
    if (value && value->length() > 0) {
        if (value->intValue() <= 0) {
            // Recording 0 makes the next positive score animate from the empty end: 300 then runs
            // from 0 to its length of 162.
            lastLength_ = 0;
            loaded_ = true;
            return;
        }
        length = lengthForScore(value->intValue());
    }
    const float percentage = static_cast<float>(length / kScale * 100);
    if (bar_) {
        // The first load sets the bar at once; later ones animate only if the length in whole
        // points differs, so two scores that round to the same length cause no glow.
        if (loaded_ && length != lastLength_) {
            blinkFrame();
            bar_->runAction(
                engine::ProgressFromTo::create(1.0f, static_cast<float>(lastLength_ / kScale * 100), percentage));
        } else {
            bar_->setPercentage(percentage);
        }
    }
    // Updated only after the animation is made, since that needs the old length as its start.
    lastLength_ = length;
    loaded_ = true;
}

void WKScoreProgressBar::blinkFrame()
{
    engine::Node* glow = getChildByTag(kGlowTag);
    if (!glow) return;
    // One round takes 0.2 + 0.1 + 0.3 + 0.1 = 0.7 s, so three last 2.1 s, longer than the bar's 1
    // s run. Each ends faded out, which leaves the glow hidden again.
    glow->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeIn::create(0.2f), engine::DelayTime::create(0.1f),
                                 engine::FadeOut::create(0.3f), engine::DelayTime::create(0.1f), nullptr),
        3));
}
