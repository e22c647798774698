/*
 * Keeps the price and state of a decoy: a reply replaces just the numbers it carries, and
 * WKSilverBattleView reads the price for its confirmation question and again for the success tip.
 */
#include "resources/WKSilverBattleUseShadowInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "resources/silverBattleReading.h"

WKSilverBattleUseShadowInfo* WKSilverBattleUseShadowInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleUseShadowInfo>();
}

WKSilverBattleUseShadowInfo::WKSilverBattleUseShadowInfo() = default;

WKSilverBattleUseShadowInfo::~WKSilverBattleUseShadowInfo() = default;

bool WKSilverBattleUseShadowInfo::init()
{
    return true;
}

void WKSilverBattleUseShadowInfo::updateInfo(engine::Dictionary* reply)
{
    setIntIfPresent(reply, "cost", [this](int value) { setCost(value); });
    setIntIfPresent(reply, "state", [this](int value) { setState(value); });
}
