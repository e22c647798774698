// Feeds bytes, converted as a reply, to the generals' screens that index or count reply values:
// the general strip, the training ground with its pane and rebirth, the formation board, list
// and page, the general card's enrichment and conscription.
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
    fuzzing::replayPage(input, "generals/trainground", "wujiangxunlian", {"wujiangxunlian_daochang"});
    fuzzing::replayPage(input, "generals/trainpage", "wujiangxunlian");
    fuzzing::replayPage(input, "generals/formgrid", "buzhen");
    fuzzing::replayPage(input, "generals/formlist", "formlist");
    fuzzing::replayPage(input, "generals/formlist", "wujiangbuzhen");
    fuzzing::replayPage(input, "generals/draught", "zhengbing");
    cardEnrichment(input);
    return 0;
}
