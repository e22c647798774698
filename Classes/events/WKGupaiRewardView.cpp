// The gem cards' reward banner.
#include "events/WKGupaiRewardView.h"

#include "core/keyPaths.h"
#include "framework/WKLabel.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <string>

WKGupaiRewardView* WKGupaiRewardView::create(const engine::Rect& rect, engine::Dictionary* dictionary)
{
    auto* view = new WKGupaiRewardView();
    if (!view->init(rect, dictionary)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool WKGupaiRewardView::init(const engine::Rect& rect, engine::Dictionary* dictionary)
{
    if (!WKSubView::init(rect)) return false;
    setColor(engine::Color3B(139, 0, 0));
    setFillAlpha(100);
    setTouchEnabled(false);
    const int type = integerForKey(dictionary, "rewardtype");
    // Twice the number in long long, so no server number overflows it.
    const long long number = integerForKey(dictionary, "rewardnum");
    const engine::Point centre(rect.size.width / 2, rect.size.height / 2);
    if (engine::Sprite* backing = engine::Sprite::create("ui/ccbResources/tongyong/tongyong_pic_dahuadi.png")) {
        backing->setPosition(centre);
        addChild(backing, 1, 1);
    }
    char name[96];
    std::snprintf(name, sizeof name, "ui/ccbResources/gupaibaoshile/gupai_pic_jiangli%d.png", type);
    engine::Sprite* reward = engine::Sprite::create(name);
    if (reward) {
        reward->setPosition(centre);
        addChild(reward, 1, 1);
        const float width = reward->getContentSize().width;
        const struct {
            long long value;
            engine::Point at;
        } labels[] = {{number, engine::Point(width / 2 + 50, 70)}, {number * 2, engine::Point(width / 2 - 35, 25)}};
        for (const auto& each : labels) {
            WKLabel* label = WKLabel::create();
            if (!label) continue;
            label->setFontSize(25);
            label->setScheme(9);
            label->setString(std::to_string(each.value));
            label->setPosition(each.at);
            reward->addChild(label);
        }
    }
    runAction(engine::Sequence::create(
        engine::DelayTime::create(3.0f),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGupaiRewardView::callBack)),
        nullptr));
    return true;
}

void WKGupaiRewardView::callBack()
{
    removeFromParent();
}
