// Feeds bytes, converted as a game reply, to the screens no other target opens, under each tag
// they answer: the city's affairs, levy, nobility and defence pages and their cells, its outer
// city, skin cells and automatic research; the forge; the recruiting page; the new world's panels
// (carriage, nation choice, move, application, nation tasks and their history, personal tokens);
// the gold prompts and the confirmation switch; the list, timer and continue controls; the system
// and detail popups; the old world's city; the war maps' army panels, the world maps' city panels,
// the region's flag panel and the settings menu; the campaign result and the team-battle manager.
#include "screens/keptScene.h"
#include "screens/pendingBanners.h"

#include "app/WKConfigPanel.h"
#include "app/WKSystemInfoPanel.h"
#include "campaign/WKCampaignBattleResult.h"
#include "city/WKAutoTechPanel.h"
#include "city/WKCefengPanel.h"
#include "city/WKChangeCityskinCell.h"
#include "city/WKCityHPPanel.h"
#include "city/WKOutCityScene.h"
#include "city/WKPaiweiCell.h"
#include "city/WKZhengWuCell.h"
#include "core/WKPlayerDataManager.h"
#include "framework/WKPanelPage.h"
#include "items/WKTiejiangpuPage.h"
#include "legionbattle/WKBattleManager.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "region/WKRegionFlagPanel.h"
#include "framework/WKDetailPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "prompts/WKGoldConfirmSwitch.h"
#include "prompts/WKGoldPromptPage.h"
#include "warmap/WKVWarMapArmyPanel.h"
#include "warmap/WKWarMapArmyPanel.h"
#include "warmap/WKWarMapArmySpecialPanel.h"
#include "framework/WKContinueControl.h"
#include "widgets/WKListControl.h"
#include "widgets/WKTimerLabel.h"
#include "worldmap/WKApplyToNewWorldOKPanel.h"
#include "worldmap/WKApplyToNewWorldPanel.h"
#include "worldmap/WKNewWorldCityPanel.h"
#include "worldmap/WKNewWorldNationTaskPanel.h"
#include "worldmap/WKNewWorldTokenPanelA.h"
#include "worldmap/WKTransferCDPanel.h"
#include "worldmap/WKWorldChooseNationPanel.h"
#include "worldmap/WKWorldCity.h"
#include "worldmap/WKWorldCityPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

using Tags = std::initializer_list<const char*>;

// A page of the fixtures (with the further layouts it loads), given the reply under each tag.
void page(fuzzing::KeptScene& kept, const std::string& folder, const std::string& layout, Tags further, Tags tags,
          engine::Dictionary* reply)
{
    for (const char* name : further) kept.installLayout(folder, name);
    if (!kept.installLayout(folder, layout)) return;
    engine::Ref<WKPanelPage> shown(WKPanelPage::create("ui/" + layout));
    if (!shown) return;
    kept.main()->getPanelLayer()->addChild(shown.get());
    fuzzing::tellEach(shown.get(), tags, reply);
    kept.settle(1);
}

// A popup made by `create(layout, data)` from the fixtures' layout, opened with the reply as its
// data, then given the reply under each tag.
template <typename Panel, typename Layout>
void popup(fuzzing::KeptScene& kept, const std::string& folder, const std::string& layout, Tags tags,
           engine::Dictionary* reply)
{
    if (!kept.installLayout(folder, layout)) return;
    const std::string name = "ui/" + layout;
    engine::Ref<Panel> shown(Panel::create(static_cast<Layout>(name.c_str()), reply));
    if (!shown) return;
    kept.main()->getPanelLayer()->addChild(shown.get());
    fuzzing::tellEach(shown.get(), tags, reply);
    kept.settle(1);
}

// A node made without a layout, given the reply under each tag.
template <typename Made>
void made(fuzzing::KeptScene& kept, Made* node, Tags tags, engine::Dictionary* reply)
{
    engine::Ref<Made> held(node);
    if (!node) return;
    kept.main()->getPanelLayer()->addChild(node);
    fuzzing::tellEach(node, tags, reply);
    kept.settle(1);
}

// --- The city's screens ---

void cityAffairs(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    page(kept, "city/affairs", "zhengwu", {"zhengwu_cell"},
         {"page data", "getExtraInfo", "impose", "perImpose", "getPickSpace", "HarvestNationBowlderRes", "getCampaignList",
          "getCampaignNewInfo"},
         reply);
}

