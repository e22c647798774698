// Feeds bytes to the battle report parser (first line the portraits, the rest the report and
// the troop-equipment text) and, as a whole battle reply, to the battle record.
#include "battle/WKSingleBattleReport.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/XmlParser.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    std::string text(reinterpret_cast<const char*>(data), size);
    {
        size_t lineEnd = text.find('\n');
        std::string pics = lineEnd == std::string::npos ? std::string() : text.substr(0, lineEnd);
        std::string report = lineEnd == std::string::npos ? text : text.substr(lineEnd + 1);
        engine::Dictionary* values = engine::Dictionary::create();
        values->setObject(engine::String::create(pics), "pic");
        values->setObject(engine::String::create(report), "report");
        values->setObject(engine::String::create(report), "troopequipinfofrom");
        WKSingleBattleReport parsed;
        parsed.parseReport(values);
    }
    {
        XmlParser parser;
        if (parser.parse(text)) WKSingleBattleXmlInfo::create(parser.getDictionary());
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
