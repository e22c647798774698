// Feeds bytes, converted as a reply, to the generals' screens that index or count reply values:
// the general strip and the general card's enrichment. (The training ground and page, the
// formation board, list and page and conscription have targets of their own: generalTrainReplies,
// generalTrainPageReplies, generalFormReplies, generalLineupReplies and generalDraughtReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "core/WKPlayerDataManager.h"
#include "generals/WKGeneralInfoCell.h"
#include "widgets/layoutNodes.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"

#include <cstddef>
#include <cstdint>

namespace {

// The card reads the generals table: the reply stands in for it as well as for the row.
void cardEnrichment(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    for (const char* layout : {"general_card", "general_card_scheme2", "general_card_trade"}) {
        if (!run.installLayout("generals/strip", layout)) continue;
        engine::Ref<WKGeneralInfoCell> card(dynamic_cast<WKGeneralInfoCell*>(nodeFromCcb(std::string("ui/") + layout)));
        if (!card) continue;
        run.main()->getPanelLayer()->addChild(card);
        engine::Ref<engine::Dictionary> reply(input.fresh());
        WKPlayerDataManager::sharedInstance()->setGeneralInfo(reply);
        card->reloadControls(input.fresh());
        run.settle();
        card->removeFromParent();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each screen
    fuzzing::replayPage(input, "generals/strip", "wujiangstrip", {"xunlianstrip"});
    cardEnrichment(input);
    return 0;
}
