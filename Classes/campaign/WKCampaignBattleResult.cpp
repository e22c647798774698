// The campaign result layer.
#include "campaign/WKCampaignBattleResult.h"

WKCampaignBattleResult* WKCampaignBattleResult::create(engine::Object* delegate)
{
    return engine::createAutoreleased<WKCampaignBattleResult>(delegate);
}

bool WKCampaignBattleResult::init(engine::Object* delegate)
{
    if (!engine::Layer::init()) return false;
    delegate_ = delegate;
    return true;
}

const char* WKCampaignBattleResult::getClassName() const
{
    return "WKCampaignBattleResult";
}
