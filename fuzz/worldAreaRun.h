// What the two world area targets share: the input written as both maps' area files
// ("WorldArea.xml" and "newWorldArea.xml") in a folder searched first, and the end of an input.
#pragma once

#include "fuzz/worldMapFuzzSupport.h"

#include "engine/runtime/FileUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace worldfuzz {

// The area files are rewritten for every input: in memory (/dev/shm, where there is one) they
// cost no disk writes. Removed at exit.
inline std::string areaFolder(const std::string& writable)
{
    static std::string made;
    char memory[] = "/dev/shm/tarvo-area-fuzz-XXXXXX";
    made = ::mkdtemp(memory) ? std::string(memory) + "/" : writable + "fuzzarea/";
    std::error_code ignored;
    std::filesystem::create_directories(made + "datafiles", ignored);
    if (made.rfind("/dev/shm/", 0) == 0) {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
    }
    return made;
}

// The bytes as both area files, searched first from the first input on (the look-ups the other
// inputs made stay remembered).
inline void writeAreaFiles(const uint8_t* data, size_t size)
{
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    static const std::string folder = areaFolder(files->getWritablePath());
    for (const char* name : {"datafiles/WorldArea.xml", "datafiles/newWorldArea.xml"}) {
        std::ofstream out(folder + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<std::string> paths = files->getSearchPaths();
    if (paths.empty() || paths.front() != folder) {
        paths.insert(paths.begin(), folder);
        files->setSearchPaths(paths);
    }
}

}  // namespace worldfuzz
