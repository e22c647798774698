// The gem cards' reward banner: the reward picture of the try with its two numbers, for three
// seconds.
#pragma once

#include "framework/WKSubView.h"

namespace engine {
class Dictionary;
}

class WKGupaiRewardView : public WKSubView {
public:
    // For the "gemcardinfo" dictionary of a try; null when the view does not initialise.
    static WKGupaiRewardView* create(const engine::Rect& rect, engine::Dictionary* dictionary);
    const char* getClassName() const override { return "WKGupaiRewardView"; }

    virtual bool init(const engine::Rect& rect, engine::Dictionary* dictionary);
    using WKSubView::init;
    // Removes the banner.
    void callBack();
};
