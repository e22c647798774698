#include "host/Road.h"

#include "host/roadHelpers.h"
#include "warmap/WKWarMapNewChooseView.h"

#include <memory>

namespace host {

using namespace roadHelpers;

namespace {

// The back button of a replay standing at its result; null before.
engine::Node* replayBackReady()
{
    WKSingleBattleResultView* result = onScreen<WKSingleBattleResultView>();
    engine::Node* back = result ? result->getChildByTag(WKSingleBattleResultView::kBackTag) : nullptr;
    if (!back || !back->isVisible() || result->getNumberOfRunningActions() != 0) return nullptr;
    return back;
}

// The beaten stage campaign's result panel on the panel layer; null before.
WKNewCampaignBigResult* stageResult()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? findBelow<WKNewCampaignBigResult>(main->getPanelLayer()) : nullptr;
}

// The shown war map's campaign entry tagged `tag` (the "新战役" entry carries none); null before.
engine::Node* campaignEntry(WKVWarMapScene* map, int tag)
{
    engine::Array* entries = map ? map->getCampaignBtns() : nullptr;
    if (!entries) return nullptr;
    for (engine::Object* object : *entries) {
        auto* entry = static_cast<engine::Node*>(object);
        if (entry->getTag() == tag && entry->getParent() == map && entry->isVisible()) return entry;
    }
    return nullptr;
}

engine::Node* shownCampaignEntry(int tag)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return campaignEntry(main ? dynamic_cast<WKVWarMapScene*>(main->getCurrentScene()) : nullptr, tag);
}

// The new-campaign chooser on the panel layer; null before.
WKWarMapNewChooseView* stageChooser()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? findBelow<WKWarMapNewChooseView>(main->getPanelLayer()) : nullptr;
}

// The start button of the chooser's first slot; null before.
engine::Node* firstStageButton()
{
    WKWarMapNewChooseView* chooser = stageChooser();
    engine::ScrollView* strip = chooser ? chooser->getSlotStrip() : nullptr;
    if (!strip) return nullptr;
    for (engine::Node* child : strip->getContainer()->getChildren()) {
        if (engine::Node* start = child->getChildByTag(WKWarMapNewChooseView::kSlotButtonTag)) return start;
    }
    return nullptr;
}

}  // namespace

void Road::tapCampaignBlock(int x, int y)
{
    WKCampaignBattleView* view = onScreen<WKCampaignBattleView>();
    WKCampaignMapView* map = view ? view->getContentView() : nullptr;
    if (!map) return;
    // The middle of the block's tap area on the map (the picture counts y downwards).
    const engine::Point origin = WKStaticDataManager::sharedInstance()->getCampaignPos(kCampaignId);
    const float h = map->getContentSize().height;
    const engine::Point local(origin.x + (x + y) * 50 + 50, h - (origin.y + (y - x) * 25) - 25);
    const engine::Point world = map->convertToWorldSpace(local);
    tapAt(world.x, world.y);
}

