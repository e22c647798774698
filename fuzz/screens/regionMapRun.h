// What the two region map targets share: the input, converted as a reply, given to a built region
// map of one world as "lookAreaCity", "getAllCity" and both area lists, and as the owner's reply
// of the first city slot it filled ("getPlayerInfo").
#pragma once

#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "framework/WKBaseScene.h"
#include "region/WKRegionCity.h"
#include "region/WKRegionScene.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

namespace fuzzing {

inline void regionMap(const ConvertedReply& input, int world)
{
    holdSpritePacks({{"ui/ccbResources/zhandouui/zhandouuiPak0.plist", nullptr},
                     {"bg/xinshijie/icon/iconPak.plist", nullptr}});
    ScreenRun run;
    engine::Ref<engine::Dictionary> reply(input.fresh());
    ScreenRun::addSearchPath("region");
    engine::Ref<WKRegionScene> region(WKRegionScene::create());
    if (!region) return;
    region->setWorldType(world);
    run.main()->getCurrentScene() ? run.main()->getCurrentScene()->addChild(region, 98, 98)
                                  : run.main()->addChild(region);
    for (const char* tag : {"lookAreaCity", "getAllCity", "getArea", "getNewArea", "getAllCity"})
        region->requestDidFinish(tag, reply, nullptr);
    region->updateInfo();
    // The first slot the reply filled opens its panel from the same reply.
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

}  // namespace fuzzing
