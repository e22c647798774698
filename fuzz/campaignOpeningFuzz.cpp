// Feeds bytes as the first reply a campaign view gets (the team poll that builds its map), so
// the view is built from the input instead of from a known state; then the same bytes as the
// next poll and as an attack reply, each followed by a frame's `update`.
#include "campaign/WKCampaignBattleView.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaignSupport.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    campaignfuzz::setUp();
    const std::string text(reinterpret_cast<const char*>(data), size);
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    store->getPlayerInfo()->setPlayername(engine::String::create("曹操"));
    {
        engine::Ref<engine::Node> scene = engine::Node::create();
        WKCampaignBattleView* view = WKCampaignBattleView::create(1);
        if (view) {
            scene->addChild(view);
            view->__requestDidFinish("getTeamInfo_init", campaignfuzz::convert(text), nullptr);
            view->update(1.0f / 60);
            view->__requestDidFinish("getTeamInfo_update", campaignfuzz::convert(text), nullptr);
            view->update(1.0f / 60);
            view->__requestDidFinish("attack", campaignfuzz::convert(text), nullptr);
            view->update(1.0f / 60);
            scene->removeAllChildrenWithCleanup(true);
        }
        store->setCampaignBattleXmlInfo(nullptr);
    }
    campaignfuzz::endInput();
    return 0;
}
