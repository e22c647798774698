/*
 * Counts the button sound by comparing file names in the shared audio engine's list of played
 * effects.
 */
#include "support/playedSounds.h"

#include "engine/audio/AudioEngine.h"

namespace support {

int buttonSounds()
{
    int count = 0;
    for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects())
        if (play.file == "music/anniu.mp3") ++count;
    return count;
}

}  // namespace support
