// The pictures and the sheet of the replay's figures (tests/fixtures/legionbattle/replay),
// found first among the search paths and loaded into the frame cache.
#pragma once

#include "core/WKResourceManager.h"
#include "support/Harness.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace legiontest {

constexpr const char* kReplaySheet = "battle/legiobattle/replayPak.plist";

inline void useReplayFiles()
{
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    std::vector<std::string> paths = {"legionbattle/replay"};
    for (const std::string& path : files->getSearchPaths()) paths.push_back(path);
    paths.push_back("");
    files->setSearchPaths(paths);
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile(kReplaySheet, nullptr);
}

// The frames of a frame animation made by the animation manager (a repeat of an animate).
inline size_t framesOf(engine::Object* action)
{
    auto* repeat = dynamic_cast<engine::Repeat*>(action);
    if (!repeat) return 0;
    auto* animate = dynamic_cast<engine::Animate*>(repeat->getInnerAction());
    return animate ? animate->getAnimation()->getFrames().size() : 0;
}

class ReplayFixture : public testing::Test {
protected:
    ReplayFixture()
    {
        useReplayFiles();
        harness_.clearLog();
    }

    support::Harness harness_;
};

}  // namespace legiontest
