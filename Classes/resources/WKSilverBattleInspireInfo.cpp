/*
 * Holds the inspiration state and merges server replies into it. init provides an empty ability
 * text, and updateInfo then overwrites just the values a reply carries, going through the setters.
 */
#include "resources/WKSilverBattleInspireInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "resources/silverBattleReading.h"

WKSilverBattleInspireInfo* WKSilverBattleInspireInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleInspireInfo>();
}

WKSilverBattleInspireInfo::WKSilverBattleInspireInfo() = default;

WKSilverBattleInspireInfo::~WKSilverBattleInspireInfo() = default;

bool WKSilverBattleInspireInfo::init()
{
    setAbility(engine::String::create(""));
    return true;
}

engine::String* WKSilverBattleInspireInfo::getAbility() const
{
    return ability_;
}

void WKSilverBattleInspireInfo::setAbility(engine::String* value)
{
    ability_ = value;
}

void WKSilverBattleInspireInfo::updateInfo(engine::Dictionary* reply)
{
    // The lookup below would dereference a null reply.
    if (!reply) return;
    // Stores a new String made from the text, not the reply's own object.
    if (reply->objectForKey("ability")) setAbility(engine::String::create(reply->valueForKey("ability")->getString()));
    // A missing key keeps its old value: a reply with only "inspirecd" 30000 changes the countdown
    // and leaves both levels alone.
    setIntIfPresent(reply, "deflv", [this](int value) { setDeflv(value); });
    setIntIfPresent(reply, "attlv", [this](int value) { setAttlv(value); });
    setIntIfPresent(reply, "succ", [this](int value) { setSucc(value); });
    setIntIfPresent(reply, "cdflag", [this](int value) { setCdflag(value); });
    setIntIfPresent(reply, "inspirecd", [this](int value) { setInspirecd(value); });
}
