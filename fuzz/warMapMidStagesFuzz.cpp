// Feeds bytes as the nation's stage-list file of the war map's stage chooser, built for a player
// part of the way through the stages (the sixth and the twenty-second). (The first and the last
// have the target warMapStages.)
#include "screens/stageChooserRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::chooseStages(data, size, {6, 22});
    return 0;
}