void cityLevy(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    page(kept, "city/affairs", "zhengshou", {}, {"page data", "impose", "preFastRecover", "fastRecover", "mainCity"}, reply);
}

void cityNobility(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    page(kept, "city/nobility", "paiwei", {"paiwei_cell", "paiwei_cefeng", "paiwei_cefeng_cell"},
         {"page data", "fight", "singleBattle_a", "singleBattle_n"}, reply);
}

void cityAppointments(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKCefengPanel, std::string>(kept, "city/nobility", "paiwei_cefeng", {"page data", "assignedOfficer", "fireOfficer"},
                                      reply);
}

void cityDefenceAndCells(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKCityHPPanel, const char*>(kept, "city/defence", "chengfang", {"fuzz"}, reply);
    made(kept, WKZhengWuCell::create(), {"getCampaignList", "getCampaignNewInfo"}, reply);
    made(kept, WKPaiweiCell::create(), {"getNationOfficer", "challengeNationOfficer_1", "getAllCity", "fight"}, reply);
}

void cityOuterAndResearch(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    made(kept, WKOutCityScene::create(), {"outCity", "fuzz"}, reply);
    made(kept, WKChangeCityskinCell::create(1), {WKChangeCityskinCell::kChangeSkinTag}, reply);
    made(kept, WKAutoTechPanel::create(reply), {WKAutoTechPanel::kUpgradeTag}, reply);
}

// --- The forge and the recruiting page ---

// The forge at its enchanting furnace, then at its polishing one, each furnace given the reply.
void forge(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    for (const char* further : {"tiejiangpu_mohua", "tiejiangpu_lianhua", "tiejiangpu_item"}) {
        kept.installLayout("items/forge", further);
    }
    if (!kept.installLayout("items/forge", "tiejiangpu")) return;
    for (bool polishing : {false, true}) {
        WKPlayerDataManager::sharedInstance()->setGotoLianhua(polishing);
        engine::Ref<WKTiejiangpuPage> shown(dynamic_cast<WKTiejiangpuPage*>(WKPanelPage::create("ui/tiejiangpu")));
        if (!shown) return;
        kept.main()->getPanelLayer()->addChild(shown.get());
        shown->requestDidFinish("page data", reply, nullptr);
        kept.settle(1);
        WKPanelPage* furnace = shown->getPanel();
        fuzzing::tellEach(dynamic_cast<WKMohuaView*>(furnace), {"page data", "enchant"}, reply);
        fuzzing::tellEach(dynamic_cast<WKLianhuaView*>(furnace), {"page data", "polish", "qiling", "buyPolishNum"}, reply);
        kept.settle(1);
        shown->removeFromParent();
    }
    WKPlayerDataManager::sharedInstance()->setGotoLianhua(false);
}

void itemsAndGenerals(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    forge(kept, reply);
    page(kept, "generals/strip", "wujiangzhaomu", {}, {"page data", "action"}, reply);
}

// --- The new world's panels ---

void newWorldMoves(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKTransferCDPanel, const char*>(kept, "worldmap/ui", "xinshijiemache",
                                          {"recoverNewAreaTranferCD", "buyMaxTransferCD"}, reply);
    popup<WKWorldChooseNationPanel, const char*>(kept, "worldmap/ui", "xuanzeguojia", {"waitChooseNation", "chooseNation"},
                                                 reply);
}

void newWorldTransfer(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKApplyToNewWorldPanel, const char*>(kept, "worldmap/ui", "xindiquqianxi", {"transferToNewArea"}, reply);
}

void newWorldApplication(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKApplyToNewWorldOKPanel, const char*>(kept, "worldmap/ui", "shenqingxindiqu", {"applyToNewArea"}, reply);
    popup<WKNewWorldNationTaskPanel, const char*>(kept, "worldmap/ui", "gongjianzhan", {"getNationHistoryInfo", "fuzz"},
                                                  reply);
}

void newWorldHistory(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKNewWorldNationHistoryPanel, const char*>(kept, "worldmap/ui", "gongjianzhan_lidaiji", {"getNationTaskInfo"},
                                                     reply);
    made(kept, WKWorldCity::create(), {"fuzz"}, reply);
}

void newWorldTokens(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKNewWorldTokenPanelA, const char*>(kept, "worldmap/ui", "gerenling",
                                              {"useConstuctToken", "useTransferToken", "useInspireToken"}, reply);
}

