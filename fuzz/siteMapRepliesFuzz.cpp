// Feeds bytes, converted as a reply, to the mine map: its list ("getYKResource") before and after
// a page turn, each marker given every plot the reply lists, and its history rows with their
// report links. (The farm and quarry maps have the targets farmMapReplies and quarryMapReplies, the
// markers and their information panels the target siteMarkerReplies.)
#include "screens/siteMapRun.h"

#include "resources/WKMineScene.h"
#include "resources/siteMarkerParts.h"

#include <cstddef>
#include <cstdint>

namespace {

void maps(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    fuzzing::installSiteMapLayouts(run);
    run.main()->showMine();
    if (auto* mine = dynamic_cast<WKMineScene*>(run.main()->getCurrentScene())) {
        mine->requestDidFinish("getYKResource", input.fresh(), nullptr);
        mine->historyBtnAction();
        mine->nextBtnAction();
        mine->requestDidFinish("getYKResource", input.fresh(), nullptr);
        run.settle(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzing::feedSiteInput(data, size, maps);
}
