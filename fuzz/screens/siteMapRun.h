// What the site map targets share: an input converted once on the shared host with the sites'
// pack held, and the site layouts a map opens (its info panel, its history rows, the national
// quarry panel) from the fixtures.
#pragma once

#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "resources/siteMarkerParts.h"

#include <cstddef>
#include <cstdint>

namespace fuzzing {

constexpr char kSiteFolder[] = "resources/sites";

inline void installSiteMapLayouts(ScreenRun& run)
{
    ScreenRun::addSearchPath(kSiteFolder);
    for (const char* layout : {"yinkuangxinxi", "sitehistory_cell", "diqu_guojiayushikuang"})
        run.installLayout(kSiteFolder, layout);
}

// Hands the bytes, converted once, to `feed`.
template <typename Feed>
int feedSiteInput(const uint8_t* data, size_t size, Feed feed)
{
    ScreenHost::shared();
    holdSpritePacks({{sites::kSitePack, nullptr}});
    const ConvertedReply input(data, size);
    feed(input);
    return 0;
}

}  // namespace fuzzing
