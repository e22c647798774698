// The reel's moves: each picture steps down 142 points per move and wraps to the top once it
// has left the window; `Item1` sets the pace of both.
#include "events/WKPerDayRewardRound.h"

#include "events/WKPerDayRewardView.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>

namespace {

// Keeps two pictures moving through chained actions: the end of each move calls step1() or
// step2(), and advance() wraps the picture if needed and queues its next move. The reel itself
// passes from speeding up through fast and slowing down to waiting, while the start and the final
// stopping state come from the machine. Both pictures share stepTime_, state_ and stopping_, but
// only step1() changes the pace.
constexpr float kFirstStep = 1.0f;
constexpr double kStepChange = 0.2;
constexpr double kFastStep = 0.2;
constexpr double kSlowStep = 0.8;
constexpr float kFastTime = 1.0f;
// Two points shorter than the later moves. From the starts 20 and 160 the pictures reach -120 and
// 20; the first then wraps to 160 and moves to 18 while the second goes to -122. From there each
// picture repeats 160, 18, -124, half a cycle apart.
constexpr float kFirstMove = -140;
constexpr float kMove = -142;
constexpr float kWrapY = 160;
constexpr float kBadgePause = 1.0f;

// Patterns with a single %d simply leave the second number unused. Text beyond 95 characters would
// be cut off.
std::string format(const char* pattern, int first, int second = 0)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, first, second);
    return text;
}

}  // namespace

WKPerDayRewardRound* WKPerDayRewardRound::create()
{
    return engine::createAutoreleased<WKPerDayRewardRound>();
}

WKPerDayRewardRound::WKPerDayRewardRound() = default;
WKPerDayRewardRound::~WKPerDayRewardRound() = default;

const char* WKPerDayRewardRound::getClassName() const
{
    return "WKPerDayRewardRound";
}

engine::Sprite* WKPerDayRewardRound::getItem1() const { return item1_; }
void WKPerDayRewardRound::setItem1(engine::Sprite* item) { item1_ = item; }
engine::Sprite* WKPerDayRewardRound::getItem2() const { return item2_; }
void WKPerDayRewardRound::setItem2(engine::Sprite* item) { item2_ = item; }

bool WKPerDayRewardRound::initView(int kind)
{
    rewardKind_ = kind;
    changeState(RoundStateReady);
    return true;
}

// Kind 1 with number 3 gives "ui/ccbResources/shouqi/shouqi_pic_1_3.png".
std::string WKPerDayRewardRound::pictureFile(int number) const
{
    return format("ui/ccbResources/shouqi/shouqi_pic_%d_%d.png", rewardKind_, number);
}

// Has to come before the change to RoundStateStopping, since advance() compares against the target
// from then on, and after RoundStateReady, which resets it to -1, a number no picture has.
void WKPerDayRewardRound::setTarget(int picture, int multiplier)
{
    targetPicture_ = picture;
    critMultiplier_ = multiplier;
}

void WKPerDayRewardRound::changeState(RoundState state)
{
    state_ = state;
    switch (state) {
    case RoundStateReady: {
        // Getting ready again starts from fresh sprites, so the old pair must leave the reel first
        // or it would stay on show beneath the new one.
        for (engine::Sprite* old : {item1_.get(), item2_.get()}) {
            if (old) old->removeFromParent();
        }
        setItem1(engine::Sprite::create(pictureFile(0)));
        setItem2(engine::Sprite::create(pictureFile(1)));
        const float starts[] = {20, 160};
        engine::Sprite* items[] = {item1_.get(), item2_.get()};
        for (int i = 0; i < 2; ++i) {
            if (!items[i]) continue;
            items[i]->setAnchorPoint(engine::Point(0, 0));
            items[i]->setPosition(engine::Point(0, starts[i]));
            addChild(items[i], 0, -1);
        }
        picture1_ = 0;
        picture2_ = 1;
        stepTime_ = 0;
        targetPicture_ = -1;
        critMultiplier_ = 0;
        stopping_ = false;
        break;
    }
    case RoundStateSpeedUp:
        stepTime_ = kFirstStep;
        if (item1_) {
            item1_->runAction(engine::Sequence::create(
                engine::MoveBy::create(stepTime_, engine::Point(0, kFirstMove)),
                engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKPerDayRewardRound::step1)),
                nullptr));
        }
        if (item2_) {
            item2_->runAction(engine::Sequence::create(
                engine::MoveBy::create(stepTime_, engine::Point(0, kFirstMove)),
                engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKPerDayRewardRound::step2)),
                nullptr));
        }
        break;
    case RoundStateFast:
        // Only the timer ends this state; meanwhile the pictures go on moving at the 0.2 second
        // pace that step1() has set.
        scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKPerDayRewardRound::slowForTimer), kFastTime);
        break;
    case RoundStateWaiting:
        // The pictures do not stop here. They keep turning at the slow pace until the machine
        // supplies a target and sets RoundStateStopping.
        if (machine_) machine_->roundChangState(this);
        break;
    case RoundStateSlowDown:
    case RoundStateStopping:
        break;
    }
}

