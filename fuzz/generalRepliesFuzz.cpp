// Feeds bytes, converted as a reply, to the generals' screens that index or count reply values:
// the general strip, the training ground with its pane and rebirth, the formation board, list
// and page, the general card's enrichment and conscription.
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
void cardEnrichment(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    for (const char* layout : {"general_card", "general_card_scheme2", "general_card_trade"}) {
        if (!run.installLayout("generals/strip", layout)) continue;
        engine::Ref<WKGeneralInfoCell> card(dynamic_cast<WKGeneralInfoCell*>(nodeFromCcb(std::string("ui/") + layout)));
        if (!card) continue;
        run.main()->getPanelLayer()->addChild(card);
        engine::Ref<engine::Dictionary> reply(fuzzing::ScreenRun::reply(data, size));
        WKPlayerDataManager::sharedInstance()->setGeneralInfo(reply);
        card->reloadControls(fuzzing::ScreenRun::reply(data, size));
        run.settle();
        card->removeFromParent();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::replayPage(data, size, "generals/strip", "wujiangstrip", {"xunlianstrip"});
    fuzzing::replayPage(data, size, "generals/trainground", "wujiangxunlian", {"wujiangxunlian_daochang"});
    fuzzing::replayPage(data, size, "generals/trainpage", "wujiangxunlian");
    fuzzing::replayPage(data, size, "generals/formgrid", "buzhen");
    fuzzing::replayPage(data, size, "generals/formlist", "formlist");
    fuzzing::replayPage(data, size, "generals/formlist", "wujiangbuzhen");
    fuzzing::replayPage(data, size, "generals/draught", "zhengbing");
    cardEnrichment(data, size);
    return 0;
}
