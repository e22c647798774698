// Feeds bytes as a campaign reply to a running campaign view: converted as replies are, handed
// to the view as a team poll reply and as an attack reply, each followed by a frame's `update`.
// The state records read on their own (a fresh and a loaded one) have their target in
// campaignRecord.
#include "campaign/WKCampaignBattleView.h"
#include "campaignRunning.h"
#include "campaignSupport.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "screens/parsedInput.h"

#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    campaignfuzz::setUp();
    campaignfuzz::checkLoadedGrid();
    fuzzing::ParsedInput input(data, size);  // parsed once; each handler gets a conversion of its own
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    store->getPlayerInfo()->setPlayername(engine::String::create("曹操"));
    {
        engine::Ref<engine::Node> scene = engine::Node::create();
        WKCampaignBattleView* view = WKCampaignBattleView::create(1);
        if (view) {
            scene->addChild(view);
            view->__requestDidFinish("getTeamInfo_init", campaignfuzz::loadedReply(), nullptr);
            view->__requestDidFinish("getTeamInfo_update", input.reply(), nullptr);
            view->update(1.0f / 60);
            view->__requestDidFinish("attack", input.reply(), nullptr);
            view->update(1.0f / 60);
            scene->removeAllChildrenWithCleanup(true);
        }
        store->setCampaignBattleXmlInfo(nullptr);
    }
    campaignfuzz::endInput();
    return 0;
}
