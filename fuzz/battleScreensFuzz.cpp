// Feeds bytes, converted as a game reply, to the battle report list and the result screen: as
// the list's page data (the army's reports) and its fight reply, and as the "battleArmy" reply
// of a fight again from the result screen over a battle view, after each kind of battle.
#include "screens/keptScene.h"

#include "battle/WKBattleReportPanel.h"
#include "battle/WKSingleBattleResultView.h"
#include "battle/WKSingleBattleView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>

namespace {

void reportList(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    if (!kept.installLayout("battle", "zhanbao") || !kept.installLayout("battle", "zhanbao_cell")) return;
    engine::Ref<WKBattleReportPanel> panel(WKBattleReportPanel::create(77));
    if (!panel) return;
    kept.main()->getPanelLayer()->addChild(panel.get());
    fuzzing::tellEach(panel.get(), {"page data", "fight"}, reply);
    kept.settle(1);
}

void resultScreen(fuzzing::KeptScene& kept, const char* battleType, engine::Dictionary* reply)
{
    WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create(battleType), "battleType");
    // The battle the result screen was shown over is built once (its animation files are the
    // cost); the reply dismisses it and plays the new record in a battle view of its own.
    static WKSingleBattleView* battle = [] {
        WKSingleBattleView* made = WKSingleBattleView::create(engine::Size(960, 640), engine::Size(960, 640));
        if (made) made->retain();  // kept for the run
        return made;
    }();
    if (!battle) return;
    battle->setArmyId(77);
    battle->setJunGong(9);
    kept.main()->getTopLayer()->addChild(battle);
    engine::Ref<WKSingleBattleResultView> screen(WKSingleBattleResultView::create(battle));
    if (!screen) return;
    battle->addChild(screen.get());
    screen->requestDidFinish("battleArmy", reply, nullptr);
    kept.settle(1);
    screen->removeFromParent();
    battle->removeFromParent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    reportList(kept, reply.get());
    const char* const battleTypes[] = {"singleBattle", "singleBattle_n", "singleBattle_f", "singleBattle_a"};
    resultScreen(kept, battleTypes[fuzzing::pick(data, size, 4)], reply.get());
    kept.reset();
    return 0;
}
