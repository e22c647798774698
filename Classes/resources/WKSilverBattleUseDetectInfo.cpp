/*
 * Keeps the price, state and findings of a detection, filled from server replies through
 * updateInfo. WKSilverBattleView feeds it twice: the "getDetectInfo" reply brings the price to
 * confirm, then the "silver_detect" reply brings the findings. Each reply replaces the findings,
 * while a number it does not carry keeps its old value.
 */
#include "resources/WKSilverBattleUseDetectInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "resources/WKSilverBattleDetectRoundInfo.h"
#include "resources/silverBattleReading.h"

WKSilverBattleUseDetectInfo* WKSilverBattleUseDetectInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleUseDetectInfo>();
}

WKSilverBattleUseDetectInfo::WKSilverBattleUseDetectInfo() = default;

WKSilverBattleUseDetectInfo::~WKSilverBattleUseDetectInfo() = default;

bool WKSilverBattleUseDetectInfo::init()
{
    setRoundArray(engine::Array::create());
    return true;
}

engine::Array* WKSilverBattleUseDetectInfo::getRoundArray() const
{
    return roundArray_;
}

void WKSilverBattleUseDetectInfo::setRoundArray(engine::Array* value)
{
    roundArray_ = value;
}

void WKSilverBattleUseDetectInfo::updateInfo(engine::Dictionary* reply)
{
    // Comes before the null check, so a null reply also empties the list, while cost and state
    // stay as they were.
    setRoundArray(engine::Array::create());
    if (!reply) return;
    setIntIfPresent(reply, "cost", [this](int value) { setCost(value); });
    setIntIfPresent(reply, "state", [this](int value) { setState(value); });
    for (engine::Dictionary* row : silverElements(reply->objectForKey("silver")).records) {
        WKSilverBattleDetectRoundInfo* finding = WKSilverBattleDetectRoundInfo::create();
        setIntIfPresent(row, "x", [finding](int value) { finding->setX(value); });
        setIntIfPresent(row, "y", [finding](int value) { finding->setY(value); });
        setIntIfPresent(row, "count", [finding](int value) { finding->setCount(value); });
        roundArray_->addObject(finding);
    }
}
