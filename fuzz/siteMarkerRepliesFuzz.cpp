// Feeds bytes, converted as a reply, to the site markers and their information panels: the mine,
// farm and quarry markers' records, the mine marker's details, and the panels' replies (cooldown
// price, attack with its fight, rush and abandon). (The site maps have the targets siteMapReplies,
// farmMapReplies and quarryMapReplies.)
#include "screens/siteMapRun.h"

#include "resources/WKBowlder.h"
#include "resources/WKBowlderInfoPanel.h"
#include "resources/WKFarm.h"
#include "resources/WKFarmInfoPanel.h"
#include "resources/WKMine.h"
#include "resources/WKMineInfoPanel.h"
#include "resources/siteMarkerParts.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

const char kFolder[] = "resources/sites";

template <typename Panel>
void panelReplies(Panel* panel, const fuzzing::ConvertedReply& input, std::initializer_list<const char*> tags)
{
    if (!panel) return;
    engine::Ref<Panel> keep(panel);
    panel->show();
    for (const char* tag : tags) panel->requestDidFinish(tag, input.fresh(), nullptr);
}

void markersAndPanels(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    for (const char* layout : {"diqu_yinkuang", "diqu_yushikuang", "diqu_nongtian"}) run.installLayout(kFolder, layout);
    engine::Ref<engine::Dictionary> record(input.fresh());
    engine::Ref<WKMine> mine(WKMine::create());
    mine->updateInfo(record);
    mine->touchAction();
    mine->requestDidFinish("getPlayerYKInfo", input.fresh(), nullptr);
    engine::Ref<WKFarm> farm(WKFarm::create());
    farm->updateInfo(input.fresh());
    engine::Ref<WKBowlder> quarry(WKBowlder::create());
    quarry->updateInfo(input.fresh());
    run.settle(1);
    const auto tags = {"cdRecover", "cdRecoverConfirm", "attackCity", "attackBowlderRes", "attackResource",
                       "rushCity", "abandonResource", "rushHarvestBowlderRes", "cancelHarvestBowlderRes",
                       "rushResource"};
    panelReplies(WKMineInfoPanel::create("ui/diqu_yinkuang", record), input, tags);
    panelReplies(WKBowlderInfoPanel::create("ui/diqu_yushikuang", input.fresh()), input, tags);
    panelReplies(WKFarmInfoPanel::create("ui/diqu_nongtian", input.fresh()), input, tags);
    run.settle(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzing::feedSiteInput(data, size, markersAndPanels);
}
