// Battle animation files for tests: rectangle ("omf") and frame ("oaf") files described as
// readable C++ tables (support/battleAnimationBytes.h) and written where the game reads them,
// so fixtures stay source.
#pragma once

#include "support/battleAnimationBytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace support {

class Harness;

// A folder of the test's writable path added to the search paths, holding
// "battle/singlebattle/ani/" with the files a test writes.
class BattleAnimationFolder {
public:
    explicit BattleAnimationFolder(const Harness& harness);

    // <name>.omf, <name>.oaf, or any bytes under a full file name.
    bool writeRectangles(const std::string& name, const RectangleFile& file);
    bool writeFrames(const std::string& name, const FrameFile& file);
    bool writeBytes(const std::string& fileName, const std::vector<uint8_t>& bytes);
    // A tiny valid PNG of that size, so the engine's texture cache accepts it.
    bool writePicture(const std::string& fileName, int width, int height);

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;  // ends in "battle/singlebattle/ani/"
};

}  // namespace support
