// Feeds bytes to the XML parser and converts them by both rule sets.
#include "core/XmlParser.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    XmlParser parser;
    parser.parse(reinterpret_cast<const char*>(data), size);
    parser.getDictionary();
    parser.getDictionaryNew();
    engine::AutoreleasePool::current()->clear();
    return 0;
}