std::vector<Road::Step> Road::campaignSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    auto cityFrames = std::make_shared<int>(0);
    auto ownAt = [](int x, int y) {
        WKCampaignBattleView* view = onScreen<WKCampaignBattleView>();
        WKCampaignBlock* own = view ? view->getSelfBlock() : nullptr;
        WKCampaignBattleBlockInfo* info = own ? own->getBlockInfo() : nullptr;
        return info && info->getX() == x && info->getY() == y && own->getDir() == 0 &&
               own->getNumberOfRunningActions() == 0;
    };
    auto stageMap = [] {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        return main ? findBelow<WKNewCampaignMapView>(main->getPanelLayer()) : nullptr;
    };
    auto stageBlock = [stageMap](int tag) -> engine::Node* {
        WKNewCampaignMapView* map = stageMap();
        engine::ScrollView* content = map ? map->getScaledContentView() : nullptr;
        return content ? content->getContainer()->getChildByTag(tag) : nullptr;
    };
    auto formation = [] {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        return main ? findBelow<WKNewCampaignFormationPanel>(main->getPanelLayer()) : nullptr;
    };
    return {
        // The HUD's military menu and its "征战" button: the war map shows the entry of campaign 1.
        {"war map", 30, none, nothing,
         [this] {
             return warMapShownWhen([](WKVWarMapScene* map) { return campaignEntry(map, kCampaignId) != nullptr; });
         }},
        // The entry opens the campaign's team room.
        {"team room", 30, none,
         [this] {
             tapMiddleOf(shownCampaignEntry(kCampaignId));
             room_ = onScreen<WKCampaignTeamPanel>();
         },
         [this] {
             auto* room = dynamic_cast<WKCampaignTeamPanel*>(room_.get());
             WKInfoPanelPage* page = room ? room->getContentView() : nullptr;
             engine::Dictionary* shown = page ? page->getRootDict() : nullptr;
             return shown && shown->objectForKey("leader") && room->getNumberOfRunningActions() == 0 &&
                    !requestsOutstanding(transport_);
         }},
        // The creator taps the start control; the battle view waits for the server's start.
        {"campaign waiting", 10, none,
         [this] {
             auto* room = dynamic_cast<WKCampaignTeamPanel*>(room_.get());
             if (room && room->getContentView()) tapMiddleOf(room->getContentView()->controlByName("start", -1));
         },
         [] {
             WKCampaignBattleView* view = onScreen<WKCampaignBattleView>();
             return view && view->getStartTimer() && view->getStartTimer()->getParent() && !onScreen<WKCampaignTeamPanel>();
         }},
        {"campaign map", 30, none, nothing,
         [] {
             WKCampaignBattleView* view = onScreen<WKCampaignBattleView>();
             // The camera has come to the player's army.
             return view && view->getSelfBlock() && view->getArrowArray() && view->getArrowArray()->count() > 0 &&
                    view->getScaledContentView()->getContainer()->getNumberOfRunningActions() == 0;
         }},
        // A free neighbour: the army walks there.
        {"army moved", 10, none, [this] { tapCampaignBlock(1, 0); },
         [this, ownAt] { return sentTo(transport_, "campaign!move.action") && ownAt(1, 0); }},
        // An enemy neighbour: the attack is replayed; its result screen's back returns to the map.
        // The replay's result, its back ready: the step's picture shows the replay's result.
        {"attack result screen", 60, none, [this] { tapCampaignBlock(2, 0); }, [] { return replayBackReady() != nullptr; }},
        {"campaign result", 30, none, [] { tapMiddleOf(replayBackReady()); },
         [] {
             WKCampaignBattleView* view = onScreen<WKCampaignBattleView>();
             return view && view->isEnded() && findBelow<WKCampaignBattleResult>(view) && !onScreen<WKSingleBattleView>();
         }},
        {"chests opened", 10, none,
         [] {
             // The open button: the result layer's button besides the triple chest's.
             tapMiddleOf(resultButton(onScreen<WKCampaignBattleResult>()));
         },
         [this] { return sentTo(transport_, "campaign!openBx.action") && !requestsOutstanding(transport_); }},
        // Once opened, the back button has taken the open button's place: it leads back to the
        // war map the campaign was entered from.
        {"war map again", 10, none, [] { tapMiddleOf(resultButton(onScreen<WKCampaignBattleResult>())); },
         [this] {
             return !onScreen<WKCampaignBattleView>() && shownCampaignEntry(kCampaignId) && hudShown() &&
                    !requestsOutstanding(transport_);
         }},
        // The military menu's second button leads to the city.
        {"city again", 20, none, nothing, [this, cityFrames] { return cityShownByMenu(*cityFrames); }},
        // Past the campaign links the war map offers only the new campaigns' entry.
        {"war map of the new campaigns", 30, none, nothing,
         [this] {
             return warMapShownWhen(
                 [](WKVWarMapScene* map) { return campaignEntry(map, engine::Node::kInvalidTag) != nullptr; });
         }},
        // Not in a new campaign, the entry asks for the list: the chooser of the stage campaigns.
        {"stage chooser", 20, none, [] { tapMiddleOf(shownCampaignEntry(engine::Node::kInvalidTag)); },
         [this] {
             WKWarMapNewChooseView* chooser = stageChooser();
             return chooser && firstStageButton() && sentTo(transport_, "campaign!getCampaignList.action") &&
                    chooser->getNumberOfRunningActions() == 0 && !requestsOutstanding(transport_);
         }},
        // The first stage, its question accepted: its map opens.
        {"stage map", 30, none, [] { tapMiddleOf(firstStageButton()); },
         [this, stageBlock, stageMap] {
             WKNewCampaignMapView* map = stageMap();
             return stageBlock(WKNewCampaignMapView::kEnemyBlockTag) && !requestsOutstanding(transport_) &&
                    map->getScaledContentView()->getNumberOfRunningActions() == 0 &&
                    map->getScaledContentView()->getContainer()->getNumberOfRunningActions() == 0;
         }},
        {"formation panel", 10, none, [stageBlock] { tapMiddleOf(stageBlock(WKNewCampaignMapView::kEnemyBlockTag)); },
         [this, formation] {
             WKNewCampaignFormationPanel* panel = formation();
             return panel && panel->isVisible() && panel->getNumberOfRunningActions() == 0 && !requestsOutstanding(transport_);
         }},
        // The battle button, until the won battle's replay stands at its result.
        {"stage won", 60, none,
         [formation] {
             if (WKNewCampaignFormationPanel* panel = formation())
                 tapMiddleOf(panel->getContentView()->getChildByTag(WKNewCampaignFormationPanel::kBattleTag));
         },
         [] { return replayBackReady() != nullptr; }},
        // The replay's back closes the panel with the stage reward floating up, and the beaten
        // campaign's result panel comes in.
        {"stage result", 30, none, [] { tapMiddleOf(replayBackReady()); },
         [formation] {
             WKNewCampaignBigResult* result = stageResult();
             return result && result->getNumberOfRunningActions() == 0 && !onScreen<WKSingleBattleView>() && !formation();
         }},
        // Its claim empties the panel layer, the map with it.
        {"stage reward", 30, none,
         [] {
             if (WKNewCampaignBigResult* result = stageResult())
                 tapMiddleOf(result->getContentView()->getChildByTag(WKNewCampaignBigResult::kClaimTag));
         },
         [this, stageMap] {
             return sentTo(transport_, "getCampaignNewReward") && !stageMap() && !requestsOutstanding(transport_);
         }},
    };
}

}  // namespace host