void WKPerDayRewardRound::slowForTimer(float)
{
    slow();
}

void WKPerDayRewardRound::slow()
{
    changeState(RoundStateSlowDown);
}

// Adjusts the pace first and advances afterwards, so the new time already applies to the move
// queued here. Speeding up gives moves of 1.0, 0.8, 0.6, 0.4 and about 0.2 seconds before the fast
// state; slowing down gives 0.4, 0.6 and 0.8, and reaching 0.8 means waiting. In the other states
// the pace stays as it is.
void WKPerDayRewardRound::step1()
{
    // Worked out in double precision and kept in single, as the pace always was: the fourth
    // speed-up move is 0.2 plus a rounding excess, so the fast run begins one move later.
    if (state_ == RoundStateSpeedUp) {
        stepTime_ = static_cast<float>(static_cast<double>(stepTime_) - kStepChange);
        if (static_cast<double>(stepTime_) <= kFastStep) {
            stepTime_ = static_cast<float>(kFastStep);
            changeState(RoundStateFast);
        }
    } else if (state_ == RoundStateSlowDown) {
        stepTime_ = static_cast<float>(static_cast<double>(stepTime_) + kStepChange);
        if (static_cast<double>(stepTime_) >= kSlowStep) changeState(RoundStateWaiting);
    }
    // The state change may have taken the picture away (the machine closed).
    if (!item1_) return;
    if (!item1_->getParent()) return;
    // Read before advance(), which may itself set stopping_ during this call.
    const bool wasStopping = stopping_;
    advance(item1_, picture1_, true);
    if (!wasStopping || item1_->getParent()) engine::log("speed = %f", stepTime_);
}

void WKPerDayRewardRound::step2()
{
    if (!item2_ || !item2_->getParent()) return;
    advance(item2_, picture2_, false);
}

void WKPerDayRewardRound::advance(engine::Sprite* item, int& picture, bool first)
{
    engine::Ref<engine::Sprite> keep = item;  // removing it may drop the last count
    // Of the two resting heights, about 18 and -124, only the lower one wraps; at 18 the picture
    // just moves on down with its image unchanged.
    if (item->getPosition().y <= 0) {
        item->setPositionY(kWrapY);
        if (stopping_) {
            item->removeFromParent();
            return;
        }
        // Item1 goes from 0 to 2, 4, 2, 4 and Item2 from 1 to 3, 1, 3, so the two never show the
        // same picture. An even target therefore stops on Item1 and an odd one on Item2, and
        // picture 0 does not return after the start.
        if (first) {
            picture = picture == 2 ? 4 : 2;
        } else {
            picture = picture == 1 ? 3 : 1;
        }
        // If the image does not load, the old one stays but the number has still advanced, so the
        // reel can reach its target all the same.
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(pictureFile(picture))) {
            item->setTexture(texture);
        }
        // Tested just after the wrap, while the picture is above the window, so the move queued
        // below brings the target down to 18, where it stays.
        if (state_ == RoundStateStopping && picture == targetPicture_) stopping_ = true;
    }
    engine::FiniteTimeAction* then =
        stopping_ ? static_cast<engine::FiniteTimeAction*>(engine::Sequence::create(
                        engine::DelayTime::create(kBadgePause),
                        engine::CallFunc::create(
                            this, engine::selector<engine::CallFuncSelector>(&WKPerDayRewardRound::showBaoji)),
                        nullptr))
                  : engine::CallFunc::create(
                        this, first ? engine::selector<engine::CallFuncSelector>(&WKPerDayRewardRound::step1)
                                    : engine::selector<engine::CallFuncSelector>(&WKPerDayRewardRound::step2));
    item->runAction(engine::Sequence::create(engine::MoveBy::create(stepTime_, engine::Point(0, kMove)), then, nullptr));
}

void WKPerDayRewardRound::showBaoji()
{
    engine::Ref<WKPerDayRewardRound> keep = this;  // the end report may close the machine
    if (machine_) machine_->roundEnd(this);
    if (critMultiplier_ <= 1) return;
    // Multiplier 4 loads shouqi_pic_baoji_4.png; 0 and 1 returned above without a badge.
    engine::Sprite* badge = engine::Sprite::create(format("ui/ccbResources/shouqi/shouqi_pic_baoji_%d.png", critMultiplier_));
    if (!badge) return;
    badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Roughly the middle of the 92 by 160 reel, and in front of the pictures through the higher z
    // order.
    badge->setPosition(engine::Point(45, 80));
    addChild(badge, 1, -1);
}
