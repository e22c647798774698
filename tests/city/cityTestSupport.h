// What the main city tests share: the city's files from tests/fixtures/city/city (pictures sized
// for the expected positions, the building file), and a player record to read and write.
#pragma once

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

#include "engine/runtime/FileUtils.h"

#include <string>
#include <vector>

namespace citytest {

// The city's pictures and building file first; "framework" for the base scene's placeholder
// background. With `brokenBuildingFile` a building file that does not parse comes first.
inline void useCityFiles(bool brokenBuildingFile = false)
{
    std::vector<std::string> paths = {"city/city", "framework", ""};
    if (brokenBuildingFile) paths.insert(paths.begin(), "city/city/broken");
    engine::FileUtils::sharedFileUtils()->setSearchPaths(paths);
}

// The player record, made when there is none.
inline WKPlayerInfo* playerRecord()
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    return store->getPlayerInfo();
}

}  // namespace citytest
