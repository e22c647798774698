// Feeds bytes, converted as a reply, to the farm map: its list ("getAllResource"), each marker
// given every plot the reply lists, its area pick and its history. (The mine and quarry maps have
// the targets siteMapReplies and quarryMapReplies.)
#include "screens/siteMapRun.h"

#include "resources/WKFarmScene.h"
#include "resources/siteMarkerParts.h"

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

void maps(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    fuzzing::installSiteMapLayouts(run);
    if (engine::Ref<WKFarmScene> farm{WKFarmScene::create()}) {
        farm->requestDidFinish("getAllResource", input.fresh(), nullptr);
        farm->setRandomSource([] { return 7; });
        farm->getFarmArea("");
        farm->historyBtnAction();
        run.settle(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzing::feedSiteInput(data, size, maps);
}
