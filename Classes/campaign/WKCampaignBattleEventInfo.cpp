/*
 * A record of one skill event; init gives it an empty name and an empty buff array, so a loop over
 * a fresh event's buffs runs zero times instead of meeting null.
 */
#include "campaign/WKCampaignBattleEventInfo.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

WKCampaignBattleEventInfo* WKCampaignBattleEventInfo::create()
{
    return engine::createAutoreleased<WKCampaignBattleEventInfo>();
}

WKCampaignBattleEventInfo::WKCampaignBattleEventInfo() = default;
WKCampaignBattleEventInfo::~WKCampaignBattleEventInfo() = default;

bool WKCampaignBattleEventInfo::init()
{
    setName(engine::String::create(""));
    setBuffArray(engine::Array::create());
    return true;
}

engine::String* WKCampaignBattleEventInfo::getName() const { return name_; }
void WKCampaignBattleEventInfo::setName(engine::String* name) { name_ = name; }
// Hands out the stored array itself, so adding to it changes this event.
engine::Array* WKCampaignBattleEventInfo::getBuffArray() const { return buffArray_; }
void WKCampaignBattleEventInfo::setBuffArray(engine::Array* buffs) { buffArray_ = buffs; }
