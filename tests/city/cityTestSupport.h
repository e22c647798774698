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
// The paths go in front of those already set (a test's layout folder among them).
inline void useCityFiles(bool brokenBuildingFile = false)
{
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    std::vector<std::string> paths = {"city/city", "framework"};
    if (brokenBuildingFile) paths.insert(paths.begin(), "city/city/broken");
    for (const std::string& path : files->getSearchPaths()) paths.push_back(path);
    paths.push_back("");
    files->setSearchPaths(paths);
}

// The player record, made when there is none.
inline WKPlayerInfo* playerRecord()
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    return store->getPlayerInfo();
}

}  // namespace citytest
