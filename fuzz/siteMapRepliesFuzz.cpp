// Feeds bytes, converted as a reply, to the mine map: its list ("getYKResource") before and after
// a page turn, each marker given every plot the reply lists, and its history rows with their
// report links. (The farm and quarry maps have the targets farmMapReplies and quarryMapReplies, the
// markers and their information panels the target siteMarkerReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "resources/WKMineScene.h"
#include "resources/siteMarkerParts.h"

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
