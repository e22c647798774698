/*
 * Keeps the player's own battle state, of which updateInfo refreshes only the mining countdown and
 * the silver gained; the other values change through their setters.
 */
#include "resources/WKSilverBattleSelfInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "resources/silverBattleReading.h"

WKSilverBattleSelfInfo* WKSilverBattleSelfInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleSelfInfo>();
}

WKSilverBattleSelfInfo::WKSilverBattleSelfInfo() = default;

WKSilverBattleSelfInfo::~WKSilverBattleSelfInfo() = default;

bool WKSilverBattleSelfInfo::init()
{
    // Gives the text a non-null start value, as the reference is otherwise empty.
    setMininginfo(engine::String::create(""));
    return true;
}

engine::String* WKSilverBattleSelfInfo::getMininginfo() const
{
    return mininginfo_;
}

void WKSilverBattleSelfInfo::setMininginfo(engine::String* value)
{
    mininginfo_ = value;
}

void WKSilverBattleSelfInfo::updateInfo(engine::Dictionary* reply)
{
    // A reply with only "copper" leaves the running countdown value unchanged.
    setIntIfPresent(reply, "miningcd", [this](int value) { setMiningcd(value); });
    setIntIfPresent(reply, "copper", [this](int value) { setCopper(value); });
}
