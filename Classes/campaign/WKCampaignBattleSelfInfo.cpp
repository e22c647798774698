/*
 * Defines the out-of-line part of a plain record of numbers and one token string: `init` stores an
 * empty string, so a created record starts with text and not with null.
 */
#include "campaign/WKCampaignBattleSelfInfo.h"

#include "engine/base/String.h"

WKCampaignBattleSelfInfo* WKCampaignBattleSelfInfo::create()
{
    return engine::createAutoreleased<WKCampaignBattleSelfInfo>();
}

WKCampaignBattleSelfInfo::WKCampaignBattleSelfInfo() = default;
WKCampaignBattleSelfInfo::~WKCampaignBattleSelfInfo() = default;

bool WKCampaignBattleSelfInfo::init()
{
    setToken(engine::String::create(""));
    return true;
}

engine::String* WKCampaignBattleSelfInfo::getToken() const { return token_; }
void WKCampaignBattleSelfInfo::setToken(engine::String* tokens) { token_ = tokens; }
