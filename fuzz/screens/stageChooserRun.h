// What the two stage chooser targets share: the input written as the nation's stage-list file, and
// the war map's stage chooser built, shown and closed over it for each highest stage given.
#pragma once

#include "screens/screenRun.h"

#include "core/WKPlayerDataManager.h"
#include "warmap/WKWarMapChooseView.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/math/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace fuzzing {

inline void chooseStages(const uint8_t* data, size_t size, std::initializer_list<int> highestStages)
{
    {
        ScreenRun run;
        run.writeDataFile("datafiles/stageinfo.plist", data, size);
        for (int highest : highestStages) {
            WKPlayerDataManager::sharedInstance()->setMaxStageID(highest);
            WKWarMapChooseView* chooser = WKWarMapChooseView::create(engine::Size(960, 640), engine::Size(2048, 768));
            if (!chooser) continue;
            chooser->loadResource();
            run.main()->getTopLayer()->addChild(chooser);
            chooser->closeView(nullptr);
        }
    }
    engine::AutoreleasePool::current()->clear();
}

}  // namespace fuzzing
