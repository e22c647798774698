/*
 * A record of one buff whose init puts an empty string object in place of a null name, so a fresh
 * record can be read before anything is filled in.
 */
#include "campaign/WKCampaignBattleBuffInfo.h"

#include "engine/base/String.h"

WKCampaignBattleBuffInfo* WKCampaignBattleBuffInfo::create()
{
    return engine::createAutoreleased<WKCampaignBattleBuffInfo>();
}

WKCampaignBattleBuffInfo::WKCampaignBattleBuffInfo() = default;
WKCampaignBattleBuffInfo::~WKCampaignBattleBuffInfo() = default;

bool WKCampaignBattleBuffInfo::init()
{
    setName(engine::String::create(""));
    return true;
}

engine::String* WKCampaignBattleBuffInfo::getName() const { return name_; }
void WKCampaignBattleBuffInfo::setName(engine::String* name) { name_ = name; }
