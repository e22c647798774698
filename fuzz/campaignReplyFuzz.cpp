// Feeds bytes as a campaign reply: converted as replies are, read into a fresh and a loaded
// state record (`fetchData`, then `fetchPlayerUpdateInfo`), then handed to a running campaign
// view as a team poll reply and as an attack reply, each followed by a frame's `update`.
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

namespace {

// A small campaign under way: a 4 x 3 grid, the player's army and an enemy beside it.
const char kLoaded[] =
    "<results><state>1</state><campaign><id>1</id><maxarmynum>10</maxarmynum><width>4</width><height>3</height>"
    "<slice>60,120,180,240,300</slice><interval>4</interval><armynum>2</armynum><bxnum>1</bxnum>"
    "<remaintime>300</remaintime><playerlist>曹操,</playerlist></campaign>"
    "<block><x>0</x><y>0</y><solider><id>1</id><name>曹操</name><forces>500</forces><maxforcesnum>1000</maxforcesnum></solider></block>"
    "<block><x>1</x><y>0</y><solider><id>2</id><name>黄巾</name><forces>300</forces><maxforcesnum>0</maxforcesnum></solider></block>"
    "<block><x>2</x><y>1</y></block>"
    "<events><event><type>1</type><x>1</x><y>0</y></event><event><type>2</type></event></events>"
    "<campaignstate>0</campaignstate></results>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    campaignfuzz::setUp();
    const std::string text(reinterpret_cast<const char*>(data), size);
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    store->getPlayerInfo()->setPlayername(engine::String::create("曹操"));
    {
        engine::Dictionary* reply = campaignfuzz::convert(text);
        WKCampaignBattleXmlInfo* fresh = WKCampaignBattleXmlInfo::create();
        fresh->fetchData(reply);
        fresh->fetchPlayerUpdateInfo(reply);

        WKCampaignBattleXmlInfo* loaded = WKCampaignBattleXmlInfo::create();
        loaded->fetchData(campaignfuzz::convert(kLoaded));
        loaded->fetchData(reply);
        loaded->fetchPlayerUpdateInfo(reply);
    }
    {
        engine::Ref<engine::Node> scene = engine::Node::create();
        WKCampaignBattleView* view = WKCampaignBattleView::create(1);
        if (view) {
            scene->addChild(view);
            view->__requestDidFinish("getTeamInfo_init", campaignfuzz::convert(kLoaded), nullptr);
            view->__requestDidFinish("getTeamInfo_update", campaignfuzz::convert(text), nullptr);
            view->update(1.0f / 60);
            view->__requestDidFinish("attack", campaignfuzz::convert(text), nullptr);
            view->update(1.0f / 60);
            scene->removeAllChildrenWithCleanup(true);
        }
        store->setCampaignBattleXmlInfo(nullptr);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
