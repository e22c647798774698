// Feeds bytes, converted as a reply, to the farm map: its list ("getAllResource"), each marker
// given every plot the reply lists, its area pick and its history. (The mine and quarry maps have
// the targets siteMapReplies and quarryMapReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "resources/WKFarmScene.h"
#include "resources/siteMarkerParts.h"

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

const char kFolder[] = "resources/sites";

void maps(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    fuzzing::ScreenRun::addSearchPath(kFolder);
    for (const char* layout : {"yinkuangxinxi", "sitehistory_cell", "diqu_guojiayushikuang"})
        run.installLayout(kFolder, layout);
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
    fuzzing::ScreenHost::shared();
    fuzzing::holdSpritePacks({{sites::kSitePack, nullptr}});
    const fuzzing::ConvertedReply input(data, size);
    maps(input);
    return 0;
}
