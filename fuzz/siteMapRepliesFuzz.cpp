// Feeds bytes, converted as a reply, to the site maps: the mine, quarry and farm maps' lists and
// the national quarry reply, each marker given every plot the reply lists, and the mine map's
// history rows with their report links. (The markers and their information panels have a target
// of their own, siteMarkerReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "resources/WKBowlderScene.h"
#include "resources/WKFarmScene.h"
#include "resources/WKMineScene.h"
#include "resources/siteMarkerParts.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"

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
    run.main()->showMine();
    if (auto* mine = dynamic_cast<WKMineScene*>(run.main()->getCurrentScene())) {
        mine->requestDidFinish("getYKResource", input.fresh(), nullptr);
        mine->historyBtnAction();
        mine->nextBtnAction();
        mine->requestDidFinish("getYKResource", input.fresh(), nullptr);
        run.settle(1);
    }
    if (engine::Ref<WKFarmScene> farm{WKFarmScene::create()}) {
        farm->requestDidFinish("getAllResource", input.fresh(), nullptr);
        farm->setRandomSource([] { return 7; });
        farm->getFarmArea("");
        farm->historyBtnAction();
        run.settle(1);
    }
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
    fuzzing::ScreenHost::shared();
    fuzzing::holdSpritePacks({{sites::kSitePack, nullptr}});
    const fuzzing::ConvertedReply input(data, size);
    maps(input);
    return 0;
}
