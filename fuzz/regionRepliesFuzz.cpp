// Feeds bytes, converted as a reply, to the region map: "lookAreaCity", "getAllCity" and both area
// lists on a built region map of each world, and the owner's reply of a city slot
// ("getPlayerInfo"). (The region's panels and challenges have a target of their own,
// regionPanelReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "framework/WKBaseScene.h"
#include "region/WKRegionCity.h"
#include "region/WKRegionScene.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"

#include <cstddef>
#include <cstdint>

namespace {

void regionMap(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    engine::Ref<engine::Dictionary> reply(input.fresh());
    fuzzing::ScreenRun::addSearchPath("region");
    for (int world = 0; world < 2; ++world) {
        engine::Ref<WKRegionScene> region(WKRegionScene::create());
        if (!region) return;
        region->setWorldType(world);
        run.main()->getCurrentScene() ? run.main()->getCurrentScene()->addChild(region, 98, 98)
                                      : run.main()->addChild(region);
        for (const char* tag : {"lookAreaCity", "getAllCity", "getArea", "getNewArea", "getAllCity"})
            region->requestDidFinish(tag, reply, nullptr);
        region->updateInfo();
        // Every slot the reply filled opens its panel from the same reply.
        for (const engine::DictElement& entry : *region->getCityDict()) {
            auto* city = dynamic_cast<WKRegionCity*>(entry.getObject());
            if (!city || !city->isVisible()) continue;
            engine::Ref<engine::Dictionary> owner(input.fresh());
            city->panelDictionary(owner);
            break;
        }
        run.settle(1);
        region->removeFromParent();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSpritePacks({{"ui/ccbResources/zhandouui/zhandouuiPak0.plist", nullptr},
                              {"bg/xinshijie/icon/iconPak.plist", nullptr}});
    const fuzzing::ConvertedReply input(data, size);
    regionMap(input);
    return 0;
}
