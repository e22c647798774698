// What the audio engine has played so far in a test.
#pragma once

namespace support {

// How often the button sound ("music/anniu.mp3") has played.
int buttonSounds();

}  // namespace support
