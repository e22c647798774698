// A loaded troop animation for the cache and player tests: texture "1302.png" (32 x 16) with
// two rectangles, and "1302_daiji" of three logic frames over two frames.
#pragma once

#include "battle/CWTexture2DCache.h"
#include "support/BattleAnimationWriter.h"
#include "support/Harness.h"

#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace battletest {

// Frame 0: a plain part centred at (0, -10) showing rectangle 0, and a tinted part centred at
// (20, 40) showing rectangle 1. Frame 1: one plain part centred at (4, 4). Logic frames 0, 1, 0.
inline support::FrameFile daijiFrames()
{
    support::FrameFile file;
    support::PartRecord plain{-10, -20, 10, 0, 0, "1302.png"};
    support::PartRecord tinted{10, 20, 30, 60, 1, "1302.png", 200, {255, 0, 0, 100}};
    support::PartRecord small{0, 0, 8, 8, 1, "1302.png"};
    file.frames = {support::FrameRecord{{plain, tinted}}, support::FrameRecord{{small}}};
    file.logicFrames = {0, 1, 0};
    return file;
}

class BattleAnimationFixture : public testing::Test {
protected:
    // `scales` is the text of "datafiles/scale.plist", none when empty.
    explicit BattleAnimationFixture(const std::string& scales = "<plist><dict><key>1302_daiji</key><real>0.5</real>"
                                                                "</dict></plist>")
    {
        if (!scales.empty()) {
            std::filesystem::create_directories(harness_.writablePath() + "animations/datafiles");
            std::ofstream(harness_.writablePath() + "animations/datafiles/scale.plist") << scales;
        }
        folder_.writePicture("1302.png", 32, 16);
        folder_.writeRectangles("1302", {{{0, 0, 16, 16}, {16, 0, 8, 8}}});
        folder_.writeFrames("1302_daiji", daijiFrames());
        cache_ = std::make_unique<CWTexture2DCache>();
        layer_ = engine::Layer::create();
        harness_.clearLog();
    }

    void loadDaiji()
    {
        cache_->loadTexture2DByMF("1302", "png");
        cache_->loadAnimationFile("1302_daiji", "oaf");
    }

    support::Harness harness_;
    support::BattleAnimationFolder folder_{harness_};
    std::unique_ptr<CWTexture2DCache> cache_;
    engine::Ref<engine::Layer> layer_;
};

}  // namespace battletest
