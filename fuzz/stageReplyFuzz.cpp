// Feeds bytes to the stage campaign and the team room: as the state reply of the stage map
// (its army list) with the bytes also read as the position file, as the "general!formation"
// reply into the formation panel and its grids, and as team info into the room.
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaign/WKCampaignTeamPanel.h"
#include "campaign/WKNewCampaignFormationControl.h"
#include "campaign/WKNewCampaignFormationPanel.h"
#include "campaign/WKNewCampaignMapView.h"
#include "campaignSupport.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/base/plist.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Three places for campaign 1, for inputs that are not a position file themselves.
engine::Dictionary* somePositions()
{
    engine::Array* places = engine::Array::create();
    for (int i = 0; i < 3; ++i) {
        engine::Dictionary* place = engine::Dictionary::create();
        place->setObject(engine::String::create(std::to_string(100 + 200 * i)), "x");
        place->setObject(engine::String::create(std::to_string(200 + 50 * i)), "y");
        places->addObject(place);
    }
    engine::Dictionary* positions = engine::Dictionary::create();
    positions->setObject(places, "1");
    return positions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    campaignfuzz::setUp();
    const std::string text(reinterpret_cast<const char*>(data), size);
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    {
        engine::Dictionary* campaign = engine::Dictionary::create();
        campaign->setObject(engine::String::create("1"), "id");
        campaign->setObject(engine::String::create("1"), "already_start");
        engine::Ref<engine::Node> layer = engine::Node::create();
        if (WKNewCampaignMapView* map = WKNewCampaignMapView::create(campaign)) {
            layer->addChild(map);
            auto* asPlist = dynamic_cast<engine::Dictionary*>(engine::objectFromPlist(text.data(), text.size(), "fuzz"));
            map->setCampaignPosDict(asPlist ? asPlist : somePositions());
            map->__requestDidFinish("getCampaignNewInfo", campaignfuzz::convert(text), nullptr);
            map->setCampaignPosDict(somePositions());
            map->__requestDidFinish("startWar", campaignfuzz::convert(text), nullptr);
            map->__requestDidFinish("formation", campaignfuzz::convert(text), nullptr);
            layer->removeAllChildrenWithCleanup(true);
        }
    }
    {
        engine::Dictionary* reply = campaignfuzz::convert(text);
        reply->setObject(campaignfuzz::convert(text), "startwar");
        engine::Ref<WKNewCampaignFormationPanel> panel(new WKNewCampaignFormationPanel());
        panel->release();  // the Ref holds the only count
        panel->setInfo(reply);
        for (const char* key : {"army_formation", "my_formation"}) {
            if (WKNewCampaignFormationControl* grid = WKNewCampaignFormationControl::create()) {
                grid->setKey(key);
                grid->reloadData(reply);
            }
        }
        panel->__requestDidFinish("formation", campaignfuzz::convert(text), nullptr);
        panel->__requestDidFinish("attackNew", campaignfuzz::convert(text), nullptr);
        panel->battleReturn();
    }
    {
        engine::Dictionary* team = campaignfuzz::convert(text);
        WKCampaignTeamPanel::deriveTeamKeys(team);
        engine::Ref<WKCampaignTeamPanel> room(new WKCampaignTeamPanel());
        room->release();  // the Ref holds the only count
        room->__requestDidFinish("page data", campaignfuzz::convert(text), nullptr);
    }
    store->setCampaignBattleXmlInfo(nullptr);
    campaignfuzz::endInput();
    return 0;
}
