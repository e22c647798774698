// Feeds bytes, converted as a reply, to the team lobby: as its page data (prepared and shown),
// as the cooldown price, the start and the team replies; then to the automatic participation
// panel opened over it, whose results table shows every row the page data left.
#include "screens/screenRun.h"

#include "framework/WKInfoPanelPage.h"
#include "legionbattle/WKLegionTeamAutoBattlePanel.h"
#include "legionbattle/WKLegionTeamPanel.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

#include <cstddef>
#include <cstdint>

namespace {

void lobby(fuzzing::ScreenRun& run, const uint8_t* data, size_t size)
{
    engine::Ref<WKLegionTeamPanel> lobby(WKLegionTeamPanel::create(10001));
    if (!lobby) return;
    lobby->show();
    for (const char* tag : {"page data", "cdRecover", "createTeam", "joinTeam", "quit"}) {
        lobby->__requestDidFinish(tag, fuzzing::ScreenRun::reply(data, size), nullptr);
    }
    run.settle();

    WKInfoPanelPage* page = lobby->getContentView();
    engine::Dictionary* shown = page ? page->getRootDict() : nullptr;
    engine::Ref<WKLegionTeamAutoBattlePanel> panel(
        WKLegionTeamAutoBattlePanel::create(WKLegionTeamPanel::kAutoLayout, shown));
    if (panel) {
        panel->setLegionID(lobby->getLegionID());
        panel->show();
        engine::TableView* table = panel->getBattleTabel();
        const unsigned rows = panel->numberOfCellsInTableView(table);
        // One row beyond the list: the table asks for none, the panel must still answer.
        for (unsigned i = 0; i <= rows && i < 64; ++i) {
            panel->tableCellSizeForIndex(table, i);
            panel->tableCellAtIndex(table, i);
        }
        for (const char* tag : {"addAutoBattlePlayer", "removeAutoBattlePlayer", "changeAutoBattleState"}) {
            panel->requestDidFinish(tag, fuzzing::ScreenRun::reply(data, size), nullptr);
        }
        run.settle();
    }
    // Last: the start's reply may open the battle and close the lobby.
    lobby->__requestDidFinish("battle", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
    lobby->close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        run.installLayout("legionbattle", "juntuankaifang");
        run.installLayout("legionbattle", "juntuankaifang_zidong");
        lobby(run, data, size);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
