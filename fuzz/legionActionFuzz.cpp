// Feeds bytes to the legion-battle action factory, each line as one action text, and the whole
// input as a lane's action list and as a report's player and troop lines.
#include "legionbattle/WKLegioBattleAction.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "legionbattle/legionBattleText.h"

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
    // Built with an explicit size, so NUL bytes stay in the text; where c_str() is passed on
    // below, a reader of C strings stops at the first one.
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    // For "a\nb" the first pass finds the newline at 1, takes "a" and sets start to 2; the second
    // finds none, takes "b" and ends. Empty input still makes one call, with an empty text, as
    // does the end of a text that closes with a newline.
    for (;;) {
        const size_t end = text.find('\n', start);
        WKLegioBattleAction::create(text.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str());
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The same text again, this time split by the game's own line splitter.
    for (const std::string& line : legionLines(text)) WKLegioBattleAction::create(line.c_str());

    // Nests the text as battlereport, holding pinfo, init and report; that report holds gains and
    // fieldreport, whose abstractreport is the lane's list.
    engine::Dictionary* battle = engine::Dictionary::create();
    battle->setObject(engine::String::create(text), "pinfo");
    battle->setObject(engine::String::create(text), "init");
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create(text), "gains");
    engine::Dictionary* lane = engine::Dictionary::create();
    lane->setObject(engine::String::create(text), "abstractreport");
    result->setObject(lane, "fieldreport");
    battle->setObject(result, "report");
    engine::Dictionary* report = engine::Dictionary::create();
    report->setObject(battle, "battlereport");
    WKLegioBattleXmlInfo::create(report);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
