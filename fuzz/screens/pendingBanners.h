// The floating messages' batch an input left waiting, let go of at the input's end: a batch is
// drawn a tenth of a second after it came (half a second at the latest when more join it), later
// than most inputs' frames reach, so its timers would otherwise fire during the next input, which
// would also find a batch pending for its own messages to join.
#pragma once

#include "app/TarvoMainSceneShell.h"
#include "core/TarvoMainScene.h"

#include "engine/base/Object.h"

namespace fuzzing {

// After `KeptScene::reset`, which empties the batch: with no messages to draw, `startAct`
// leaves nothing pending and stops the half-second timer; the tenth-of-a-second one goes here.
inline void dropPendingBanners(TarvoMainScene* main)
{
    auto* shell = dynamic_cast<TarvoMainSceneShell*>(main);
    if (!shell) return;
    shell->unschedule(engine::selector<engine::ScheduleSelector>(&TarvoMainSceneShell::startAct));
    shell->startAct();
}

}  // namespace fuzzing
