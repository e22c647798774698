/*
 * Turns a number from a data dictionary into a row of star sprites with a count label behind it. A
 * reload reads the number and passes it to the rating setter, which discards the old stars and
 * builds a new row, while the label is made once and afterwards only rewritten and moved. The
 * array of stars records which children belong to the row, so that the next rating can remove
 * them.
 */
#include "framework/WKRateControl.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "core/keyPaths.h"
#include "framework/WKLabel.h"

namespace {

constexpr float kStarSpacing = 30;

}  // namespace

WKRateControl* WKRateControl::create() { return engine::createAutoreleased<WKRateControl>(); }

WKRateControl::WKRateControl() = default;
WKRateControl::~WKRateControl() = default;

const char* WKRateControl::getClassName() const { return "WKRateControl"; }

engine::Array* WKRateControl::getStars() const { return stars_; }
void WKRateControl::setStars(engine::Array* stars) { stars_ = stars; }
WKLabel* WKRateControl::getLabel() const { return label_; }
void WKRateControl::setLabel(WKLabel* label) { label_ = label; }

void WKRateControl::setRating(int rating)
{
    // The number is kept as given, before any limit: a rating of -3 draws no star, yet the label
    // reads "x-3".
    rating_ = rating;
    if (stars_) {
        for (engine::Object* star : *stars_) static_cast<engine::Node*>(star)->removeFromParentAndCleanup(true);
        stars_->removeAllObjects();
    } else {
        setStars(engine::Array::create());
    }

    int count = rating > 0 ? rating : 0;
    if (count > kMaxStars) {
        engine::log("rate control: %d stars are more than can be shown (%d drawn)", rating, kMaxStars);
        count = kMaxStars;
    }
    for (int i = 0; i < count; ++i) {
        engine::Sprite* star = engine::Sprite::create("ui/ccbResources/renwu/renwu_pic_xing.png");
        if (!star) break;  // the texture cache said why
        star->setPosition(engine::Point(kStarSpacing * static_cast<float>(i) + 16, 18));
        // Three stars get the orders 4, 3 and 2, so each one overlaps its right neighbour.
        addChild(star, count + 1 - i);
        stars_->addObject(star);
    }

    if (!label_) {
        setLabel(WKLabel::create(" ", "Helvetica-Bold", 24));
        if (!label_) return;
        label_->setAnchorPoint(engine::Point(0, 0));
        addChild(label_);
    }
    label_->setString(engine::String::createWithFormat("x%d", rating)->getString());
    // The place follows the stars really drawn, not the rating. Three stars end with one at x =
    // 76, and the label starts at 100.
    label_->setPosition(engine::Point(kStarSpacing * static_cast<float>(stars_->count()) + 10, 2));
}

void WKRateControl::reloadData(engine::Dictionary* data)
{
    if (getKey().empty()) return;
    setRating(integerForKey(data, getKey().c_str()));
}
