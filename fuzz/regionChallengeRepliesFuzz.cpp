// Feeds bytes, converted as a reply, to the region's challenge list ("getComboList", lists of any
// lengths) on the cards, the page, the popup and the history. (The region's panels have the target
// regionPanelReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "region/WKRecommandBattleCell.h"
#include "region/WKRecommandBattleReportPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

// Converts the bytes once, then drives the challenge page with its first card, the popup, the
// report page and the history function in turn. The page, card and popup handlers share one reply,
// so a change one makes to it reaches the next; the other calls get fresh copies.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSpritePacks({{"ui/ccbResources/zhandouui/zhandouuiPak0.plist", nullptr},
                              {"bg/xinshijie/icon/iconPak.plist", nullptr}});
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::ScreenRun run;
    for (const char* layout : {"tiaozhan", "duizhanlishi"}) run.installLayout("region", layout);
    engine::Ref<engine::Dictionary> reply(input.fresh());
    if (engine::Ref<WKRecommandBattlePage> page{WKRecommandBattlePage::create()}) {
        page->requestDidFinish("getComboList", reply, nullptr);
        // Null when no child has that tag or the child is another type; the card's handlers are
        // then skipped.
        if (auto* card = dynamic_cast<WKRecommandBattleCell*>(page->getChildByTag(WKRecommandBattlePage::kFirstCardTag))) {
            card->gongjiBtnAction();
            card->requestDidFinish("getAllCity", reply, nullptr);
            card->requestDidFinish("getAllCity_over", reply, nullptr);
        }
    }
    if (engine::Ref<WKRecommandBattlePanel> popup{WKRecommandBattlePanel::create("ui/tiaozhan", input.fresh())})
        popup->requestDidFinish("joinWar", reply, nullptr);
    if (engine::Ref<WKRecommandBattleReportPage> history{WKRecommandBattleReportPage::create()})
        history->requestDidFinish("getComboList", input.fresh(), nullptr);
    recommandBattleHistory(input.fresh(), false);
    // The page, popup and history Refs ended with their if statements, so this runs after those
    // holds are gone.
    run.settle(1);
    return 0;
}
