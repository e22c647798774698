// Feeds bytes as the nation's stage-list file of the war map's stage chooser, built for a player
// who has no stage yet and for one past the last. (The stages between have the target
// warMapMidStages, the war map's other text forms the target warMapText.)
#include "screens/stageChooserRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::chooseStages(data, size, {0, 34});
    return 0;
}
