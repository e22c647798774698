// Feeds bytes, converted as a reply, to the quarry map: its list ("getBowlderResInfo") before and
// after a page turn, each marker given every plot the reply lists, and the national quarry reply.
// (The mine and farm maps have the targets siteMapReplies and farmMapReplies.)
#include "screens/siteMapRun.h"

#include "resources/WKBowlderScene.h"
#include "resources/siteMarkerParts.h"

#include <cstddef>
#include <cstdint>

namespace {

void maps(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    fuzzing::installSiteMapLayouts(run);
    run.main()->showBowlder();
    if (auto* quarry = dynamic_cast<WKBowlderScene*>(run.main()->getCurrentScene())) {
        quarry->requestDidFinish("getBowlderResInfo", input.fresh(), nullptr);
        quarry->nextBtnAction();
        quarry->requestDidFinish("getBowlderResInfo", input.fresh(), nullptr);
        quarry->requestDidFinish("getNationBowlderResInfo", input.fresh(), nullptr);
        run.settle(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzing::feedSiteInput(data, size, maps);
}
