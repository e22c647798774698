// Feeds bytes, converted by the data core's parser as a reply, to the national jade-quarry popup
// (as its information, then as the replies of mining and of the war chain: joining, applying) and
// to the jade gathering page. (The resource sites' list pages have the targets siteReplies and
// farmPageReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "resources/WKNationBowlderInfoPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kFolder = "resources/sites";

void quarry(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    run.installLayout(kFolder, "diqu_guojiayushikuang");
    engine::Ref<engine::Dictionary> info(input.fresh());
    engine::Ref<WKNationBowlderInfoPanel> panel(WKNationBowlderInfoPanel::create("ui/diqu_guojiayushikuang", info));
    if (!panel) return;
    panel->show();
    for (const char* tag : {"HarvestNationBowlderRes", "joinBowlderResWar", "applyBowlderResWar"})
        panel->requestDidFinish(tag, input.fresh(), nullptr);
    run.settle(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each handler
    quarry(input);
    fuzzing::replayPage(input, kFolder, "caiji");
    engine::AutoreleasePool::current()->clear();
    return 0;
}
