/*
 * Defines the out-of-line part of an army record: `init` gives it an empty name, and `nameText`
 * lets callers compare names without testing the pointer first.
 */
#include "campaign/WKCampaignBattleSoliderInfo.h"

#include "engine/base/String.h"

WKCampaignBattleSoliderInfo* WKCampaignBattleSoliderInfo::create()
{
    return engine::createAutoreleased<WKCampaignBattleSoliderInfo>();
}

WKCampaignBattleSoliderInfo::WKCampaignBattleSoliderInfo() = default;
WKCampaignBattleSoliderInfo::~WKCampaignBattleSoliderInfo() = default;

bool WKCampaignBattleSoliderInfo::init()
{
    setName(engine::String::create(""));
    return true;
}

engine::String* WKCampaignBattleSoliderInfo::getName() const { return name_; }
void WKCampaignBattleSoliderInfo::setName(engine::String* name) { name_ = name; }

const std::string& WKCampaignBattleSoliderInfo::nameText() const
{
    static const std::string kEmpty;
    // The static empty string outlives the call, so the returned reference stays valid when there
    // is no name.
    return name_ ? name_->getString() : kEmpty;
}