// --- Prompts, controls and popups ---

void promptsAndControls(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    made(kept, WKGoldPromptPage::create(), {"server", "fuzz"}, reply);
    WKGoldConfirmManager* confirms = WKGoldConfirmManager::sharedInstance();
    confirms->loadData(support::convertedFixture("prompts/goldConfirm/extraInfo.xml"));  // holds confirmation 5
    engine::Ref<WKGoldConfirmSwitch> toggle(WKGoldConfirmSwitch::create(confirms->getGoldConfirmInfoByID(5)));
    confirms->loadData(reply);
    fuzzing::tellEach(confirms, {"getExtraInfo", "goldConfirmShowChange"}, reply);
    if (toggle) made(kept, toggle.get(), {"goldConfirmShowChange", "fuzz"}, reply);
    WKGoldConfirmManager::killInstance();
    engine::Ref<engine::Node> opener(engine::Node::create());
    made(kept, WKConsumptionConfirmPanel::create("花费&金币加速?,cost", opener.get(), nullptr, nullptr, reply, 1), {"fuzz"},
         reply);
    made(kept, WKListControl::create(), {"getPlayerInfo", "getPlayerYKInfo", "fuzz"}, reply);
    made(kept, WKTimerLabel::create(), {"pre clear", "clear"}, reply);
    made(kept, WKContinueControl::create(engine::Size(200, 40)), {"fuzz"}, reply);
}

void systemAndDetailPopups(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKSystemInfoPanel, std::string>(kept, "core", "xitongshezhi_jiemian", {"fuzz"}, reply);
    popup<WKDetailPanel, std::string>(kept, "framework", "popup-shop", {"page data"}, reply);
}

// --- The maps' panels and the settings menu ---

void warMapArmyPanels(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKVWarMapArmyPanel, std::string>(kept, "warmap/ui", "Vbattle_buduixinxi", {"armyInfo", "battleArmy"}, reply);
    popup<WKWarMapArmyPanel, std::string>(kept, "warmap/ui", "buduixinxi", {"armyInfo", "fuzz"}, reply);
    popup<WKWarMapArmySpecialPanel, std::string>(kept, "warmap/ui", "tegong", {"addTask", "removeTask", "forceBattleArmy"},
                                                 reply);
}

void oldWorldCityPanel(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKWorldCityPanel, const char*>(kept, "worldmap/ui", "oldWorld_down",
                                         {"getInvestInfo", "joinWar", "transferArea", "chooseNation"}, reply);
}

void newWorldCityPanel(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKNewWorldCityPanel, const char*>(kept, "worldmap/ui", "newworld_down", {"scanNewAreaCityHp", "transferInNewArea"},
                                            reply);
}

void flagAndSettings(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    popup<WKRegionFlagPanel, const char*>(kept, "region", "diqu_xiugaiqihao", {"fuzz"}, reply);
    popup<WKConfigPanel, std::string>(kept, "core", "xitongshezhi", {"loginOut"}, reply);
}

// --- Battles ---

void battles(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    engine::Ref<engine::Node> delegate(engine::Node::create());
    made(kept, WKCampaignBattleResult::create(delegate.get()), {"openBx", "fuzz"}, reply);
    fuzzing::tellEach(WKBattleManager::sharedInstance(), {"miner", "fuzz"}, reply);
    WKBattleManager::killInstance();
}

// Each input goes to one of these, a screen or a few light ones together, so that no input pays
// for more than a few screens.
using Group = void (*)(fuzzing::KeptScene&, engine::Dictionary*);
const Group kGroups[] = {
    cityAffairs,         cityLevy,           cityNobility,     cityAppointments,    cityDefenceAndCells,
    cityOuterAndResearch, itemsAndGenerals,  newWorldMoves,    newWorldTransfer,    newWorldApplication,
    newWorldHistory,     newWorldTokens,     promptsAndControls, systemAndDetailPopups, warMapArmyPanels,
    oldWorldCityPanel,   newWorldCityPanel,  flagAndSettings,  battles,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    // The region map's packs: the world panels open it and let it go within the input.
    fuzzing::holdHudPacks();
    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    // About forty screens in all: an input goes to one group of them, chosen by its bytes.
    kGroups[fuzzing::pick(data, size, std::size(kGroups))](kept, reply.get());
    kept.reset();
    fuzzing::dropPendingBanners(kept.main());
    return 0;
}
