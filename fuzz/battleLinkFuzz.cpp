// Feeds bytes as the battle link of a nobility card's report text: the id taken from it, and the
// card's replay request for that text.
#include "city/WKPaiweiCell.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    const std::string link(reinterpret_cast<const char*>(data), size);
    const std::string id = WKPaiweiCell::battleIdOfLink(link);
    // An id is the "N" and its whole number, taken from the link itself.
    if (!id.empty()) {
        if (id[0] != 'N' || id.size() < 2 || link.find(id) == std::string::npos) std::abort();
        for (size_t i = 1; i < id.size(); ++i)
            if (id[i] < '0' || id[i] > '9') std::abort();
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
